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
// Whether another client's window has the keys, one that someone types into: there, or fallen
// to no one (the root, None, PointerRoot, the window manager's own window) after another's
// window had them last (see keys_record.h). False for a window not on X11.
bool XKeysElsewhere(SDL_Window* window);
// Whether the window is the active one: the one the window manager names in
// _NET_ACTIVE_WINDOW where one runs that keeps it, else the one with the input focus.
bool XWindowActive(SDL_Window* window);
// What became of the keyboard focus a window of ours was given a moment ago (see KeepFocus in
// raise.h), or that a window manager's start or end may have moved, and what was done about it.
// The decision is keys::Decide (keys_record.h), from the record of where the keys went and what
// the server says now. The window takes the keys only where it was the last of those someone
// types into to have them, and only from where nobody can type: PointerRoot, None, the root, or
// the window manager's own window. SDL tells the game nothing of keys left there (it takes no
// focus-in of the pointer's kind for its window's), and the game would wait as if another
// window had them. Under a running window manager keys at PointerRoot are meant for the window
// under the pointer: the window takes them only where the player points at it (the pointer is
// on the window or its frame, or the window covers the whole screen and is on top). A window
// manager that puts the keys on its own window and names no window active gave them to nobody
// (openbox, as it adopts a window mapped before it started): the window is raised, asks the
// window manager to activate it, and takes them. Where no window manager runs (one that ended
// or crashed left the keys at None or PointerRoot), nobody else gives them to a window: the
// window takes them wherever the pointer is, and whatever lies above it.
enum class XFocusNow {
  Ours,       // the window has it
  Taken,      // no window had it: the window took it
  Waiting,    // no window has it, but the window is not shown, another is named active, a
              // window manager's end is under way, or the window is not pointed at
  Elsewhere,  // another client's window has it (or the window is not on X11)
};
XFocusNow XKeepFocus(SDL_Window* window);
// Whether, since the last call that said so, something happened that may have left the keys
// with no window, and the watch over them (XKeepFocus) is to look. A window manager started: it
// took the manager selection, framed a game window or wrote its WM_STATE (see XManagedAnew), or
// named its own window or its list on the root (a deletion is no start). Or a window manager
// ended, in order or by a crash: the owner of the manager selection went, a game window was
// handed back to the root, or the keys fell from a game window to the root or PointerRoot. A
// manager that ends may first put the keys on a window of its own (metacity, mutter, icewm),
// then leave them at PointerRoot or None, in any order with the rest of its end: its end is
// followed until no manager runs and the keys are off its window, then the watch decides. False
// for a window not on X11. The caller watches the window it has now (the main window's, or a
// box's).
bool XKeysMayHaveMoved(SDL_Window* window);

}  // namespace pf
