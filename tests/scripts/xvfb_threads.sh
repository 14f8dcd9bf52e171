#!/usr/bin/env bash
# Runs tests of the threaded parts' program (built with ThreadSanitizer) on a virtual X display
# of 1024 x 768 without a window manager, with sound on SDL's dummy output.
# Arguments: the test program, the gtest filter.
set -u
program="$1"
filter="$2"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
# The box must show: CI=true would keep it on stderr only.
unset CI
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR"' EXIT
start_xvfb 1024x768
"$program" --gtest_filter="$filter"
