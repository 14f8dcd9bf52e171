#include "platform/x11.h"

#include "platform/display_lost.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <errno.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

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

// Error lines are held for a moment before they are written. When the display goes away, the
// server (or the window manager of a compositor that is ending) often destroys our windows
// first, and the requests that name them fail just before the connection breaks: those errors
// say nothing more than the one line of the display's end, which then comes alone, the held
// lines dropped with the process. A program that goes on writes them kHoldMillis late.
constexpr int64_t kHoldMillis = 500;
struct HeldLine {
  int64_t at;  // when the error was read, in ms of the monotonic clock
  // The game's window whose event SDL was handling when the error came (0 for none): the line
  // is dropped if that window turns out to have been destroyed by another client meanwhile, and
  // only a line that is written counts for its kind.
  unsigned long window;
  ErrorKind* kind;
  bool last;       // the last line of its kind to be written: it says so
  char text[288];  // "X error (the program goes on): KIND, resource ID, serial N"
};
HeldLine gHeld[32];  // room for three lines (kShownOfEachKind) of ten kinds
int gHeldCount = 0;
std::atomic<bool> gAnyHeld{false};

// The X ids of the game's windows that it has not destroyed itself (its main window and an
// open box's), 0 for a free slot. Read by the error handler on whichever thread it runs.
std::atomic<unsigned long> gGameWindows[8];

bool IsGameWindow(unsigned long id) {
  if (id == 0) return false;
  for (const auto& slot : gGameWindows)
    if (slot.load() == id) return true;
  return false;
}

// The X ids of the game's windows that another client destroyed (their DestroyNotify came to
// SDL's connection), newest last, 0 for a free slot. Kept after the game lets go of them: the
// requests it still sends on them (its own destroy among them) fail, and say nothing.
std::atomic<unsigned long> gDestroyedWindows[8];
std::atomic<unsigned> gDestroyedCount{0};

bool IsDestroyedWindow(unsigned long id) {
  if (id == 0) return false;
  for (const auto& slot : gDestroyedWindows)
    if (slot.load() == id) return true;
  return false;
}

void MarkDestroyed(unsigned long id) {
  if (IsDestroyedWindow(id)) return;
  gDestroyedWindows[gDestroyedCount++ % std::size(gDestroyedWindows)].store(id);
}

// The window manager's end, as SDL's connection is told of it: XFixes reports the owner of the
// screen's manager selection (WM_Sn) closing its connection or losing its window. A manager that
// frames windows and keeps no save-set (weston's, for XWayland) takes the game's window with it
// when it ends, within the same handling of its end by the server, before XWayland ends too.
// gManagerDisplay is the connection watched (null: none yet), gFixesEvents the first event code
// of XFixes there (-1: the server lacks it), gManagerEnded whether the last owner's end was
// reported and no new owner has come since. gFramedWindows holds the game's windows that a
// manager put into a frame of its own, 0 for a free slot: only those can go with its end (one
// that keeps a save-set hands them back to the root first). Written on the game's thread only.
Display* gManagerDisplay = nullptr;
int gFixesEvents = -1;
Atom gManagerSelection = None;
Window gManagerRoot = None;
std::atomic<bool> gManagerEnded{false};
std::atomic<unsigned long> gFramedWindows[8];

bool IsFramed(unsigned long id) {
  if (id == 0) return false;
  for (const auto& slot : gFramedWindows)
    if (slot.load() == id) return true;
  return false;
}

void ForgetFramed(unsigned long id) {
  for (auto& slot : gFramedWindows) {
    unsigned long noted = id;
    slot.compare_exchange_strong(noted, 0);
  }
}

// Notes a game window reparented: into a frame, or back to the root. Called with Xlib's queue
// locked (XCheckIfEvent): it calls no Xlib function, and leaves every event where it is.
Bool NoteReparent(Display*, XEvent* event, XPointer) {
  if (event->type != ReparentNotify || !IsGameWindow(event->xreparent.window)) return False;
  const unsigned long id = event->xreparent.window;
  if (event->xreparent.parent == gManagerRoot) {
    ForgetFramed(id);
  } else if (!IsFramed(id)) {
    for (auto& slot : gFramedWindows) {
      unsigned long free = 0;
      if (slot.compare_exchange_strong(free, id)) break;
    }
  }
  return False;
}

