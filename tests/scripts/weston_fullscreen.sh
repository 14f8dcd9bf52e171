#!/usr/bin/env bash
# shooter_std full screen on weston (its X11 back end in a virtual X display of the output's
# size, at its corner), through weston's XWayland or natively on Wayland (the last argument):
#   - through XWayland, the game's X window is full screen in weston's X window manager's own
#     words (_NET_WM_STATE_FULLSCREEN) and covers the output at its corner;
#   - natively, weston shows the game's window over the whole output, and the game shows its
#     picture from shared memory: its own present thread ("present") runs, and no thread of
#     OpenGL drawn by the processor (Mesa's llvmpipe) does; its demo shows before any input
#     (which would make weston draw anew);
#   - weston's output, read back from the outer X display, shows the whole 800 x 600 picture,
#     centred, at the largest size that fits, black around it (the course menu after Enter,
#     found where the picture has it). Esc then ends the program with 0.
# Several runs: the window manager took the window framed and partly off the output in most
# runs once.
# With a library that hides the compositor's subsurfaces (last argument, natively), the game
# must draw through its renderer instead: Mesa's llvmpipe threads run, and the picture is the
# same.
# Arguments: program, screen_probe, output size (WxH), expected rectangle (X Y W H), runs,
# "native" for the game on Wayland itself (XWayland otherwise), the hiding library.
set -u
bin="$1"
probe="$2"
size="$3"
rect=("$4" "$5" "$6" "$7")
runs="${8:-2}"
how="${9:-xwayland}"
hide="${10:-}"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
image="$(dirname "$bin")/IMAGE"

fail() {
  echo "run $run: $1"
  "$probe" save /tmp/weston_fullscreen_failed.ppm >/dev/null 2>&1
  exit 1
}

start_xvfb "$size"
outer=$DISPLAY
for run in $(seq "$runs"); do
  # A weston of its own for every run: its XWayland and X window manager start with the game,
  # the first X client, as they do on a desktop where the game is the first X program.
  if [ "$how" = native ]; then
    # A machine without a graphics card, as on a virtual machine, also where there is one.
    ls /dev/dri/renderD* >/dev/null 2>&1 && export LIBGL_ALWAYS_SOFTWARE=1
    start_weston "$size"
    env "${WESTON_ENV[@]}" ${hide:+LD_PRELOAD=$hide} \
      ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
      "$bin" 2>"$work/err" & pid=$!
    geometry() { weston_window_of_game | awk '{print $3 "x" $4 "+" $1 "+" $2}'; }
    covers_output() { [ "$(geometry)" = "$size+0+0" ]; }
    wait_for 90 covers_output ||
      fail "weston shows the window at $(geometry), not over the whole $size output: $(cat "$work/err")"
    threads=$(cat /proc/$pid/task/*/comm 2>/dev/null)
    if [ -n "$hide" ]; then
      echo "$threads" | grep -q llvmpipe ||
        fail "no renderer drawn by the processor: $(echo $threads)"
      echo "$threads" | grep -qx present && fail "a present thread without subsurfaces"
    else
      echo "$threads" | grep -qx present ||
        fail "no present thread of the game's own: $(echo $threads)"
      echo "$threads" | grep -q llvmpipe && fail "OpenGL draws on the processor: $(echo $threads)"
    fi
    # The demo shows by itself, before anything (a key, the pointer) makes weston draw anew.
    wait_for 60 "$probe" drawn || fail "the game covers the output, all black: no demo"
  else
    start_weston "$size" xwayland
    DISPLAY=$XWAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$bin" 2>"$work/err" & pid=$!
    export DISPLAY=$XWAYLAND_DISPLAY
    win=$(find_window "Stellar Vanguard" 90) || fail "no window in XWayland: $(cat "$work/err")"
    full_screen() { xprop -id "$win" _NET_WM_STATE | grep -q "_NET_WM_STATE_FULLSCREEN"; }
    wait_for 60 full_screen || fail "the window is not full screen: $(xprop -id "$win" _NET_WM_STATE)"
    geometry() {
      xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}'
    }
    covers_output() { [ "$(geometry)" = "$size+0+0" ]; }
    wait_for 30 covers_output ||
      fail "the window is $(geometry), not the whole $size output"
    export DISPLAY=$outer
  fi
  weston_enter_until $((${size%x*} / 2)) $((${size#*x} / 2)) 15 \
    "$probe" find "${rect[@]}" 800 600 "$image/LEVEL.BMP:0,0,640,480@80,60" ||
    fail "the course menu is not where the whole picture has it"
  weston_end_with_escape $pid
  code=$?
  [ $code -eq 0 ] || fail "Esc: exit code $code: $(cat "$work/err")"
  pid=""
  stop_weston
  echo "run $run ($how): full screen at $size+0+0, the whole picture at" \
    "${rect[2]}x${rect[3]}+${rect[0]}+${rect[1]}; Esc ended it with 0"
done
