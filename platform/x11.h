#pragma once
// What the program asks of an X11 display beyond SDL: protocol errors that are logged and never
// end the program, the errors of chosen requests caught where a failure is expected, the
// keyboard focus given to a window of ours whether or not a window manager runs, and window
// names that read right in every locale. Elsewhere (Wayland, say) the calls fall back to SDL's
// own requests, or do nothing.
#include <atomic>
#include <functional>
#include <string>

struct SDL_Window;
typedef struct _XDisplay Display;  // Xlib's connection, without Xlib itself

namespace pf {

// From now on an X protocol error on any X connection of the process (SDL's, or one of our
// own threads') is written to stderr and the program goes on, instead of Xlib's default, which
// ends the process. Xlib has one error handler for the whole process: it runs on the thread
// that reads the failed request's error from its connection, on two threads at once when two
// connections fail together. The first three errors of each kind (error code, request's major
// and minor code) are written with their details; later ones of that kind are only counted,
// and those counts are written at exit. Called before SDL's video system starts, so that the
// handlers are in place before any X connection opens (SDL's opens as its video starts), and
// again after every start (SDL puts Xlib's default back when it stops); on a video driver other
// than X11's they are never called. SDL's own temporary handlers, set over this one for a
// request that may fail, still pass on what they do not expect to it.
// The handler for a broken X connection (the server ended or crashed, a forwarded connection
// dropped) is replaced too: Xlib's default writes a line and calls exit on whichever thread
// noticed, and the exit's destructors join the present's thread, from itself if need be. Here a
// connection of our own threads (see WatchOwnXConnection) is left to its thread; any other is
// SDL's, and the program ends at once, on the thread that noticed (the game's, or the sound's
// when it posts a message), with one line naming the display and exit code 1, running no
// destructors (the other threads still run); every shared-memory segment the process made and
// had not yet marked for removal is marked first.
void KeepXErrorsQuiet();
// The error lines are written half a second after their error came in, so that the errors of
// requests that fail because the display is going away (our windows destroyed first) never
// come before the one line of its end. Writes the lines held that long (all of them when
// `all`); called at every pass of the game's event loop and of a box's, and at exit. A pass
// also ends the requests counted as SDL's handling of a destroyed window's event (see x11.cpp).
void WriteHeldXErrors(bool all = false);
// A window of the game's own: its main window, or a box's. From now until DestroyGameWindow,
// errors that name it as gone (BadWindow, BadDrawable) are dropped, neither written nor
// counted: only the display's end, or another client, destroys it, and each of those is told in
// a line of its own.
void NoteGameWindow(SDL_Window* window);
// From now on a game window (see NoteGameWindow) that another client destroys is noted, and
// every error that names it later is dropped too. Call it after every start of SDL's video
// system; it does nothing on a video driver other than X11's. It takes SDL's event filter.
void WatchWindowsDestroyed();
// Whether a window manager wrote the window's WM_STATE since the last call that said so for
// it: it began to manage the window (also one that was mapped before it started), or changed
// its state. Read from SDL's events, as XWindowDestroyed.
bool XManagedAnew(SDL_Window* window);
// Whether another client destroyed the window (SDL does not say so): its events are read as
// SDL's are, at the game's pumps and a box's.
bool XWindowDestroyed(SDL_Window* window);
// While one lives, the errors of the requests SDL sends for the window (from this thread) are
// taken as its own: dropped where the window turns out to have been destroyed by another client
// (SDL reads garbage from requests that fail on a gone window, and names it in further ones).
// Around SDL's calls that act on a game window outside its event handling, which is covered
// already.
class XRequestsFor {
 public:
  explicit XRequestsFor(SDL_Window* window);
  ~XRequestsFor();
  XRequestsFor(const XRequestsFor&) = delete;
  XRequestsFor& operator=(const XRequestsFor&) = delete;

