#pragma once
// What the program asks of an X11 display beyond SDL, for the platform's window, box, present and
// raise: window names that read right in every locale, full screen asked for before the first
// map, and the start's questions. It includes the rest, one header a concern: X errors
// (x11_errors.h), the keyboard focus (x11_focus.h) and the watch over the game's windows
// (x11_windows.h). Elsewhere (Wayland, say) the calls fall back to SDL's own requests, or do
// nothing.
#include <string>

#include "platform/x11_errors.h"
#include "platform/x11_focus.h"
#include "platform/x11_windows.h"

struct SDL_Window;

namespace pf {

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
// Names the atom of the Motif window manager hints (_MOTIF_WM_HINTS) on that display, before SDL
// makes any window. SDL asks a window manager for a window with or without borders through those
// hints, but only where the atom is already there (some client named it: any window manager that
// ran on the server did). Where none is, SDL makes the window transient for the root window
// instead, which the desktop conventions read as a dialog of every window in its group: fluxbox,
// started later, then gives the game's window the keys, taking them from the user's window. So
// SDL writes the hints, and no WM_TRANSIENT_FOR. Does nothing where the video driver is not X11's.
void XLetSdlAskForBorders();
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
// Whether a window manager manages the window (it wrote its WM_STATE), follows the desktop
// conventions and lists full screen: SDL may ask it to make the window cover the screen. For a
// window made full screen by hand, with no manager, that a manager started later adopted.
bool XManagerTakesFullScreen(SDL_Window* window);
// Full screen asked for again where the desktop ended it as the window lost the focus (sway's
// XWayland does); called as the window gets the focus back.
// On X11: where the window is on the screen and its state (_NET_WM_STATE, written by the window
// manager) no longer lists full screen, asks the window manager for it again, as the desktop
// conventions let a client ask for a mapped window. SDL cannot: its window's flags still say full
// screen, since SDL does not follow the state the window manager writes. True where the window is
// on X11 (asked or not); false elsewhere.
bool XAskFullScreenAgain(SDL_Window* window);

}  // namespace pf
