#pragma once
// What the program asks of a Wayland display beyond SDL: whether a quit event SDL sends is the
// player's or the compositor's end, and whether the compositor ended while SDL waits for it
// with no end. SDL turns a broken Wayland connection (the compositor ended
// or crashed, the session ended) into one quit event, the same as the player's, and does
// nothing else about it: taken as the player's, the game would end with 0 and say nothing, and
// an open box would keep it waiting for ever. Here the display's own error state tells the two
// apart, and a lost display ends the program with one line naming it and exit code 1 (see
// platform/display_lost.h). Elsewhere (X11) the calls do nothing.

#include <string>

struct SDL_Window;

namespace pf {

// Remembers what a Wayland connection made now would reach: WAYLAND_DISPLAY's name (wayland-0
// where it is unset, as for the Wayland library) or an inherited socket (WAYLAND_SOCKET, which
// the library removes from the environment once it has connected). Call it before every start
// of SDL's video system, which connects anew: the display watched before is forgotten.
void NoteWaylandDisplayName();

// From now on, a quit event that SDL sends after the connection of the window's Wayland
// display broke (every window of the process shares that display) ends the program there, on
// the thread that pumps SDL's events, which is the game's thread: SDL's event pump is one of
// its video calls, which all stay on the game's thread. A player's quit passes unchanged. Call
// it for every window made: the first one on Wayland starts the watch.
void WatchWaylandDisplay(SDL_Window* window);

// SDL's Wayland start (SDL 2.26, Debian 12's) crashes where the compositor offers no seat (no
// keyboard or pointer, as weston's headless back end): it sets up the pointer of a seat it never
// made, a write through a null pointer. So before that start the compositor's registry is asked
// on a connection of its own, closed at once. True where the compositor answered without a seat;
// *reason then names the display and what it lacks. False where it offers one, or where it
// cannot be asked (no compositor listens, an inherited socket, no answer within ten seconds):
// SDL's start then says what it finds. Call it after NoteWaylandDisplayName.
bool WaylandSeatMissing(std::string* reason);

// Some of SDL's calls wait for the compositor in a loop that ignores a broken connection: a
// window's first configure when it is shown (made shown, a box, full screen). Should the
// compositor end meanwhile, the game's thread spins there for ever, holding the lock. So while
// such a call runs, a watch on a thread of its own ends the program with the display's line
// (platform/display_lost.h) once the compositor is gone. It holds a connection of its own to the
// same display, which breaks with SDL's; with an inherited socket (WAYLAND_SOCKET, which allows
// no second connection) it watches SDL's socket itself for the compositor's hang-up.
//
// SDL's video start waits for the compositor too (its globals, its outputs), and a compositor
// that ends meanwhile leaves it failing with a line of its own ("did not add any displays"), or
// worse. So before every start of SDL's video system (after NoteWaylandDisplayName) the watch is
// connected where SDL is likely to choose Wayland (waylandLikely: no X display, or Wayland asked
// for first), and the start is marked with a CompositorWait. With waylandLikely false nothing is
// watched until StartCompositorWatch.
void PrepareCompositorWatch(bool waylandLikely);

// SDL's Wayland start crashes (a write through a null pointer) where the compositor's end meets
// its very first requests, before the watch's thread, woken by the same end, has written the
// line. It crashes too on a compositor without a seat that could not be asked first (an
// inherited socket). While a guard lives (around SDL's video start, after
// PrepareCompositorWatch), a crash with the compositor gone (its socket refuses a new
// connection, or the watched connection is hung up) ends the program with the display's line
// instead. A crash with the compositor there ends it with one line of its own, exit code 1:
// "PROGRAM: a display is needed to play: the video system did not start: SDL crashed on the
// Wayland display "NAME"". A SIGSEGV that another process sent goes on to the handler there was
// before. Without a watched connection it does nothing. Only the game's thread makes one.
class CompositorCrashGuard {
 public:
  CompositorCrashGuard();
  ~CompositorCrashGuard();
  CompositorCrashGuard(const CompositorCrashGuard&) = delete;
  CompositorCrashGuard& operator=(const CompositorCrashGuard&) = delete;

 private:
  bool guarding_ = false;
};

// Call after every start of SDL's video system: on the Wayland driver it connects the watch (or
// keeps the connection PrepareCompositorWatch made), on any other it leaves nothing watched.
void StartCompositorWatch();

// Marks such a call: from its making until Done (or its end), the compositor's end ends the
// program, from the watch's thread. One made after the watch saw the compositor gone ends the
// program at once, on the caller's thread. Done waits for an end the watch has begun: nothing
// the caller does next (a failure's own line) can then come in its way. Without a watched
// Wayland display it does nothing. Only the game's thread makes them.
class CompositorWait {
 public:
  CompositorWait();
  ~CompositorWait() { Done(); }
  CompositorWait(const CompositorWait&) = delete;
  CompositorWait& operator=(const CompositorWait&) = delete;
  void Done();

 private:
  bool waiting_ = true;
};

// For a failure the compositor's end may explain (no window, no renderer, no box: "EGL not
// initialized"): when the Wayland display SDL uses has gone, ends the program with its line;
// otherwise returns, and the caller says what failed. It asks the compositor over the watch's
// connection (an answer within a second, or the connection's end); with an inherited socket it
// reads whether SDL's socket was hung up. Also for SDL's video start that failed after
// PrepareCompositorWatch. Elsewhere (X11, nothing watched) it returns at once.
void EndIfCompositorGone();

// Hands every event the compositor has sent so far on the window's Wayland connection to SDL's
// own handlers (its keyboard focus, its event queue). SDL's event pump reads the connection only
// when no event read before still waits in the library's queue; but drawing reads it too (the
// GL swap waits there for the compositor's frame callback), and what it read for SDL waits
// until the next pump, which then hands out only those and reads nothing newer. Here the
// waiting ones are handed out first, then whatever is there to read. It never waits for the
// compositor; a broken connection is left for SDL's next pump to find. Elsewhere (X11) it does
// nothing.
void ReadWaylandEvents(SDL_Window* window);

// Whether the window has the keyboard now, as far as the compositor has told: a round trip on the
// window's Wayland connection (within a second) hands SDL every event sent before its answer,
// its keyboard focus among them. A compositor that gives a window the keys as it maps it has
// said so by then. Elsewhere (X11) true.
bool WaylandKeysWith(SDL_Window* window);

}  // namespace pf
