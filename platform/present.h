#pragma once
// The present: how the game's picture reaches the window (the window's part of the platform;
// the game calls PresentPixels and WaitVerticalBlank in window.h).
//
// A graphics card draws and scales wherever there is one: OpenGL, or SDL's best renderer,
// hardware-accelerated, at any refresh rate. On X11 and on Wayland, where OpenGL would be drawn
// by the processor (Mesa's llvmpipe, softpipe or swrast: a machine without a graphics card, a
// virtual display) or none can be made, our own present scales by the same rule on the
// processor and puts the picture into the window itself. On X11 it does so from a thread of its
// own over an X connection of its own (picture_sender.h), or into SDL's window image on the
// game's thread; on Wayland from a thread of its own, in shared memory on a subsurface of the
// window's (wayland_picture.h), or where the compositor cannot take that, through a renderer
// whatever draws it. So too where that shared memory cannot be had before the first picture is
// shown; where no renderer can be made then, the program ends with its line "window: nothing
// can show the game here: ..." and exit code 1. On other video drivers a renderer draws
// whatever draws it. All SDL calls stay on the game's thread.
#include <SDL.h>

#include <string>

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
// it cannot be read), what a renderer would draw with, and whether the renderer is kept
// whatever draws it (the user chose it, or neither X11 nor Wayland). The vertical blank is
// waited for only at a 60 Hz refresh (or one that cannot be read), and only through a
// renderer.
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

// How the present will draw, decided before its window is made.
enum class PresentRoute {
  Renderer,  // a renderer, kept whatever draws it (the user chose one, or neither X11 nor Wayland)
  Probe,     // a renderer, kept only where a graphics card draws it
  Own,       // our own present, no renderer made at all
};
struct PresentPlan {
  PresentRoute route = PresentRoute::Own;
  // It will try OpenGL: the window is made for OpenGL from the start (SDL would otherwise make
  // it again, shown, when the renderer comes).
  bool openGlWindow = false;
};

// Plans the present before its window is made (SDL's video system started). On video drivers
// other than X11 and Wayland, a renderer is the only present: it is made whatever draws it.
PresentPlan PlanPresent();
// Starts the planned present for a new window (made hidden) showing a picture of
// width x height (with no window, only the placement is kept). Nothing is drawn until the
// window is shown (then PresentWindowExposed draws it black). False, saying why in *reason,
// when nothing can show the picture in the window.
bool StartPresent(const PresentPlan& plan, SDL_Window* window, bool fullScreen, int width,
                  int height, std::string* reason);
// Ends it (before the window goes).
void StopPresent();
// The window's drawable area changed size: the picture is placed anew, and shown scaled to the
// new place at once, also while the game presents nothing (paused or inactive).
void PresentWindowResized();
// The window was shown or uncovered: the last picture is shown again (black before the first).
void PresentWindowExposed();

}  // namespace pf
