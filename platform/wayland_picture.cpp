#include "platform/wayland_picture.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/scale.h"

namespace pf {
namespace {

constexpr int kBuffers = 3;

// A buffer of 32-bit pixels in shared memory of its own, rows packed.
struct ShmBuffer {
  wl_buffer* buffer = nullptr;
  void* data = nullptr;
  size_t size = 0;
  int width = 0, height = 0;
  bool busy = false;  // attached, and not yet let go of by the compositor
};

bool HostIsLittleEndian() {
  const uint16_t one = 1;
  uint8_t first = 0;
  std::memcpy(&first, &one, 1);
  return first == 1;
}

// The call that failed, with the system's reason ("mmap: Cannot allocate memory").
std::string Failure(const char* call, int error) {
  return std::string(call) + ": " + std::strerror(error);
}

// A file of shared memory, named `name` where it can be seen (/proc, a debugger): memfd_create's,
// else an unlinked file in the user's runtime folder (XDG_RUNTIME_DIR), as Wayland clients
// commonly make their buffers where memfd_create is refused (a sandbox, an old kernel). -1 where
// neither can be had (*why then names what failed and the system's reason).
int MemoryFile(const char* name, std::string* why) {
  const int fd = memfd_create(name, MFD_CLOEXEC);
  if (fd >= 0) return fd;
  *why = Failure("memfd_create", errno);
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (!folder || !*folder) {
    *why += ", and no XDG_RUNTIME_DIR for a file";
    return -1;
  }
  std::string path = std::string(folder) + "/" + name + "-XXXXXX";
  const int file = mkostemp(path.data(), O_CLOEXEC);
  if (file < 0) {
    *why += ", and no file in XDG_RUNTIME_DIR (" + Failure("mkostemp", errno) + ")";
    return -1;
  }
  unlink(path.c_str());
  return file;
}

// Shared memory of `size` bytes, mapped: its descriptor in *fd. False where it cannot be had
// (*why then names the call that failed and the system's reason).
bool TakeMemory(const char* name, size_t size, int* fd, void** data, std::string* why) {
  *fd = MemoryFile(name, why);
  if (*fd < 0) return false;
  *data = MAP_FAILED;
  if (ftruncate(*fd, static_cast<off_t>(size)) != 0) {
    *why = Failure("ftruncate", errno);
  } else {
    *data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, *fd, 0);
    if (*data == MAP_FAILED) *why = Failure("mmap", errno);
  }
  if (*data != MAP_FAILED) return true;
  close(*fd);
  *fd = -1;
  return false;
}

// A buffer of width x height pixels in `format`, every pixel `fill` (a fresh file reads as
// zeros, so a fill of 0 writes nothing). False when the memory cannot be had (*why says why).
bool MakeBuffer(wl_shm* shm, uint32_t format, int width, int height, uint32_t fill, ShmBuffer* out,
                std::string* why) {
  const size_t stride = static_cast<size_t>(width) * 4;
  const size_t size = stride * static_cast<size_t>(height);
  if (width <= 0 || height <= 0 ||
      size > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    *why = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    return false;
  }
  int fd = -1;
  void* data = nullptr;
  if (!TakeMemory("shooter-picture", size, &fd, &data, why)) return false;
  if (fill != 0) std::fill_n(static_cast<uint32_t*>(data), size / 4, fill);
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(size));
  wl_buffer* buffer =
      pool ? wl_shm_pool_create_buffer(pool, 0, width, height, static_cast<int32_t>(stride), format)
           : nullptr;
  if (pool) wl_shm_pool_destroy(pool);  // the buffer keeps the memory it needs
  close(fd);
  if (!buffer) {
    munmap(data, size);
    *why = "the compositor's buffer could not be made";
    return false;
  }
  *out = ShmBuffer{buffer, data, size, width, height, false};
  return true;
}

void DropBuffer(ShmBuffer* b) {
  if (b->buffer) wl_buffer_destroy(b->buffer);
  if (b->data) munmap(b->data, b->size);
  *b = ShmBuffer{};
}

