#!/usr/bin/env bash
# The X server ending while the program starts (the session ends as the player launches it):
# at whatever moment, the program ends with at most one line of its own on stderr (never
# Xlib's "XIO: fatal IO error" or "X connection to ... broken" lines, which come when Xlib's
# own handler is still in place; the line begins with the program's name)
# and an exit code of its own (not 0, and not 128+n: no signal such as SIGPIPE ended it), and
# no shared-memory segment it made is left in the system.
# Each repetition starts a virtual X server of its own, launches the program and kills the
# server 0 to 1.5 s later (spread over the repetitions; the last quarter once its window exists;
# SIGKILL and SIGTERM by turns). Each end is given a minute: the bound tells a program that
# hangs from one that is slow, and a sanitizer build on a busy machine spends many seconds in
# its start and, after a "cannot open" line, in the leak check at its exit. Every repetition
# runs; the failures are counted, and any fails the test. Both endings must be met: at least
# one repetition whose program reached the server and saw it go (the line naming the display),
# and at least one whose server answered too late or not at all.
# Every server takes a display number of its own, one that is used once and lies far above the
# numbers other servers pick for themselves (the lowest free one): a server started by another
# test on the machine must not take the number of the one killed here before the program has
# reached it. The program would then start on that other server, and run on there (an end
# beyond the time allowed) or be ended by that test (Escape: exit code 0, no line).
# Arguments: program, repetitions.
set -u
bin="$1"
repetitions="$2"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_tools ipcs
unset CI
work=$(mktemp -d)
pid=""
number=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; stop_xvfb; forget_display;
  rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")

# Starts the run's server on a display number not in use, picked at random in a range of its own.
start_own_xvfb() {
  local try candidate
  for try in $(seq 20); do
    candidate=$((20000 + (RANDOM * 32768 + RANDOM) % 30000))
    [ -e "/tmp/.X$candidate-lock" ] || [ -e "/tmp/.X11-unix/X$candidate" ] && continue
    XVFB_PID=""
    if XVFB_NUMBER=$candidate start_xvfb 1024x768; then
      number=$candidate
      return 0
    fi
  done
  echo "Xvfb did not start"
  exit 1
}

# A killed server leaves its lock and socket files: they go once its program has ended.
forget_display() {
  [ -n "$number" ] && rm -f "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"
  number=""
}

failures=0
gone=0
for run in $(seq 1 "$repetitions"); do
  start_own_xvfb
  server=$XVFB_PID
  # Evenly from 0 s (before the program can have connected) to 1.5 s.
  hundredths=$(((run - 1) * 150 / repetitions))
  delay=$(printf '%d.%02d' $((hundredths / 100)) $((hundredths % 100)))
  signal=$([ $((run % 2)) -eq 1 ] && echo KILL || echo TERM)
  "$bin" 2>"$work/err" & pid=$!
  if [ $((run * 4)) -gt $((repetitions * 3)) ]; then
    # The last quarter: killed once the program's window exists (made hidden, mid-start), so
    # that some runs meet the end after the program reached its server however slowly it
    # starts (a loaded machine may not connect within the times above).
    delay="its window made and 0.0$((run % 10))"
    wait_for 120 sh -c "xwininfo -root -tree | grep -q 'Stellar Vanguard'" >/dev/null 2>&1
    sleep "${delay##* }"
  else
    sleep "$delay"
  fi
  kill -$signal $server
  wait $server 2>/dev/null
  XVFB_PID=""
  wait_exit "$pid" 60
  code=$?
  forget_display
  left=$(segments_of "$pid")
  # A segment left by a program killed for running on is still removed.
  for id in $left; do ipcrm -m "$id" 2>/dev/null; done
  pid=""
  verdict=$(start_end_fault $code "$work/err" "$name" "$left" 60)
  grep -qF "$name: the X display \"$DISPLAY\" went away" "$work/err" && gone=$((gone + 1))
  report_end "$name, run $run, SIG$signal after ${delay} s" "$verdict" $code "$work/err"
done
echo "$name: $failures of $repetitions runs failed; $gone saw the display go away"
[ $failures -eq 0 ] || exit 1
[ $gone -gt 0 ] || { echo "no run reached its server before it ended"; exit 1; }
[ $gone -lt "$repetitions" ] || { echo "every run reached its server: the start is not covered"; exit 1; }
