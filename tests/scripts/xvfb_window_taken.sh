#!/usr/bin/env bash
# Another program takes the game's windows away (destroys them, as `xdotool windowclose` does),
# on a virtual X display with no window manager or under the one named:
# 1. The game's window, while it plays: the game ends by itself within seconds, with 0, with
#    its one line saying so and no X error line about the window.
# 2. Its lock let go, a new copy starts and shows its window. SIGTERM ends it, its window
#    destroyed by another program at the moment the game destroys it (window_taken, put before
#    SDL): SDL would wait there for ever for the window's unmapping.
# 3. The error box of a copy with one picture missing: it counts as closed, the game goes on
#    and shows its window; SIGTERM then ends it, the game's window taken at its destroy again.
# 4. The game's window destroyed the moment it is on the screen, before the game has seen it
#    mapped (window_taken, as a loaded machine leaves the game's look late): the game ends as
#    in 1, not as for a window destroyed before it was shown (with 1 and that line).
# 5. The game's window destroyed at each moment of its start before it is shown (window_taken:
#    as the server has made it, as SDL returns it, as the present's connection opens, just before
#    its map): the game ends with 1 and the one line for a window destroyed before it was shown,
#    nothing else on stderr (no X error line, no crash), its lock free.
# 6. Under a window manager only: the manager ends while the game plays (it hands the window
#    back to the root), and then the game's window is destroyed: the game ends, as in 1, with
#    the line for a window destroyed by another program (not the one for a window that went
#    with its manager's end).
# Every end must come within a bound that catches a hang without failing on a slow start.
# Arguments: program, window_taken, screen_probe, window manager ("none" or its command).
set -u
bin="$1"
shim="$2"
probe="$3"
manager="$4"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
[ "$manager" = none ] || need_tools "$manager"
# The box must show: CI=true would keep it on stderr only.
unset CI
# window_taken is put before the sanitizers' runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
work=$(mktemp -d)
manager_pid="" pid=""
trap 'kill $pid $manager_pid 2>/dev/null; [ -z "$manager_pid" ] || wait $manager_pid 2>/dev/null
  stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR" "$work"' EXIT
start_xvfb 1024x768
if [ "$manager" != none ]; then
  "$manager" >/dev/null 2>&1 & manager_pid=$!
  wait_for 30 "$probe" managed || { echo "$manager did not start"; exit 1; }
fi
name="Stellar Vanguard"
program=$(basename "$bin")
line="$program: its window was destroyed by another program; the game ends"

fail() { echo "$manager: $1"; exit 1; }
map_state_is() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: $2"; }
# The game's window, once it is on the screen, in $win.
shown_window() {
  win=$(find_window "$name" 90) || fail "$1: the game's window did not appear"
  wait_for 30 map_state_is "$win" IsViewable || fail "$1: the game's window was not shown"
}
# No X error line in the given stderr: every error there named a window that was gone.
no_x_errors() {
  ! grep -q "^X error" "$1" || fail "$2: X error lines: $(grep "^X error" "$1")"
}
# SIGTERM while window_taken destroys the game's window at its destroy: the game must end with 0.
end_with_window_taken() {
  local case="$1" err="$2" code
  kill -TERM $pid
  wait_exit $pid 60
  code=$?
  [ $code -ne 124 ] || fail "$case: the game did not end after SIGTERM (SDL waits for the unmap)"
  [ $code -eq 0 ] || fail "$case: the game ended with $code after SIGTERM: $(cat "$err")"
  grep -qx "$win" "$work/taken" ||
    fail "$case: the game's window $win was not taken at its destroy ($(cat "$work/taken"))"
  no_x_errors "$err" "$case"
  : >"$work/taken"
}

# The game (in $pid), whose window was destroyed, ends as a close does: exit code 0, its line
# in ERR, and no X error line (CASE names the part in the messages).
ends_with_its_line() {
  local case=$1 err=$2 code
  wait_exit $pid 60
  code=$?
  [ $code -ne 124 ] || fail "$case: the game went on without its window"
  [ $code -eq 0 ] || fail "$case: the game ended with $code: $(cat "$err")"
  grep -qxF "$line" "$err" || fail "$case: no line says why: $(cat "$err")"
  no_x_errors "$err" "$case"
}

# 1. The game's window destroyed while the game plays.
"$bin" 2>"$work/err1" & pid=$!
shown_window "destroyed"
xdotool windowclose "$win"
ends_with_its_line "destroyed" "$work/err1"
echo "$manager: the game's window destroyed: the game ended with 0 and its line"

