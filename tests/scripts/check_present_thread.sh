#!/usr/bin/env bash
# The threads that send the picture make no SDL call: SDL asks for its video calls on the
# thread that started it. On X11 the sender talks to the X server over a connection of its
# own; on Wayland the picture's thread uses SDL's connection through an event queue of its
# own. Checked on their object files: each must send its own way (MIT-SHM; Wayland's shared
# memory), so it is the right file, and refer to no SDL function. The functions they call
# elsewhere in the platform (the scaler, the placement, the X error trap) are checked while the
# program runs (present_thread_sdl_calls.sh).
# Arguments: the platform library's object files.
set -u
sender=""
wayland=""
for file in "$@"; do
  case "$file" in
    */picture_sender.cpp.o) sender=$file ;;
    */wayland_picture.cpp.o) wayland=$file ;;
  esac
done
# An object file, the symbol that shows it sends its own way, and what that way is.
check() {
  local object=$1 symbol=$2 way=$3 undefined sdl
  [ -n "$object" ] || { echo "the $way sender's object file is not among the arguments"; exit 1; }
  undefined=$(nm -u "$object") || { echo "nm cannot read $object"; exit 1; }
  echo "$undefined" | grep -qw "$symbol" || { echo "$object does not send with $symbol"; exit 1; }
  sdl=$(echo "$undefined" | grep -w 'SDL_[A-Za-z0-9_]*')
  [ -z "$sdl" ] || { echo "the $way sender calls SDL:"; echo "$sdl"; exit 1; }
  echo "the $way sender calls no SDL function"
}
check "$sender" XShmPutImage X11
check "$wayland" wl_shm_interface Wayland
