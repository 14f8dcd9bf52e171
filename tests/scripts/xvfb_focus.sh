#!/usr/bin/env bash
# Who has the keyboard, on a virtual X display without a window manager, where nobody but the
# game gives it to the game's window. No step here gives the focus to the game from outside.
#  - shooter_wide and shooter_std with one picture missing: once the error box is answered
#    (Enter, a click on OK), the game's window has the focus, takes keys, and shooter_std
#    plays on (its picture moves);
#  - another window (xmessage) takes the focus: shooter_std stops; that window goes, the
#    focus falls to the root and the game stays stopped; a click on the game gives it the
#    focus back and it plays on;
#  - a second copy on the same display ends with 0, saying the first copy's window came to
#    the front, and the first has the focus (taken back from xmessage);
#  - a copy on another display, and a headless one, start beside it;
#  - shooter_std copied alone into an empty folder shows a box for every picture, sound and
#    piece of music (over 100): answered one after another by keys and clicks, some at once,
#    some after a pause, the game ends up playing with the focus, and no X error was met.
# Arguments: shooter_wide, shooter_std, screen_probe.
set -u
wide="$1"
std="$2"
probe="$3"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
need_tools xmessage
unset CI  # the boxes must show
work=$(mktemp -d)
pids=""
trap 'for p in $pids; do kill "$p" 2>/dev/null; done; stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
start_xvfb 1024x768

fail() { echo "$1"; exit 1; }

# The window that has the keyboard focus, as a decimal id (empty when none).
focus() { xdotool getwindowfocus 2>/dev/null; }
has_focus() { [ "$(focus)" = "$(($1))" ]; }

no_window() { [ -z "$(window_named "$1")" ]; }

# Whether the screen changes within two seconds (the game plays, where it draws pictures).
screen_moves() {
  "$probe" save "$work/a.ppm" && sleep 2 && "$probe" save "$work/b.ppm" &&
    ! cmp -s "$work/a.ppm" "$work/b.ppm"
}

# The processor time a process spends in two seconds, in clock ticks.
ticks_in_2s() {
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$1/stat")
  sleep 2
  after=$(awk '{print $14 + $15}' "/proc/$1/stat")
  echo $((after - before))
}