// Notes a game window reparented and an event of the manager selection; passes over every other.
// Called with Xlib's queue locked too (see XWindowManagerEndedWith).
Bool NoteManagerEvent(Display* display, XEvent* event, XPointer) {
  NoteReparent(display, event, nullptr);
  if (gFixesEvents < 0 || event->type != gFixesEvents + XFixesSelectionNotify) return False;
  const auto* notice = reinterpret_cast<const XFixesSelectionNotifyEvent*>(event);
  if (notice->selection != gManagerSelection) return False;
  gManagerEnded.store(notice->subtype != XFixesSetSelectionOwnerNotify || notice->owner == None);
  return False;
}

// Asks, once for each of SDL's connections, to be told when the screen's window manager ends.
void WatchWindowManager(Display* display) {
  if (display == gManagerDisplay) return;
  gManagerDisplay = display;
  gFixesEvents = -1;
  gManagerRoot = DefaultRootWindow(display);
  gManagerEnded.store(false);
  for (auto& slot : gFramedWindows) slot.store(0);
  int events = 0, errors = 0, major = 0, minor = 0;
  // XFixes answers no other request before its version has been asked for.
  if (!XFixesQueryExtension(display, &events, &errors) ||
      !XFixesQueryVersion(display, &major, &minor))
    return;
  char name[32];
  std::snprintf(name, sizeof name, "WM_S%d", DefaultScreen(display));
  gManagerSelection = XInternAtom(display, name, False);
  gFixesEvents = events;
  XFixesSelectSelectionInput(display, DefaultRootWindow(display), gManagerSelection,
                             XFixesSetSelectionOwnerNotifyMask |
                                 XFixesSelectionWindowDestroyNotifyMask |
                                 XFixesSelectionClientCloseNotifyMask);
}

// Whether an error only says that a window of the game's is gone. Only the display's end, or
// another client, destroys such a window while the game holds it: a request naming it then
// fails (BadWindow, or BadDrawable for a picture put into it) with nothing the player or a
// maintainer could do. Where the display ends its one line says so; where another client
// destroyed the window the game says that in its own line (see XWindowDestroyed). The errors
// are dropped, neither written nor counted.
bool NamesAGoneWindow(const XErrorEvent& error) {
  if (IsDestroyedWindow(error.resourceid)) return true;
  return (error.error_code == BadWindow || error.error_code == BadDrawable) &&
         IsGameWindow(error.resourceid);
}

// The game's window whose event SDL is handling now, on its connection, from the serial of its
// first request for it: SDL's event filter (the game's thread) opens it as SDL takes the event,
// and closes it at SDL's next event or the game's next pass. Where the window has been destroyed
// by then, SDL's requests for it fail, and so may others that name what it read from the
// failed ones (the garbage of a window's parent, say): those errors say only that the window is
// gone. Under gMutex.
struct Handling {
  Display* display = nullptr;
  unsigned long window = 0;
  unsigned long first = 0;
};
Handling gHandling;

int64_t MonotonicMillis() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

// Writes a held line, unless SDL's handling of an event of a window that another client has
// since destroyed caused its error; such a line counts for its kind only now. Called with gMutex
// held.
void WriteLineLocked(HeldLine& held) {
  if (held.window != 0) {
    if (IsDestroyedWindow(held.window)) return;
    ErrorKind& kind = *held.kind;
    if (kind.shown >= kShownOfEachKind && !gCountsWritten) {
      ++kind.hidden;
      return;
    }
    ++kind.shown;
    held.last = kind.shown == kShownOfEachKind && !gCountsWritten;
  }
  char line[352];
  std::snprintf(line, sizeof line, "%s%s\n", held.text,
                held.last ? "; later ones of this kind are only counted" : "");
  std::fputs(line, stderr);
}

