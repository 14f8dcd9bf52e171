#include "platform/x11_errors.h"

#include "platform/clock.h"
#include "platform/display_lost.h"
#include "platform/x11_internal.h"

#include <X11/Xlib.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <mutex>

namespace pf {

using x11::IdSet;
using x11::IsDestroyedWindow;
using x11::IsGameWindow;
using x11::MarkDestroyed;
using x11::OnX11;

namespace {

// The game's windows that it has not destroyed itself (its main window and an open box's).
IdSet gGameWindows;

// The game's windows that another client destroyed (their DestroyNotify came to SDL's
// connection), newest last. Kept after the game lets go of them: the requests it still sends on
// them (its own destroy among them) fail, and say nothing.
IdSet gDestroyedWindows;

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
  // is dropped if that window turns out to have been destroyed by another client meanwhile.
  unsigned long window;
  // What the error named and its code: the line is dropped too where it names a window of the
  // game's that is known gone by the time it is written (a window the game took as its own, or
  // saw destroyed, only after the error came: SDL's requests as it makes a window).
  unsigned long resource;
  int code;
  // Whether the line counts for its kind only when it is written (it may yet be dropped), not
  // when its error came.
  bool countedWhenWritten;
  ErrorKind* kind;
  bool last;       // the last line of its kind to be written: it says so
  char text[288];  // "X error (the program goes on): KIND, resource ID, serial N"
};
HeldLine gHeld[32];  // room for three lines (kShownOfEachKind) of ten kinds
int gHeldCount = 0;
std::atomic<bool> gAnyHeld{false};

// Whether an error only says that a window of the game's is gone. Only the display's end, or
// another client, destroys such a window while the game holds it: a request naming it then
// fails (BadWindow, or BadDrawable for a picture put into it) with nothing the player or a
// maintainer could do. Where the display ends its one line says so; where another client
// destroyed the window the game says that in its own line (see XWindowDestroyed). The errors
// are dropped, neither written nor counted.
bool NamesAGoneWindow(int code, unsigned long resource) {
  if (IsDestroyedWindow(resource)) return true;
  return (code == BadWindow || code == BadDrawable) && IsGameWindow(resource);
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

// Whether an error may yet turn out to say only that a window of the game's is gone, once the
// game knows the window as its own or sees it destroyed (`handled`: the game's window whose
// event SDL was handling as it came, 0 for none): its line is held uncounted until then.
bool MayNameAGoneWindow(int code, unsigned long handled) {
  return handled != 0 || code == BadWindow || code == BadDrawable;
}

// Writes a held line, unless SDL's handling of an event of a window that another client has
// since destroyed caused its error, or it names such a window itself; a line that may be
// dropped so counts for its kind only now. Called with gMutex held.
void WriteLineLocked(HeldLine& held) {
  if (IsDestroyedWindow(held.window) || NamesAGoneWindow(held.code, held.resource)) return;
  if (held.countedWhenWritten) {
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
    if (NamesAGoneWindow(error->error_code, error->resourceid)) {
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
  const bool countedWhenWritten = MayNameAGoneWindow(error->error_code, window);
  if (!countedWhenWritten) {
    // Counted now; one that may yet be dropped is counted when written.
    if (kind.shown >= kShownOfEachKind && !gCountsWritten) {
      ++kind.hidden;
      return 0;
    }
    ++kind.shown;
    last = kind.shown == kShownOfEachKind && !gCountsWritten;
  }
  // Lines held long enough are written at the game's next pass, not here: an error may come
  // well after others that the game has yet to find said only that a window of its own was gone
  // (SDL's requests as it makes a window that another client destroyed at once, on a loaded
  // machine).
  if (gHeldCount == static_cast<int>(std::size(gHeld))) {
    // The oldest goes out early rather than be lost: it would come out soon anyway.
    WriteLineLocked(gHeld[0]);
    std::memmove(gHeld, gHeld + 1, sizeof gHeld[0] * static_cast<size_t>(--gHeldCount));
  }
  HeldLine& held = gHeld[gHeldCount++];
  held.at = MonotonicMillis();
  held.window = window;
  held.resource = error->resourceid;
  held.code = error->error_code;
  held.countedWhenWritten = countedWhenWritten;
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

}  // namespace

namespace x11 {

bool OnX11(SDL_Window* window, SDL_SysWMinfo* info) {
  SDL_VERSION(&info->version);
  return window && SDL_GetWindowWMInfo(window, info) && info->subsystem == SDL_SYSWM_X11;
}

unsigned long XIdOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  return OnX11(window, &info) ? info.info.x11.window : 0;
}

bool IsGameWindow(unsigned long id) { return gGameWindows.Has(id); }

bool IsDestroyedWindow(unsigned long id) { return gDestroyedWindows.Has(id); }

bool AnyWindowDestroyed() { return gDestroyedWindows.AnyAdded(); }

void MarkDestroyed(unsigned long id) { gDestroyedWindows.AddOverOldest(id); }

void AddGameWindow(unsigned long id) { gGameWindows.Add(id); }

void ForgetGameWindow(unsigned long id) { gGameWindows.Forget(id); }

void BeginHandling(const XEvent& x) {
  std::lock_guard<std::mutex> lock(gMutex);
  if (x.type == DestroyNotify && IsGameWindow(x.xdestroywindow.window))
    MarkDestroyed(x.xdestroywindow.window);
  gHandling = Handling{};
  if (x.xany.display && (IsGameWindow(x.xany.window) || IsDestroyedWindow(x.xany.window)))
    gHandling = Handling{x.xany.display, x.xany.window, NextRequest(x.xany.display)};
}

}  // namespace x11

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

}  // namespace pf
