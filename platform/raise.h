#pragma once
// A second copy's request to bring the first one's window to the front, answered while the
// game goes on: the raise and its checks are spread over the passes of the event loop.
struct SDL_Window;

namespace pf {

// Called at every pass of an event loop, with the window that is to come to the front there
// (the game's, or a box's over it; null where there is none). When another copy has asked,
// it starts bringing that window to the front; later passes look what became of it, never
// waiting, and once that is known the copy that asked is answered (AnswerRaiseRequest):
// Raised, once the window is the active one (on X11 the one the window manager names active,
// else the one with the input focus; elsewhere the one with the keyboard focus); KeptBehind,
// when it was asked for the front and the desktop kept another window there; NoWindow, when
// it is neither shown nor minimised, or does not come back on the screen. Should the window
// change while it runs (a box opened or closed), the new one is brought instead, within the
// same time.
// Also watches the keyboard focus of a window given it a moment ago (KeepFocus), and of one
// whose keys something may have moved (see XKeysMayHaveMoved): a window manager has just begun
// to manage it (openbox, started with the game, adopts its window already mapped and gives the
// keys to nobody), started beside it (fluxbox puts them on the root), or crashed while the game
// had the keys (they go to no window).
void AnswerFrontRequests(SDL_Window* window);

// The window (on X11; elsewhere nothing is done) was given the keyboard focus just now: brought
// to the front, or back from a box. For the next three seconds the passes of AnswerFrontRequests
// with that window look whether the focus was left with no window since (a window manager whose
// focus follows the pointer leaves it so a moment later, as the pointer seems to it to leave
// the window it had, raised over or closed), and if so the window takes it back, where it is
// shown, on top and pointed at (see XKeepFocus; where no window manager runs, pointed at or
// not): with the pointer elsewhere it is not taken, and the watch looks on until its time ends
// (the keys go to the window under the pointer, so a pointer brought back onto the window in
// time gives them to it, and the game learns so).
// Where the window manager has put the keys on its own window, naming no window active, the
// window takes them wherever the pointer is (see XKeepFocus). A focus another client's window
// got ends the watch: it stays there.
void KeepFocus(SDL_Window* window);

}  // namespace pf
