#pragma once
// What the program asks of a Wayland display beyond SDL: whether a quit event SDL sends is the
// player's or the compositor's end. SDL turns a broken Wayland connection (the compositor ended
// or crashed, the session ended) into one quit event, the same as the player's, and does
// nothing else about it: taken as the player's, the game would end with 0 and say nothing, and
// an open box would keep it waiting for ever. Here the display's own error state tells the two
// apart, and a lost display ends the program with one line naming it and exit code 1 (see
// platform/display_lost.h). Elsewhere (X11) the calls do nothing.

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

}  // namespace pf
