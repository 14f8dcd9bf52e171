#pragma once
// What the program asks of an X11 display beyond SDL: protocol errors that do not end the
// program, the keyboard focus given to a window of ours whether or not a window manager runs,
// and window names that read right in every locale. Elsewhere (Wayland, say) the calls fall
// back to SDL's own requests, or do nothing.
#include <functional>
#include <string>

struct SDL_Window;
typedef struct _XDisplay Display;

namespace pf {

// From now on an X protocol error is written to stderr (the first one only) and the program
// goes on, instead of Xlib's default, which ends the process. Called after every start of
// SDL's video system: SDL puts Xlib's default back when it stops. SDL's own temporary
// handlers, set over this one for a request that may fail, still pass on what they do not
// expect to it.
void KeepXErrorsQuiet();
// Makes the requests on the given connection and waits for the server to answer them: an X
// error they cause is caught rather than logged. Returns the first one's code, 0 when none.
int CatchXErrors(Display* display, const std::function<void()>& requests);
// Raises a shown window of ours and gives it the keyboard focus (a window manager is asked
// too). The focus returns to the window's parent, the root, when the window goes: never to
// nowhere. False when the window is not on the screen.
bool FocusWindow(SDL_Window* window);
// Names the window (a UTF-8 title) for every reader: SDL writes WM_NAME through the process's
// locale, which under the C locale turns any character outside ASCII into garbage, so WM_NAME
// is written again as STRING (Latin-1 titles) or COMPOUND_TEXT, which Xlib makes from UTF-8
// whatever the locale, and _NET_WM_NAME as UTF-8.
void SetWindowNames(SDL_Window* window, const std::string& title);
// The X display's name and the X window's id of a window on X11; false elsewhere.
bool X11WindowOf(SDL_Window* window, std::string* displayName, unsigned long* id);
// Whether the window's X server offers no direct rendering (neither DRI3 nor DRI2: a virtual
// frame buffer, a remote display), where OpenGL can only draw on the processor. False where
// the window is not on X11.
bool XServerRendersIndirectly(SDL_Window* window);

}  // namespace pf
