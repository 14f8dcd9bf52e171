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
# it: every connection's opening (the end just before it), the opening of each of the program's
# own (after its setup, after its first request), every step of the picture thread's connection
# up to two after its shared-memory attach, the window's creation and mapping (after each and the
# one after, and the one before the mapping), and steps spread evenly from 0 (the end at the
# first connection) to the third put; the steps within one connection as its j-th message. Every
# k runs; any fault fails the test, and every step must be met (the proxy ended after exactly k).
# A step within one connection names the connection by what it does in the count: the window's
# (it makes the game's window), the picture thread's (it attaches a segment), an idle one (it
# sends nothing past its opening: its messages are the window's first ones; SDL's second), or
# the questions' (any other: the start's own, which asks before the window is made). Other
# processes connect meanwhile at their own pace (where no session bus is known, libdbus starts
# dbus-launch, which opens two connections), so the program's connections do not keep their
# numbers among all. The proxy tells the program's apart by their process, and numbers them
# among themselves; the game opens them all on one thread, so each part keeps its place there.
# In each run the proxy ends after the step's message on the connection of the part's place,
# and the step is met only where that connection's own messages up to it are those of the part
# in the count. A run that puts its third picture without having met such a step will not meet
# it: its display is ended at once, that end is judged as the others, and the step runs again,
# at most three times in all; a step never met fails the test with one line that says so.
# Every run has the reply fill (lost_reply_fill.cpp) put before the program: a call of Xlib's
# that goes on reading a reply its lost connection never gave (an extension's query on a
# connection watched too early) then writes a line of Xlib's, whatever its stack held.
# Arguments: program, display_proxy, how many evenly spread steps, the reply fill library.
set -u
bin="$1"
proxy="$2"
spread="$3"
fill="$4"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_tools ipcs
unset CI
# The fill comes before the sanitizers' runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; stop_proxy; stop_xvfb;
  rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")

fail() {
  echo "$name: $1"
  exit 1
}

