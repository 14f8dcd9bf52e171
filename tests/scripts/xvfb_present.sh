#!/usr/bin/env bash
# The windowed present shows the picture exactly, through the renderer the platform picks and
# through OpenGL when the user asks for it; where OpenGL is drawn by the processor, the
# platform picks SDL's software renderer, for the first window and for one made again.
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
if echo "$forced" | grep -qx "gl-software yes"; then
  # Both windows: the first and one made again.
  [ "$(echo "$chosen" | grep -cx "renderer software")" -eq 2 ] ||
    { echo "OpenGL is drawn by the processor, yet a present did not pick the software renderer"; exit 1; }
fi
echo "the picture is shown exactly"
