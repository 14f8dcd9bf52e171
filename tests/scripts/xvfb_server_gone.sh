#!/usr/bin/env bash
# The X server going away under a running game (the session ends, the server crashes): the
# program must end promptly (see the limits below) with exit code 1 and exactly one line on stderr, naming
# the display; never by a signal, an abort or a sanitizer's report. The present's thread and
# the game's thread each notice the server's end on their own connection, whichever first.
# Each repetition starts a virtual X server of its own, brings the program to the given state,
# checks that it is there, and kills the server (SIGKILL and SIGTERM by turns):
#   demo:   the opening demo, its picture moving (killed at a different moment each time);
#   play:   stage 1, paused and then playing again (its picture moving);
#   paused: stage 1 standing still: shooter_wide paused with S, shooter_std inactive;
#   box:    one picture missing, the error box open (its text on stderr).
# A program still running 30 s after the kill hangs. One that ends slowly waits on something
# (a timer, another thread) once its server has gone: it is looked at every 0.1 s until it ends,
# and from the server's end on, its game's thread asleep in ten looks in a row fails the test.
# That thread waits on the display's connection, which wakes it at the server's end: in a
# program that is only slow (a loaded machine, the sanitizers) it runs or is ready to run. Each run prints its time from the kill and from the server's end. The two-second target
# is measured on the Release build by running this script by hand with many repetitions and a
# limit in ms (then a run that ends later fails), e.g. xvfb_server_gone.sh
# build/rel/shooter_std build/rel/tests/screen_probe std box 20 2000.
# Arguments: program, screen_probe, wide or std, state, repetitions[, limit in ms].
set -u
bin="$1"
probe="$2"
kind="$3"
state="$4"
repetitions="$5"
limit_ms="${6:-}"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_tools cmp
unset CI  # the box must show
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
name=$(basename "$bin")

fail() {
  echo "$name, $state, run $run: $1"
  exit 1
}

# Whether the game's thread (the main one) of process PID sleeps (state S): it neither runs nor
# is ready to run, nor ending. The other threads do not count: SDL's sound thread wakes
# every few milliseconds whatever the game does.
game_thread_asleep() {
  local line state
  read -r line 2>/dev/null <"/proc/$1/task/$1/stat" || return 1
  state=${line##*) }
  [ "${state%% *}" = S ]
}

# What each thread of PID waits in (its name, its kernel wait channel), one line.
waits_of() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "$(cat "$task/comm" 2>/dev/null) in $(cat "$task/wchan" 2>/dev/null);"
  done | tr '\n' ' '
}

# The program from a folder of its own with one picture missing: its error box opens.
game_folder "$bin" "$work/game" one-missing

for run in $(seq 1 "$repetitions"); do
  start_xvfb 1024x768
  server=$XVFB_PID
  if [ "$state" = box ]; then
    "$work/game/$name" 2>"$work/err" & pid=$!
    find_window "エラー発生" 90 >/dev/null || fail "no error box appeared"
    wait_for 10 grep -q "HAHEN.BMP" "$work/err" || fail "stderr does not name the missing picture"
    sleep 0.5
  else
    "$bin" 2>"$work/err" & pid=$!
    case "$state" in
      demo)
        wait_for 60 "$probe" drawn || fail "no frame was drawn"
        wait_for 20 screen_moves || fail "the demo does not move"
        sleep "0.$((run * 37 % 10))" ;;
      play | paused)
        still_in_stage1 "$kind" "$probe" "$work/still.ppm"
        if [ "$state" = play ]; then
          # S once more resumes the pause (a key-down each, held until the stage moves).
          if [ "$kind" = wide ]; then
            hold_until "$win" s 30 screen_moves || fail "stage 1 does not play on"
          else
            xdotool windowfocus "$win"
            wait_for 30 screen_moves || fail "stage 1 does not play on"
          fi
        fi ;;
      *) fail "no such state" ;;
    esac
  fi
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its server"
  before=$(wc -l <"$work/err")
  # By turns, shooter_wide beginning with SIGKILL and shooter_std with SIGTERM, so that a state
  # run once meets both between the two programs.
  signal=$([ $(((run + $([ "$kind" = std ] && echo 1 || echo 0)) % 2)) -eq 1 ] && echo KILL ||
    echo TERM)
  start=$(date +%s%N)
  kill -$signal $server
  # Until the program ends, bounded: a program still running after 30 seconds is killed and
  # fails. From the server's end on, a game's thread asleep in ten looks in a row waits.
  end=$((SECONDS + 30))
  gone=""
  looks=0
  while [ $SECONDS -lt $end ] && ! has_ended "$pid"; do
    if [ -z "$gone" ] && has_ended $server; then
      gone=$(date +%s%N)
    fi
    looks=$([ -n "$gone" ] && game_thread_asleep "$pid" && echo $((looks + 1)) || echo 0)
    if [ $looks -ge 10 ]; then
      waits=$(waits_of "$pid")
      ms=$((($(date +%s%N) - gone) / 1000000))
      fail "its game's thread asleep in ten looks in a row (over $ms ms) after its X server\
 ended: $waits"
    fi
    sleep 0.1
  done
  waits=$(waits_of "$pid")
  if has_ended "$pid"; then
    wait "$pid"
    code=$?
  else
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    code=124
  fi
  now=$(date +%s%N)
  ms=$(((now - start) / 1000000))
  if [ $code -eq 124 ]; then
    [ -n "$gone" ] && server_was="ended" || server_was="still there ($(process_state $server))"
    fail "still running 30 s after its X server was killed (the server $server_was; the\
 program's threads: $waits)"
  fi
  pid=""
  wait $server 2>/dev/null
  XVFB_PID=""
  ended_with_the_line $code "$work/err" "$before" \
    "$name: the X display \"$DISPLAY\" went away (its server ended or the connection broke)" \
    "SIG$signal to the server"
  if [ -n "$gone" ]; then
    after="$(((now - gone) / 1000000)) ms after the server's end"
  else
    after="its server's end not yet seen"
  fi
  [ -z "$limit_ms" ] || [ $ms -le "$limit_ms" ] ||
    fail "ended $ms ms after its X server was killed ($after; limit $limit_ms)"
  echo "$name, $state, run $run: SIG$signal to the server, ended in $ms ms ($after) with 1: $lines"
done
