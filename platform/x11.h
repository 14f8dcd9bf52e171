#pragma once
// What the program asks of an X11 display beyond SDL: protocol errors that are logged and never
// end the program, the errors of chosen requests caught where a failure is expected, the
// keyboard focus given to a window of ours whether or not a window manager runs, and window
// names that read right in every locale. Elsewhere (Wayland, say) the calls fall back to SDL's
// own requests, or do nothing.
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
// and those counts are written at exit. Called after every start of SDL's video system on X11
// (SDL puts Xlib's default back when it stops); does nothing on other video drivers. SDL's own
// temporary handlers, set over this one for a request that may fail, still pass on what they
// do not expect to it.
void KeepXErrorsQuiet();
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
// Names the window (a UTF-8 title) for every reader: SDL writes WM_NAME through the process's
// locale, which under the C locale turns any character outside ASCII into garbage, so WM_NAME
// is written again as STRING (Latin-1 titles) or COMPOUND_TEXT, which Xlib makes from UTF-8
// whatever the locale, and _NET_WM_NAME as UTF-8.
void SetWindowNames(SDL_Window* window, const std::string& title);
// The X display's name and the X window's id of a window on X11; false elsewhere.
bool X11WindowOf(SDL_Window* window, std::string* displayName, unsigned long* id);
// Whether the X server SDL's windows go to ($DISPLAY) offers no direct rendering (neither
// DRI3 nor DRI2: a virtual frame buffer, a remote display), where OpenGL can only draw on the
// processor. Asked before the window is made, over a connection of its own for the moment.
// False where the server cannot be reached.
bool XServerRendersIndirectly();

}  // namespace pf
