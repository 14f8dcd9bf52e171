#pragma once
// Full screen asked for again where the desktop ended it as the window lost the focus: sway does,
// natively and through its XWayland. Asked as the window gets the focus back.

struct SDL_Window;

namespace pf {

// On X11: where the window is on the screen and its state (_NET_WM_STATE, written by the window
// manager) no longer lists full screen, asks the window manager for it again, as the desktop
// conventions let a client ask for a mapped window. SDL cannot: its window's flags still say full
// screen, since SDL does not follow the state the window manager writes. True where the window is
// on X11 (asked or not); false elsewhere.
bool XAskFullScreenAgain(SDL_Window* window);

}  // namespace pf
