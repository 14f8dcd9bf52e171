#pragma once
// X protocol errors and broken connections, for the whole process: the handlers that log an error
// and go on, the trap that catches the errors of chosen requests, and our own threads'
// connections. For the window and the box (the handlers, the held lines), the present's thread
// (its connection) and every X11 file that sends a request that may fail.
#include <atomic>
#include <functional>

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
// also ends the requests counted as SDL's handling of a destroyed window's event (see
// x11_errors.cpp).
void WriteHeldXErrors(bool all = false);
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
// A connection of a thread of our own whose loss must not end the process: from now until
// ForgetOwnXConnection, when it breaks *lost is set and Xlib's calls on it return at once. Its
// loss may come alone (another client killed it: xkill) while SDL's connection lives on. Xlib
// then keeps the connection's lock held by the thread whose call saw the loss: a call on it
// from any other thread would wait for ever. So that thread, reading *lost after its calls,
// and only that thread, lets go of what it made on the connection (its images and graphics
// contexts, without requests) and closes it, then forgets it; the owner's other threads make
// no call on it. Call it once the connection's start is done (the extensions it uses asked
// for), before the thread starts: until then its loss is the display's, which ends the program,
// since Xlib goes on after a watched connection's loss and some of its calls (an extension's
// query) then read their replies from nothing. False when no more connections can be watched
// (then close it again).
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

}  // namespace pf