# 2. A new copy (the lock was let go of), ended by SIGTERM with its window taken at the hide.
: >"$work/taken"
env LD_PRELOAD="$shim" TAKE_WINDOW_LOG="$work/taken" "$bin" 2>"$work/err2" & pid=$!
shown_window "new copy"
end_with_window_taken "new copy" "$work/err2"
echo "$manager: a new copy started; SIGTERM ended it with 0, its window taken at its destroy"

# 3. The error box destroyed: the game goes on, and ends on SIGTERM.
game_folder "$bin" "$work/game" one-missing
env LD_PRELOAD="$shim" TAKE_WINDOW_LOG="$work/taken" "$work/game/$program" 2>"$work/err3" &
pid=$!
box=$(find_window "エラー発生" 90) || fail "box: no error box appeared"
wait_for 30 map_state_is "$box" IsViewable || fail "box: the error box was not shown"
xdotool windowclose "$box"
shown_window "box"
# The game plays again: its window was there before the box, standing still while it waited,
# and the place the box left may be drawn again once; the game's picture goes on changing.
keeps_moving() { screen_moves && screen_moves && screen_moves; }
wait_for 60 keeps_moving || fail "box: the game did not go on after its box was destroyed"
wait_for 30 sh -c "[ -z \"\$(LC_ALL=C.UTF-8 xwininfo -root -tree | grep -F '\"エラー発生\": (')\" ]" ||
  fail "box: the error box is still there"
ended $pid && fail "box: the game ended after the box was destroyed: $(cat "$work/err3")"
end_with_window_taken "box" "$work/err3"
echo "$manager: the error box destroyed counted as closed; the game went on; SIGTERM ended it"

# 4. The game's window destroyed once it is on the screen, before the game saw it mapped.
: >"$work/taken"
env LD_PRELOAD="$shim" TAKE_WINDOW_LOG="$work/taken" TAKE_WINDOW_AT_MAP=1 "$bin" 2>"$work/err4" &
pid=$!
wait_for 120 test -s "$work/taken" ||
  fail "shown, then destroyed: the window was not taken on the screen: $(cat "$work/err4")"
ends_with_its_line "shown, then destroyed" "$work/err4"
echo "$manager: the window destroyed once on the screen, before the game saw it: ended with 0"

# 5. The game's window destroyed at each moment of its start, before it is shown.
unshown="window: another program destroyed the window before it was shown"
for moment in create made sender map; do
  : >"$work/taken"
  env LD_PRELOAD="$shim" TAKE_WINDOW_LOG="$work/taken" TAKE_WINDOW_AT_START=$moment "$bin" \
    2>"$work/err-$moment" &
  pid=$!
  wait_exit $pid 60
  code=$?
  [ -s "$work/taken" ] || fail "destroyed at '$moment': the moment never came: $(cat "$work/err-$moment")"
  [ $code -ne 124 ] || fail "destroyed at '$moment': the game went on without its window"
  [ $code -eq 1 ] || fail "destroyed at '$moment': the game ended with $code: $(cat "$work/err-$moment")"
  [ "$(cat "$work/err-$moment")" = "$unshown" ] ||
    fail "destroyed at '$moment': not its one line: $(cat "$work/err-$moment")"
  for lock in "$SHOOTER_LOCK_DIR"/*.lock; do
    [ ! -f "$lock" ] || flock -n "$lock" true || fail "destroyed at '$moment': its lock is held"
  done
  echo "$manager: the window destroyed at '$moment' of the start: ended with 1 and its one line"
done

# 6. The window manager ends first, handing the window back to the root; then the window is
#    destroyed.
[ "$manager" = none ] && exit 0
"$bin" 2>"$work/err5" & pid=$!
shown_window "after the manager"
kill -TERM $manager_pid
wait $manager_pid 2>/dev/null
manager_pid=""
root=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
on_root() { xwininfo -tree -id "$win" | grep -q "Parent window id: $root"; }
wait_for 30 on_root || fail "after the manager: the window was not handed back to the root"
start=$(date +%s%N)
xdotool windowclose "$win"
wait_exit $pid 60
code=$?
ms=$((($(date +%s%N) - start) / 1000000))
[ $code -ne 124 ] || fail "after the manager: the game went on after its window was destroyed"
[ $code -eq 0 ] || fail "after the manager: the game ended with $code: $(cat "$work/err5")"
grep -qxF "$line" "$work/err5" || fail "after the manager: no line says why: $(cat "$work/err5")"
no_x_errors "$work/err5" "after the manager"
echo "$manager: ended first, then the window destroyed: the game ended in $ms ms with 0"
