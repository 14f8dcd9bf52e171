#pragma once
// The keyboard focus on X11, and the steps of bringing a window of ours to the front (raised, on
// top, pointed at, active, the keys taken). For the window and the box (FocusWindow), and for the
// raise (raise.cpp), which carries the steps out over frames.
struct SDL_Window;

namespace pf {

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
// Raises a window on the screen and gives it the keyboard focus (a window manager is asked
// too); false when it is not on the screen (the error that says so is expected and caught).
bool XTakeFront(SDL_Window* window);
// Whether another window than this one has the keys, one that someone types into. The root,
// None, PointerRoot and the window manager's own window count as elsewhere only where this
// window last lost the keys to another client's window. False for a window not on X11.
bool XKeysElsewhere(SDL_Window* window);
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
// manager to activate it, and takes the focus. Where no window manager runs (one that crashed
// left the keys at None or PointerRoot), nobody else gives them to a window: the window takes
// them where it is shown and on top, wherever the pointer is.
enum class XFocusNow {
  Ours,       // the window has it
  Taken,      // no window had it: the window took it
  Waiting,    // no window has it, but the window is not shown, not on top, not active, or
              // not pointed at
  Elsewhere,  // another client's window has it (or the window is not on X11)
};
XFocusNow XKeepFocus(SDL_Window* window);
// Whether, since the last call that said so, something happened that may have left the keys
// with no window, and they are the game's to take back. A window manager started: it wrote a game
// window's WM_STATE (see XManagedAnew), or named its own window or its list on the root. Such a
// manager may put the keys on the root or its own window; those are watched unless another
// client's window had them. Or a window manager ended, in order or by a crash: the owner of the
// manager selection went, a game window was handed back to the root, or the keys went from a game
// window to the root or PointerRoot. A manager that ends may first put the keys on a window of
// its own (metacity, mutter, icewm), then leave them at PointerRoot or None, in any order with
// the rest of its end. So one rule holds for every manager's end: the keys are the game's where
// its window was the last to have them while that manager ran (the active window the manager
// left named on the root, where it still exists; else the game's own record of where they went).
// The watch itself (XKeepFocus) takes them only from where nobody can type. False for a window
// not on X11. The caller watches the window it has now (the main window's, or a box's).
bool XKeysMayHaveMoved(SDL_Window* window);

}  // namespace pf
