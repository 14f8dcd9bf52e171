#!/usr/bin/env python3
"""Runs the game and the minimal SDL program side by side in one virtual X display and
compares what they cost: frames a second, processor time and the time to the first frame.

Both start at the same moment. The game shows its opening demo (measured for a while), then
gets Enter and F1 (the one-stage course: stage 1) and plays it with the shot and the laser
held (Ctrl and C) for a minute, while the minimal program keeps showing its 60 frames a
second. A probe loaded into both (libpresent_probe.so) records every frame shown and the
process's processor time. The synthesiser's cost alone comes from bench_synth.

  bench/play_side_by_side.py BUILD_DIR [--runs N] [--play SECONDS] [--demo SECONDS] [--load N]
                               [--minimal-software]

BUILD_DIR is a build with -DSHOOTER_BENCH=ON (best Release). Needs Xvfb and xdotool. Each run
starts a display of its own; with --runs N the medians of the runs' ratios close the table.
Start-up is the time from launch to the first frame shown, and the processor time (all
threads) spent by then. With --load N, N processes that only spin keep the machine busy during
the runs (a loaded machine that anyone can reproduce).
"""
import statistics
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

TITLE = "Stellar Vanguard"


def read_log(path):
    """(start ns, first-frame ns, [(ns, frames, cpu ns)], first-frame cpu ns)."""
    start = first = first_cpu = None
    ticks = []  # (ns, frames, cpu ns)
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if not parts:
                    continue
                if parts[0] == "start":
                    start = int(parts[1])
                elif parts[0] == "first":
                    first = int(parts[1])
                    if len(parts) > 2:
                        first_cpu = int(parts[2])
                elif parts[0] == "tick" and len(parts) == 4:
                    ticks.append(tuple(int(p) for p in parts[1:]))
    except FileNotFoundError:
        pass
    return start, first, ticks, first_cpu


def window_figures(ticks, begin, end):
    """Frames a second and processor share (% of a core) between two moments."""
    inside = [t for t in ticks if begin <= t[0] <= end]
    if len(inside) < 2:
        return None, None
    a, b = inside[0], inside[-1]
    seconds = (b[0] - a[0]) / 1e9
    return (b[1] - a[1]) / seconds, 100.0 * (b[2] - a[2]) / 1e9 / seconds


