#pragma once
// The pointer over the game's window: its positions mapped to picture pixels and back through
// the present's placement, and where it may go (ClipCursor in window.h, and full screen the
// picture itself).
#include <SDL.h>

namespace pf {

// Window pixels to picture pixels (the inverse of the present's placement). Full screen, a
// pointer over the bands beside the picture stands at the picture's nearest edge.
void MapToPicture(int wx, int wy, int* px, int* py);
// Picture pixels to window pixels: the first window pixel that maps back to the given one.
void MapToWindow(int px, int py, int* wx, int* wy);
// A new window: no rectangle set, the focus as the window has it now.
void ResetPointer(SDL_Window* window);
// The window gained or lost the keyboard focus.
void PointerFocusChanged(bool focused);
// Puts the pointer, at (x, y) in window points, back on the held rectangle when it is off it.
void HoldPointerAt(int x, int y);
// Brings SDL's pointer rectangle and the hold up to date with the game's rectangle, the focus
// and the picture's placement.
void ConfinePointer();

}  // namespace pf
