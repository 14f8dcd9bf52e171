// Put before the game (LD_PRELOAD) by xvfb_start_cut.sh: where Xlib's wait for a reply fails
// because the connection is lost (the server ended), the caller's reply record is filled with
// 0xFF bytes. Some of Xlib's callers read that record without looking at the failure
// (XQueryExtension does): left alone, they read whatever their stack held, which seldom shows.
// Filled, a call that went on on a lost connection reads 255 for an extension's codes, and Xlib
// says so in a line of its own ("ignoring invalid extension event"). A connection whose loss
// ends the program at once never returns from that wait, so it is never filled.
#include <X11/Xlibint.h>
#include <dlfcn.h>

#include <cstring>

extern "C" Status _XReply(Display* display, xReply* reply, int extra, Bool discard) {
  using Real = Status (*)(Display*, xReply*, int, Bool);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_XReply"));
  const Status status = real(display, reply, extra, discard);
  // The record is the reply's 32 bytes and the extra words the caller asked for.
  if (!status && (display->flags & XlibDisplayIOError))
    std::memset(reply, 0xFF, sizeof *reply + 4 * static_cast<size_t>(extra > 0 ? extra : 0));
  return status;
}
