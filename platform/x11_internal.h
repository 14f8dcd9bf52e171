#pragma once
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

namespace pf::x11 {

// x11_errors.cpp
int64_t MonotonicMillis();
void BeginHandling(const XEvent& x);

// x11_windows.cpp
bool IsGameWindow(unsigned long id);
bool IsDestroyedWindow(unsigned long id);
void MarkDestroyed(unsigned long id);

// x11_focus.cpp
bool ConventionsKept(Display* display);

// x11.cpp
bool OnX11(SDL_Window* window, SDL_SysWMinfo* info);
std::vector<unsigned long> ListProperty(Display* display, Window window, const char* name,
                                        Atom type);

}  // namespace pf::x11
