#!/usr/bin/env bash
# On sway, shooter_std full screen with one picture missing opens its error box. Sway shows a
# window over a full-screen one only where it is that window's dialog, and gives a window the
# focus only as it maps it. The box must be shown and have the focus, over the game's window
# (sway's tree says so). Enter, typed by a virtual keyboard (wtype), must close it. The game then has the focus and is full screen again,
# and Esc ends it with 0, stderr naming the missing picture alone.
# The game runs without X (native) or through sway's XWayland (xwayland), as in sway_focus.sh.
# Arguments: program, runs, native or xwayland.
set -u
bin="$1"
runs="${2:-1}"
how="${3:-native}"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/sway_lib.sh"
prepare_sway_test
unset CI  # the box must be drawn, not only written to stderr
size=1024x768
app=$(basename "$bin")
caption="エラー発生"
if [ "$how" = xwayland ]; then
  sway_user_program "$bin" one-missing
else
  game_folder "$bin" "$work/game" one-missing
  SWAY_PROGRAM="$work/game/$app"
fi

# What sway's tree says of each window of the game's (app_id or X class): one line each,
# "FOCUSED VISIBLE FULLSCREEN_MODE TITLE".
windows() {
  sway_msg -t get_tree | python3 -c 'import json, sys
def walk(n):
    if sys.argv[1] in (n.get("app_id"), (n.get("window_properties") or {}).get("class")):
        print(int(n["focused"]), int(bool(n.get("visible"))), n.get("fullscreen_mode", 0),
              n.get("name"))
    for c in n.get("nodes", []) + n.get("floating_nodes", []): walk(c)
walk(json.load(sys.stdin))' "$app"
}

fail() {
  echo "run $run ($how): $1"
  windows | sed 's/^/  sway: /'
  exit 1
}

# The box is shown and has the focus; the game's window is there beneath it (left full screen
# while the box is up, where sway would keep the keys with it otherwise).
box_in_front() {
  local list
  list=$(windows)
  echo "$list" | grep -qxF "1 1 0 $caption" && echo "$list" | grep -q "^0 [01] [01] Stellar"
}
# The box is gone, and the game has the focus, full screen.
game_back() {
  local list
  list=$(windows)
  ! echo "$list" | grep -qF "$caption" && echo "$list" | grep -q "^1 1 1 "
}

for run in $(seq "$runs"); do
  start_sway "$size"
  wtype -s 3000000 &
  held=$!
  SWAY_CLIENTS+=($held)
  sway_start_program "$how" "$work/err"
  wait_for 120 box_in_front ||
    fail "the error box is not shown in front of the game: $(cat "$work/err")"
  wtype -k Return
  wait_for 60 game_back || fail "Enter did not close the box, or the game did not come back"
  sway_end_with_escape "$pid"
  code=$?
  [ "$code" -eq 0 ] || fail "Esc: exit code $code: $(cat "$work/err")"
  grep -q "HAHEN.BMP" "$work/err" ||
    fail "stderr does not name the missing picture: $(cat "$work/err")"
  kill "$held"
  stop_sway
  echo "run $run ($how): the box shown in front of the game's window with the focus;" \
    "Enter closed it; the game full screen again; Esc ended it with 0"
done
