#include "platform/wayland.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "platform/display_lost.h"
#include "platform/wayland_picture.h"

namespace pf {
namespace {

std::string gName = "wayland-0";
int gInheritedSocket = -1;  // WAYLAND_SOCKET's descriptor, which SDL's connection takes
std::atomic<wl_display*> gDisplay{nullptr};

// Called by SDL for every event it queues, on the thread that queues it: a quit event that
// follows a broken connection comes from SDL's event pump, on the game's thread. The library
// keeps the connection's error from the moment a read or a write on it failed (the compositor
// closed its end, a protocol error, or a descriptor the program could not have), before SDL
// sends the quit; a player's quit finds none. The picture's thread is waited for first, which
// has ended or ends at once with the connection.
int OnSdlEvent(void*, SDL_Event* event) {
  if (event->type != SDL_QUIT) return 1;
  wl_display* display = gDisplay.load();
  const int error = display ? wl_display_get_error(display) : 0;
  if (error != 0) {
    EndWaylandPictureThread();
    EndForBrokenWaylandConnection(gName.c_str(), error);
  }
  return 1;
}

// The watch on the compositor while SDL waits for it (see CompositorWait). It acts only while
// such a call runs, never at other times: there the game's thread sees the compositor's end
// itself (SDL's quit event, above) and ends the program from one place, in order. A watch that
// acted always would race with it, and with a player's quit being carried out (a compositor
// ending during that end would turn its 0 into 1); armed, the end comes from another thread
// only where the game's thread cannot come out at all. Disarmed, its thread sleeps and its
// connection costs nothing: it polls only while a call is marked, and for the hang-up alone.
struct CompositorWatch {
  std::mutex lock;
  std::condition_variable armedNow;
  int waits = 0;              // CompositorWait's alive
  bool wayland = false;       // SDL's video runs on the Wayland driver
  bool gone = false;          // our own connection could not be made: no compositor listens
  int socket = -1;            // watched for the hang-up: our connection's or the inherited one
  wl_display* own = nullptr;  // our connection, which only the game's thread reads or writes
  std::string ownName;        // the display it was made to
  int wake = -1;              // an eventfd: the last wait's end takes the watch out of its poll
  std::string name;           // the display's name for the line
  bool started = false;
};

// Never freed: the watch's thread may still sleep on it while the program's exit runs.
CompositorWatch& Watch() {
  static CompositorWatch* watch = new CompositorWatch;
  return *watch;
}

[[noreturn]] void EndForLostCompositor(const CompositorWatch& w) {
  EndWaylandPictureThread();
  EndForLostDisplay(LostDisplay::Wayland, w.name.c_str());
}

// The Wayland connection the window is on; null where there is no window or it is not on
// Wayland.
wl_display* WaylandDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND)
    return nullptr;
  return info.info.wl.display;
}

