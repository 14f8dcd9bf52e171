#include "platform/pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/present.h"
#include "platform/window.h"

namespace pf {
namespace {

// Where the pointer may go. In a window, the game's own rectangle (ClipCursor) is handed to SDL,
// whose pointer barriers hold a pointer moved by a mouse in it. Full screen, while the window
// has the keyboard focus, the pointer is held on the game's rectangle, or on the whole picture
// when the game set none, as on a screen of the picture's own size: it never rests on the bands
// around the picture. The window covers the screen, so every move of the pointer reaches it,
// and the hold is made here: a pointer that moved off the rectangle is put back at its nearest
// point. Unlike barriers, that also holds a pointer placed at a position (a tablet, a remote
// desktop, a move made by another program). Both follow the focus, the game's rectangle and the
// picture's placement.
struct PointerConfinement {
  bool focused = false;  // the window has the keyboard focus
  bool gameSet = false;  // the game set a rectangle
  Rect game;             // the game's rectangle, in picture pixels on the desktop
  SDL_Rect barred{};     // what SDL was given (empty: nothing), in window points
  SDL_Rect held{};       // where the pointer is held here (empty: nowhere)
};
PointerConfinement gPointer;

}  // namespace

// Window pixels to picture pixels (the inverse of the present's placement).
void MapToPicture(int wx, int wy, int* px, int* py) {
  const PicturePlacement& place = CurrentPlacement();
  if (place.dest.w <= 0 || place.dest.h <= 0 || place.pictureWidth <= 0) {
    *px = wx;
    *py = wy;
    return;
  }
  *px = static_cast<int>(
      std::floor(double{1} * (wx - place.dest.x) * place.pictureWidth / place.dest.w));
  *py = static_cast<int>(
      std::floor(double{1} * (wy - place.dest.y) * place.pictureHeight / place.dest.h));
  if (place.fullScreen) {
    // Full screen, the picture is the whole screen to the game: a pointer over the bars
    // beside it stands at the picture's nearest edge.
    *px = std::clamp(*px, 0, place.pictureWidth - 1);
    *py = std::clamp(*py, 0, place.pictureHeight - 1);
  }
}

// Picture pixels to window pixels: the first window pixel that maps back to the given one.
void MapToWindow(int px, int py, int* wx, int* wy) {
  const PicturePlacement& place = CurrentPlacement();
  *wx = px;
  *wy = py;
  if (place.dest.w <= 0 || place.dest.h <= 0 || place.pictureWidth <= 0 || place.pictureHeight <= 0)
    return;
  *wx = place.dest.x +
        static_cast<int>(std::ceil(double{1} * px * place.dest.w / place.pictureWidth));
  *wy = place.dest.y +
        static_cast<int>(std::ceil(double{1} * py * place.dest.h / place.pictureHeight));
}

// Puts the pointer, at (x, y) in window points, back on the held rectangle when it is off it.
void HoldPointerAt(int x, int y) {
  const PicturePlacement& place = CurrentPlacement();
  const SDL_Rect& r = gPointer.held;
  if (!place.window || r.w <= 0 || r.h <= 0) return;
  const int heldX = std::clamp(x, r.x, r.x + r.w - 1), heldY = std::clamp(y, r.y, r.y + r.h - 1);
  if (heldX != x || heldY != y) SDL_WarpMouseInWindow(place.window, heldX, heldY);
}

void ConfinePointer() {
  const PicturePlacement& place = CurrentPlacement();
  if (!place.window) return;
  SDL_Rect game{0, 0, 0, 0};
  if (gPointer.gameSet) {
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(place.window, &wx, &wy);
    // The rectangle is given in picture pixels on the desktop; the pointer moves in window
    // points, over the picture as the present places it.
    int left = 0, top = 0, right = 0, bottom = 0;
    MapToWindow(gPointer.game.left - wx, gPointer.game.top - wy, &left, &top);
    MapToWindow(gPointer.game.right - wx, gPointer.game.bottom - wy, &right, &bottom);
    game = SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  }
  const SDL_Rect barred = place.fullScreen ? SDL_Rect{} : game;
  if (!SDL_RectEquals(&barred, &gPointer.barred)) {
    SDL_SetWindowMouseRect(place.window, SDL_RectEmpty(&barred) ? nullptr : &barred);
    gPointer.barred = barred;
  }
  SDL_Rect held{};
  if (place.fullScreen && gPointer.focused) held = gPointer.gameSet ? game : place.dest;
  if (SDL_RectEquals(&held, &gPointer.held)) return;
  gPointer.held = held;
  // Where the pointer was last seen over the window: brought onto the rectangle at once.
  if (SDL_GetMouseFocus() == place.window) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    HoldPointerAt(x, y);
  }
}

void ClipCursor(const Rect* rect) {
  gPointer.gameSet = rect != nullptr;
  if (rect) gPointer.game = *rect;
  ConfinePointer();
}

void ResetPointer(SDL_Window* window) {
  gPointer = PointerConfinement{};
  if (!window) return;
  gPointer.focused = (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
  ConfinePointer();
}

void PointerFocusChanged(bool focused) {
  gPointer.focused = focused;
  ConfinePointer();
}

}  // namespace pf
