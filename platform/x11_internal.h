#pragma once
// Shared between the X11 files of the platform (x11.cpp, x11_errors.cpp, x11_focus.cpp,
// x11_windows.cpp), and by no other file: what one of them offers the others.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

namespace pf::x11 {

// x11_errors.cpp
// Called by SDL's event filter as SDL takes an X event: a game window's DestroyNotify marks it
// destroyed, and SDL's requests from now on count as its handling of the event's window, whose
// errors are dropped where that window turns out to be gone.
void BeginHandling(const XEvent& x);

// x11_windows.cpp: the sets of the game's windows, read by the error handler on any thread.
bool IsGameWindow(unsigned long id);
bool IsDestroyedWindow(unsigned long id);
// Called with the error handler's lock held (by the handler, or by BeginHandling).
void MarkDestroyed(unsigned long id);

// x11_focus.cpp
// Whether a window manager that follows the desktop conventions runs.
bool ConventionsKept(Display* display);
// Whether a window manager runs: the one client that redirects the root's children's requests
// to itself.
bool ManagerRuns(Display* display);

// x11.cpp
// Fills *info for SDL's window; true where the window is on X11.
bool OnX11(SDL_Window* window, SDL_SysWMinfo* info);
// A property of 32-bit items (windows, atoms) of the given type; empty where the window has
// none of that type.
std::vector<unsigned long> ListProperty(Display* display, Window window, const char* name,
                                        Atom type);

}  // namespace pf::x11