// Where the picture goes on the window (in points), and in how many pixels a point.
struct Area {
  int width = 0, height = 0;  // the window, in points
  int scale = 1;              // pixels a point, along each axis
  int pictureWidth = 0, pictureHeight = 0;
  PictureFit fit;           // the picture's place, in points
  unsigned generation = 0;  // counts the places
};

// The picture's place in the window: false where it would show nothing.
bool PlaceIn(Area* area) {
  return FitInsideArea(area->width, area->height, area->pictureWidth, area->pictureHeight,
                       &area->fit);
}

// The picture (rows packed) scaled into the whole of a buffer.
void Draw(PictureScaler* scaler, const std::vector<uint16_t>& picture, int pictureWidth,
          int pictureHeight, uint32_t fill, ShmBuffer* b) {
  const int width = b->width, height = b->height;
  const int factor = std::max(
      {1, (width + pictureWidth - 1) / pictureWidth, (height + pictureHeight - 1) / pictureHeight});
  scaler->ScaleTo(PictureFit{0, 0, width, height, factor}, picture.data(), pictureWidth,
                  pictureHeight, ptrdiff_t{pictureWidth} * 2, static_cast<uint32_t*>(b->data),
                  ptrdiff_t{width} * 4, PixelLayout32{16, 8, 0, fill});
}

// What stays on the screen where the memory fails once a picture was shown.
constexpr const char* kKeptAtItsPlace = "the picture stays at its last size and place";
constexpr const char* kLastStays = "the last picture stays on the screen";

}  // namespace

struct WaylandPicture::Impl {
  // Made before the thread starts and let go of after it ended, on the game's thread.
  wl_display* display = nullptr;
  wl_surface* window = nullptr;  // SDL's
  wl_event_queue* queue = nullptr;
  wl_display* wrapper = nullptr;  // the display on our queue
  wl_registry* registry = nullptr;
  wl_compositor* compositor = nullptr;
  wl_subcompositor* subcompositor = nullptr;
  wl_shm* shm = nullptr;
  bool xrgb = false, argb = false;  // the formats the compositor takes
  uint32_t format = WL_SHM_FORMAT_XRGB8888;
  uint32_t fill = 0;              // set in every pixel: an alpha channel made opaque
  wl_surface* surface = nullptr;  // the picture's own
  wl_subsurface* subsurface = nullptr;
  int wake = -1;  // an eventfd: something was handed over
  std::thread thread;
  bool ended = false;  // the thread has ended (under the lock)
  std::condition_variable endedNow;

  // Handed over by the game's thread (under the lock).
  std::mutex lock;
  std::vector<uint16_t> pending;  // the picture, rows packed
  int pendingWidth = 0, pendingHeight = 0;
  bool hasPicture = false;
  Area area;  // the place the subsurface was last put at
  bool stop = false;
  std::string failure;  // why the memory could not be had before any picture was shown

  // Where the picture's memory could not be had: before any picture was shown (the window
  // shows nothing of ours, and the caller presents another way), or after (one line, once).
  std::atomic<bool> pictureShown{false};  // a picture, not only black, was committed
  std::atomic<bool> failed{false};
  std::atomic<bool> told{false};

  // The surfaces, taken by the game's thread while it places the picture, by the thread while
  // it attaches and commits.
  std::mutex surfaces;
  // The game's thread's own (and the generation's count, also written under the lock).
  bool shown = false;       // Place was called: the window has been configured
  Area placed;              // the place given to the subsurface
  ShmBuffer back;           // the window's own buffer: black, its drawable size in pixels
  ShmBuffer placedPicture;  // the last picture at its place, until the thread has drawn there
  int sentWidth = 0, sentHeight = 0;
  std::vector<uint16_t> latest;  // the last picture handed over, rows packed (sentWidth wide)
  PictureScaler placeScaler;

  // The thread's own.
  std::vector<uint16_t> picture;
  int pictureWidth = 0, pictureHeight = 0;
  Area showing;       // the place the thread draws for
  bool draw = false;  // the picture or its place changed since it was last shown
  ShmBuffer buffers[kBuffers];
  PictureScaler scaler;

  bool Begin();
  void Release();
  bool PlaceLocked(Area next, ShmBuffer* newBack);
  void MemoryLost(const std::string& why, const char* whatStays);
  void Run();
  bool Wait();
  void Wake();
  void Show();
  ShmBuffer* FreeBuffer(int width, int height, std::string* why);
};