# A folder holding a copy of the program with all its files but one picture, or alone.
game_folder() {
  local bin="$1" folder="$2" dir
  dir=$(dirname "$bin")
  mkdir -p "$folder"
  if [ "$3" = one-missing ]; then
    cp -r "$dir/IMAGE" "$dir/SOUND" "$dir/MIDI" "$folder/"
    cp "$dir"/*.MID "$folder/" 2>/dev/null
    rm "$folder/IMAGE/HAHEN.BMP"
  fi
  cp "$bin" "$folder/"
}

# Answers the error box in one of four ways, with no focus given from outside.
answer_box() {
  case "$2" in
    click)
      # The OK button: in the middle of the box, its centre 30 pixels above the bottom edge.
      xdotool mousemove $(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4}
        /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
        END {printf "%d %d\n", x + w / 2, y + h - 30}') click 1 ;;
    *) xdotool key "$2" ;;
  esac
}

# xmessage takes the keyboard focus (its process id in $xm).
other_window() {
  xmessage -geometry +0+0 "another program" >/dev/null 2>&1 & xm=$!
  pids="$pids $xm"
  local win
  win=$(find_window xmessage 30) || fail "xmessage did not appear"
  xdotool windowfocus --sync "$win"
}

# 1. After an error box, the game has the keyboard. (One copy at a time: the lock is shared.)
for bin in "$wide" "$std"; do
  name=$(basename "$bin")
  game_folder "$bin" "$work/$name" one-missing
  "$work/$name/$name" 2>"$work/$name.err" & pid=$!
  pids="$pids $pid"
  box=$(find_window "エラー発生" 90) || fail "$name: no error box appeared"
  wait_for 10 has_focus "$box" || fail "$name: the box did not take the focus"
  how=Return
  [ "$bin" = "$std" ] && how=click
  sleep 0.5
  answer_box "$box" $how
  wait_for 30 no_window "エラー発生" || fail "$name: the box stayed open after $how"
  win=$(find_window "Stellar Vanguard") || fail "$name: the game's window is gone"
  wait_for 10 has_focus "$win" || fail "$name: after the box the focus is with '$(focus)', not the game"
  echo "$name: box answered by $how, the game's window has the focus"
  [ "$bin" = "$std" ] && break
  xdotool key --delay 300 Escape
  wait_exit $pid 60 || fail "$name did not end with 0 on an Esc made after the box"
  echo "$name: Esc ended it with 0"
done
std_pid=$pid
std_win=$win
wait_for 20 screen_moves || fail "shooter_std does not play on after the box"
echo "shooter_std: plays on after the box"

# 2. The focus taken by another window, left at the root, and given back by a click.
other_window
sleep 1
! screen_moves || fail "shooter_std plays on while another window has the focus"
kill $xm
wait_for 10 no_window xmessage
sleep 1
has_focus "$std_win" && fail "the game got the focus without a click"
! screen_moves || fail "shooter_std plays on with the focus at the root"
xdotool mousemove 512 384 click 1
wait_for 10 has_focus "$std_win" || fail "a click on the game did not give it the focus ('$(focus)')"
wait_for 20 screen_moves || fail "shooter_std does not play on after the click"
echo "shooter_std: stopped behind xmessage and at the root, playing again after a click"

# 3. A second copy on the same display raises the first and gives it the focus.
other_window
second="$work/second"
game_folder "$std" "$second" one-missing
"$second/$(basename "$std")" 2>"$work/second.err" & pid=$!
wait_exit $pid 60
code=$?
[ $code -eq 0 ] || fail "the second copy ended with $code: $(cat "$work/second.err")"
grep -q "already running: its window was brought to the front" "$work/second.err" ||
  fail "the second copy says: $(cat "$work/second.err")"
wait_for 10 has_focus "$std_win" || fail "the first copy has not the focus after the second ('$(focus)')"
kill $xm
echo "second copy: ended with 0, the first copy's window has the focus"

# 4. Copies on another display and headless are not stopped by the lock.
first_display=$DISPLAY
start_xvfb 800x600
"$work/shooter_wide/shooter_wide" 2>"$work/other.err" & pid=$!
pids="$pids $pid"
other=$(find_window "Stellar Vanguard" 90) || fail "no copy started on another display: $(cat "$work/other.err")"
box=$(find_window "エラー発生" 90) || fail "the copy on another display shows no error box"
answer_box "$box" Return
sleep 2
xdotool key --delay 300 Escape
wait_exit $pid 60 || fail "the copy on another display did not end with 0 on Esc"
SHOOTER_HEADLESS=1 SDL_VIDEODRIVER=dummy "$work/shooter_wide/shooter_wide" 2>"$work/headless.err" & pid=$!
pids="$pids $pid"
sleep 5
kill -0 $pid 2>/dev/null || fail "the headless copy ended: $(cat "$work/headless.err")"
kill $pid
wait_exit $pid 60 || fail "the headless copy did not end with 0 on SIGTERM"
export DISPLAY=$first_display
echo "copies on another display and headless: started beside the first"
xdotool key --delay 300 Escape
wait_exit "$std_pid" 60 || fail "shooter_std did not end with 0 on Esc"

# 5. Over a hundred boxes, answered by keys and clicks.
alone="$work/alone"
game_folder "$std" "$alone" alone
"$alone/$(basename "$std")" 2>"$work/alone.err" & pid=$!
pids="$pids $pid"
count=0
last=""
quiet_since=$SECONDS
ways=(Return click Escape space)
while [ $((SECONDS - quiet_since)) -lt 10 ]; do
  box=$(window_named "エラー発生")
  if [ -z "$box" ] || [ "$box" = "$last" ]; then
    kill -0 $pid 2>/dev/null || fail "the game ended after $count boxes: $(grep -v '^\[' "$work/alone.err")"
    sleep 0.05
    continue
  fi
  answer_box "$box" "${ways[$((count % 4))]}"
  last=$box
  count=$((count + 1))
  quiet_since=$SECONDS
  [ $((count % 10)) -eq 0 ] && sleep 0.7
done
[ $count -ge 101 ] || fail "only $count boxes were shown and answered"
kill -0 $pid 2>/dev/null || fail "the game ended after the boxes"
win=$(find_window "Stellar Vanguard") || fail "the game's window is gone after the boxes"
wait_for 10 has_focus "$win" || fail "after the boxes the focus is with '$(focus)', not the game"
# The game draws nothing without its pictures: playing shows in the processor time it takes,
# against its time while another window has the focus and it waits.
playing=$(ticks_in_2s $pid)
other_window
sleep 1
waiting=$(ticks_in_2s $pid)
kill $xm
[ "$playing" -ge $((2 * waiting + 10)) ] ||
  fail "the game does not play after the boxes: $playing ticks in 2 s, $waiting behind xmessage"
grep -i "x error" "$work/alone.err" && fail "an X error was met"
xdotool mousemove 512 384 click 1
wait_for 10 has_focus "$win" || fail "a click did not give the game the focus again"
xdotool key --delay 300 Escape
wait_exit $pid 60 || fail "the game did not end with 0 on Esc after the boxes"
echo "$count boxes answered by keys and clicks: the game plays ($playing ticks in 2 s, $waiting behind xmessage), no X error"
