#pragma once
// The present: how the game's picture reaches the window (the window's part of the platform;
// the game calls PresentPixels and WaitVerticalBlank in window.h).
//
// A graphics card draws and scales wherever there is one: OpenGL, or SDL's best renderer,
// hardware-accelerated, at any refresh rate. Where OpenGL would be drawn by the processor
// (Mesa's llvmpipe, softpipe or swrast: a machine without a graphics card, a virtual display)
// or none can be made, our own present scales by the same rule on the processor and puts the
// picture into the window itself: from a thread of its own over an X connection of its own
// (picture_sender.h), or, where there is no X connection, into SDL's window image on the
// game's thread. All SDL calls stay on the game's thread.
#include <SDL.h>

namespace pf {

// What would draw the picture through a renderer.
enum class Drawer {
  None,       // no renderer can be made
  Processor,  // a renderer drawn by the processor (Mesa's software rasterisers, SDL's own)
  Hardware,   // a graphics card
};

struct PresentChoice {
  bool ownPresent = false;  // our own present (else the renderer)
  bool vsync = false;       // presents may wait for the display's refresh
};

// The choice of present: the display's refresh rate (0: none, as on a virtual display; -1:
// it cannot be read), what a renderer would draw with, and whether the user chose a renderer
// through SDL's hints (then it is kept whatever draws it). The vertical blank is waited for
// only at a 60 Hz refresh (or one that cannot be read), and only through a renderer.
PresentChoice ChoosePresent(int refreshHz, Drawer drawer, bool userChoseRenderer);
// What draws for OpenGL's renderer string (GL_RENDERER): the processor for Mesa's software
// rasterisers, else a graphics card.
Drawer DrawerOfOpenGl(const char* rendererName);

// Where the picture lands in the window now, in window points (mouse positions arrive in
// them), and the picture's own size.
struct PicturePlacement {
  SDL_Window* window = nullptr;
  bool fullScreen = false;
  int pictureWidth = 0, pictureHeight = 0;
  SDL_Rect dest{0, 0, 0, 0};
};
const PicturePlacement& CurrentPlacement();

// Chooses and starts the present for a new window showing a picture of width x height.
void StartPresent(SDL_Window* window, bool fullScreen, int width, int height);
// Ends it (before the window goes).
void StopPresent();
// The window's drawable area changed size: the picture is placed anew, and shown scaled to the
// new place at once, also while the game presents nothing (paused or inactive).
void PresentWindowResized();
// The window was uncovered: the last picture is shown again.
void PresentWindowExposed();

}  // namespace pf