// Writes the held lines read at least kHoldMillis ago (all of them when `all`), oldest first.
// Called with gMutex held.
void WriteHeldLocked(bool all) {
  const int64_t now = MonotonicMillis();
  int kept = 0;
  for (int i = 0; i < gHeldCount; ++i) {
    if (all || now - gHeld[i].at >= kHoldMillis) {
      WriteLineLocked(gHeld[i]);
    } else {
      gHeld[kept++] = gHeld[i];
    }
  }
  gHeldCount = kept;
  gAnyHeld.store(kept > 0);
}

// Descriptions are made one at a time. Xlib loads its error database at its first use, with no
// lock of its own around the load: two threads whose first errors come together (SDL's
// connection and the present's, say) would both load it, and its shared table of names would
// be grown twice over, freeing memory twice. Not gMutex: the handler writes no line while a
// description is read.
std::mutex gDescribeMutex;

// "NAME (DESCRIPTION) in request MAJOR.MINOR X_REQUEST" (the request's name for core requests).
// Reads only Xlib's error database: no request, no wait for the server.
void DescribeKind(Display* display, const XErrorEvent& error, char* out, size_t size) {
  std::lock_guard<std::mutex> lock(gDescribeMutex);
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
  unsigned long window = 0;  // the game's window whose event SDL is handling, if it caused this
  {
    std::lock_guard<std::mutex> lock(gMutex);
    for (Trap* trap = gTraps; trap; trap = trap->next) {
      if (trap->display == display && error->serial >= trap->first && error->serial <= trap->last) {
        if (!trap->error) trap->error = error->error_code;
        return 0;
      }
    }
    if (NamesAGoneWindow(*error)) {
      // It is: so may be those of SDL's requests for it that came before this one.
      MarkDestroyed(error->resourceid);
      return 0;
    }
    if (gHandling.window != 0 && gHandling.display == display && error->serial >= gHandling.first) {
      if (IsDestroyedWindow(gHandling.window)) return 0;
      window = gHandling.window;
    }
  }
  char text[192];
  DescribeKind(display, *error, text, sizeof text);
  std::lock_guard<std::mutex> lock(gMutex);
  ErrorKind& kind = KindOf(*error, text);
  bool last = false;
  if (window == 0) {
    // Counted now; one that SDL's handling of a window's event caused is counted when written.
    if (kind.shown >= kShownOfEachKind && !gCountsWritten) {
      ++kind.hidden;
      return 0;
    }
    ++kind.shown;
    last = kind.shown == kShownOfEachKind && !gCountsWritten;
  }
  WriteHeldLocked(gCountsWritten);
  if (gHeldCount == static_cast<int>(std::size(gHeld))) {
    // The oldest goes out early rather than be lost: it would come out soon anyway.
    WriteLineLocked(gHeld[0]);
    std::memmove(gHeld, gHeld + 1, sizeof gHeld[0] * static_cast<size_t>(--gHeldCount));
  }
  HeldLine& held = gHeld[gHeldCount++];
  held.at = MonotonicMillis();
  held.window = window;
  held.kind = &kind;
  held.last = last;
  std::snprintf(held.text, sizeof held.text,
                "X error (the program goes on): %s, resource 0x%lx, serial %lu", text,
                error->resourceid, error->serial);
  gAnyHeld.store(true);
  if (gCountsWritten) WriteHeldLocked(true);
  return 0;
}

// At exit: how many errors of each kind were counted and not written.
void WriteCountedXErrors() {
  std::lock_guard<std::mutex> lock(gMutex);
  WriteHeldLocked(true);
  gCountsWritten = true;
  for (ErrorKind& kind : gKinds) {
    if (kind.hidden == 0) continue;
    std::fprintf(stderr, "X errors not shown: %lu more of %s\n", kind.hidden, kind.text);
    kind.hidden = 0;
  }
}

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

// A property of 32-bit items (windows, atoms) of the given type; empty where the window has
// none of that type.
std::vector<unsigned long> ListProperty(Display* display, Window window, const char* name,
                                        Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                         &actual, &format, &count, &after, &data) == Success &&
      data && actual == type && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);  // Xlib gives longs
    items.assign(values, values + count);
  }
  if (data) XFree(data);
  return items;
}

