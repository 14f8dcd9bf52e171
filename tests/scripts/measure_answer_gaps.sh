#!/usr/bin/env bash
# Measures how long the first copy stops drawing while it answers a second copy (not a test: a
# measurement, by hand). The present's puts are timed with strace (each picture the present
# sends to the X server is one writev on its own connection, from its own thread; the game's
# thread is not traced); the longest
# time between two puts while the second copy runs is the longest gap between frames.
#   openbox: under openbox, shooter_wide minimised;
#   xwayland: under weston with XWayland, an xmessage in front of shooter_wide.
# Arguments: case, number of runs, shooter_wide, screen_probe. Prints a line a run: the second
# copy's words and the longest gap (or that no frame came from the second copy's start until
# after its end); then the median and the largest gap of the runs that had frames.
set -u
what="$1"
runs="$2"
wide="$3"
probe="$4"
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/weston_lib.sh"
prepare_real_display
need_tools strace xmessage
work=$(mktemp -d)
trap 'stop_weston; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
# Seconds of the day, as strace -tt prints them (HH:MM:SS.micro).
clock() { date +%H:%M:%S.%6N; }
seconds() { awk -F: '{printf "%.6f\n", $1 * 3600 + $2 * 60 + $3}' <<<"$1"; }
# Whether the trace holds a put (of any thread but the game's) at or after the given time.
put_since() {
  awk -v from="$(seconds "$1")" -v game=$first '/ writev\(/ && $1 != game {
    split($2, t, ":"); if (t[1] * 3600 + t[2] * 60 + t[3] >= from) found = 1 }
    END { exit !found }' "$work/trace"
}
gaps=()
frameless=0
for run in $(seq "$runs"); do
  start_xvfb 1024x768
  if [ "$what" = openbox ]; then
    openbox >/dev/null 2>&1 & manager=$!
    wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
  else
    start_weston 1000x700 xwayland
    outer=$DISPLAY
    export DISPLAY=$XWAYLAND_DISPLAY SDL_VIDEODRIVER=x11
  fi
  "$wide" 2>/dev/null & first=$!
  win=$(find_window "Stellar Vanguard" 90) || { echo "no window"; exit 1; }
  wait_for 60 screen_moves || { echo "the game does not draw"; exit 1; }
  if [ "$what" = openbox ]; then
    xdotool windowminimize --sync "$win"
  else
    xmessage -geometry +0+0 "another program" >/dev/null 2>&1 & xm=$!
    front=$(find_window xmessage 30) || { echo "no xmessage window"; exit 1; }
    wait_for 30 sh -c "[ \"\$(xdotool getwindowfocus)\" = $((front)) ]" ||
      { echo "xmessage did not get the focus"; exit 1; }
  fi
  # Every thread but the game's, which is left untraced so that the tracing slows it not.
  threads=()
  for task in /proc/$first/task/*; do
    [ "${task##*/}" = "$first" ] || threads+=(-p "${task##*/}")
  done
  strace -tt -e trace=writev -o "$work/trace" "${threads[@]}" 2>/dev/null & tracer=$!
  # Traced once the present's puts show in the trace.
  wait_for 30 put_since 00:00:00 || { echo "no put was traced"; exit 1; }
  from=$(clock)
  "$wide" 2>"$work/second.err"
  to=$(clock)
  # The frame after the end closes the last gap (a first copy that draws no more, none).
  wait_for 5 put_since "$to"
  kill $tracer; wait $tracer 2>/dev/null
  said=$(sed -n 's/.*already running: \(.*\), and this copy ends/\1/p' "$work/second.err")
  # The present's thread (not the game's, whose own requests go through writev too): the one of
  # the others that writes the most. Its longest gap from the second copy's start to its end (a
  # gap that lasts past either end counts whole); "none" when no two of its puts span a moment
  # of that time.
  gap=$(awk -v from="$(seconds "$from")" -v to="$(seconds "$to")" -v game=$first '
    / writev\(/ && $1 != game { split($2, t, ":"); s = t[1] * 3600 + t[2] * 60 + t[3]
      n[$1]++; at[$1, n[$1]] = s }
    END { best = ""; for (tid in n) if (best == "" || n[tid] > n[best]) best = tid
      max = 0; spans = 0
      for (i = 2; i <= n[best]; i++) { a = at[best, i - 1]; b = at[best, i]
        if (b >= from && a <= to) { spans++; if (b - a > max) max = b - a } }
      if (spans == 0) print "none"; else printf "%d\n", max * 1000 }' "$work/trace")
  if [ "$gap" = none ]; then
    echo "run $run: \"$said\", no frame came from the second copy's start until after its end"
    frameless=$((frameless + 1))
  else
    echo "run $run: \"$said\", longest gap between frames $gap ms"
    gaps+=("$gap")
  fi
  kill $first 2>/dev/null; wait $first 2>/dev/null
  [ "$what" = openbox ] && { kill $manager; wait $manager 2>/dev/null; }
  [ "$what" = xwayland ] && { kill $xm 2>/dev/null; stop_weston; export DISPLAY=$outer; }
  stop_xvfb
done
if [ ${#gaps[@]} -eq 0 ]; then
  echo "$what, $runs runs: no frame came in any run"
else
  printf '%s\n' "${gaps[@]}" | sort -n |
    awk -v what="$what" -v frameless=$frameless '{v[NR] = $1}
      END {printf "%s, %d runs with frames: median %d ms, largest %d ms", what, NR,
        v[int((NR + 1) / 2)], v[NR]
        if (frameless) printf "; runs without a frame: %d", frameless; print ""}'
fi
