#include "platform/picture_sender.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <pthread.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/scale.h"
#include "platform/x11.h"

namespace pf {

struct PictureSender::Impl {
  std::thread thread;
  std::mutex lock;
  std::condition_variable wake;
  // Handed over by the game's thread (under the lock).
  std::vector<uint16_t> pending;  // the picture, rows packed
  int pendingWidth = 0, pendingHeight = 0;
  bool hasPicture = false;  // a picture waits
  int areaWidth = 0, areaHeight = 0;
  bool resized = false;  // the drawable area has a new size
  bool repaint = false;  // the window was uncovered
  bool stop = false;
  // The connection broke (the X server went away, or another client killed it alone): the
  // thread whose call saw it (the sender's, or the game's in Start or at the end) lets go of the
  // connection; the sender's thread stops. Xlib's calls on it return at once from then on, on
  // that thread; on any other they would wait for ever.
  std::atomic<bool> lost{false};

  // Set before the thread starts; then the thread's own.
  Display* display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  Visual* visual = nullptr;
  int depth = 0;
  PixelLayout32 layout;
  unsigned long black = 0;
  bool shmAvailable = false;
  // The thread's own.
  std::vector<uint16_t> picture;  // the last picture, rows packed
  int pictureWidth = 0, pictureHeight = 0;
  int expectedWidth = 0, expectedHeight = 0;  // the pictures' size to come, when known
  int width = 0, height = 0;                  // the drawable area
  XImage* image = nullptr;                    // the picture scaled to its place's size
  XShmSegmentInfo shm{};
  bool shmAttached = false;
  PictureFit scaledTo{0, 0, 0, 0, 0};  // what the image holds (width 0: nothing)
  bool bandsShown = false;             // the bands around that place are black on the screen
  PictureScaler scaler;

  void Run();
  void Serve();
  void Release();
  void Begin();
  void Show(bool newPicture, bool newArea, bool again);
  bool MakeImage(int w, int h);
  bool SegmentWorks();
  void DropImage();
  void Put(const PictureFit& at);
  void ClearBands(const PictureFit& at);
};

namespace {

// The shift of an 8-bit channel mask (0xFF << shift), or -1 when the mask is not one.
int ByteShift(unsigned long mask) {
  for (int shift = 0; shift <= 24; shift += 8)
    if (mask == 0xFFul << shift) return shift;
  return -1;
}

bool HostIsLittleEndian() {
  const uint16_t one = 1;
  uint8_t first = 0;
  std::memcpy(&first, &one, 1);
  return first == 1;
}

}  // namespace

std::unique_ptr<PictureSender> PictureSender::Start(const char* displayName, unsigned long window,
                                                    int width, int height, int pictureWidth,
                                                    int pictureHeight) {
  if (!displayName || !window || width <= 0 || height <= 0) return nullptr;
  Display* display = XOpenDisplay(displayName);
  if (!display) return nullptr;
  auto impl = std::make_unique<Impl>();
  // Until its start is done the connection is not watched as the thread's own: its loss now
  // (the server ending) ends the program with the display's line, as a loss of SDL's does.
  // Xlib goes on after a watched connection's loss, and some of its calls then read their
  // replies from nothing: the extension's query below would take garbage for its event codes.
  impl->display = display;
  impl->window = window;
  impl->width = width;
  impl->height = height;
  impl->expectedWidth = std::max(pictureWidth, 0);
  impl->expectedHeight = std::max(pictureHeight, 0);
  XWindowAttributes attributes{};
  Status known = 0;
  const int error =
      CatchXErrors(display, [&] { known = XGetWindowAttributes(display, window, &attributes); });
  // The pixels must be 32 bits with 8 bits a channel in the host's byte order: the scaler
  // writes them as they are. (SDL gives its windows a DirectColor visual where there is one,
  // with a colour map that holds every level as it is, so those pixels read as true colour.)
  bool usable =
      error == 0 && known && attributes.visual &&
      (attributes.visual->c_class == TrueColor || attributes.visual->c_class == DirectColor);
  if (usable) {
    Visual* visual = attributes.visual;
    XImage* probe = XCreateImage(display, visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                                 0, nullptr, 1, 1, 32, 0);
    const int red = ByteShift(visual->red_mask), green = ByteShift(visual->green_mask),
              blue = ByteShift(visual->blue_mask);
    usable = probe && probe->bits_per_pixel == 32 &&
             probe->byte_order == (HostIsLittleEndian() ? LSBFirst : MSBFirst) && red >= 0 &&
             green >= 0 && blue >= 0;
    if (probe) XDestroyImage(probe);
    if (usable) {
      impl->visual = visual;
      impl->depth = attributes.depth;
      const unsigned long channels = visual->red_mask | visual->green_mask | visual->blue_mask;
      // A window with an alpha channel (depth 32) shows its pixels opaque.
      const uint32_t fill = attributes.depth == 32 ? ~static_cast<uint32_t>(channels) : 0;
      impl->layout = PixelLayout32{red, green, blue, fill};
      impl->black = fill;
    }
  }
  if (!usable) {
    impl->Release();
    return nullptr;
  }
  // Asked first without a request of the extension's own: those print a line of Xlib's on a
  // server without it.
  int major = 0, minor = 0;
  Bool pixmaps = False;
  const bool shmExtension = XShmQueryExtension(display);
  impl->shmAvailable = shmExtension && XShmQueryVersion(display, &major, &minor, &pixmaps) == True;
  // Caught: where another client has destroyed the window by now, the graphics context is
  // never made, and its errors say only that (the window's own are dropped anyway).
  CatchXErrors(display, [&] {
    impl->gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, impl->gc, impl->black);
  });
  // From now on its loss ends no process: the thread stops, and the game's thread, which loses
  // SDL's connection to the same server, ends the program.
  if (!WatchOwnXConnection(display, &impl->lost)) {
    impl->Release();
    return nullptr;
  }
  Impl* raw = impl.release();
  raw->thread = std::thread([raw] { raw->Run(); });
  return std::unique_ptr<PictureSender>(new PictureSender(raw));
}

