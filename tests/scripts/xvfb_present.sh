#!/usr/bin/env bash
# The windowed present shows the picture exactly, through the present the platform picks and
# through OpenGL when the user asks for it; where no graphics card would draw (as on this
# virtual display, whose server offers no direct rendering), the platform puts the picture into
# the window itself, with no renderer, for the first window and for one made again.
set -u
probe="$1"
. "$(dirname "$0")/xvfb_lib.sh"
prepare_real_display
trap 'stop_xvfb; rm -rf "$SHOOTER_LOCK_DIR"' EXIT
start_xvfb 1024x768

forced=$(SDL_RENDER_DRIVER=opengl timeout 120 "$probe")
code=$?
echo "$forced" | sed 's/^/opengl asked: /'
if echo "$forced" | grep -qx "renderer opengl"; then
  [ $code -eq 0 ] || { echo "the OpenGL present does not show the picture exactly"; exit 1; }
else
  echo "no OpenGL renderer here: only the platform's own choice is checked"
fi

chosen=$(timeout 120 "$probe")
code=$?
echo "$chosen" | sed 's/^/own choice: /'
[ $code -eq 0 ] || { echo "the present does not show the picture exactly"; exit 1; }
# Both windows, the first and one made again, on a display without a 60 Hz refresh.
[ "$(echo "$chosen" | grep -x "refresh [0-9]*" | grep -cvx "refresh 60")" -eq 2 ] ||
  { echo "the display should report no 60 Hz refresh here"; exit 1; }
[ "$(echo "$chosen" | grep -cx "renderer none")" -eq 2 ] ||
  { echo "no graphics card draws here, yet a window presents through a renderer"; exit 1; }
echo "the picture is shown exactly"