 private:
  bool open_ = false;
};
// Waits for the X server to have handled every request so far on the window's connection (a
// round trip; where the server has gone, the program ends there with the display's line), and
// then says whether the screen's window manager has ended with the window in its frame: its end
// was reported on the window's connection, no manager took its place, and the window was not
// handed back to the root. A manager that frames windows without a save-set (weston's, for
// XWayland) destroys them as it ends. The server handles its whole end before the round trip:
// after the window's DestroyNotify, the report of the end that destroyed it is there by then.
bool XWindowManagerEndedWith(SDL_Window* window);
// Waits up to the milliseconds given for the X server of the window's connection to end. Where
// it ends, the program ends there with the display's line. False where a signal cut the wait
// short (the caller may look whether it asks to close); true once the time has passed.
bool XWaitForDisplayEnd(SDL_Window* window, int millis);
// Destroys a window of the game's and then forgets it (see NoteGameWindow), also one that
// another client has destroyed already: SDL's own destroy would wait for ever there (see
// x11.cpp).
void DestroyGameWindow(SDL_Window* window);
// A connection of a thread of our own whose loss must not end the process: from now until
// ForgetOwnXConnection, when it breaks *lost is set and Xlib's calls on it return at once. Its
// loss may come alone (another client killed it: xkill) while SDL's connection lives on. Xlib
// then keeps the connection's lock held by the thread whose call saw the loss: a call on it
// from any other thread would wait for ever. So that thread, reading *lost after its calls,
// and only that thread, lets go of what it made on the connection (its images and graphics
// contexts, without requests) and closes it, then forgets it; the owner's other threads make
// no call on it. Call it right after opening the connection, before the thread starts; false
// when no more connections can be watched (then close it again).
bool WatchOwnXConnection(Display* display, std::atomic<bool>* lost);
// Right after the connection was closed, by the thread that closed it.
void ForgetOwnXConnection(Display* display);
// Runs `requests`, which sends requests on `display` from this thread, then
// waits for the server to have handled them (XSync), and returns the error code of the first of
// those requests that failed (BadMatch, BadWindow, ...; 0 when none did). Their errors are
// caught for this call alone and not logged. The errors of every other request are logged as
// usual: the requests sent before the call or after it, those of other connections and of
// other threads. The call holds the connection's lock (XLockDisplay) throughout, so another
// thread cannot slip requests of its own in between. Errors are matched by connection and by
// the range of request serials the call sent, never by a flag of the process; calls may nest
// (the innermost one catches). Thread-safe. Needs the handler of KeepXErrorsQuiet in place: with
// Xlib's default handler the first error ends the process, and a handler SDL sets for a moment
// on the main thread sees the errors of every connection while it is set.
int CatchXErrors(Display* display, const std::function<void()>& requests);

// Raises a shown window of ours and gives it the keyboard focus (a window manager is asked
// too). The focus returns to the window's parent, the root, when the window goes: never to
// nowhere. False when the window is not on the screen, also when it left the screen a moment
// before the focus request reached the server (that error is expected, caught and not logged).
bool FocusWindow(SDL_Window* window);
// The steps of bringing a window of ours to the front on X11, none of which waits for the
// window manager (raise.cpp carries them out over frames, looking between them). All are false
// or do nothing elsewhere than X11.
// Whether the window is on the screen (mapped, and its parents too).
bool XWindowViewable(SDL_Window* window);
// Asks for a window off the screen (minimised) to come back: the window manager is asked to
// make it the active window where it keeps the desktop conventions, and the window is mapped
// as the window manager expects of a window leaving the iconic state (with none, that maps it).
// SDL's own restore would wait for the map with no limit.
void XAskToShow(SDL_Window* window);
// Maps a hidden window of ours, as SDL's show would, and waits until it reads as mapped, at
// most boundMillis. SDL's show maps the window and then waits for the map with no limit,
// unless it already reads as mapped (also inside a frame not yet shown), as it does once this
// returns Mapped. A window manager may take the request to map and never map the window: one
// starting at that moment can lose it (openbox did). So the window is asked for again every
// second, which one that has started meanwhile takes. It is looked at every 20 ms; `stop` is
// called at each look, and the wait ends as soon as it returns true.
enum class XMapWait {
  Mapped,    // it reads as mapped
  Stopped,   // `stop` said so first
  NotShown,  // still unmapped after boundMillis
  Gone,      // another client destroyed it
  NotX11,    // not a window on X11: nothing was done
};
XMapWait XMapWithin(SDL_Window* window, int boundMillis, const std::function<bool()>& stop);
// Raises a window on the screen and gives it the keyboard focus (a window manager is asked
// too); false when it is not on the screen (the error that says so is expected and caught).
bool XTakeFront(SDL_Window* window);
// Whether the window is the active one: the one the window manager names in
// _NET_ACTIVE_WINDOW where one runs that keeps it, else the one with the input focus.
bool XWindowActive(SDL_Window* window);
// What became of the keyboard focus a window of ours was given a moment ago (see KeepFocus in
// raise.h), and what was done about it. The keys may have been left with no window: the focus
// at PointerRoot (the keys go to the window under the pointer: a window manager whose focus
// follows the pointer sets it so when the pointer seems to it to leave its windows, the one it
// had a moment ago raised over, or closed), None, or the root. SDL then tells the game nothing
// (it takes no focus-in of the pointer's kind for its window's), and the game would wait as if
// another window had the keys. Where the window is shown, on top of the others where it is, no
// window manager names another window active, and the player points at it (the pointer is on
// the window or its frame, or the window covers the whole screen), it takes the focus itself;
// with the pointer elsewhere (the background, another window) the keys are left to go there.
// A window manager may also give the keys to nobody by putting them on its own window (the one
// it names in _NET_SUPPORTING_WM_CHECK) and naming no window active: openbox does so as it
// starts, adopting a window mapped before it without activating it. The keys then reach no
// window, wherever the pointer is: the window, where it is shown, is raised, asks the window
// manager to activate it, and takes the focus.
enum class XFocusNow {
  Ours,       // the window has it
  Taken,      // no window had it: the window took it
  Waiting,    // no window has it, but the window is not shown, not on top, not active, or
              // not pointed at
  Elsewhere,  // another client's window has it (or the window is not on X11)
};
XFocusNow XKeepFocus(SDL_Window* window);
// Names the window (a UTF-8 title) for every reader: SDL writes WM_NAME through the process's
// locale, which under the C locale turns any character outside ASCII into garbage, so WM_NAME
// is written again as STRING (Latin-1 titles) or COMPOUND_TEXT, which Xlib makes from UTF-8
// whatever the locale, and _NET_WM_NAME as UTF-8.
void SetWindowNames(SDL_Window* window, const std::string& title);
// The X display's name and the X window's id of a window on X11; false elsewhere.
bool X11WindowOf(SDL_Window* window, std::string* displayName, unsigned long* id);
// The start's questions about the X display SDL's video driver uses, asked before any window is
// made: over one connection of the start's own, opened at the first question and kept for the
// others until EndXStartQuestions.
// The window manager, as it is now.
enum class XWindowManager {
  NotX11,      // the video driver is not X11's
  Absent,      // none runs: a window stays where, and as large as, it was made
  FullScreen,  // one that makes a window cover the screen when asked (_NET_WM_STATE_FULLSCREEN)
  // One that cannot be asked that (twm): it frames a window and places it by its own rules.
  WithoutFullScreen,
};
XWindowManager XWindowManagerNow();
// The bits a pixel of that display's screen; 0 where the video driver is not X11's.
int XScreenDepth();

// Whether the X server SDL's windows go to ($DISPLAY) offers no direct rendering (neither
// DRI3 nor DRI2: a virtual frame buffer, a remote display), where OpenGL can only draw on the
// processor. False where the server cannot be reached.
bool XServerRendersIndirectly();
// Closes the start's connection once the window is made (or the start gave up): the game runs
// with SDL's connection and its present's alone. A later question opens it again.
void EndXStartQuestions();

// Asks a window manager that carries out full screen for it from the window's first mapping:
// _NET_WM_STATE_FULLSCREEN written on the window before it is shown, as the desktop conventions
// let a client ask for a state a window is to be mapped in. The request SDL sends once the
// window is mapped comes too late for weston's X window manager: it may by then have taken the
// window for full screen by its own guess (a borderless window of the output's size at its
// corner) and have written the window's state without full screen, and a new reading of that
// state undoes the guess, leaving the window framed and partly off the output, while SDL's
// request finds nothing to change. Does nothing elsewhere than X11.
void AskFullScreenWhenMapped(SDL_Window* window);

}  // namespace pf
