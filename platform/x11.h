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

enum class RaiseAnswer;  // platform/instance_lock.h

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
// SDL's, and the program ends at once on the game's thread with one line naming the display
// and exit code 1, running no destructors (the other threads still run); every shared-memory
// segment the process made and had not yet marked for removal is marked first.
void KeepXErrorsQuiet();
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
// Brings a window of ours to the front at another copy's request and says what became of it:
// Raised, once it is the active window (the one the window manager names in
// _NET_ACTIVE_WINDOW, else the one with the input focus); NoWindow, when it is neither shown
// nor minimised, or not back on the screen within two and a half seconds; KeptBehind, when it was
// asked for the front and the desktop did not make it active within two seconds (XWayland under a
// compositor that keeps focus requests of X clients from changing its active window). A
// minimised window comes back through the window manager some time after the request: it is
// waited for before it is given the focus. Elsewhere than X11: Raised or NoWindow as
// FocusWindow says.
RaiseAnswer BringToFront(SDL_Window* window);
// Names the window (a UTF-8 title) for every reader: SDL writes WM_NAME through the process's
// locale, which under the C locale turns any character outside ASCII into garbage, so WM_NAME
// is written again as STRING (Latin-1 titles) or COMPOUND_TEXT, which Xlib makes from UTF-8
// whatever the locale, and _NET_WM_NAME as UTF-8.
void SetWindowNames(SDL_Window* window, const std::string& title);
// The X display's name and the X window's id of a window on X11; false elsewhere.
bool X11WindowOf(SDL_Window* window, std::string* displayName, unsigned long* id);
// The window manager of the X display SDL's video driver uses, as it is now (asked over a
// connection of its own, before any window is made).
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
// processor. Asked before the window is made, over a connection of its own for the moment.
// False where the server cannot be reached.
bool XServerRendersIndirectly();

}  // namespace pf
