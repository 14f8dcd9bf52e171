#!/usr/bin/env bash
# The Wayland compositor ending at chosen steps of the program's start on Wayland without X, met
# deterministically: the program reaches weston through the display proxy, which ends "the
# compositor" (closes every connection on both sides, and refuses new ones) right after the
# program's k-th request, counted over all its connections together. At every k the program must end
# within a minute of that end, with exit code 1 and exactly one line on stderr, naming the Wayland
# display (it went away, or, where the end came before the video could start, it cannot be opened),
# and leave its lock free: never hang (SDL waits for the compositor in loops of its own, while the
# window is made, say), never end as if the player had quit.
# A first run counts the program's requests from its launch until its demo shows on weston's
# output, and the table of k is made from it: every k up to the first surface made (SDL's video
# start), every connection's opening (the end as it comes, before it is taken; at it; after its
# first request), the game's surface and window made (the end after each request that makes a
# surface or an xdg surface, and the two after), and steps spread evenly from 0 to the count.
# Every k runs (but after three runs that hung: the later ones would hang too); any fault fails
# the test, and every step must be met (the proxy ended after exactly k). A run whose demo is
# shown before connection C came (step C/0) will not meet that step: its display is ended at
# once, that end is judged as the others, and the step runs again, at most three times in all;
# a step never met fails the test with one line that says so.
# Arguments: program, screen_probe, display_proxy, weston's output size (W H), how many evenly
# spread steps.
set -u
bin="$1"
probe="$2"
proxy="$3"
width="$4"
height="$5"
spread="$6"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
need_tools flock
unset CI
# As in weston_game.sh: Mesa's drivers, which draw here, cannot be told apart by the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; stop_proxy; stop_weston; stop_xvfb;
  rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")
image="$(dirname "$bin")/IMAGE"

fail() {
  echo "$name: $1"
  exit 1
}

# Every lock file the program made is free (a copy that hangs on would hold its flock).
locks_free() {
  local file
  for file in "$SHOOTER_LOCK_DIR"/* "$SHOOTER_LOCK_DIR"/.[!.]*; do
    [ -f "$file" ] || continue
    flock -n "$file" true || { echo "$file is still locked"; return 1; }
  done
}

demo_shown() { "$probe" shows "$image/BOSS1t3.BMP:0,0,400,300"; }

start_xvfb 1024x768
start_weston "${width}x${height}"

# The count: the program through the proxy until its demo's picture is on weston's output (the
# window made and shown, the first frames drawn), then ended by SIGTERM.
start_proxy "$proxy" wayland "$WAYLAND_DISPLAY" count "$work/count"
env "${WESTON_ENV[@]}" WAYLAND_DISPLAY="$PROXY_NAME" "$bin" 2>"$work/err" & pid=$!
wait_for 120 demo_shown || fail "the demo is not shown on weston: $(cat "$work/err")"
last=$(grep -cE '^[0-9]+ [0-9]+ ' "$work/count")
end_counting_run "$work/err"
grep -qE ' xdg_wm_base\.2$' "$work/count" || fail "no xdg surface was made: $(cat "$work/count")"
echo "$name: $last requests until the demo was shown; connections opened after" \
  "$(awk '/^open / {printf "%s ", $4}' "$work/count")"

# The table of k: every step of SDL's video start (up to the first surface made: few, and each
# ends soon, but SDL meets the end differently at many of them), the boundaries, and the evenly
# spread steps, each once, in order.
table=$(
  {
    seq 0 "$(awk '/ wl_compositor\.0$/ {print $1; exit}' "$work/count")"
    awk '/^open / {print $2 "/0"; print $4; print $4 + 1}
      / (wl_compositor\.0|xdg_wm_base\.2)$/ {print $1; print $1 + 1; print $1 + 2}' "$work/count"
    for step in $(seq 0 $((spread - 1))); do echo $((step * last / (spread - 1))); done
  } | awk -v last="$last" '/\// || ($1 >= 0 && $1 <= last)' | sort -t/ -k1,1n -k2,2n | uniq
)
echo "$name: k = $(echo $table)"

failures=0
hung=0
runs=0
unmet=0
expected_gone="$name: the Wayland display \"PROXY\" went away (its compositor ended or the \
connection broke)"
expected_unreached="$name: a display is needed to play: cannot open the Wayland display \"PROXY\""
for k in $table; do
  met=""
  for try in 1 2 3; do
    # A program that hung three times would hang at the later steps too: the rest are not run.
    [ $hung -lt 3 ] || break
    runs=$((runs + 1))
    start_proxy "$proxy" wayland "$WAYLAND_DISPLAY" "$k" "$work/proxy"
    env "${WESTON_ENV[@]}" WAYLAND_DISPLAY="$PROXY_NAME" "$bin" 2>"$work/err" & pid=$!
    # A connection's coming is part of the start: the demo shown without it says that it will
    # not come.
    past=()
    [ "${k#*/}" = "$k" ] || past=(demo_shown)
    wait_exit_after_end "$pid" "$work/proxy" 300 60 "${past[@]}"
    code=$?
    pid=""
    wait_for 10 ended "$PROXY_PID"
    stop_proxy
    lines=$(cat "$work/err")
    fault=""
    if [ $code -eq 124 ]; then
      fault="still running 60 s after its compositor ended at its message $k"
      hung=$((hung + 1))
    elif [ $code -ne 1 ]; then
      fault="exit code $code (not 1)"
    elif [ "$(grep -c . "$work/err")" -ne 1 ]; then
      fault="not one line"
    elif [ "$lines" != "${expected_gone/PROXY/$PROXY_NAME}" ] &&
      [ "$lines" != "${expected_unreached/PROXY/$PROXY_NAME}" ]; then
      fault="the line does not say the Wayland display went away"
    elif ! grep -qx unreached "$work/proxy" &&
      ! grep -qE "^ended after ($k =|[0-9]+ = $k$)" "$work/proxy"; then
      fault="the program ended before its request $k"
    else
      fault=$(locks_free)
    fi
    step=$(awk '/^[0-9]+ / {step = $2 ":" $3} /^ended/ {print step}' "$work/proxy")
    if grep -qx unreached "$work/proxy"; then
      report_end "$name, k=$k not reached, ended at $step" "$fault" $code "$work/err"
    else
      report_end "$name, k=$k ($step)" "$fault" $code "$work/err"
      met=yes
      break
    fi
  done
  [ $hung -lt 3 ] || { echo "$name, k=$k and later: not run after three hung"; break; }
  if [ -z "$met" ]; then
    unmet=$((unmet + 1))
    echo "$name: step $k was not reached in $try runs"
  fi
done
echo "$name: $failures of $runs ends failed; $unmet steps not met"
[ $failures -eq 0 ] && [ $unmet -eq 0 ]