PictureSender::PictureSender(Impl* impl) : impl_(impl) {}

PictureSender::~PictureSender() {
  {
    std::lock_guard<std::mutex> held(impl_->lock);
    impl_->stop = true;
  }
  impl_->wake.notify_one();
  if (impl_->thread.joinable()) impl_->thread.join();
  // Still open unless the thread saw it lost: then it has let go of it already.
  if (impl_->display) impl_->Release();
  delete impl_;
}

bool PictureSender::TakeLastPictureIfLost(std::vector<uint16_t>* pixels, int* width, int* height) {
  if (!impl_->lost) return false;
  // The thread stops by itself once it is lost; from then on its picture is ours to read.
  if (impl_->thread.joinable()) impl_->thread.join();
  std::lock_guard<std::mutex> held(impl_->lock);
  if (impl_->hasPicture) {
    pixels->swap(impl_->pending);
    *width = impl_->pendingWidth;
    *height = impl_->pendingHeight;
  } else {
    pixels->swap(impl_->picture);
    *width = impl_->pictureWidth;
    *height = impl_->pictureHeight;
  }
  return true;
}

void PictureSender::Send(const uint16_t* pixels, int pitchBytes, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  {
    std::lock_guard<std::mutex> held(impl_->lock);
    PackRows(pixels, pitchBytes, width, height, &impl_->pending);
    impl_->pendingWidth = width;
    impl_->pendingHeight = height;
    impl_->hasPicture = true;
  }
  impl_->wake.notify_one();
}

void PictureSender::Resize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  {
    std::lock_guard<std::mutex> held(impl_->lock);
    impl_->areaWidth = width;
    impl_->areaHeight = height;
    impl_->resized = true;
  }
  impl_->wake.notify_one();
}

void PictureSender::Repaint() {
  {
    std::lock_guard<std::mutex> held(impl_->lock);
    impl_->repaint = true;
  }
  impl_->wake.notify_one();
}

void PictureSender::Impl::Run() {
  pthread_setname_np(pthread_self(), "present");  // as ps and debuggers show it
  Begin();
  Serve();
  // This thread saw the loss and holds the connection's lock for good: it lets go of it.
  if (lost) Release();
}

