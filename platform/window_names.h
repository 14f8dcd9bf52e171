#pragma once
// The names an X window manager (or any X client) reads for our windows, right in every locale.
#include <string>

struct SDL_Window;

namespace pf {

// Names the window (a UTF-8 title) for every reader: SDL writes WM_NAME through the process's
// locale, which under the C locale turns any character outside ASCII into garbage, so WM_NAME
// is written again as STRING (Latin-1 titles) or COMPOUND_TEXT, which Xlib makes from UTF-8
// whatever the locale, and _NET_WM_NAME as UTF-8.
// Nothing happens on a video driver other than X11.
void SetWindowNames(SDL_Window* window, const std::string& title);

}  // namespace pf