# A new X server for the runs from here on.
new_server() {
  start_xvfb 1024x768
  target=${DISPLAY#:}
  server=${XVFB_PID##* }
}
new_server

# The count: the program through the proxy until the picture thread's connection (the one
# that attaches a shared-memory segment) has put its third picture on the screen (the first is
# its check that the server reads the segment), then ended by SIGTERM.
puts() {
  awk '/ MIT-SHM:1$/ && !c {c = $2} c && $2 == c && $3 == "MIT-SHM:3" {print $1}' "$1"
}
puts_counted() { [ "$(puts "$1" | wc -l)" -ge 3 ]; }
start_proxy "$proxy" x "$target" count "$work/count" "$bin"
DISPLAY=$PROXY_NAME LD_PRELOAD="$fill" "$bin" 2>"$work/err" & pid=$!
wait_for 120 puts_counted "$work/count" ||
  fail "no three pictures put through a shared-memory segment in 120 s: $(cat "$work/err")"
grep -q "$(basename "$fill")" "/proc/$pid/maps" || fail "the reply fill is not in the program"
end_counting_run "$work/err"
last=$(puts "$work/count" | sed -n 3p)

# The part each of the program's connections plays in a log, one "P PART C" line each (P its
# place among the program's connections, C its number among all): window (the first to make a
# window), picture (the first to attach a segment), idle (its messages are the first ones of
# the window's: it sent nothing of its own), else questions; a part met again is numbered.
parts() {
  awk '$1 == "open" && $5 == "program" {place[$2] = $6; order[++n] = $2; next}
    !/^[0-9]+ / || !($2 in place) {next}
    {sent[$2] = sent[$2] " " $3}
    $3 == "CreateWindow" && !w {w = $2}
    $3 == "MIT-SHM:1" && !p {p = $2}
    END {for (i = 1; i <= n; ++i) {
      c = order[i]
      part = "questions"
      if (c == w) part = "window"
      else if (c == p) part = "picture"
      else if (w && index(sent[w] " ", sent[c] " ") == 1) part = "idle"
      print place[c], part (++seen[part] > 1 ? seen[part] : ""), c}}' "$1"
}
parts "$work/count" >"$work/parts"
grep -q " window " "$work/parts" && grep -q " picture " "$work/parts" ||
  fail "the count shows no connection of the program's that makes a window and one that\
 attaches a segment: $(grep '^open' "$work/count" | tr '\n' '|')"
echo "$name: $last messages up to the third picture put; connections opened after" \
  "$(awk '/^open / {printf "%s ", $4}' "$work/count")(the program's:" \
  "$(awk '{printf "%s%s %s", (NR > 1 ? ", " : ""), $3, $2}' "$work/parts"))"

# The table of k: the boundaries, then the evenly spread steps, each once; then the steps within
# the program's connections as PART/j, the j-th message (its setup the first) of the connection
# of that part: another thread's requests may fall between them at other places in another run.
# The picture thread's connection is ended at each of its steps up to two after the attach: it
# asks for the shared-memory extension, makes the segment and attaches it there, few steps that
# each leave something half done.
table=$(
  {
    awk '/^open / {print $4}' "$work/count"
    for step in $(seq 0 $((spread - 1))); do echo $((step * last / (spread - 1))); done
  } | awk -v last="$last" '$1 <= last' | sort -n | uniq
  awk '$1 == "open" && $5 == "program" {place[$2] = $6; print $6 "/1"; print $6 "/2"; next}
    !/^[0-9]+ / || !($2 in place) {next}
    {j = ++messages[$2]; at = place[$2] "/"}
    $3 == "MIT-SHM:1" && !attach {attach = 1; for (i = 1; i <= j + 2; ++i) print at i}
    $3 == "CreateWindow" {print at j; print at j + 1}
    $3 == "MapWindow" {print at j - 1; print at j; print at j + 1}' "$work/count" |
    sort -t/ -k1,1n -k2,2n | uniq |
    awk 'NR == FNR {part[$1] = $2; next} {split($0, s, "/"); print part[s[1]] "/" s[2]}' \
      "$work/parts" -
)
echo "$name: k = $(echo $table)"

# A log's connection number of the program's connection at place P (nothing where it never
# opened there).
number_of() { awk -v p="$2" '$1 == "open" && $5 == "program" && $6 == p {print $2}' "$1"; }
# The names of connection C's first J messages in a log, one line.
names() { awk -v c="$2" -v j="$3" '/^[0-9]+ / && $2 == c && ++n <= j {printf "%s ", $3}' "$1"; }

failures=0
runs=0
unmet=0
for wanted in $table; do
  met=""
  part=""
  j=""
  k=$wanted
  if [ "${wanted#*/}" != "$wanted" ]; then
    part=${wanted%/*}
    j=${wanted#*/}
    read -r place counted < <(awk -v part="$part" '$2 == part {print $1, $3}' "$work/parts")
    k="p$place/$j"
  fi
  for try in 1 2 3; do
    runs=$((runs + 1))
    # Xvfb has been seen to abort as a connection closes in the middle of the program's start:
    # the next end then meets a new server, not a refusal at the program's first connect.
    if ended "$server"; then
      echo "$name: the X server ended by itself after the end before; a new one serves from here"
      new_server
    fi
    start_proxy "$proxy" x "$target" "$k" "$work/proxy" "$bin"
    DISPLAY=$PROXY_NAME LD_PRELOAD="$fill" "$bin" 2>"$work/err" & pid=$!
    # A step within one connection comes before the frames: the third picture put without it
    # says that it will not come.
    past=()
    [ -z "$part" ] || past=(puts_counted "$work/proxy")
    wait_exit_after_end "$pid" "$work/proxy" 300 60 "${past[@]}"
    code=$?
    left=$(segments_of "$pid")
    # A segment left by a program killed for running on is still removed.
    for id in $left; do ipcrm -m "$id" 2>/dev/null; done
    pid=""
    # The proxy ends by itself at the end; one still running was never reached.
    wait_for 10 ended "$PROXY_PID"
    stop_proxy
    # A server that the proxy could not reach, its process still there, took no more
    # connections: the program could not open its display, and no end of its own was met. Said
    # in one line; a new server serves from here, and the step runs again. (At a load of 60,
    # every run from one step on could not open its display, the server's process alive.)
    if grep -q "^display_proxy: cannot reach" "$work/proxy"; then
      echo "$name, k=$wanted: the proxy could not reach the X server (its process" \
        "$(ended "$server" && echo gone || echo "in state $(process_state "$server")"));" \
        "a new one serves from here"
      new_server
      continue
    fi
    fault=$(start_end_fault $code "$work/err" "$name" "$left" 60)
    step=$(awk '/^[0-9]+ / {step = $2 ":" $3} /^ended/ {print step}' "$work/proxy")
    at=""
    [ -z "$part" ] || at="$k, "
    if grep -qx unreached "$work/proxy"; then
      label="$name, k=$wanted (${at%, }) not reached, ended at $step"
    else
      label="$name, k=$wanted ($at$step)"
    fi
    report_end "$label" "$fault" $code "$work/err"
    # Met: the proxy ended after exactly k, and, within one connection, after the messages that
    # the part's connection had in the count up to there.
    at_k=""
    if grep -qx unreached "$work/proxy"; then
      :
    elif [ -z "$part" ]; then
      grep -q "^ended after $k =" "$work/proxy" && at_k=yes
    else
      number=$(number_of "$work/proxy" "$place")
      [ -n "$number" ] && grep -qx "ended after [0-9]* = $number/$j" "$work/proxy" && at_k=yes
    fi
    if [ -n "$at_k" ] && { [ -z "$part" ] ||
      [ "$(names "$work/proxy" "$number" "$j")" = "$(names "$work/count" "$counted" "$j")" ]; }; then
      met=yes
      break
    fi
    if [ -n "$at_k" ]; then
      echo "$name, k=$wanted: the program's connection $place ($number here) did not send the" \
        "$part one's messages up to its message $j; run again"
    elif [ -z "$fault" ] && ! grep -qx unreached "$work/proxy"; then
      # Nor met nor past the start: the program ended before its step.
      report_end "$name, k=$wanted" "the program ended before its message $wanted ($k; the proxy:\
 $(grep -v '^[0-9]' "$work/proxy" | tr '\n' '|'))" $code "$work/err"
    fi
  done
  if [ -z "$met" ]; then
    unmet=$((unmet + 1))
    echo "$name: step $wanted ($k) was not reached in $try runs"
  fi
done
echo "$name: $failures of $runs ends failed; $unmet steps not met"
[ $failures -eq 0 ] && [ $unmet -eq 0 ]
