#include "platform/system.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/codes.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace pf {
namespace {

std::mutex gHookLock;
MessageBoxHook gMessageBoxHook;
int gLockFd = -1;
pid_t gLockOwner = 0;  // the process that took the lock (a forked child only closes it)
std::atomic<bool> gRaiseRequested{false};
std::string gProgramFolderOverride;

void OnRaiseSignal(int) { gRaiseRequested.store(true); }

std::atomic<bool> gCloseRequested{false};
void OnCloseSignal(int) { gCloseRequested.store(true); }

std::string SafeFileName(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == '_';
    out += ok ? static_cast<char>(c) : '_';
  }
  if (out.empty() || out[0] == '.') out = "_" + out;
  return out.substr(0, 200);
}

// A private folder for our lock files: ours, a real directory, closed to others.
bool PrivateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

// The display a copy of the program shows on, as the lock tells copies apart: the X display
// (its screen aside: ":71.0" is ":71"), the Wayland one, or none (headless).
std::string DisplayKey() {
  if (IsHeadless()) return "headless";
  if (const char* x11 = std::getenv("DISPLAY"); x11 && *x11) {
    std::string display = x11;
    const size_t colon = display.rfind(':');
    if (colon != std::string::npos) {
      const size_t dot = display.find('.', colon);
      if (dot != std::string::npos) display.resize(dot);
      if (display.compare(0, colon, "unix") == 0) display.erase(0, colon);
    }
    return "x" + display;
  }
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
    return std::string("wayland-") + wayland;
  return "nodisplay";
}

// The lock file holds the holder's pid, then its answer to the last request to come to the
// front ("raised N" or "no-window N", N counting the answers, so that each one differs from
// the one before).
constexpr const char* kRaised = "raised";
constexpr const char* kNoWindow = "no-window";
constexpr int kRaiseAnswerMillis = 2000;
int gRaiseAnswers = 0;

std::string ReadLockFile(int fd) {
  char buf[128] = {};
  const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

void WriteLockFile(const std::string& answer) {
  // The pid only helps a second copy find us, and the answer only tells it what we did: the
  // lock holds without them.
  const std::string content = std::to_string(getpid()) + "\n" + answer;
  const bool written = pwrite(gLockFd, content.data(), content.size(), 0) ==
                           static_cast<ssize_t>(content.size()) &&
                       ftruncate(gLockFd, static_cast<off_t>(content.size())) == 0;
  static_cast<void>(written);
}

RaiseAnswer AnswerIn(const std::string& content) {
  const size_t line = content.find('\n');
  if (line == std::string::npos || content.back() != '\n') return RaiseAnswer::None;
  const std::string answer = content.substr(line + 1);
  if (answer.rfind(std::string(kRaised) + " ", 0) == 0) return RaiseAnswer::Raised;
  if (answer.rfind(std::string(kNoWindow) + " ", 0) == 0) return RaiseAnswer::NoWindow;
  return RaiseAnswer::None;
}

bool EnvironmentSaysCi() {
  const char* ci = std::getenv("CI");
  return ci && *ci;
}

}  // namespace

bool HasDisplay() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  return std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0 &&
         MainWindow() != 0 && !IsHeadless();
}

void SetMessageBoxHook(MessageBoxHook hook) {
  std::lock_guard<std::mutex> lock(gHookLock);
  gMessageBoxHook = std::move(hook);
}

int MessageBox(const std::string& text, const std::string& caption, uint32_t flags,
               const std::string& about) {
  const bool yesNo = (flags & 0xF) == mb::YesNo;
  // The stderr copy names what the message is about (a file, say), which the box leaves out.
  std::string copy = text;
  while (!copy.empty() && (copy.back() == '\n' || copy.back() == '\r')) copy.pop_back();
  if (!about.empty()) copy += " (" + about + ")";
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), copy.c_str());
  {
    std::lock_guard<std::mutex> lock(gHookLock);
    if (gMessageBoxHook) return gMessageBoxHook(text, caption, flags);
  }
  int answer = yesNo ? mb::AnswerNo : mb::AnswerOk;
  if (!HasDisplay() || EnvironmentSaysCi() || !ShowBoxWindow(text, caption, yesNo, &answer)) {
    if (yesNo) std::fprintf(stderr, "[%s] no one to ask: answered No\n", caption.c_str());
    return yesNo ? mb::AnswerNo : mb::AnswerOk;
  }
  return answer;
}

std::string InstanceLockFolder() {
  if (const char* dir = std::getenv("SHOOTER_LOCK_DIR"); dir && *dir) {
    std::string d = dir;
    return PrivateFolder(d) || access(d.c_str(), W_OK) == 0 ? d : std::string();
  }
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return dir;
  std::string d = "/tmp/shooter-" + std::to_string(getuid());
  return PrivateFolder(d) ? d : std::string();
}

