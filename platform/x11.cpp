#include "platform/x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace pf {
namespace {

std::atomic<bool> gXErrorReported{false};

// Requests whose errors are caught (see CatchXErrors): a connection and its serials.
struct Trap {
  Display* display;
  unsigned long first;
  int code;
};
std::mutex gTrapLock;
std::vector<Trap*> gTraps;

// A window can vanish between a request that names it and the server reading that request
// (another client's, or our own box closed a moment ago): such an error says nothing about
// the program's state, so it goes on. Called on whichever thread's connection got the error.
int OnXError(Display* display, XErrorEvent* error) {
  {
    std::lock_guard<std::mutex> held(gTrapLock);
    for (Trap* trap : gTraps) {
      if (trap->display == display && error->serial >= trap->first) {
        if (!trap->code) trap->code = error->error_code;
        return 0;
      }
    }
  }
  if (!gXErrorReported.exchange(true)) {
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr,
                 "X error (ignored; later ones are not shown): %s, request %d.%d, resource "
                 "0x%lx\n",
                 text, error->request_code, error->minor_code, error->resourceid);
  }
  return 0;
}

bool OnX11(SDL_Window* window, SDL_SysWMinfo* info) {
  SDL_VERSION(&info->version);
  return window && SDL_GetWindowWMInfo(window, info) && info->subsystem == SDL_SYSWM_X11;
}

}  // namespace

void KeepXErrorsQuiet() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  // What was in place before is SDL's last-resort handler, which puts the display mode back
  // and then calls Xlib's default, ending the process: it is not called.
  XSetErrorHandler(OnXError);
}

int CatchXErrors(Display* display, const std::function<void()>& requests) {
  Trap trap{display, NextRequest(display), 0};
  {
    std::lock_guard<std::mutex> held(gTrapLock);
    gTraps.push_back(&trap);
  }
  requests();
  XSync(display, False);
  std::lock_guard<std::mutex> held(gTrapLock);
  gTraps.erase(std::find(gTraps.begin(), gTraps.end(), &trap));
  return trap.code;
}

bool FocusWindow(SDL_Window* window) {
  if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0) return false;
  SDL_RaiseWindow(window);  // raises it, and asks a window manager to activate it
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return true;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  // Only a window on the screen can take the focus (anything else is an error).
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, xwindow, &attributes) || attributes.map_state != IsViewable)
    return false;
  XSetInputFocus(display, xwindow, RevertToParent, CurrentTime);
  XFlush(display);
  return true;
}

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

bool XServerRendersIndirectly(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  int opcode = 0, event = 0, error = 0;
  for (const char* extension : {"DRI3", "DRI2"})
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return false;
  return true;
}

}  // namespace pf