void PictureSender::Impl::Serve() {
  std::unique_lock<std::mutex> held(lock);
  for (;;) {
    wake.wait(held, [this] { return stop || hasPicture || resized || repaint || lost; });
    if (stop || lost) return;
    const bool newPicture = hasPicture, newArea = resized, again = repaint;
    if (newPicture) {
      picture.swap(pending);
      pictureWidth = pendingWidth;
      pictureHeight = pendingHeight;
    }
    if (newArea) {
      width = areaWidth;
      height = areaHeight;
    }
    hasPicture = resized = repaint = false;
    held.unlock();
    Show(newPicture, newArea, again);
    held.lock();
  }
}

// Before the first picture: the window black, and the image for the pictures to come made
// (shared memory attached, its pages touched), so that the first picture goes out as quickly
// as any other.
void PictureSender::Impl::Begin() {
  XFillRectangle(display, window, gc, 0, 0, static_cast<unsigned>(width),
                 static_cast<unsigned>(height));
  PictureFit fit;
  if (FitInsideArea(width, height, expectedWidth, expectedHeight, &fit) &&
      MakeImage(fit.width, fit.height)) {
    std::memset(image->data, 0, static_cast<size_t>(image->bytes_per_line) * image->height);
    scaler.Prepare(expectedWidth, expectedHeight, fit.width, fit.height, fit.factor);
  }
  XSync(display, False);
}

void PictureSender::Impl::Show(bool newPicture, bool newArea, bool again) {
  if (pictureWidth <= 0 || pictureHeight <= 0) {
    if (newArea || again) {
      XFillRectangle(display, window, gc, 0, 0, static_cast<unsigned>(width),
                     static_cast<unsigned>(height));
      XSync(display, False);
    }
    return;
  }
  PictureFit fit;
  if (!FitInsideArea(width, height, pictureWidth, pictureHeight, &fit)) return;
  const bool placeChanged = fit.x != scaledTo.x || fit.y != scaledTo.y ||
                            fit.width != scaledTo.width || fit.height != scaledTo.height ||
                            fit.factor != scaledTo.factor;
  if (newPicture || placeChanged) {
    // A new place (a resize while paused, say) takes the last picture scaled anew.
    if (!image || image->width != fit.width || image->height != fit.height) {
      scaledTo = PictureFit{0, 0, 0, 0, 0};
      if (!MakeImage(fit.width, fit.height)) return;
    }
    scaler.ScaleTo(fit, picture.data(), pictureWidth, pictureHeight, ptrdiff_t{pictureWidth} * 2,
                   reinterpret_cast<uint32_t*>(image->data), image->bytes_per_line, layout);
    scaledTo = fit;
  }
  if (placeChanged || newArea || again || !bandsShown) ClearBands(fit);
  bandsShown = true;
  Put(fit);
}

// The image, the graphics context and the connection, let go of by the only thread that may
// still call Xlib on it: the one whose call saw it lost, or the one that stopped the sender's
// thread. A lost connection takes no request: the image goes without a detach (the server let
// go of the segment with the connection), and the rest only frees our own memory.
void PictureSender::Impl::Release() {
  DropImage();
  // One never made (the window was gone when it was asked for) fails its free: caught. A lost
  // connection takes no request, so nothing comes back to catch.
  if (gc && lost) XFreeGC(display, gc);
  if (gc && !lost) CatchXErrors(display, [&] { XFreeGC(display, gc); });
  gc = nullptr;
  // Once closed, its memory may serve the next connection the game's thread opens (a box's, say),
  // whose loss must end the program rather than be left to this thread: a lost one, released
  // on this thread while the game's may be opening one, is forgotten before it is closed (its
  // close sends nothing, so cannot meet the loss again). One still open is released on the game's
  // thread, which opens no other meanwhile, and is forgotten after its close, which may still
  // meet a loss that is then its own.
  if (lost) {
    ForgetOwnXConnection(display);
    XCloseDisplay(display);
  } else {
    XCloseDisplay(display);
    ForgetOwnXConnection(display);
  }
  display = nullptr;
}

