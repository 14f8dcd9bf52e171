#include "platform/full_screen_again.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/x11_errors.h"

namespace pf {

bool XAskFullScreenAgain(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  bool listed = false, viewable = false;
  // The window may have been destroyed by another program meanwhile: its errors are caught, and
  // the game's own pass finds it gone.
  CatchXErrors(display, [&] {
    XWindowAttributes attributes{};
    viewable = XGetWindowAttributes(display, xwindow, &attributes) &&
               attributes.map_state == IsViewable;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, xwindow, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data && type == XA_ATOM && format == 32) {
      const auto* atoms = reinterpret_cast<const unsigned long*>(data);  // Xlib gives longs
      for (unsigned long i = 0; i < count && !listed; ++i) listed = atoms[i] == fullScreen;
    }
    if (data) XFree(data);
  });
  if (!viewable || listed) return true;
  // _NET_WM_STATE_ADD, the state, no second state, a request from an application.
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = xwindow;
  request.xclient.message_type = state;
  request.xclient.format = 32;
  request.xclient.data.l[0] = 1;
  request.xclient.data.l[1] = static_cast<long>(fullScreen);
  request.xclient.data.l[3] = 1;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(display);
  return true;
}

}  // namespace pf
