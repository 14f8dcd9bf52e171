# A Wayland desktop for the real-display tests, sourced after xvfb_lib.sh: weston (its desktop
# shell) with its X11 back end, drawn by the processor, in a window on the virtual X display
# in DISPLAY, so that its screen can be read back from the X server and keys sent to it there.

# Starts weston with an output of the given size (W H) at the top-left corner of the X screen,
# with a runtime folder of its own (mode 0700, as a login session's), and waits until its
# socket is there and its desktop shell started. Leaves its X window's id in WESTON_WINDOW and the environment a Wayland
# program needs in WESTON_ENV (for env); stop_weston stops it and removes the folder. Keys
# typed into its X window reach the Wayland window weston has made active.
WESTON_PID=""
WESTON_RUNTIME=""
start_weston() {
  need_tools weston
  WESTON_RUNTIME=$(mktemp -d)
  chmod 0700 "$WESTON_RUNTIME"
  XDG_RUNTIME_DIR="$WESTON_RUNTIME" weston --no-config --backend=x11-backend.so --use-pixman \
    --socket=wayland-test --width="$1" --height="$2" --idle-time=0 \
    >"$WESTON_RUNTIME/log" 2>&1 &
  WESTON_PID=$!
  WESTON_WINDOW=$(find_window "Weston Compositor - screen0" 60) ||
    { echo "weston did not start: $(tail -5 "$WESTON_RUNTIME/log")"; exit 1; }
  wait_for 60 sh -c "[ -S '$WESTON_RUNTIME/wayland-test' ] && grep -q 'launching.*desktop-shell' \
    '$WESTON_RUNTIME/log'" || { echo "weston's desktop did not start"; exit 1; }
  sleep 1
  WESTON_ENV=(-u DISPLAY "XDG_RUNTIME_DIR=$WESTON_RUNTIME" WAYLAND_DISPLAY=wayland-test)
}

stop_weston() {
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null
  [ -n "$WESTON_RUNTIME" ] && rm -rf "$WESTON_RUNTIME"
  WESTON_PID=""
  WESTON_RUNTIME=""
}