// The connections of threads of our own (the present's), each with the flag it sets when lost.
// Their number is small: a plain list under its own lock.
struct OwnConnection {
  Display* display;
  std::atomic<bool>* lost;
};
std::mutex gOwnMutex;
OwnConnection gOwn[8];
int gOwnUsed = 0;

bool IsOwnConnection(Display* display) {
  std::lock_guard<std::mutex> lock(gOwnMutex);
  for (int i = 0; i < gOwnUsed; ++i)
    if (gOwn[i].display == display) return true;
  return false;
}

// Removes every shared-memory segment this process made and has not yet marked for removal.
// SDL's window images (the boxes', and ours where the picture goes through SDL) mark theirs
// only after the server has attached them, a round trip later; the program ending on a lost
// connection between the two would leave the segment in the system until it restarts.
// Marked now, a segment goes when its last user (the server, this process) lets go of it.
void RemoveOwnSharedMemory() {
  shm_info info{};
  const int highest = shmctl(0, SHM_INFO, reinterpret_cast<shmid_ds*>(&info));
  const pid_t self = getpid();
  for (int index = 0; index <= highest; ++index) {
    shmid_ds segment{};
    const int id = shmctl(index, SHM_STAT, &segment);
    if (id < 0 || segment.shm_cpid != self || (segment.shm_perm.mode & SHM_DEST)) continue;
    shmctl(id, IPC_RMID, nullptr);
  }
}

// Xlib's handler for a connection that broke (the server ended or crashed, a forwarded
// connection dropped), for every connection of the process, on the thread that noticed. One of
// our own threads' connections is left to its exit handler (OnOwnConnectionLost), which lets
// that thread stop by itself. Any other is one of SDL's two: its main one, which only the game's
// thread uses, or the second one over which SDL wakes the game's thread from its wait for an
// event when another thread posts one (the sound's thread, at the music's end). Without them the
// game can neither show nor read anything, so the program ends here, on the thread that noticed
// (the game's, or the sound's), with one line. It ends without running destructors or exit
// handlers: they would tear down what the other threads (the present, the sound) are still
// using, and the connection cannot be closed in order anyway. No shared-memory segment of ours
// outlives it.
int OnXConnectionLost(Display* display) {
  if (IsOwnConnection(display)) return 0;
  RemoveOwnSharedMemory();
  EndForLostDisplay(LostDisplay::X, DisplayString(display));
}

void OnOwnConnectionLost(Display*, void* lost) {
  static_cast<std::atomic<bool>*>(lost)->store(true);
}

bool OnX11(SDL_Window* window, SDL_SysWMinfo* info) {
  SDL_VERSION(&info->version);
  return window && SDL_GetWindowWMInfo(window, info) && info->subsystem == SDL_SYSWM_X11;
}

// SDL's window's X id, 0 for none (or a window elsewhere than on X11).
unsigned long XIdOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  return OnX11(window, &info) ? info.info.x11.window : 0;
}

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The window a property of `owner` names (a WINDOW of 32 bits), or None when it has none. The
// owner may be gone (a window manager's check window after it ended): that error is caught.
Window WindowIn(Display* display, Window owner, const char* name) {
  std::vector<unsigned long> named;
  CatchXErrors(display, [&] { named = ListProperty(display, owner, name, XA_WINDOW); });
  return named.size() == 1 ? named[0] : None;
}

// The window of its own that a window manager following the desktop conventions names on the
// root, and which names itself again (one left by a manager that has ended is gone, or names
// nothing); None where no such manager runs. Openbox puts the keys there when it gives them to
// no window.
Window ManagersOwnWindow(Display* display) {
  const Window check = WindowIn(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
  return check != None && WindowIn(display, check, "_NET_SUPPORTING_WM_CHECK") == check ? check
                                                                                        : None;
}

// Whether a window manager that follows the desktop conventions runs.
bool ConventionsKept(Display* display) { return ManagersOwnWindow(display) != None; }

// Whether a window manager runs that names the active window in _NET_ACTIVE_WINDOW (one that
// keeps the desktop conventions and has that property on the root), and which one it names
// (None for none) in *named.
bool ActiveNamed(Display* display, Window* named) {
  if (!ConventionsKept(display)) return false;
  const Window root = DefaultRootWindow(display);
  const Atom atom = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
  int count = 0;
  Atom* properties = XListProperties(display, root, &count);
  bool kept = false;
  for (int i = 0; i < count && !kept; ++i) kept = properties[i] == atom;
  if (properties) XFree(properties);
  if (kept) *named = WindowIn(display, root, "_NET_ACTIVE_WINDOW");
  return kept;
}

// The window with the keyboard focus: PointerRoot, None or a window.
Window FocusNow(Display* display) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus;
}

