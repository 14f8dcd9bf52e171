#include "platform/system.h"

#include <SDL.h>
#include <dirent.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/codes.h"
#include "platform/message_box.h"
#include "platform/signal_wake.h"
#include "platform/window.h"

namespace pf {
namespace {

std::mutex gHookLock;
MessageBoxHook gMessageBoxHook;
std::string gProgramFolderOverride;

std::atomic<bool> gCloseRequested{false};
// Stays set once a quit was asked, also after the game took the request: no box is made after.
std::atomic<bool> gQuitAsked{false};
void OnCloseSignal(int) {
  gQuitAsked.store(true);
  gCloseRequested.store(true);
  WakeSignalWaits();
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

void InstallCloseSignals() {
  // Our own handler, in place from the start, rather than SDL's, which only exists once one of
  // its subsystems runs.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction sa {};
  sa.sa_handler = OnCloseSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  MakeSignalWakePipe();
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

void IgnoreBrokenPipes() {
  // Xlib writes to the X server with plain writes: the server's end would otherwise kill the
  // program by SIGPIPE before Xlib sees the error and our handler says what happened.
  struct sigaction sa {};
  sa.sa_handler = SIG_IGN;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGPIPE, &sa, nullptr);
}

bool TakeCloseRequest() { return gCloseRequested.exchange(false); }

bool CloseRequestPending() { return gCloseRequested.load(); }

void NoteQuitAsked() { gQuitAsked.store(true); }

bool QuitAsked() { return gQuitAsked.load(); }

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