namespace {

// The picture whose thread runs, for the display's loss (EndWaylandPictureThread): there is
// one at most, the game's window's.
std::mutex gLiveLock;
WaylandPicture::Impl* gLive = nullptr;

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
  auto* impl = static_cast<WaylandPicture::Impl*>(data);
  if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !impl->compositor) {
    impl->compositor = static_cast<wl_compositor*>(
        wl_registry_bind(registry, name, &wl_compositor_interface, std::min(version, 4u)));
  } else if (std::strcmp(interface, wl_subcompositor_interface.name) == 0 && !impl->subcompositor) {
    impl->subcompositor = static_cast<wl_subcompositor*>(
        wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0 && !impl->shm) {
    impl->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    static const wl_shm_listener formats = {[](void* data, wl_shm*, uint32_t format) {
      auto* impl = static_cast<WaylandPicture::Impl*>(data);
      if (format == WL_SHM_FORMAT_XRGB8888) impl->xrgb = true;
      if (format == WL_SHM_FORMAT_ARGB8888) impl->argb = true;
    }};
    wl_shm_add_listener(impl->shm, &formats, impl);
  }
}

const wl_registry_listener kRegistryListener = {OnGlobal, [](void*, wl_registry*, uint32_t) {}};

// The compositor has let go of a buffer: it may be drawn into again.
const wl_buffer_listener kBufferListener = {
    [](void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy = false; }};

// Damage over a whole surface: in buffer pixels where the surface takes them (version 4).
void DamageAll(wl_surface* surface) {
  if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface)) >= 4) {
    wl_surface_damage_buffer(surface, 0, 0, std::numeric_limits<int32_t>::max(),
                             std::numeric_limits<int32_t>::max());
  } else {
    wl_surface_damage(surface, 0, 0, std::numeric_limits<int32_t>::max(),
                      std::numeric_limits<int32_t>::max());
  }
}

}  // namespace

// The globals on our own queue, read with round trips of that queue alone (SDL's events wait
// in its queue untouched), and the picture's subsurface. False where the compositor lacks
// what it needs.
bool WaylandPicture::Impl::Begin() {
  queue = wl_display_create_queue(display);
  if (!queue) return false;
  wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  if (!wrapper) return false;
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
  registry = wl_display_get_registry(wrapper);
  if (!registry) return false;
  wl_registry_add_listener(registry, &kRegistryListener, this);
  // The globals, then the formats the memory's global lists once bound.
  if (wl_display_roundtrip_queue(display, queue) < 0 || !compositor || !subcompositor || !shm)
    return false;
  if (wl_display_roundtrip_queue(display, queue) < 0) return false;
  if (xrgb) {
    format = WL_SHM_FORMAT_XRGB8888;
    fill = 0;
  } else if (argb) {
    format = WL_SHM_FORMAT_ARGB8888;
    fill = 0xFF000000u;
  } else {
    return false;
  }
  surface = wl_compositor_create_surface(compositor);
  if (!surface) return false;
  subsurface = wl_subcompositor_get_subsurface(subcompositor, surface, window);
  if (!subsurface) return false;
  // Its commits show at once, not with the window's.
  wl_subsurface_set_desync(subsurface);
  // The pointer goes through it to SDL's surface, which SDL knows as the window's.
  wl_region* none = wl_compositor_create_region(compositor);
  if (!none) return false;
  wl_surface_set_input_region(surface, none);
  wl_region_destroy(none);
  wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake < 0) return false;
  return wl_display_flush(display) >= 0 || errno == EAGAIN;
}

// Every object of our own, on the game's thread once the thread has ended (or never started).
void WaylandPicture::Impl::Release() {
  for (ShmBuffer& b : buffers) DropBuffer(&b);
  if (subsurface) wl_subsurface_destroy(subsurface);
  if (surface) wl_surface_destroy(surface);
  DropBuffer(&back);  // SDL's surface goes with the window, right after
  DropBuffer(&placedPicture);
  if (subcompositor) wl_subcompositor_destroy(subcompositor);
  if (compositor) wl_compositor_destroy(compositor);
  if (shm) wl_shm_destroy(shm);
  if (registry) wl_registry_destroy(registry);
  if (wrapper) wl_proxy_wrapper_destroy(wrapper);
  if (display) wl_display_flush(display);
  if (queue) wl_event_queue_destroy(queue);
  if (wake >= 0) close(wake);
  subsurface = nullptr;
  surface = nullptr;
  subcompositor = nullptr;
  compositor = nullptr;
  shm = nullptr;
  registry = nullptr;
  wrapper = nullptr;
  queue = nullptr;
  wake = -1;
}

