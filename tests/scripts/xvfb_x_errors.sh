#!/usr/bin/env bash
# X protocol errors on a real display (x_error_probe makes them): every error is logged, the
# first three of each kind (error and request) with their details and the rest counted, the
# counts written at exit; errors of requests made inside CatchXErrors, and of FocusWindow's
# request for a window that has just left the screen, are caught for that call alone and not
# logged, while errors of other requests, connections and threads still are; and errors after
# all of that are still written.
set -u
probe="$1"
. "$(dirname "$0")/xvfb_lib.sh"
need_tools Xvfb
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset SHOOTER_HEADLESS
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb 640x480

timeout 120 "$probe" 2>"$work/err"
code=$?
cat "$work/err"
fail() {
  echo "FAILED: $*"
  exit 1
}
[ $code -ne 2 ] || fail "the probe could not run"
[ $code -eq 0 ] || fail "the probe's own checks failed (exit code $code)"
grep -qx "probe: done, 0 failed" "$work/err" || fail "the probe did not end its run"
gone=$(sed -n 's/^probe: gone window \(0x[0-9a-f]*\)$/\1/p' "$work/err")
[ -n "$gone" ] || fail "the probe named no window"

bad_window="BadWindow (invalid Window parameter)"
bad_pixmap="BadPixmap (invalid Pixmap parameter)"
# The lines the handler writes of one kind: "KIND in request N.0 X_NAME" (plain text).
logged() {
  local kind
  kind=$(printf '%s' "$1" | sed 's/[().]/\\&/g')
  grep -E "^X error \(the program goes on\): $kind, resource $gone, serial [0-9]+" "$work/err"
}
# Exactly COUNT lines of the kind, the last of three saying that the rest are only counted.
expect_logged() {
  local kind="$1 in request $2" count=$3 lines
  lines=$(logged "$kind")
  [ "$(printf '%s' "$lines" | grep -c .)" -eq "$count" ] ||
    fail "$count lines of \"$kind\" expected, not: $lines"
  if [ "$count" -eq 3 ]; then
    printf '%s\n' "$lines" | tail -1 | grep -q "; later ones of this kind are only counted$" ||
      fail "the third \"$kind\" does not say that the rest are only counted"
  else
    printf '%s\n' "$lines" | grep -q "only counted" && fail "\"$kind\" is not cut short"
  fi
  return 0
}
expect_logged "$bad_window" "4.0 X_DestroyWindow" 3
expect_logged "$bad_window" "8.0 X_MapWindow" 3
expect_logged "$bad_window" "10.0 X_UnmapWindow" 1
expect_logged "$bad_pixmap" "54.0 X_FreePixmap" 3
# The other connection's error with the serial of the caught one, read during the catch.
serial=$(sed -n 's/^probe: both at serial \([0-9]*\)$/\1/p' "$work/err")
[ -n "$serial" ] || fail "the probe did not say where the two connections' serials met"
logged "$bad_pixmap in request 54.0 X_FreePixmap" | head -1 | grep -q ", serial $serial\b" ||
  fail "the other connection's error with the caught one's serial $serial was not logged"
expect_logged "$bad_window" "11.0 X_UnmapSubwindows" 1
total=$(grep -c "^X error (" "$work/err")
[ "$total" -eq 11 ] || fail "11 X error lines expected, not $total"
grep -q "^X error.*BadMatch" "$work/err" && fail "an error that was caught was logged"

# In order: the unsent request's error and the other connection's inside the catches of part B,
# the other thread's in part C, the last one after part D.
order=$(grep -E "^probe: [A-E]$|^X error \(.*(X_UnmapWindow|X_UnmapSubwindows|X_FreePixmap)" "$work/err" |
  sed -E 's/^probe: //; s/.*X_UnmapWindow.*/unmap/; s/.*X_UnmapSubwindows.*/subwindows/
    s/.*X_FreePixmap.*/pixmap/' | uniq | tr '\n' ' ')
[ "$order" = "A B unmap pixmap C pixmap D E subwindows " ] ||
  fail "the errors came in the order: $order"

# The counts of what was not shown, at exit.
counts=$(grep "^X errors not shown: " "$work/err" | sort)
expected=$(printf '%s\n' "X errors not shown: 18 more of $bad_pixmap in request 54.0 X_FreePixmap" \
  "X errors not shown: 2 more of $bad_window in request 8.0 X_MapWindow" \
  "X errors not shown: 7 more of $bad_window in request 4.0 X_DestroyWindow" | sort)
[ "$counts" = "$expected" ] || fail "the counts at exit are not as expected: $counts"
echo "every X error logged by kind and counted, the expected ones caught where they were made"
