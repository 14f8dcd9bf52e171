#pragma once
// Shows the game's picture in a Wayland window from shared memory (wl_shm), from a thread of
// its own: the Wayland counterpart of the picture sender (picture_sender.h). Where OpenGL is
// drawn by the processor (Mesa's llvmpipe), a renderer costs most of a core for a full-screen
// picture; here the scaler (scale.h) writes the picture straight into a buffer the compositor
// reads.
//
// The window's surface stays SDL's: SDL commits it for its own state (full screen, sizes, its
// viewport and scale), so the picture goes to a surface of our own, a subsurface above it. The
// window's surface holds one black buffer of its drawable size (the bands around the picture);
// the subsurface holds the picture alone, at its place. Only the game's thread touches the
// window's surface, when SDL has told it the window's new size; the thread commits the
// subsurface alone. The subsurface takes no input: the pointer stays on SDL's surface.
//
// Its objects are on an event queue of its own, read by its thread, so none of SDL's events is
// taken from SDL. The thread makes no SDL call. Every picture goes out as it comes, as on X11,
// into a buffer the compositor has let go of (three at most); one handed over while none is
// free replaces the one still waiting.
//
// The shared memory is memfd_create's, or where that is refused, an unlinked file in the
// user's runtime folder (XDG_RUNTIME_DIR), as Wayland clients commonly make it. Where it cannot
// be had (neither of those, ftruncate or mmap fail) before any picture was shown (the window's
// first buffers among them), the caller is told and presents another way. Once a picture was
// shown, it stays: at its last size and place where the game's thread cannot place it anew, or
// the last one where the thread cannot draw the next; one line on stderr says so, once.
//
// The compositor's end stops the thread; the game's thread sees it in SDL's events, and ends
// the program with the display's line as before (wayland.h), once the thread has ended
// (EndWaylandPictureThread).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct wl_display;
struct wl_surface;

namespace pf {

// The Wayland connection and surface of an SDL window; false where it is not on Wayland.
// (Apart from the present: SDL's window information brings in Xlib's names.)
bool WaylandSurfaceOf(SDL_Window* window, wl_display** display, wl_surface** surface);

class WaylandPicture {
 public:
  // A present for the Wayland surface `window` of SDL's connection `display`, for pictures of
  // pictureWidth x pictureHeight. Null where the compositor offers no shared memory with 32-bit
  // pixels (XRGB8888 or ARGB8888), no subsurfaces, or the host's byte order is not
  // little-endian: the caller presents another way. Nothing is shown until Place.
  static std::unique_ptr<WaylandPicture> Start(wl_display* display, wl_surface* window,
                                               int pictureWidth, int pictureHeight);
  ~WaylandPicture();  // stops the thread and lets go of every object of its own
  WaylandPicture(const WaylandPicture&) = delete;
  WaylandPicture& operator=(const WaylandPicture&) = delete;

  // Hands over a copy of a 16-bit RGB565 picture, shown whole, centred, at the largest size
  // that fits the window (see FitPicture), the bands around it black.
  void Send(const uint16_t* pixels, int pitchBytes, int width, int height);
  // On the game's thread, once the window is shown (its first configure answered) and whenever
  // SDL reports a new size: the window is width x height points, pixelWidth x pixelHeight
  // pixels. The window's surface gets its black buffer of that many pixels, the picture its
  // new place, and the last picture is shown there again (also when no new one comes).
  void Place(int width, int height, int pixelWidth, int pixelHeight);
  // Whether the picture's shared memory could not be had before any picture was shown (*why
  // says why): the window shows nothing of ours, and the caller must present another way. On
  // the game's thread, after Place and before each Send.
  bool Failed(std::string* why) const;

  struct Impl;

 private:
  explicit WaylandPicture(Impl* impl);
  Impl* impl_;
};

// Whether shared memory of `size` bytes can be had now, made as the picture makes its own, and
// let go of at once (*why says why not). A renderer drawn by the processor puts its pictures in
// shared memory too.
bool SharedMemoryAvailable(size_t size, std::string* why);

// Stops the thread of the picture that runs, and waits for its end (two seconds at most): for
// the program's end on the display's loss, which runs no destructors. From any thread; nothing
// where no picture runs.
void EndWaylandPictureThread();

}  // namespace pf