std::unique_ptr<WaylandPicture> WaylandPicture::Start(wl_display* display, wl_surface* window,
                                                      int pictureWidth, int pictureHeight) {
  if (!display || !window || !HostIsLittleEndian()) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->display = display;
  impl->window = window;
  impl->sentWidth = std::max(pictureWidth, 0);
  impl->sentHeight = std::max(pictureHeight, 0);
  if (!impl->Begin()) {
    impl->Release();
    return nullptr;
  }
  Impl* raw = impl.release();
  std::lock_guard<std::mutex> live(gLiveLock);
  raw->thread = std::thread([raw] {
    raw->Run();
    std::lock_guard<std::mutex> held(raw->lock);
    raw->ended = true;
    raw->endedNow.notify_all();
  });
  gLive = raw;
  return std::unique_ptr<WaylandPicture>(new WaylandPicture(raw));
}

WaylandPicture::WaylandPicture(Impl* impl) : impl_(impl) {}

WaylandPicture::~WaylandPicture() {
  {
    std::lock_guard<std::mutex> live(gLiveLock);
    if (gLive == impl_) gLive = nullptr;
    {
      std::lock_guard<std::mutex> held(impl_->lock);
      impl_->stop = true;
    }
    impl_->Wake();
    if (impl_->thread.joinable()) impl_->thread.join();
  }
  impl_->Release();
  delete impl_;
}

bool WaylandPicture::Failed(std::string* why) const {
  if (!impl_->failed.load()) return false;
  std::lock_guard<std::mutex> held(impl_->lock);
  *why = impl_->failure;
  return true;
}

void WaylandPicture::Send(const uint16_t* pixels, int pitchBytes, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  Impl& p = *impl_;
  PackRows(pixels, pitchBytes, width, height, &p.latest);
  if (width != p.sentWidth || height != p.sentHeight) {
    // A picture of another size has another place (only the game's thread places it).
    p.sentWidth = width;
    p.sentHeight = height;
    std::lock_guard<std::mutex> held(p.surfaces);
    p.PlaceLocked(p.placed, nullptr);
  }
  {
    std::lock_guard<std::mutex> held(p.lock);
    p.pending = p.latest;
    p.pendingWidth = width;
    p.pendingHeight = height;
    p.hasPicture = true;
  }
  p.Wake();
}