// Whether the socket's other end hung up (the compositor ended or closed the connection).
bool HungUp(int socket, int timeoutMs) {
  pollfd p{socket, POLLRDHUP, 0};
  return poll(&p, 1, timeoutMs) > 0 && (p.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
}

// The watch's thread: while a wait is marked, sleeps in poll until our connection's socket is
// hung up or the last wait ends. Only the hang-up wakes it (the compositor sends nothing on a
// connection that asked for nothing), so a healthy compositor, however slow, never trips it.
// The end is written holding the lock: a wait's Done on the game's thread then waits for it.
void RunWatch(CompositorWatch* w) {
  std::unique_lock<std::mutex> held(w->lock);
  for (;;) {
    w->armedNow.wait(held, [w] { return w->waits > 0 && w->socket >= 0; });
    const int socket = w->socket;
    held.unlock();
    pollfd p[2] = {{socket, POLLRDHUP, 0}, {w->wake, POLLIN, 0}};
    const int ready = poll(p, 2, -1);
    held.lock();
    if (ready <= 0) continue;  // a signal: poll again
    if (p[1].revents & POLLIN) {
      uint64_t count;
      const ssize_t taken = read(w->wake, &count, sizeof count);  // nonblocking: none is fine
      (void)taken;
    }
    const bool hungUp = (p[0].revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
    if (hungUp && socket == w->socket && w->waits > 0) EndForLostCompositor(*w);
    // A descriptor closed meanwhile (SDL's video ended) is no longer the connection.
    if ((p[0].revents & POLLNVAL) && socket == w->socket) w->socket = -1;
  }
}

// Whether the compositor answers on our connection within the bound: false when the connection
// ended first. A compositor that does not answer in time counts as there; *answered (where
// given) says whether the answer came, and with it every event sent before it.
bool CompositorAnswers(wl_display* display, int boundMs, bool* answered = nullptr) {
  bool done = false;
  static const wl_callback_listener listener = {
      [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};
  wl_callback* callback = wl_display_sync(display);
  if (!callback) return wl_display_get_error(display) == 0;
  wl_callback_add_listener(callback, &listener, &done);
  bool there = wl_display_flush(display) >= 0 || errno == EAGAIN;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  while (there && !done) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{wl_display_get_fd(display), POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) break;
    if (ready > 0) there = wl_display_dispatch(display) >= 0;
  }
  wl_callback_destroy(callback);
  if (answered) *answered = done;
  return there;
}

}  // namespace

void NoteWaylandDisplayName() {
  gDisplay.store(nullptr);  // a connection of SDL's made before has ended with its video system
  const char* socket = std::getenv("WAYLAND_SOCKET");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  gInheritedSocket = -1;
  if (socket && *socket) {
    gName = std::string("inherited socket ") + socket;
    char* end = nullptr;
    const long fd = std::strtol(socket, &end, 10);
    if (end && *end == '\0' && fd >= 0 && fd < 65536) gInheritedSocket = static_cast<int>(fd);
  } else if (display && *display) gName = display;
  else gName = "wayland-0";
}

bool WaylandSeatMissing(std::string* reason) {
  // SDL's connection takes the inherited socket: a second one can reach nothing.
  if (gInheritedSocket >= 0) return false;
  wl_display* display = wl_display_connect(nullptr);  // the same environment as SDL's
  if (!display) return false;
  // The registry lists every global at once, before the answer to a request made after it: as
  // SDL's start reads them, in its first round trip.
  bool seat = false;
  static const wl_registry_listener listener = {
      [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
        if (std::strcmp(interface, "wl_seat") == 0) *static_cast<bool*>(data) = true;
      },
      [](void*, wl_registry*, uint32_t) {}};
  bool answered = false;
  wl_registry* registry = wl_display_get_registry(display);
  if (registry) {
    wl_registry_add_listener(registry, &listener, &seat);
    CompositorAnswers(display, 2000, &answered);
    wl_registry_destroy(registry);
  }
  wl_display_disconnect(display);
  if (!answered || seat) return false;
  *reason = "the Wayland display \"" + gName +
            "\" has no keyboard or pointer (its compositor offers no seat)";
  return true;
}

void WatchWaylandDisplay(SDL_Window* window) {
  wl_display* display = WaylandDisplayOf(window);
  if (!display) return;
  gDisplay.store(display);
  static const bool watching = (SDL_AddEventWatch(OnSdlEvent, nullptr), true);
  (void)watching;
}

namespace {

// Connects the watch to the display in gName (its connection made anew where it was made to
// another one or has ended) and starts its thread once; with the lock held. When the
// connection is refused, *refused says whether no compositor listens there (its socket is
// refused or gone).
void ConnectWatch(CompositorWatch& w, bool* refused) {
  *refused = false;
  w.socket = -1;
  w.name = gName;
  struct stat status;
  if (gInheritedSocket >= 0) {
    // SDL's connection took the socket and the environment forgot it: a second connection can
    // reach nothing. Its hang-up is read on SDL's own socket, only while a wait is marked (SDL
    // closes it when its video ends, and its number may then be another file's).
    if (fstat(gInheritedSocket, &status) == 0 && S_ISSOCK(status.st_mode))
      w.socket = gInheritedSocket;
  } else {
    if (w.own && (w.ownName != gName || HungUp(wl_display_get_fd(w.own), 0))) {
      wl_display_disconnect(w.own);
      w.own = nullptr;
    }
    if (!w.own) {
      // The same environment as SDL's connection: the same compositor.
      w.own = wl_display_connect(nullptr);
      w.ownName = gName;
      if (!w.own) *refused = errno == ECONNREFUSED || errno == ENOENT;
    }
    if (w.own) w.socket = wl_display_get_fd(w.own);
  }
  if (w.socket >= 0 && !w.started) {
    w.wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (w.wake < 0) {
      w.socket = -1;
      return;
    }
    std::thread(RunWatch, &w).detach();
    w.started = true;
  }
}

// The crash guard's state: the socket whose hang-up tells the compositor's end (-1: no guard),
// the address the compositor listens on (an empty path: not known), and the handler there was
// before.
std::atomic<int> gCrashSocket{-1};
sockaddr_un gCrashAddress{};
struct sigaction gCrashPrevious;

// The address a connection to the display in gName is made to, as the library makes it: the
// name itself where it is a path, else the name in XDG_RUNTIME_DIR. Its path is left empty
// where there is none (an inherited socket, no runtime folder) or it does not fit.
sockaddr_un CompositorAddress() {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (gInheritedSocket >= 0) return address;
  std::string path = gName;
  if (path.empty() || path[0] != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return address;
    path = std::string(runtime) + "/" + path;
  }
  if (path.size() < sizeof address.sun_path)
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

// Whether no compositor listens at the address any more (its socket refuses or is gone): made
// of calls a signal handler may make.
bool CompositorRefuses(const sockaddr_un& address) {
  if (address.sun_path[0] == '\0') return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto* to = reinterpret_cast<const sockaddr*>(&address);
  const bool refused = connect(fd, to, sizeof address) != 0 &&
                       (errno == ECONNREFUSED || errno == ENOENT);
  close(fd);
  return refused;
}

// Writes "PROGRAM: a display is needed to play: the video system did not start: SDL crashed on
// the Wayland display "NAME"" and ends the program with exit code 1, as the display's line does:
// with calls a signal handler may make, and nothing run at the exit. A lock held goes with it.
[[noreturn]] void EndForCrashedStart() {
  const char* const parts[] = {program_invocation_short_name,
                               ": a display is needed to play: the video system did not start: "
                               "SDL crashed on the Wayland display \"",
                               gName.c_str(), "\"\n"};
  EndWithLine(parts, 4);
}

// A crash while the guard lives: where the compositor no longer takes connections, or the
// watched connection was hung up (or is within a tenth of a second: the compositor's sockets
// close one after another as it ends), it came of the compositor's end and the program ends with
// the display's line. The refusal is asked first: a compositor that has stopped listening may
// yet hold our connection open a while, as its end goes on. A fault with the compositor there is
// SDL's own start failing on it: the program ends with a line that says so. Otherwise the
// handler there was before is put back: a SIGSEGV that no fault raised (another process's kill,
// a raise) is sent anew, and reaches that handler once this one returns (the signal is blocked
// until then).
void OnCrash(int, siginfo_t* info, void*) {
  const int saved = errno;
  const int socket = gCrashSocket.load();
  if (socket >= 0 && (CompositorRefuses(gCrashAddress) || HungUp(socket, 100)))
    EndForLostDisplay(LostDisplay::Wayland, gName.c_str());
  if (socket >= 0 && info->si_code > 0) EndForCrashedStart();
  sigaction(SIGSEGV, &gCrashPrevious, nullptr);
  if (info->si_code <= 0) raise(SIGSEGV);
  errno = saved;
}

}  // namespace

CompositorCrashGuard::CompositorCrashGuard() {
  CompositorWatch& w = Watch();
  std::lock_guard<std::mutex> held(w.lock);
  if (!w.wayland || w.socket < 0) return;
  struct sigaction action {};
  action.sa_sigaction = OnCrash;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  gCrashAddress = CompositorAddress();
  if (sigaction(SIGSEGV, &action, &gCrashPrevious) != 0) return;
  gCrashSocket.store(w.socket);
  guarding_ = true;
}

CompositorCrashGuard::~CompositorCrashGuard() {
  if (!guarding_) return;
  gCrashSocket.store(-1);
  sigaction(SIGSEGV, &gCrashPrevious, nullptr);
}

void PrepareCompositorWatch(bool waylandLikely) {
  CompositorWatch& w = Watch();
  std::lock_guard<std::mutex> held(w.lock);  // no wait is marked now: the watch does not poll
  w.wayland = waylandLikely;
  w.gone = false;
  w.socket = -1;
  // Refused now, before SDL has tried, there is no compositor to lose: SDL's own failure says so.
  bool refused = false;
  if (waylandLikely) ConnectWatch(w, &refused);
}

void StartCompositorWatch() {
  CompositorWatch& w = Watch();
  std::lock_guard<std::mutex> held(w.lock);  // no wait is marked now: the watch does not poll
  const char* driver = SDL_GetCurrentVideoDriver();
  w.wayland = driver && std::strcmp(driver, "wayland") == 0;
  w.gone = false;
  if (!w.wayland) {
    w.socket = -1;
    return;
  }
  // Refused or no socket at all now that SDL has connected: the compositor ended since.
  bool refused = false;
  ConnectWatch(w, &refused);
  w.gone = refused;
}

CompositorWait::CompositorWait() {
  CompositorWatch& w = Watch();
  std::lock_guard<std::mutex> held(w.lock);
  if (w.wayland && w.gone) EndForLostCompositor(w);
  if (++w.waits == 1) w.armedNow.notify_one();
}

void CompositorWait::Done() {
  if (!waiting_) return;
  waiting_ = false;
  CompositorWatch& w = Watch();
  std::lock_guard<std::mutex> held(w.lock);  // held by the watch once it has begun the end
  if (--w.waits == 0 && w.wake >= 0) {
    const uint64_t one = 1;
    const ssize_t written = write(w.wake, &one, sizeof one);  // fails only when it is full
    (void)written;
  }
}

void ReadWaylandEvents(SDL_Window* window) {
  wl_display* display = WaylandDisplayOf(window);
  if (!display) return;
  // The connection is read only with the queue empty: the events waiting in it go first.
  while (wl_display_prepare_read(display) != 0)
    if (wl_display_dispatch_pending(display) < 0) return;
  pollfd p{wl_display_get_fd(display), POLLIN, 0};
  if (poll(&p, 1, 0) <= 0) {
    wl_display_cancel_read(display);
    return;
  }
  if (wl_display_read_events(display) == 0) wl_display_dispatch_pending(display);
}

bool WaylandKeysWith(SDL_Window* window) {
  wl_display* display = WaylandDisplayOf(window);
  if (!display) return true;
  CompositorAnswers(display, 1000);
  return SDL_GetKeyboardFocus() == window;
}

void EndIfCompositorGone() {
  CompositorWatch& w = Watch();
  std::lock_guard<std::mutex> held(w.lock);
  if (!w.wayland) return;
  bool gone = w.gone;
  if (!gone && w.own) {
    gone = !CompositorAnswers(w.own, 1000);
  } else if (!gone && w.socket >= 0) {
    // SDL's own socket: a failure that came of the compositor's end finds it hung up already.
    gone = HungUp(w.socket, 0);
  }
  if (gone) EndForLostCompositor(w);
}

}  // namespace pf
