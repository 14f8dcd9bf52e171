#include "platform/x11.h"

#include "platform/x11_internal.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <string>
#include <vector>

namespace pf {
namespace {

// The start's connection of its own to the X display SDL's video driver uses, for what is
// asked before any window (and so SDL's connection) can be reached: opened at the start's first
// question, it serves the others too (each connection is a round trip more, over ssh too), and
// is closed by EndXStartQuestions once the window is made. Only the game's thread uses it.
Display* gStartDisplay = nullptr;
bool gStartDisplayTried = false;  // a display that cannot be opened is tried once

Display* StartDisplay() {
  if (!gStartDisplayTried) {
    gStartDisplayTried = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) gStartDisplay = XOpenDisplay(nullptr);
  }
  return gStartDisplay;
}

}  // namespace

using x11::ConventionsKept;
using x11::ListProperty;
using x11::ManagerRuns;
using x11::OnX11;

void SetWindowNames(SDL_Window* window, const std::string& title) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  char* list[] = {const_cast<char*>(title.c_str())};
  // Latin-1 titles as STRING, others as COMPOUND_TEXT: the encodings every X client reads.
  XTextProperty text{};
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &text) >= Success) {
    XSetTextProperty(display, xwindow, &text, XA_WM_NAME);
    XFree(text.value);
  }
  XChangeProperty(display, xwindow, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()),
                  static_cast<int>(title.size()));
  XFlush(display);
}

bool X11WindowOf(SDL_Window* window, std::string* displayName, unsigned long* id) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  const char* name = XDisplayString(info.info.x11.display);
  if (!name) return false;
  *displayName = name;
  *id = info.info.x11.window;
  return true;
}

bool XServerRendersIndirectly() {
  Display* display = StartDisplay();
  if (!display) return false;
  bool indirect = true;
  int opcode = 0, event = 0, error = 0;
  for (const char* extension : {"DRI3", "DRI2"})
    indirect = indirect && !XQueryExtension(display, extension, &opcode, &event, &error);
  return indirect;
}

namespace {

// Whether a window manager that follows the desktop conventions runs and lists full screen
// among what it carries out.
bool FullScreenListed(Display* display) {
  if (!ConventionsKept(display)) return false;
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  for (unsigned long supported :
       ListProperty(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM))
    if (supported == fullScreen) return true;
  return false;
}

}  // namespace

XWindowManager XWindowManagerNow() {
  Display* display = StartDisplay();
  if (!display) return XWindowManager::NotX11;
  if (!ManagerRuns(display)) return XWindowManager::Absent;
  return FullScreenListed(display) ? XWindowManager::FullScreen : XWindowManager::WithoutFullScreen;
}

void XLetSdlAskForBorders() {
  // One round trip; the atom stays on the server for as long as it runs.
  if (Display* display = StartDisplay()) XInternAtom(display, "_MOTIF_WM_HINTS", False);
}

int XScreenDepth() {
  Display* display = StartDisplay();
  return display ? DefaultDepth(display, DefaultScreen(display)) : 0;
}

void EndXStartQuestions() {
  if (gStartDisplay) XCloseDisplay(gStartDisplay);
  gStartDisplay = nullptr;
  gStartDisplayTried = false;
}

void AskFullScreenWhenMapped(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return;
  Display* display = info.info.x11.display;
  const long fullScreen =
      static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_STATE", False),
                  XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&fullScreen),
                  1);
  XFlush(display);
}

bool XManagerTakesFullScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  const Atom state = XInternAtom(display, "WM_STATE", False);
  std::vector<unsigned long> managed;
  CatchXErrors(display, [&] { managed = ListProperty(display, xwindow, "WM_STATE", state); });
  return !managed.empty() && FullScreenListed(display);
}

bool XAskFullScreenAgain(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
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
    for (const unsigned long atom : ListProperty(display, xwindow, "_NET_WM_STATE", XA_ATOM))
      listed = listed || atom == fullScreen;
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