def process_cpu_ns(pid):
    """Processor time (user and system, all threads) a process has spent so far."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except (FileNotFoundError, IndexError):
        return 0
    return (int(fields[11]) + int(fields[12])) * 10**9 // os.sysconf("SC_CLK_TCK")


def start_xvfb(size="1024x768"):
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24",
                             "-nolisten", "tcp"], pass_fds=(write_fd,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout


def press(env, key):
    xdotool(env, "keydown", key)
    time.sleep(0.15)
    xdotool(env, "keyup", key)


def one_run(build, play_seconds, demo_seconds, scratch, minimal_software, screen=None):
    """One run; with a screen size (WxH), full screen: shooter_std and the minimal program in
    full-screen mode, each on a display of its own of that size, so that each X server's
    processor time is its program's share."""
    xvfb, display = start_xvfb(screen or "1024x768")
    minimal_xvfb, minimal_display = start_xvfb(screen) if screen else (xvfb, display)
    env = dict(os.environ)
    for name in ("SDL_VIDEODRIVER", "SHOOTER_HEADLESS"):
        env.pop(name, None)
    env.update(DISPLAY=display, SDL_AUDIODRIVER="dummy",
               LD_PRELOAD=os.path.join(build, "bench", "libpresent_probe.so"),
               SHOOTER_LOCK_DIR=tempfile.mkdtemp(dir=scratch))
    game_log = os.path.join(scratch, "game.log")
    minimal_log = os.path.join(scratch, "minimal.log")
    launched = time.monotonic_ns()
    game = subprocess.Popen([os.path.join(build, "shooter_std" if screen else "shooter_wide")],
                            env=dict(env, PRESENT_PROBE_LOG=game_log),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    minimal_env = dict(env, PRESENT_PROBE_LOG=minimal_log, DISPLAY=minimal_display)
    if minimal_software:
        minimal_env.update(SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
    minimal = subprocess.Popen([os.path.join(build, "bench", "bench_minimal_sdl"),
                                str(demo_seconds + play_seconds + 60)] +
                               (["--full-screen"] if screen else []),
                               env=minimal_env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    servers = (xvfb, minimal_xvfb)
    # Full screen: the windowed game's opening demo beside them, on a display of its own of
    # the same size, for its frame rate.
    wide = wide_xvfb = None
    wide_log = os.path.join(scratch, "wide.log")
    if screen:
        wide_xvfb, wide_display = start_xvfb(screen)
        wide = subprocess.Popen([os.path.join(build, "shooter_wide")],
                                env=dict(env, PRESENT_PROBE_LOG=wide_log, DISPLAY=wide_display,
                                         SHOOTER_LOCK_DIR=tempfile.mkdtemp(dir=scratch)),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def server_cpu():
        return [process_cpu_ns(x.pid) for x in servers]

    def server_share(before, after, begin, end):
        return [100.0 * (b - a) / (end - begin) for a, b in zip(before, after)]

    result = {}
    try:
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if read_log(game_log)[1] and read_log(minimal_log)[1]:
                break
            time.sleep(0.05)
        else:
            raise RuntimeError("no first frame within a minute")
        game_first, minimal_first = read_log(game_log), read_log(minimal_log)
        result["game_startup"] = (game_first[1] - launched) / 1e9
        result["minimal_startup"] = (minimal_first[1] - launched) / 1e9
        result["game_startup_cpu"] = (game_first[3] or 0) / 1e9
        result["minimal_startup_cpu"] = (minimal_first[3] or 0) / 1e9

        # The opening demo.
        time.sleep(2)
        demo_from, demo_servers = time.monotonic_ns(), server_cpu()
        time.sleep(demo_seconds)
        demo_to = time.monotonic_ns()
        result["servers_demo"] = server_share(demo_servers, server_cpu(), demo_from, demo_to)
        if wide:
            result["wide_demo"] = window_figures(read_log(wide_log)[2], demo_from, demo_to)
            wide.terminate()

        # Stage 1 with the weapons held.
        window = xdotool(env, "search", "--name", TITLE).split()
        if not window:
            raise RuntimeError("the game's window is not there")
        xdotool(env, "windowfocus", "--sync", window[0])
        # A key must stay down across a frame for the game to see it.
        press(env, "Return")
        time.sleep(2.5)
        press(env, "F1")
        time.sleep(0.5)
        xdotool(env, "keydown", "Control_L", "c")
        time.sleep(3)
        play_from, play_servers = time.monotonic_ns(), server_cpu()
        time.sleep(play_seconds)
        play_to = time.monotonic_ns()
        result["servers_play"] = server_share(play_servers, server_cpu(), play_from, play_to)
        xdotool(env, "keyup", "Control_L", "c")

        game_ticks = read_log(game_log)[2]
        minimal_ticks = read_log(minimal_log)[2]
        result["game_demo"] = window_figures(game_ticks, demo_from, demo_to)
        result["minimal_demo"] = window_figures(minimal_ticks, demo_from, demo_to)
        result["game_play"] = window_figures(game_ticks, play_from, play_to)
        result["minimal_play"] = window_figures(minimal_ticks, play_from, play_to)
    finally:
        others = [wide] if wide else []
        for p in [game, minimal] + others:
            p.terminate()
        for p in [game, minimal] + others:
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()
        for x in set(servers) | ({wide_xvfb} if wide_xvfb else set()):
            x.terminate()
            x.wait()
    return result


def start_load(count):
    """Processes that spin until stopped, at the same priority as the programs measured."""
    return [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(count)]


def stop_load(spinners):
    for p in spinners:
        p.kill()
    for p in spinners:
        p.wait()


def synth_cost(build):
    tool = os.path.join(build, "bench", "bench_synth")
    if not os.access(tool, os.X_OK):
        return None
    out = subprocess.run([tool], capture_output=True, text=True).stdout.split()
    return float(out[1]) if len(out) == 2 else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--play", type=float, default=60.0, help="seconds of stage 1")
    parser.add_argument("--demo", type=float, default=8.0, help="seconds of the opening demo")
    parser.add_argument("--load", type=int, default=0,
                        help="processes that spin beside the programs during the runs")
    parser.add_argument("--minimal-software", action="store_true",
                        help="the minimal program presents through SDL's software renderer into "
                        "the window's own image, as the game's own present does where no graphics "
                        "card draws (compares the two on the same present)")
    parser.add_argument("--full-screen", metavar="WxH,...",
                        help="shooter_std against the minimal program in full-screen mode, each "
                        "on a display of its own of each of these sizes")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed")
    build = os.path.abspath(args.build)
    synth = synth_cost(build)
    print(f"synthesiser alone: {synth:.1f} % of a core" if synth is not None
          else "synthesiser alone: unknown (no bench_synth)")
    if args.minimal_software:
        print("minimal program: SDL's software renderer")
    if args.full_screen:
        spinners = start_load(args.load)
        try:
            full_screen(build, args)
        finally:
            stop_load(spinners)
        return
    print(f"load before: {os.getloadavg()[0]:.1f}; spinning processes beside: {args.load} "
          f"on {os.cpu_count()} processors")
    header = ("run  load | fps game  minimal  ratio | CPU% game minimal ratio allowed | "
              "demo CPU% game minimal allowed | start-up s game minimal ratio | "
              "start-up CPU s game minimal ratio")
    print(header)
    ratios = {"fps": [], "cpu": [], "cpu_allowed": [], "demo_allowed": [], "startup": [],
              "startup_cpu": []}
    spinners = start_load(args.load)
    try:
        for run in range(1, args.runs + 1):
            report_run(run, build, args, synth, ratios)
    finally:
        stop_load(spinners)
    if args.runs > 1:
        m = {k: statistics.median(v) for k, v in ratios.items()}
        print(f"median of {args.runs} runs: fps ratio {m['fps']:.3f}, CPU ratio {m['cpu']:.2f} "
              f"(game / allowed {m['cpu_allowed']:.2f}; demo game / allowed "
              f"{m['demo_allowed']:.2f}), start-up ratio {m['startup']:.2f}, "
              f"start-up CPU ratio {m['startup_cpu']:.2f}")


def full_screen(build, args):
    """shooter_std against the minimal full-screen program at each screen size: frames a
    second and CPU (program, its X server, both) in the opening demo and in stage 1, start-up
    to the first frame; per run, then the medians of each size."""
    print("size       run | demo fps std wide minimal | demo CPU% std+X minimal+X | "
          "stage fps std minimal | stage CPU% std (+X) minimal (+X) ratio | start-up s std minimal")
    for screen in args.full_screen.split(","):
        rows = []
        for run in range(1, args.runs + 1):
            with tempfile.TemporaryDirectory() as scratch:
                r = one_run(build, args.play, args.demo, scratch, args.minimal_software, screen)
            (gdf, gdc), (mdf, mdc) = r["game_demo"], r["minimal_demo"]
            (gpf, gpc), (mpf, mpc) = r["game_play"], r["minimal_play"]
            gdx, mdx = r["servers_demo"]
            gpx, mpx = r["servers_play"]
            row = dict(demo_fps=gdf, wide_demo_fps=r["wide_demo"][0], minimal_demo_fps=mdf, demo_cpu=gdc + gdx,
                       minimal_demo_cpu=mdc + mdx, fps=gpf, minimal_fps=mpf, cpu=gpc,
                       x=gpx, minimal_cpu=mpc, minimal_x=mpx,
                       ratio=(gpc + gpx) / (mpc + mpx), startup=r["game_startup"],
                       minimal_startup=r["minimal_startup"])
            rows.append(row)
            print_full_screen_row(f"{screen:10s} {run:3d}", row)
        if args.runs > 1:
            median = {k: statistics.median(row[k] for row in rows) for k in rows[0]}
            print_full_screen_row(f"{screen:10s} med", median)


def print_full_screen_row(label, r):
    print(f"{label} | {r['demo_fps']:12.2f} {r['wide_demo_fps']:5.2f} {r['minimal_demo_fps']:7.2f} | "
          f"{r['demo_cpu']:15.1f} {r['minimal_demo_cpu']:9.1f} | "
          f"{r['fps']:13.2f} {r['minimal_fps']:7.2f} | "
          f"{r['cpu']:14.1f} ({r['x']:4.1f}) {r['minimal_cpu']:7.1f} ({r['minimal_x']:4.1f}) "
          f"{r['ratio']:5.2f} | {r['startup']:14.2f} {r['minimal_startup']:7.2f}", flush=True)


def report_run(run, build, args, synth, ratios):
    """Runs once and prints the run's line; adds its ratios to the lists."""
    with tempfile.TemporaryDirectory() as scratch:
        r = one_run(build, args.play, args.demo, scratch, args.minimal_software)
    gf, gc = r["game_play"]
    mf, mc = r["minimal_play"]
    demo_cpu, demo_minimal = r["game_demo"][1], r["minimal_demo"][1]
    allowed = 1.1 * mc + (synth or 0.0)
    demo_allowed = 1.1 * demo_minimal + (synth or 0.0)
    gs, ms = r["game_startup"], r["minimal_startup"]
    gsc, msc = r["game_startup_cpu"], r["minimal_startup_cpu"]
    ratios["fps"].append(gf / mf)
    ratios["cpu"].append(gc / mc)
    ratios["cpu_allowed"].append(gc / allowed)
    ratios["demo_allowed"].append(demo_cpu / demo_allowed)
    ratios["startup"].append(gs / ms)
    ratios["startup_cpu"].append(gsc / msc if msc else float("nan"))
    print(f"{run:3d} {os.getloadavg()[0]:5.1f} | {gf:8.2f} {mf:8.2f} {gf / mf:6.3f} | "
          f"{gc:8.1f} {mc:7.1f} {gc / mc:5.2f} {allowed:7.1f} | {demo_cpu:14.1f} "
          f"{demo_minimal:7.1f} {demo_allowed:7.1f} | "
          f"{gs:15.2f} {ms:7.2f} {gs / ms:5.2f} | {gsc:19.2f} {msc:7.2f} "
          f"{ratios['startup_cpu'][-1]:5.2f}", flush=True)


if __name__ == "__main__":
    main()