// The window's top-level: itself, or the frame a window manager put it in (the root's child it
// is in), and its root in *root; None where it is gone (its error is left to the caller's catch).
Window TopLevel(Display* display, Window window, Window* root) {
  Window top = window, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  for (;;) {
    if (!XQueryTree(display, top, root, &parent, &children, &count)) return None;
    if (children) XFree(children);
    children = nullptr;
    if (parent == *root || parent == None) return top;
    top = parent;
  }
}

// Whether no window of ours, or of any other client, is above the window on the screen where
// it is: its top-level (itself, or the frame a window manager put it in) has no window stacked
// above it that is shown and overlaps it. Windows may come and go meanwhile: the errors of
// those that are gone are caught, and they count as not there.
bool OnTop(Display* display, Window window) {
  bool onTop = false;
  CatchXErrors(display, [&] {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    const Window top = TopLevel(display, window, &root);
    XWindowAttributes ours{};
    if (top == None || !XGetWindowAttributes(display, top, &ours) ||
        !XQueryTree(display, root, &root, &parent, &children, &count))
      return;
    onTop = true;
    bool above = false;  // the root's children come from the bottom of the stack up
    for (unsigned int i = 0; i < count && onTop; ++i) {
      if (children[i] == top) above = true;
      XWindowAttributes other{};
      if (!above || children[i] == top || !XGetWindowAttributes(display, children[i], &other) ||
          other.map_state != IsViewable || other.c_class == InputOnly)
        continue;
      onTop = other.x >= ours.x + ours.width + 2 * ours.border_width ||
              ours.x >= other.x + other.width + 2 * other.border_width ||
              other.y >= ours.y + ours.height + 2 * ours.border_width ||
              ours.y >= other.y + other.height + 2 * other.border_width;
    }
    if (children) XFree(children);
  });
  return onTop;
}

// Whether the player points at the window, so that under PointerRoot the keys are meant for it:
// the pointer is on its screen, and the root's child under the pointer is the window's top-level
// (itself or its frame), not the desktop's background nor another window (an override-redirect
// one above it, say). Or the window covers its whole screen: then, with it on top, the pointer
// can be elsewhere only on something unseen (an InputOnly window above it, or, where its own
// top-level's input is cut away, what lies under it). The player sees only the game there, and
// the keys would go to that unseen window or nowhere, so the game counts as pointed at. The
// error of a window gone meanwhile is caught, and then the pointer is not on it.
bool PointedAt(Display* display, Window window) {
  bool pointed = false;
  CatchXErrors(display, [&] {
    Window root = None;
    const Window top = TopLevel(display, window, &root);
    Window child = None, pointerRoot = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XWindowAttributes ours{}, screen{};
    // False where the pointer is on another screen of the display.
    if (top == None ||
        !XQueryPointer(display, root, &pointerRoot, &child, &rootX, &rootY, &x, &y, &mask))
      return;
    if (child == top) {
      pointed = true;
      return;
    }
    if (!XGetWindowAttributes(display, window, &ours) ||
        !XGetWindowAttributes(display, root, &screen) ||
        !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
      return;
    pointed = x <= 0 && y <= 0 && x + ours.width >= screen.width &&
              y + ours.height >= screen.height;
  });
  return pointed;
}

// Whether the window is the active one: the one the window manager names in
// _NET_ACTIVE_WINDOW where one runs that keeps it (its check window names itself, as a window
// manager's that ended does not), else the one with the input focus. A compositor may give the
// input focus back to another window a moment after ours took it: its word is the one that
// counts.
bool IsActive(Display* display, Window window) {
  Window named = None;
  if (ActiveNamed(display, &named)) return named == window;
  return FocusNow(display) == window;
}

// Gives the keyboard focus to SDL's window on X11; false when it is not on the screen.
bool TakeFocus(const SDL_SysWMinfo& info) {
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  // Only a window on the screen can take the focus: one that has just left it (SDL may not
  // know yet) gives BadMatch, or BadWindow when it is gone, which is expected here.
  return CatchXErrors(display, [&] {
           XSetInputFocus(display, xwindow, RevertToParent, CurrentTime);
         }) == Success;
}

}  // namespace