void WaylandPicture::Place(int width, int height, int pixelWidth, int pixelHeight) {
  if (width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
  Impl& p = *impl_;
  std::lock_guard<std::mutex> held(p.surfaces);
  p.shown = true;
  // Whole pixels a point (a desktop scaled by a whole factor); else the picture is drawn in
  // points and the compositor enlarges it with the rest of the window.
  const bool whole = pixelWidth % width == 0 && pixelHeight % height == 0 &&
                     pixelWidth / width == pixelHeight / height;
  const int scale = whole ? pixelWidth / width : 1;
  const bool newBack = p.back.width != pixelWidth || p.back.height != pixelHeight;
  // The same size: the compositor still shows the last picture.
  if (!newBack && width == p.placed.width && height == p.placed.height && scale == p.placed.scale)
    return;
  Area next = p.placed;
  next.width = width;
  next.height = height;
  next.scale = scale;
  ShmBuffer back;
  std::string why;
  if (newBack && !MakeBuffer(p.shm, p.format, pixelWidth, pixelHeight, p.fill, &back, &why)) {
    p.MemoryLost(why, kKeptAtItsPlace);
    return;
  }
  if (!p.PlaceLocked(next, newBack ? &back : nullptr)) DropBuffer(&back);
}

// The subsurface put at the picture's place for the window's size (in `next`) and the last
// picture's, and the window's surface committed with it, with its new buffer where one is
// given (taken then). The subsurface shows the last picture there at once, drawn here, black
// before the first; the thread draws the next ones. False where the memory for it cannot be
// had: nothing changes then, and the thread goes on drawing at the last place. On the game's
// thread, holding `surfaces`.
bool WaylandPicture::Impl::PlaceLocked(Area next, ShmBuffer* newBack) {
  if (!shown) return true;
  next.pictureWidth = sentWidth;
  next.pictureHeight = sentHeight;
  if (!PlaceIn(&next)) next.fit = PictureFit{0, 0, 0, 0, 1};
  ShmBuffer picture;
  bool drawn = false;
  if (next.fit.width > 0) {
    std::string why;
    if (!MakeBuffer(shm, format, next.fit.width * next.scale, next.fit.height * next.scale, fill,
                    &picture, &why)) {
      MemoryLost(why, kKeptAtItsPlace);
      return false;
    }
    // Drawn here, the picture is at its new place whatever becomes of the thread's next buffer.
    drawn = !latest.empty();
    if (drawn) Draw(&placeScaler, latest, sentWidth, sentHeight, fill, &picture);
  }
  // The old buffers go once replaced.
  if (newBack) {
    wl_surface_attach(window, newBack->buffer, 0, 0);
    DamageAll(window);
    DropBuffer(&back);
    back = *newBack;
    *newBack = ShmBuffer{};
  }
  // The subsurface gets its new place and size together with the window's surface. A
  // compositor may draw a subsurface only from a commit of its window's surface on (weston
  // first gives it a place on the screen then), so it is committed with it, synchronised, and
  // desynchronised again for the thread's pictures.
  wl_subsurface_set_sync(subsurface);
  wl_surface_set_buffer_scale(surface, next.scale);
  wl_surface_attach(surface, picture.buffer, 0, 0);
  if (picture.buffer) DamageAll(surface);
  wl_surface_commit(surface);
  wl_subsurface_set_position(subsurface, next.fit.x, next.fit.y);
  wl_surface_commit(window);
  wl_subsurface_set_desync(subsurface);
  DropBuffer(&placedPicture);
  placedPicture = picture;
  if (drawn) pictureShown = true;
  {
    std::lock_guard<std::mutex> held(lock);
    next.generation = area.generation + 1;
    area = next;
  }
  placed = next;
  wl_display_flush(display);
  Wake();
  return true;
}

// The picture's memory could not be had. Before any picture was shown, the caller is told
// (Failed) and presents another way; after, one line says so, once, and what stays on the
// screen. Nothing where the connection broke meanwhile (a descriptor it could not have): the
// program then ends with the connection's own line. On either thread.
void WaylandPicture::Impl::MemoryLost(const std::string& why, const char* whatStays) {
  if (wl_display_get_error(display) != 0) return;
  if (!pictureShown.load()) {
    std::lock_guard<std::mutex> held(lock);
    if (!failed.load()) failure = why;
    failed = true;
    return;
  }
  if (told.exchange(true)) return;
  std::fprintf(stderr, "%s: the Wayland picture's shared memory cannot be had (%s); %s\n",
               program_invocation_short_name, why.c_str(), whatStays);
}

void WaylandPicture::Impl::Run() {
  pthread_setname_np(pthread_self(), "present");  // as ps and debuggers show it
  for (;;) {
    if (wl_display_dispatch_queue_pending(display, queue) < 0) return;  // the display is lost
    {
      std::lock_guard<std::mutex> held(lock);
      if (stop) return;
      if (hasPicture) {
        picture.swap(pending);
        pictureWidth = pendingWidth;
        pictureHeight = pendingHeight;
        hasPicture = false;
        draw = true;
      }
      if (area.generation != showing.generation) {
        showing = area;
        draw = true;
      }
    }
    // Not shown: no buffer is free (the compositor's release wakes the wait), or a new place or
    // picture is on its way.
    if (draw && !picture.empty() && showing.fit.width > 0) Show();
    if (!Wait()) return;
  }
}

// Waits for an event on our queue or something handed over, reading the connection as every reader
// of it must: prepared, so that a read of SDL's on the game's thread and ours take turns. False
// when the display is lost.
bool WaylandPicture::Impl::Wait() {
  while (wl_display_prepare_read_queue(display, queue) != 0)
    if (wl_display_dispatch_queue_pending(display, queue) < 0) return false;
  const int flushed = wl_display_flush(display);
  if (flushed < 0 && errno != EAGAIN) {
    wl_display_cancel_read(display);
    return false;
  }
  const short out = flushed < 0 ? POLLOUT : 0;  // the rest once the socket takes it
  pollfd p[2] = {{wl_display_get_fd(display), static_cast<short>(POLLIN | out), 0},
                 {wake, POLLIN, 0}};
  const int ready = poll(p, 2, -1);
  if (ready > 0 && (p[0].revents & (POLLIN | POLLERR | POLLHUP))) {
    if (wl_display_read_events(display) < 0) return false;
  } else {
    wl_display_cancel_read(display);
  }
  if (ready > 0 && (p[1].revents & POLLIN)) {
    uint64_t count;
    const ssize_t taken = read(wake, &count, sizeof count);  // nonblocking: none is fine
    (void)taken;
  }
  return true;
}

// Wakes the thread's wait: something was handed over.
void WaylandPicture::Impl::Wake() {
  const uint64_t one = 1;
  const ssize_t written = write(wake, &one, sizeof one);  // fails only when it is full
  (void)written;
}

// A free buffer of width x height pixels: one let go of, else one made in a free slot (buffers
// of another size go once free). Null while the compositor holds every one; also where a new
// one's memory cannot be had, and *why says so where no buffer of that size is left to wait
// for.
ShmBuffer* WaylandPicture::Impl::FreeBuffer(int width, int height, std::string* why) {
  ShmBuffer* empty = nullptr;
  bool held = false;  // the compositor holds one of that size: it comes back
  for (ShmBuffer& b : buffers) {
    if (b.buffer && !b.busy && (b.width != width || b.height != height)) DropBuffer(&b);
    if (b.buffer && !b.busy) return &b;
    if (b.buffer && b.width == width && b.height == height) held = true;
    if (!b.buffer && !empty) empty = &b;
  }
  if (!empty) return nullptr;
  if (!MakeBuffer(shm, format, width, height, fill, empty, why)) {
    if (held) why->clear();
    return nullptr;
  }
  wl_buffer_add_listener(empty->buffer, &kBufferListener, empty);
  return empty;
}

// The last picture scaled into a free buffer and committed at its place.
void WaylandPicture::Impl::Show() {
  if (pictureWidth != showing.pictureWidth || pictureHeight != showing.pictureHeight) return;
  const PictureFit& fit = showing.fit;
  std::string why;
  ShmBuffer* b = FreeBuffer(fit.width * showing.scale, fit.height * showing.scale, &why);
  if (!b) {
    if (!why.empty()) MemoryLost(why, kLastStays);
    return;
  }
  Draw(&scaler, picture, pictureWidth, pictureHeight, fill, b);
  std::lock_guard<std::mutex> held(surfaces);
  // Placed anew meanwhile: drawn again for the new place.
  if (placed.generation != showing.generation) return;
  wl_surface_attach(surface, b->buffer, 0, 0);
  DamageAll(surface);
  wl_surface_commit(surface);
  b->busy = true;
  draw = false;
  pictureShown = true;
}

bool SharedMemoryAvailable(size_t size, std::string* why) {
  int fd = -1;
  void* data = nullptr;
  if (!TakeMemory("shooter-memory", std::max<size_t>(size, 1), &fd, &data, why)) return false;
  munmap(data, std::max<size_t>(size, 1));
  close(fd);
  return true;
}

void EndWaylandPictureThread() {
  std::lock_guard<std::mutex> live(gLiveLock);
  WaylandPicture::Impl* p = gLive;
  if (!p) return;
  std::unique_lock<std::mutex> held(p->lock);
  p->stop = true;
  p->Wake();
  // Its end comes at once: it either waits on the connection that broke or on `wake`. The
  // bound only keeps the program's end from waiting on anything else.
  if (!p->endedNow.wait_for(held, std::chrono::seconds(2), [p] { return p->ended; })) return;
  held.unlock();
  p->thread.join();
  gLive = nullptr;
}

}  // namespace pf