InstanceLock AcquireInstanceLock(const std::string& name, RaiseAnswer* answer) {
  ReleaseInstanceLock();
  if (answer) *answer = RaiseAnswer::None;
  std::string folder = InstanceLockFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "instance lock: no private folder; running without the lock\n");
    return InstanceLock::First;
  }
  // One lock for each display: copies on two displays (or one headless) run side by side.
  std::string path = folder + "/" + SafeFileName(name) + "." +
                     SafeFileName(DisplayKey()).substr(0, 40) + ".lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    std::fprintf(stderr, "instance lock: cannot open %s: %s\n", path.c_str(), std::strerror(errno));
    return InstanceLock::First;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Another copy holds it: ask that copy to come to the front, and wait a moment for it to
    // say whether it did (it writes its answer below its pid).
    const std::string before = ReadLockFile(fd);
    const long pid = std::strtol(before.c_str(), nullptr, 10);
    RaiseAnswer said = RaiseAnswer::None;
    if (pid > 1 && pid != getpid() && kill(static_cast<pid_t>(pid), SIGUSR1) == 0) {
      for (int waited = 0; waited < kRaiseAnswerMillis && said == RaiseAnswer::None; waited += 10) {
        usleep(10000);
        const std::string now = ReadLockFile(fd);
        if (now != before) said = AnswerIn(now);
      }
    }
    close(fd);
    if (answer) *answer = said;
    return InstanceLock::Other;
  }
  struct sigaction sa {};
  sa.sa_handler = OnRaiseSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &sa, nullptr);
  gLockFd = fd;
  gLockOwner = getpid();
  gRaiseAnswers = 0;
  WriteLockFile(std::string());
  return InstanceLock::First;
}

void AnswerRaiseRequest(bool raised) {
  if (gLockFd < 0 || gLockOwner != getpid()) return;
  ++gRaiseAnswers;
  WriteLockFile(std::string(raised ? kRaised : kNoWindow) + " " + std::to_string(gRaiseAnswers) +
                "\n");
}

void ReleaseInstanceLock() {
  if (gLockFd >= 0) {
    // A forked child shares the parent's open lock: it closes its copy without unlocking.
    if (gLockOwner == getpid()) flock(gLockFd, LOCK_UN);
    close(gLockFd);
    gLockFd = -1;
  }
}

bool TakeRaiseRequest() { return gRaiseRequested.exchange(false); }

void InstallCloseSignals() {
  // Our own handler, in place from the start, rather than SDL's, which only exists once one of
  // its subsystems runs.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction sa {};
  sa.sa_handler = OnCloseSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

bool TakeCloseRequest() { return gCloseRequested.exchange(false); }

bool CloseRequestPending() { return gCloseRequested.load(); }

std::string ProgramFolder() {
  if (!gProgramFolderOverride.empty()) return gProgramFolderOverride;
  std::vector<char> buf(4096);
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "./";
  std::string path(buf.data(), static_cast<size_t>(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

void SetProgramFolderOverride(const std::string& folder) {
  gProgramFolderOverride = folder;
  if (!gProgramFolderOverride.empty() && gProgramFolderOverride.back() != '/')
    gProgramFolderOverride += '/';
}

bool HasProgramFolderOverride() { return !gProgramFolderOverride.empty(); }

std::optional<std::string> FindFile(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  struct stat st;
  if (stat(p.c_str(), &st) == 0) return p;
  // Walk the components, matching each without regard to letter case.
  std::string current = p.size() && p[0] == '/' ? "/" : "";
  size_t pos = current.size();
  while (pos <= p.size()) {
    size_t next = p.find('/', pos);
    if (next == std::string::npos) next = p.size();
    std::string part = p.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty() || part == ".") continue;
    std::string base = current.empty() ? "." : current;
    std::string candidate = current + part;
    if (part != ".." && stat(candidate.c_str(), &st) != 0) {
      DIR* dir = opendir(base.c_str());
      if (!dir) return std::nullopt;
      std::string found;
      while (dirent* e = readdir(dir)) {
        if (strcasecmp(e->d_name, part.c_str()) == 0) {
          found = e->d_name;
          break;
        }
      }
      closedir(dir);
      if (found.empty()) return std::nullopt;
      candidate = current + found;
    }
    current = candidate;
    if (pos <= p.size()) current += "/";
  }
  if (stat(current.c_str(), &st) != 0) return std::nullopt;
  return current;
}

}  // namespace pf
