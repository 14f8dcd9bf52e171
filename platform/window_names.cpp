/*
 * Writes the title over SDL's own X connection, first as WM_NAME, then as _NET_WM_NAME, which is
 * set even when the first conversion fails.
 */
#include "platform/window_names.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace pf {

void SetWindowNames(SDL_Window* window, const std::string& title) {
  if (!window) return;
  SDL_SysWMinfo info;
  // SDL checks this version before filling info; left unset, the call can fail.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  char* list[] = {const_cast<char*>(title.c_str())};
  // Latin-1 titles as STRING, others as COMPOUND_TEXT: the encodings every X client reads.
  XTextProperty text{};
  // A positive result counts unconvertible characters and still yields text to free; negative
  // ones, such as no memory, skip WM_NAME.
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &text) >= Success) {
    XSetTextProperty(display, xwindow, &text, XA_WM_NAME);
    XFree(text.value);
  }
  XChangeProperty(display, xwindow, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()),
                  static_cast<int>(title.size()));
  // Xlib buffers requests; this sends them now without waiting for a reply.
  XFlush(display);
}

}  // namespace pf
