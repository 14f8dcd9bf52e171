#!/usr/bin/env bash
# The thread that sends the picture makes no SDL call: SDL asks for its video calls on the
# thread that started it, so the sender talks to the X server over a connection of its own.
# Checked on the sender's object file: it must send with MIT-SHM (so it is the right file)
# and refer to no SDL function. The functions it calls elsewhere in the platform (the scaler,
# the placement, the X error trap) make no SDL call either.
# Arguments: the platform library's object files.
set -u
object=""
for file in "$@"; do
  case "$file" in */picture_sender.cpp.o) object=$file ;; esac
done
[ -n "$object" ] || { echo "the picture sender's object file is not among the arguments"; exit 1; }
undefined=$(nm -u "$object") || { echo "nm cannot read $object"; exit 1; }
echo "$undefined" | grep -qw XShmPutImage || { echo "$object does not send with XShmPutImage"; exit 1; }
sdl=$(echo "$undefined" | grep -w 'SDL_[A-Za-z0-9_]*')
[ -z "$sdl" ] || { echo "the picture sender calls SDL:"; echo "$sdl"; exit 1; }
echo "the picture sender calls no SDL function"
