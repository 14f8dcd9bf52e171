#!/usr/bin/env bash
# What each program costs on a Wayland desktop without a graphics card: natively (SDL's Wayland
# driver) against the same compositor's XWayland. The compositor is weston, drawn by the
# processor (pixman), in a virtual X display (its X11 back end: the headless one has no seat,
# which SDL's Wayland driver needs). Each program shows its opening demo; after a warm-up its
# processor time (all threads, /proc/PID/stat) is read over the seconds given, and so is
# weston's and XWayland's. Prints % of one core for each run and the ratio native / XWayland
# (the median over the runs closes each program's lines). Where the build has the frame probe
# (bench/libpresent_probe.so, -DSHOOTER_BENCH=ON), the frames the game showed a second over
# the same time come after the processor time.
#   bench/wayland_cost.sh BUILD_DIR [SECONDS] [RUNS] [OUTPUT]
# BUILD_DIR holds shooter_wide, shooter_std and tests/screen_probe (a build with
# -DSHOOTER_TESTS=ON, best Release; SCREEN_PROBE names another screen_probe). OUTPUT is
# weston's output size (1024x768 by default). Needs weston, Xwayland, Xvfb and xdotool.
set -u
build=$(cd "$1" && pwd)
seconds=${2:-10}
runs=${3:-3}
output=${4:-1024x768}
probe=${SCREEN_PROBE:-$build/tests/screen_probe}
frames=""
[ -f "$build/bench/libpresent_probe.so" ] && frames="$build/bench/libpresent_probe.so"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/scripts/xvfb_lib.sh"
. "$here/../tests/scripts/weston_lib.sh"
prepare_real_display
need_tools weston Xwayland
[ -x "$probe" ] || { echo "no $probe: build with -DSHOOTER_TESTS=ON"; exit 1; }
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
ticks=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks (0 once it is gone).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# The XWayland server weston started (empty before it has).
xwayland_pid() { pgrep -n -x Xwayland -P "$WESTON_PID" 2>/dev/null; }

# The probe's last count: "ns frames" (nothing without the probe).
frames_now() {
  [ -n "$frames" ] && awk '$1 == "tick" {t = $2; f = $3} END {print t + 0, f + 0}' "$work/frames"
}

# One run of a program: native or xwayland. Prints "game% weston% xwayland% fps" (fps "-"
# without the probe).
measure() {
  local program=$1 how=$2 x="" x0=0 x1=0
  start_weston "$output" xwayland
  : >"$work/frames"
  local preload=(${frames:+LD_PRELOAD=$frames PRESENT_PROBE_LOG=$work/frames})
  if [ "$how" = native ]; then
    env "${WESTON_ENV[@]}" "${preload[@]}" "$build/$program" 2>"$work/err" &
  else
    env DISPLAY=$XWAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "${preload[@]}" "$build/$program" \
      2>"$work/err" &
  fi
  pid=$!
  wait_for 60 weston_window_of_game || { echo "no window: $(cat "$work/err")" >&2; return 1; }
  sleep 3  # the demo under way
  x=$(xwayland_pid)
  local g0 w0 f0 f1
  f0=$(frames_now)
  g0=$(cpu_ticks $pid)
  w0=$(cpu_ticks "$WESTON_PID")
  [ -n "$x" ] && x0=$(cpu_ticks "$x")
  sleep "$seconds"
  local g1 w1
  g1=$(cpu_ticks $pid)
  w1=$(cpu_ticks "$WESTON_PID")
  [ -n "$x" ] && x1=$(cpu_ticks "$x")
  f1=$(frames_now)
  kill -0 $pid 2>/dev/null || { echo "$program ended early: $(cat "$work/err")" >&2; return 1; }
  kill $pid
  wait $pid 2>/dev/null
  pid=""
  stop_weston
  awk -v g=$((g1 - g0)) -v w=$((w1 - w0)) -v x=$((x1 - x0)) -v s="$seconds" -v t="$ticks" \
    -v f0="${f0:-}" -v f1="${f1:-}" 'BEGIN {
      split(f0, a, " "); split(f1, b, " ")
      fps = (b[1] > a[1]) ? sprintf("%.1f", (b[2] - a[2]) * 1e9 / (b[1] - a[1])) : "-"
      printf "%.1f %.1f %.1f %s\n", 100 * g / t / s, 100 * w / t / s, 100 * x / t / s, fps}'
}

start_xvfb "$output"
echo "weston (pixman) on a $output output; % of one core over $seconds s of the opening demo"
printf '%-13s %4s  %-27s %-34s %s\n' program run "native: game weston fps" \
  "XWayland: game weston X fps" "game's ratio"
for program in shooter_wide shooter_std; do
  ratios=()
  for run in $(seq "$runs"); do
    native=$(measure $program native) || exit 1
    through=$(measure $program xwayland) || exit 1
    read -r ng nw _ nf <<<"$native"
    read -r xg xw xx xf <<<"$through"
    ratio=$(awk -v a="$ng" -v b="$xg" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}')
    ratios+=("$ratio")
    printf '%-13s %4s  %6s %6s %6s %15s %6s %6s %6s %8s\n' $program "$run" "$ng" "$nw" "$nf" \
      "$xg" "$xw" "$xx" "$xf" "$ratio"
  done
  median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
  echo "$program: median ratio native / XWayland $median"
done
