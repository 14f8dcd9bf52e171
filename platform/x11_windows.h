#pragma once
// The watch over the game's windows on X11: which are the game's, which another client destroyed,
// which a window manager framed and took with it as it ended, and the first map within a bound.
// For the window and the box. The sets of the game's windows live with the error handler, which
// reads them (x11_errors.cpp); the keys' notes live with the focus (x11_focus.cpp).
#include <atomic>
#include <functional>

struct SDL_Window;
typedef struct _XDisplay Display;  // Xlib's connection, without Xlib itself

namespace pf {

// A window of the game's own: its main window, or a box's. From now until DestroyGameWindow,
// errors that name it as gone (BadWindow, BadDrawable) are dropped, neither written nor
// counted: only the display's end, or another client, destroys it, and each of those is told in
// a line of its own.
void NoteGameWindow(SDL_Window* window);
// From now on every X event SDL reads is looked at as SDL reads it. A game window (see
// NoteGameWindow) that another client destroys is noted, and every error that names it later is
// dropped too. So are the keyboard focus, a window manager's writing of a game window's WM_STATE
// or of its own window on the root (see XManagedAnew, XKeysMayHaveMoved), a game window
// reparented, and the manager selection's owner (see XWindowManagerEndedWith). Call it after
// every start of SDL's video system; it does nothing on a video driver other than X11's. It takes
// SDL's event filter.
void WatchXEvents();
// Whether a window manager wrote a game window's WM_STATE since the last call that said so: it
// began to manage one (also one mapped before it started), or changed its state; or it named its
// own window or listed what it carries out on the root (_NET_SUPPORTING_WM_CHECK,
// _NET_SUPPORTED), which it may do only after it adopted the windows already there. Read from
// SDL's events, as XWindowDestroyed; false for a window not on X11.
bool XManagedAnew(SDL_Window* window);
// Whether another client destroyed the window (SDL does not say so): its events are read as
// SDL's are, at the game's pumps and a box's.
bool XWindowDestroyed(SDL_Window* window);
// Asks the X server whether another client has destroyed the window (a round trip on the
// window's connection); one that is gone is noted as destroyed from now on (see XWindowDestroyed).
// SDL reads a window's attributes once, as it makes it: where the window was destroyed before
// that, what SDL keeps of it is garbage, and SDL's window image of it would crash. False for a
// window not on X11.
bool XWindowGoneNow(SDL_Window* window);
// Whether the server's word that it mapped the window waits in the window's connection's queue,
// not yet read by SDL (it is left there). False for a window not on X11.
bool XMapNoticeQueued(SDL_Window* window);
// Waits for the X server to have handled every request so far on the window's connection (a
// round trip; where the server has gone, the program ends there with the display's line), and
// then says whether the screen's window manager has ended with the window in its frame: its end
// was reported on the window's connection (or, for one that takes no WM_Sn, no manager runs any
// more), no manager took its place, and the window was not handed back to the root. A manager that
// frames windows without a save-set (weston's, for XWayland) destroys them as it ends. The server
// handles its whole end before the round trip: after the window's DestroyNotify, the report of the
// end that destroyed it is there by then. A manager's end is then followed by the display's own
// only under XWayland, whose compositor's window manager it was (see XServerEndsWithItsManager).
bool XWindowManagerEndedWith(SDL_Window* window);
// Whether the window's X server is XWayland: its window manager is its Wayland compositor's, and
// that manager's end comes with the compositor's, which ends XWayland a moment later.
bool XServerEndsWithItsManager(SDL_Window* window);
// Waits up to the milliseconds given for the X server of the window's connection to end. Where
// it ends, the program ends there with the display's line. False where the descriptor `wake`
// became readable (-1: none) or a signal cut the wait short (the caller may look whether it
// asks to close); true once the time has passed, or where the wait cannot be made.
bool XWaitForDisplayEnd(SDL_Window* window, int millis, int wake);
// Destroys a window of the game's and then forgets it (see NoteGameWindow), also one that
// another client has destroyed already: SDL's own destroy would wait for ever there (see
// x11_windows.cpp).
void DestroyGameWindow(SDL_Window* window);
// Maps a hidden window of ours, as SDL's show would, and waits until it reads as mapped, at
// most boundMillis. SDL's show maps the window and then waits for the map with no limit,
// unless it already reads as mapped (also inside a frame not yet shown), as it does once this
// returns Mapped. A window manager may take the request to map and never map the window: one
// starting at that moment can lose it (openbox did). So the window is asked for again every
// second, which one that has started meanwhile takes. It is looked at every 20 ms; `stop` is
// called at each look, and the wait ends as soon as it returns true.
enum class XMapWait {
  Mapped,    // it reads as mapped
  Stopped,   // `stop` said so first
  NotShown,  // still unmapped after boundMillis
  Gone,      // another client destroyed it
  NotX11,    // not a window on X11: nothing was done
};
XMapWait XMapWithin(SDL_Window* window, int boundMillis, const std::function<bool()>& stop);
// SDL's show of a window XMapWithin found mapped (or of one elsewhere than on X11), with the
// errors of its requests caught. Where no window manager ran as SDL's video started, SDL gives a
// window it shows the keys itself, and a manager that starts meanwhile may have taken the window
// off the screen to frame it: that request fails (BadMatch), as is expected then.
void XShowMapped(SDL_Window* window);

}  // namespace pf