bool PictureSender::Impl::MakeImage(int w, int h) {
  DropImage();
  if (shmAvailable) {
    image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &shm,
                            static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (image) {
      shm.shmid =
          shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * h, IPC_CREAT | 0600);
      void* at = shm.shmid >= 0 ? shmat(shm.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
      // Marked for removal at once, before anything can end the process (the server's end
      // does, at any request): it goes with the process whatever happens. The server may
      // still attach a marked segment, and its attachment keeps it while in use.
      if (shm.shmid >= 0) shmctl(shm.shmid, IPC_RMID, nullptr);
      if (at != reinterpret_cast<void*>(-1)) {
        shm.shmaddr = image->data = static_cast<char*>(at);
        shm.readOnly = False;
        // A server on another machine (or one that may not read our memory) refuses the
        // segment: pictures then go over the connection.
        shmAttached = CatchXErrors(display, [&] { XShmAttach(display, &shm); }) == 0;
        if (shmAttached && !SegmentWorks()) {
          // Refused after all (its error went to another handler), or unreadable: let go of
          // it, whatever the server holds.
          CatchXErrors(display, [&] { XShmDetach(display, &shm); });
          shmAttached = false;
        }
        if (!shmAttached) shmdt(at);
      }
      if (shmAttached) return true;
      image->data = nullptr;
      XDestroyImage(image);
      image = nullptr;
    }
    shmAvailable = false;
  }
  image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                       static_cast<unsigned>(w), static_cast<unsigned>(h), 32, 0);
  if (!image) return false;
  image->data = static_cast<char*>(std::malloc(static_cast<size_t>(image->bytes_per_line) * h));
  if (!image->data) {
    XDestroyImage(image);
    image = nullptr;
    return false;
  }
  return true;
}

// Whether the server reads the attached segment: one put from it, into a pixmap of one pixel,
// caught. The attach's own error alone does not tell: SDL sets a handler of its own over the
// process's for a moment (around its own shared-memory requests), and a refusal of ours read
// on this thread meanwhile goes to it, lost to our catch; every put would then fail, and the
// window stay black.
// The pixmap is made against the window: where another client has destroyed it meanwhile, the
// pixmap is never made, and its put and free fail too; all of that is caught, and the segment
// then counts as not read (the window is gone anyway).
bool PictureSender::Impl::SegmentWorks() {
  return CatchXErrors(display, [&] {
           const Pixmap pixmap = XCreatePixmap(display, window, 1, 1, static_cast<unsigned>(depth));
           XShmPutImage(display, pixmap, gc, image, 0, 0, 0, 0, 1, 1, False);
           XFreePixmap(display, pixmap);
         }) == 0;
}

void PictureSender::Impl::DropImage() {
  if (!image) return;
  if (shmAttached) {
    if (!lost) {
      XShmDetach(display, &shm);
      XSync(display, False);
    }
    shmdt(shm.shmaddr);
    shmAttached = false;
    image->data = nullptr;
  }
  XDestroyImage(image);  // frees a plain image's pixels
  image = nullptr;
}

void PictureSender::Impl::ClearBands(const PictureFit& at) {
  XRectangle bands[4];
  int count = 0;
  auto band = [&](int x, int y, int w, int h) {
    if (w > 0 && h > 0)
      bands[count++] = XRectangle{static_cast<short>(x), static_cast<short>(y),
                                  static_cast<unsigned short>(w), static_cast<unsigned short>(h)};
  };
  band(0, 0, width, at.y);
  band(0, at.y + at.height, width, height - at.y - at.height);
  band(0, at.y, at.x, at.height);
  band(at.x + at.width, at.y, width - at.x - at.width, at.height);
  if (count > 0) XFillRectangles(display, window, gc, bands, count);
}

// The image goes to its place, and the thread waits until the server has it: only then may
// the next picture be scaled into shared memory the server reads from.
void PictureSender::Impl::Put(const PictureFit& at) {
  if (shmAttached) {
    XShmPutImage(display, window, gc, image, 0, 0, at.x, at.y, static_cast<unsigned>(at.width),
                 static_cast<unsigned>(at.height), False);
  } else {
    XPutImage(display, window, gc, image, 0, 0, at.x, at.y, static_cast<unsigned>(at.width),
              static_cast<unsigned>(at.height));
  }
  XSync(display, False);
}

}  // namespace pf