void KeepXErrorsQuiet() {
  static const bool countsAtExit = std::atexit(WriteCountedXErrors) == 0;
  (void)countsAtExit;
  // What was in place before is SDL's last-resort handler, which puts the display mode back
  // and then calls Xlib's default, ending the process: it is not called.
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnXConnectionLost);
}

bool WatchOwnXConnection(Display* display, std::atomic<bool>* lost) {
  {
    std::lock_guard<std::mutex> lock(gOwnMutex);
    if (gOwnUsed == static_cast<int>(sizeof gOwn / sizeof gOwn[0])) return false;
    gOwn[gOwnUsed++] = OwnConnection{display, lost};
  }
  XSetIOErrorExitHandler(display, OnOwnConnectionLost, lost);
  return true;
}

void ForgetOwnXConnection(Display* display) {
  std::lock_guard<std::mutex> lock(gOwnMutex);
  for (int i = 0; i < gOwnUsed; ++i) {
    if (gOwn[i].display != display) continue;
    gOwn[i] = gOwn[--gOwnUsed];
    return;
  }
}

void NoteGameWindow(SDL_Window* window) {
  const unsigned long id = XIdOf(window);
  if (id == 0 || IsGameWindow(id)) return;
  SDL_SysWMinfo info;
  if (OnX11(window, &info)) WatchWindowManager(info.info.x11.display);
  for (auto& slot : gGameWindows) {
    unsigned long free = 0;
    if (slot.compare_exchange_strong(free, id)) return;
  }
}

namespace {

// The game's window whose WM_STATE a window manager wrote last, until XManagedAnew asks about
// it (0 for none).
std::atomic<unsigned long> gManagedAnew{0};

// SDL's event filter, on the thread that pumps SDL's events (the game's): it takes every X event
// SDL reads, as a window-system event, and lets none of those into SDL's queue. SDL tells the
// game nothing of a window that another client destroyed; the DestroyNotify of one of the
// game's windows is noted here, and so is a window manager's writing of one's WM_STATE.
int NoteDestroyedWindows(void*, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  const SDL_SysWMmsg* message = event->syswm.msg;
  if (!message || message->subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& x = message->msg.x11.event;
  // Xlib keeps the atom once it has asked for it: no round trip after the first.
  if (x.type == PropertyNotify && IsGameWindow(x.xproperty.window) &&
      x.xproperty.atom == XInternAtom(x.xany.display, "WM_STATE", False))
    gManagedAnew.store(x.xproperty.window);
  XEvent copy = x;
  NoteManagerEvent(x.xany.display, &copy, nullptr);
  // SDL takes the ReparentNotify that follows a shown window's UnmapNotify out of the queue
  // unseen, with the MapNotify after it: it is looked at here first (without the lock, which
  // the error handler takes should the look read an error).
  if (x.type == UnmapNotify && IsGameWindow(x.xunmap.window))
    XCheckIfEvent(x.xany.display, &copy, NoteReparent, nullptr);
  std::lock_guard<std::mutex> lock(gMutex);
  if (x.type == DestroyNotify && IsGameWindow(x.xdestroywindow.window))
    MarkDestroyed(x.xdestroywindow.window);
  gHandling = Handling{};
  if (x.xany.display && (IsGameWindow(x.xany.window) || IsDestroyedWindow(x.xany.window)))
    gHandling = Handling{x.xany.display, x.xany.window, NextRequest(x.xany.display)};
  return 0;
}

}  // namespace

void WatchWindowsDestroyed() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  SDL_SetEventFilter(NoteDestroyedWindows, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool XManagedAnew(SDL_Window* window) {
  if (gManagedAnew.load() == 0) return false;  // as at nearly every pass: SDL is not asked
  unsigned long id = XIdOf(window);
  return id != 0 && gManagedAnew.compare_exchange_strong(id, 0);
}

bool XWindowDestroyed(SDL_Window* window) {
  return gDestroyedCount.load() != 0 && IsDestroyedWindow(XIdOf(window));
}

bool XWindowManagerEndedWith(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  Display* display = info.info.x11.display;
  XSync(display, False);
  // The round trip read what came before its answer; SDL's filter sees it only at its next
  // pump. Each event waiting is looked at here, and left where it is.
  XEvent unused;
  XCheckIfEvent(display, &unused, NoteManagerEvent, nullptr);
  return gManagerEnded.load() && IsFramed(info.info.x11.window);
}

bool XWaitForDisplayEnd(SDL_Window* window, int millis) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return true;
  Display* display = info.info.x11.display;
  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long waited = (now.tv_sec - start.tv_sec) * 1000LL +
                             (now.tv_nsec - start.tv_nsec) / 1000000;
    if (waited >= millis) return true;
    pollfd p{ConnectionNumber(display), POLLIN | POLLRDHUP, 0};
    const int ready = poll(&p, 1, static_cast<int>(millis - waited));
    if (ready < 0 && errno == EINTR) return false;
    if (ready < 0) return true;
    // The server's end: the round trip meets the broken connection, whose handler ends the
    // program. Anything else the server sent is read into the queue, for SDL.
    if (p.revents & (POLLHUP | POLLRDHUP | POLLERR)) XSync(display, False);
    if (p.revents & POLLIN) XEventsQueued(display, QueuedAfterReading);
  }
}

