#include "platform/x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace pf {
namespace {

// A call of CatchXErrors: the connection and the serials of the requests it sent. Each lives on
// its caller's stack, linked into gTraps while the call runs.
struct Trap {
  Display* display;
  unsigned long first;  // serial of the first request sent by the call
  unsigned long last;   // of the last one; the largest serial while the requests are being sent
  int error;            // code of the first error caught, 0 for none
  Trap* next;
};

// One kind of error: its code and the request's major and minor code, how many were written
// and how many only counted since the last count was written.
struct ErrorKind {
  int code, major, minor;
  unsigned long shown, hidden;
  char text[192];  // "BadWindow (invalid Window parameter) in request 4.0 X_DestroyWindow"
};

constexpr unsigned long kShownOfEachKind = 3;
constexpr int kKinds = 64;  // the last slot counts every kind beyond the others

// Plain data with nothing to destroy, so that the handler and the count written at exit can use
// them whatever else the exit has already taken down.
std::mutex gMutex;
Trap* gTraps = nullptr;  // innermost call first
ErrorKind gKinds[kKinds];
int gKindsUsed = 0;
bool gCountsWritten = false;  // at exit: from then on every error is written

// "NAME (DESCRIPTION) in request MAJOR.MINOR X_REQUEST" (the request's name for core requests).
// Reads only Xlib's error database: no request, no wait for the server.
void DescribeKind(Display* display, const XErrorEvent& error, char* out, size_t size) {
  char name[96] = {};
  XGetErrorText(display, error.error_code, name, sizeof name);
  char request[64] = {};
  if (error.request_code < 128) {
    char number[8];
    std::snprintf(number, sizeof number, "%d", error.request_code);
    XGetErrorDatabaseText(display, "XRequest", number, "", request, sizeof request);
  }
  std::snprintf(out, size, "%s in request %d.%d%s%s", name, error.request_code, error.minor_code,
                request[0] ? " " : "", request);
}

// The slot of the error's kind, made on its first error. Called with gMutex held.
ErrorKind& KindOf(const XErrorEvent& error, const char* text) {
  for (int i = 0; i < gKindsUsed; ++i) {
    ErrorKind& kind = gKinds[i];
    if (kind.code == error.error_code && kind.major == error.request_code &&
        kind.minor == error.minor_code)
      return kind;
  }
  if (gKindsUsed == kKinds - 1) {
    ErrorKind& rest = gKinds[kKinds - 1];
    if (!rest.text[0]) std::snprintf(rest.text, sizeof rest.text, "errors of other kinds");
    return rest;
  }
  ErrorKind& kind = gKinds[gKindsUsed++];
  kind = ErrorKind{error.error_code, error.request_code, error.minor_code, 0, 0, {}};
  std::snprintf(kind.text, sizeof kind.text, "%s", text);
  return kind;
}

// Xlib's error handler, for every connection of the process: it runs on the thread that reads
// the failed request's error from its connection (whichever thread that is, two at once for two
// connections). An error of a request sent inside CatchXErrors is handed to that call. Any
// other is logged and the program goes on: a window can vanish between a request that names it
// and the server reading that request (another client's, or our own box closed a moment ago),
// which says nothing about the program's state.
int OnXError(Display* display, XErrorEvent* error) {
  {
    std::lock_guard<std::mutex> lock(gMutex);
    for (Trap* trap = gTraps; trap; trap = trap->next) {
      if (trap->display == display && error->serial >= trap->first && error->serial <= trap->last) {
        if (!trap->error) trap->error = error->error_code;
        return 0;
      }
    }
  }
  char text[192];
  DescribeKind(display, *error, text, sizeof text);
  bool show, last;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    ErrorKind& kind = KindOf(*error, text);
    show = kind.shown < kShownOfEachKind || gCountsWritten;
    if (show) {
      ++kind.shown;
    } else {
      ++kind.hidden;
    }
    last = kind.shown == kShownOfEachKind && !gCountsWritten;
  }
  if (show) {
    std::fprintf(stderr, "X error (the program goes on): %s, resource 0x%lx, serial %lu%s\n", text,
                 error->resourceid, error->serial,
                 last ? "; later ones of this kind are only counted" : "");
  }
  return 0;
}

// At exit: how many errors of each kind were counted and not written.
void WriteCountedXErrors() {
  std::lock_guard<std::mutex> lock(gMutex);
  gCountsWritten = true;
  for (ErrorKind& kind : gKinds) {
    if (kind.hidden == 0) continue;
    std::fprintf(stderr, "X errors not shown: %lu more of %s\n", kind.hidden, kind.text);
    kind.hidden = 0;
  }
}

bool OnX11(SDL_Window* window, SDL_SysWMinfo* info) {
  SDL_VERSION(&info->version);
  return window && SDL_GetWindowWMInfo(window, info) && info->subsystem == SDL_SYSWM_X11;
}

}  // namespace

void KeepXErrorsQuiet() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  static const bool countsAtExit = std::atexit(WriteCountedXErrors) == 0;
  (void)countsAtExit;
  // What was in place before is SDL's last-resort handler, which puts the display mode back
  // and then calls Xlib's default, ending the process: it is not called.
  XSetErrorHandler(OnXError);
}

int CatchXErrors(Display* display, const std::function<void()>& requests) {
  // Linked in for the call (and out again however the requests end), with the connection
  // locked throughout so that no other thread's requests fall among ours.
  struct Linked {
    Trap trap;
    explicit Linked(Display* display) : trap{display, 0, ~0UL, 0, nullptr} {
      XLockDisplay(display);
      trap.first = NextRequest(display);
      std::lock_guard<std::mutex> lock(gMutex);
      trap.next = gTraps;
      gTraps = &trap;
    }
    ~Linked() {
      {
        std::lock_guard<std::mutex> lock(gMutex);
        Trap** link = &gTraps;
        while (*link != &trap) link = &(*link)->next;
        *link = trap.next;
      }
      XUnlockDisplay(trap.display);
    }
  } linked(display);
  requests();
  {
    std::lock_guard<std::mutex> lock(gMutex);
    linked.trap.last = NextRequest(display) - 1;
  }
  XSync(display, False);  // every error of those requests has come in and been handled
  std::lock_guard<std::mutex> lock(gMutex);
  return linked.trap.error;
}

bool FocusWindow(SDL_Window* window) {
  if (!window || (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0) return false;
  SDL_RaiseWindow(window);  // raises it, and asks a window manager to activate it
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return true;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  // Only a window on the screen can take the focus: one that has just left it (SDL may not
  // know yet) gives BadMatch, or BadWindow when it is gone, which is expected here.
  return CatchXErrors(display, [&] {
           XSetInputFocus(display, xwindow, RevertToParent, CurrentTime);
         }) == Success;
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

bool XServerRendersIndirectly() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  bool indirect = true;
  int opcode = 0, event = 0, error = 0;
  for (const char* extension : {"DRI3", "DRI2"})
    indirect = indirect && !XQueryExtension(display, extension, &opcode, &event, &error);
  XCloseDisplay(display);
  return indirect;
}

}  // namespace pf
