#!/usr/bin/env bash
# The engine's boxes on a virtual X display without a window manager. First the question box
# of box_probe: it must appear under its caption and be answered from the keyboard (Y, N,
# Enter for the focused Yes, Esc, Tab then Enter) and with the mouse (a click on No, on Yes),
# with gvSystem::Ask returning that answer; an Enter waiting in the queue when it opens does
# not answer it; the message box closes on Enter, and stays whole on the screen with a very
# long text (which stderr keeps whole). Then
# shooter_wide with one picture missing: the error box appears under its caption, stderr
# names the file, Enter closes the box and the game goes on until Esc ends it with 0. The
# programs run in the C locale, and every window's names read right in UTF-8 all the same.
# Arguments: shooter_wide, box_probe.
set -u
bin="$1"
box_probe="$2"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
# The boxes must show: CI=true would keep them on stderr only.
unset CI
export LC_ALL=C LANG=C
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
start_xvfb 1024x768

fail() { echo "$1"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# One question: how it is answered, and the answer Ask must return.
ask() {
  local how="$1" expected="$2"
  "$box_probe" ask >"$work/out" 2>"$work/err" & pid=$!
  local box
  box=$(find_window "メッセージ" 60) || fail "$how: no question box appeared"
  wait_for 5 names_are "$box" "メッセージ" || fail "$how: the box's names are wrong"
  case "$how" in
    click-*)
      # The buttons sit side by side in the middle of the bottom row, Yes on the left.
      local fx=0.62
      [ "$how" = click-yes ] && fx=0.38
      # The pointer in the box (the move carried out) before it clicks.
      xdotool mousemove --sync $(point_in "$box" "$fx" 0.74)
      xdotool click 1 ;;
    Tab-Return)
      press "$box" Tab
      press "$box" Return ;;
    *)
      press "$box" "$how" ;;
  esac
  wait_exit $pid 60
  local code=$?
  [ $code -eq 0 ] || fail "$how: box_probe ended with $code: $(cat "$work/err")"
  grep -qx "answer $expected" "$work/out" || fail "$how: Ask returned $(cat "$work/out"), not $expected"
  [ -z "$(window_named "メッセージ")" ] || fail "$how: the box stayed open"
  grep -q "続けますか？ (7)" "$work/err" || fail "$how: the question was not copied to stderr"
  echo "$how: Ask returned $expected"
}

ask y 1
ask n 0
ask Return 1
ask Escape 0
ask Tab-Return 0
ask click-no 0
ask click-yes 1

# An Enter pressed just before the box opened, still in the queue: the box stays up until a
# key pressed while it is up answers it.
"$box_probe" queued-ask >"$work/out" 2>"$work/err" & pid=$!
box=$(find_window "メッセージ" 60) || fail "queued Enter: no question box stayed up"
sleep 1
[ -n "$(window_named "メッセージ")" ] || fail "queued Enter: the box closed by itself"
press "$box" n
wait_exit $pid 60 || fail "queued Enter: box_probe did not end after N"
grep -qx "answer 0" "$work/out" || fail "queued Enter: Ask returned $(cat "$work/out"), not 0"
echo "queued Enter: left for the game; the box answered by N"

# Very long texts: the whole box and its button on the 1024 x 768 screen.
for length in 5000 400000; do
  "$box_probe" long $length >"$work/out" 2>"$work/err" & pid=$!
  box=$(find_window "メッセージ" 60) || fail "$length characters: no box appeared"
  read -r x y w h < <(xwininfo -id "$box" | awk '/Absolute upper-left X:/ {x=$4}
    /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 768 ] ||
    fail "$length characters: the box is ${w}x${h}+${x}+${y}, not within 1024x768"
  press "$box" Return
  wait_exit $pid 60 || fail "$length characters: the box did not close on Enter"
  grep -qx shown "$work/out" || fail "$length characters: the box did not return"
  longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }' "$work/err")
  [ "$longest" -ge $length ] || fail "$length characters: stderr has a line of $longest only"
  echo "$length characters: box ${w}x${h}+${x}+${y}, text whole on stderr"
done

"$box_probe" message >"$work/out" 2>"$work/err" & pid=$!
box=$(find_window "メッセージ" 60) || fail "no message box appeared"
press "$box" Return
wait_exit $pid 60 || fail "the message box did not close on Enter"
grep -qx shown "$work/out" || fail "the message box did not return"
echo "message box: closed on Enter"

# The real program with one of its pictures missing.
game_folder "$bin" "$work/game" one-missing
"$work/game/$(basename "$bin")" 2>"$work/game.err" & pid=$!
box=$(find_window "エラー発生" 90) || fail "no error box appeared for the missing picture"
wait_for 5 names_are "$box" "エラー発生" || fail "the error box's names are wrong"
grep -q "\[エラー発生\] gvDraw::LoadObject : BMPファイルを読み込めません (.*/IMAGE/HAHEN.BMP)" \
  "$work/game.err" || fail "stderr does not name the missing picture: $(cat "$work/game.err")"
press "$box" Return
end=$((SECONDS + 30))
while [ -n "$(window_named "エラー発生")" ] && [ $SECONDS -lt $end ]; do sleep 0.2; done
[ -z "$(window_named "エラー発生")" ] || fail "the error box stayed open after Enter"
win=$(find_window "Stellar Vanguard") || fail "the game's window is gone"
wait_for 5 names_are "$win" "Stellar Vanguard" || fail "the game window's names are wrong"
press "$win" Escape
wait_exit $pid 60
code=$?
[ $code -eq 0 ] || fail "the game ended with $code after the error box"
echo "error box for the missing picture: shown, file named on stderr, closed on Enter"
