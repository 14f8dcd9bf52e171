#!/usr/bin/env bash
# The X server ending at chosen steps of the program's start, met deterministically: the program
# reaches its server through the display proxy, which ends "the server" (closes every connection on
# both sides, and refuses new ones) right after the program's k-th message, counted over all its
# connections together (SDL's two, the start's own, the picture thread's). Each end must be met as
# the timed test's (xvfb_start_killed.sh) are: no Xlib lines, at most one line and the program's
# own, an exit code of its own, an end within a minute of the proxy's, and no shared-memory segment
# it made left in the system (the real server lives on, so one not marked for removal stays).
# A first run counts the program's messages from its launch to its third picture put on the
# screen (the window made and shown, the first frames drawn), and the table of k is made from
# it: every connection's opening (the end just before it, after its setup, after its first
# request), every step of the picture thread's connection up to two after its shared-memory
# attach, the window's creation and mapping (after each and the one after, and the one before
# the mapping), and steps spread evenly from 0 (the end at the first connection) to the third
# put; the steps within one connection as its j-th message. Every k runs; any fault
# fails the test, and every run must have met its end (the proxy ended after exactly k).
# Arguments: program, display_proxy, how many evenly spread steps.
set -u
bin="$1"
proxy="$2"
spread="$3"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_tools ipcs
unset CI
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; stop_proxy; stop_xvfb;
  rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")

fail() {
  echo "$name: $1"
  exit 1
}

start_xvfb 1024x768
target=${DISPLAY#:}
server=${XVFB_PID##* }

# The count: the program through the proxy until the picture thread's connection (the one
# that attaches a shared-memory segment) has put its third picture on the screen (the first is
# its check that the server reads the segment), then ended by SIGTERM.
puts() {
  awk '/ MIT-SHM:1$/ && !c {c = $2} c && $2 == c && $3 == "MIT-SHM:3" {print $1}' "$work/count"
}
puts_counted() { [ "$(puts | wc -l)" -ge 3 ]; }
start_proxy "$proxy" x "$target" count "$work/count"
DISPLAY=$PROXY_NAME "$bin" 2>"$work/err" & pid=$!
wait_for 120 puts_counted ||
  fail "no three pictures put through a shared-memory segment in 120 s: $(cat "$work/err")"
end_counting_run "$work/err"
last=$(puts | sed -n 3p)
echo "$name: $last messages up to the third picture put; connections opened after" \
  "$(awk '/^open / {printf "%s ", $4}' "$work/count")"

# The table of k: the boundaries, then the evenly spread steps, each once. The steps of one
# connection are given as C/j, its j-th message (its setup the first): another thread's requests
# may fall between them at other places in another run. The picture thread's connection (the
# one that attaches a segment) is ended at each of its steps up to two after the attach: it asks
# for the shared-memory extension, makes the segment and attaches it there, few steps that each
# leave something half done.
table=$(
  {
    awk '/^open / {print $4; print $2 "/1"; print $2 "/2"; next}
      /^[0-9]+ / {j = ++messages[$2]}
      / MIT-SHM:1$/ && !attach {attach = 1; for (i = 1; i <= j + 2; ++i) print $2 "/" i}
      / CreateWindow$/ {print $2 "/" j; print $2 "/" j + 1}
      / MapWindow$/ {print $2 "/" j - 1; print $2 "/" j; print $2 "/" j + 1}' "$work/count"
    for step in $(seq 0 $((spread - 1))); do echo $((step * last / (spread - 1))); done
  } | awk -v last="$last" '/\// || $1 <= last' | sort -t/ -k1,1n -k2,2n | uniq
)
echo "$name: k = $(echo $table)"

failures=0
runs=0
for k in $table; do
  runs=$((runs + 1))
  # Xvfb has been seen to abort as a connection closes in the middle of the program's start: the
  # next end then meets a new server, not a refusal at the program's first connect.
  if ended "$server"; then
    echo "$name: the X server ended by itself after the end before; a new one serves from here"
    start_xvfb 1024x768
    target=${DISPLAY#:}
    server=${XVFB_PID##* }
  fi
  start_proxy "$proxy" x "$target" "$k" "$work/proxy"
  DISPLAY=$PROXY_NAME "$bin" 2>"$work/err" & pid=$!
  wait_exit_after_end "$pid" "$work/proxy" 300 60
  code=$?
  left=$(segments_of "$pid")
  # A segment left by a program killed for running on is still removed.
  for id in $left; do ipcrm -m "$id" 2>/dev/null; done
  pid=""
  # The proxy ends by itself at the end; one still running was never reached.
  wait_for 10 ended "$PROXY_PID"
  stop_proxy
  fault=$(start_end_fault $code "$work/err" "$name" "$left" 60)
  [ -n "$fault" ] || grep -qE "^ended after ($k =|[0-9]+ = $k$)" "$work/proxy" ||
    fault="the program ended before its message $k"
  step=$(awk '/^[0-9]+ / {step = $2 ":" $3} /^ended/ {print step}' "$work/proxy")
  report_end "$name, k=$k ($step)" "$fault" $code "$work/err"
done
echo "$name: $failures of $runs ends failed"
[ $failures -eq 0 ]
