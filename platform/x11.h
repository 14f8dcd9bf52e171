#pragma once
// What the program asks of an X11 display beyond SDL: protocol errors that do not end the
// program, the keyboard focus given to a window of ours whether or not a window manager runs,
// and window names that read right in every locale. Elsewhere (Wayland, say) the calls fall
// back to SDL's own requests, or do nothing.
#include <string>

struct SDL_Window;

namespace pf {

// From now on an X protocol error is written to stderr (the first one only) and the program
// goes on, instead of Xlib's default, which ends the process. Called after every start of
// SDL's video system: SDL puts Xlib's default back when it stops. SDL's own temporary
// handlers, set over this one for a request that may fail, still pass on what they do not
// expect to it.
void KeepXErrorsQuiet();
// Raises a shown window of ours and gives it the keyboard focus (a window manager is asked
// too). The focus returns to the window's parent, the root, when the window goes: never to
// nowhere. False when the window is not on the screen.
bool FocusWindow(SDL_Window* window);
// Names the window (a UTF-8 title) for every reader: SDL writes WM_NAME through the process's
// locale, which under the C locale turns any character outside ASCII into garbage, so WM_NAME
// is written again as STRING (Latin-1 titles) or COMPOUND_TEXT, which Xlib makes from UTF-8
// whatever the locale, and _NET_WM_NAME as UTF-8.
void SetWindowNames(SDL_Window* window, const std::string& title);

}  // namespace pf