void DestroyGameWindow(SDL_Window* window) {
  if (!window) return;
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) {
    SDL_DestroyWindow(window);
    return;
  }
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  // SDL hides a window it takes for shown before it destroys it, and then waits for the
  // server's UnmapNotify with no limit. For a window that another client destroyed that never
  // comes: the one the destroy made may have been read already, and a property change read after
  // it makes SDL take the window for shown again (its state can no longer be read). So an
  // UnmapNotify of the window is put at the head of the connection's queue: SDL's wait takes it
  // at once. Where SDL waits for nothing (the window was not shown) it stays in the queue, and
  // SDL's next look at its events passes over it, as over every event of a window it no longer
  // has.
  XEvent unmap{};
  unmap.xunmap.type = UnmapNotify;
  unmap.xunmap.send_event = True;
  unmap.xunmap.display = display;
  unmap.xunmap.event = xwindow;
  unmap.xunmap.window = xwindow;
  XPutBackEvent(display, &unmap);
  // The window stays the game's until the server has answered every request of the destroy:
  // where another client destroyed it a moment before, their errors say only that.
  {
    XRequestsFor requests(window);
    SDL_DestroyWindow(window);
    XSync(display, False);
  }
  for (auto& slot : gGameWindows) {
    unsigned long noted = xwindow;
    slot.compare_exchange_strong(noted, 0);
  }
  ForgetFramed(xwindow);
}

XRequestsFor::XRequestsFor(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return;
  std::lock_guard<std::mutex> lock(gMutex);
  gHandling =
      Handling{info.info.x11.display, info.info.x11.window, NextRequest(info.info.x11.display)};
  open_ = true;
}

XRequestsFor::~XRequestsFor() {
  if (!open_) return;
  std::lock_guard<std::mutex> lock(gMutex);
  gHandling = Handling{};
}

void WriteHeldXErrors(bool all) {
  std::lock_guard<std::mutex> lock(gMutex);
  gHandling = Handling{};  // SDL handles no event between the game's passes
  if (gAnyHeld.load()) WriteHeldLocked(all);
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
  return !OnX11(window, &info) || TakeFocus(info);
}

bool XWindowViewable(SDL_Window* window) {
  SDL_SysWMinfo info;
  return OnX11(window, &info) && Viewable(info.info.x11.display, info.info.x11.window);
}

