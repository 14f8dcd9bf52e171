# Starting weston for the tests, sourced after xvfb_lib.sh: its X11 back end draws into a
# window on the virtual X display of DISPLAY (no graphics hardware needed, its screen can be
# read there), on a Wayland socket and runtime folder of its own.

# Starts weston with an output of the given size (WxH) inside the X display of DISPLAY, with
# XWayland when the second argument is "xwayland". Sets WAYLAND_DISPLAY and XDG_RUNTIME_DIR,
# WESTON_PID, and with XWayland XWAYLAND_DISPLAY (":N", the X display XWayland serves, which
# weston starts on the first client that connects to it). Stopped by stop_weston. Skips the test
# when weston (or Xwayland) is not installed; fails when it does not start within 60 seconds.
WESTON_PID=""
WESTON_DIR=""
start_weston() {
  local size=$1 with=${2:-} extra=() end
  need_tools weston
  [ "$with" = xwayland ] && { need_tools Xwayland; extra=(--xwayland); }
  WESTON_DIR=$(mktemp -d)
  chmod 700 "$WESTON_DIR"
  export XDG_RUNTIME_DIR=$WESTON_DIR WAYLAND_DISPLAY=wayland-test
  weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --width="${size%x*}" --height="${size#*x}" --idle-time=0 "${extra[@]}" \
    --log="$WESTON_DIR/weston.log" >/dev/null 2>&1 &
  WESTON_PID=$!
  XWAYLAND_DISPLAY=""
  end=$((SECONDS + 60))
  while [ $SECONDS -lt $end ]; do
    kill -0 "$WESTON_PID" 2>/dev/null || break
    if [ -S "$WESTON_DIR/$WAYLAND_DISPLAY" ]; then
      # weston writes "xserver listening on display :N" once it has XWayland's socket.
      [ "$with" = xwayland ] || return 0
      XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
        "$WESTON_DIR/weston.log" | head -1)
      [ -n "$XWAYLAND_DISPLAY" ] && return 0
    fi
    sleep 0.2
  done
  echo "weston did not start:"
  cat "$WESTON_DIR/weston.log"
  exit 1
}

stop_weston() {
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null
  WESTON_PID=""
  [ -n "$WESTON_DIR" ] && rm -rf "$WESTON_DIR"
  WESTON_DIR=""
}