void XAskToShow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  if (ConventionsKept(display)) {
    // Asks the window manager to make it the active window, which brings a minimised one back.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xwindow;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // asked by the application itself
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  // The way out of the iconic state every window manager knows (and, with none, the map
  // itself). No wait for the map: SDL hears of it through its events.
  XMapRaised(display, xwindow);
  XFlush(display);
}

XMapWait XMapWithin(SDL_Window* window, int boundMillis, const std::function<bool()>& stop) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return XMapWait::NotX11;
  if (stop()) return XMapWait::Stopped;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  constexpr int64_t kAskAgainMillis = 1000;
  const int64_t start = MonotonicMillis();
  int64_t asked = start;
  XMapRaised(display, xwindow);
  for (;;) {
    // Read on SDL's connection, whose events (the map's among them) stay queued for SDL.
    XWindowAttributes attributes{};
    if (CatchXErrors(display, [&] { XGetWindowAttributes(display, xwindow, &attributes); }))
      return XMapWait::Gone;
    if (attributes.map_state != IsUnmapped) return XMapWait::Mapped;
    if (stop()) return XMapWait::Stopped;
    const int64_t now = MonotonicMillis();
    if (now - start >= boundMillis) return XMapWait::NotShown;
    if (now - asked >= kAskAgainMillis) {
      XMapRaised(display, xwindow);
      XFlush(display);
      asked = now;
    }
    const timespec pause{0, 20 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
}

bool XTakeFront(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return false;
  SDL_RaiseWindow(window);  // raises it, and asks a window manager to activate it
  return TakeFocus(info);
}

XFocusNow XKeepFocus(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, &info)) return XFocusNow::Elsewhere;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  const Window focus = FocusNow(display);
  if (focus == xwindow) return XFocusNow::Ours;
  Window named = None;
  const bool namesActive = ActiveNamed(display, &named);
  if (focus != None && focus == ManagersOwnWindow(display)) {
    // The window manager gave the keys to nobody (see x11.h): they reach no window there,
    // wherever the pointer is.
    if ((namesActive && named != None) || !Viewable(display, xwindow)) return XFocusNow::Waiting;
    SDL_RaiseWindow(window);  // raises it, and asks the window manager to activate it
    return TakeFocus(info) ? XFocusNow::Taken : XFocusNow::Waiting;
  }
  if (focus != PointerRoot && focus != None && focus != DefaultRootWindow(display))
    return XFocusNow::Elsewhere;
  // A window manager that names the active window has the last word: one that names another
  // (a compositor whose own window, not an X one, has the keyboard) is not overruled.
  if (namesActive && named != xwindow) return XFocusNow::Waiting;
  if (!Viewable(display, xwindow) || !OnTop(display, xwindow) || !PointedAt(display, xwindow))
    return XFocusNow::Waiting;
  return TakeFocus(info) ? XFocusNow::Taken : XFocusNow::Waiting;
}

bool XWindowActive(SDL_Window* window) {
  SDL_SysWMinfo info;
  return OnX11(window, &info) && IsActive(info.info.x11.display, info.info.x11.window);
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
  Display* display = StartDisplay();
  if (!display) return false;
  bool indirect = true;
  int opcode = 0, event = 0, error = 0;
  for (const char* extension : {"DRI3", "DRI2"})
    indirect = indirect && !XQueryExtension(display, extension, &opcode, &event, &error);
  return indirect;
}

XWindowManager XWindowManagerNow() {
  Display* display = StartDisplay();
  if (!display) return XWindowManager::NotX11;
  const Window root = DefaultRootWindow(display);
  // A window manager is the one client that redirects the root's children's requests to itself.
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, root, &attributes) ||
      (attributes.all_event_masks & SubstructureRedirectMask) == 0)
    return XWindowManager::Absent;
  // One that follows the desktop conventions lists what it carries out.
  if (ConventionsKept(display)) {
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    for (unsigned long supported : ListProperty(display, root, "_NET_SUPPORTED", XA_ATOM))
      if (supported == fullScreen) return XWindowManager::FullScreen;
  }
  return XWindowManager::WithoutFullScreen;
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

}  // namespace pf
