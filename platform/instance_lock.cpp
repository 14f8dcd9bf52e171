#include "platform/instance_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/signal_wake.h"
#include "platform/window.h"

// The lock is a file per display in a folder of the user's own. Its holder has it locked with
// flock (which older copies of the program take too, so that they and this one exclude each
// other) and, where it can, with a POSIX record lock beside it (which the kernel reports with
// its holder's pid); it catches SIGUSR1 from before it takes the lock, and writes its pid and
// its answers into the file. A copy that cannot take the lock asks the kernel who holds it,
// makes sure that process is a copy of the program holding this very file, and only then sends
// it SIGUSR1: a pid read from the file may be a stale one, now any process of the user's. While
// it looks and waits it tries the lock again, and runs once the lock is free.

namespace pf {
namespace {

int gLockFd = -1;
pid_t gLockOwner = 0;  // the process that took the lock (a forked child only closes it)
std::atomic<bool> gRaiseRequested{false};

void OnRaiseSignal(int) {
  gRaiseRequested.store(true);
  WakeSignalWaits();
}

// The lock file holds the holder's pid, then its answer to the last request to come to the
// front ("raised N", "no-window N" or "kept-behind N", N counting the answers, so that each one
// differs from the one before).
constexpr const char* kRaised = "raised";
constexpr const char* kNoWindow = "no-window";
constexpr const char* kKeptBehind = "kept-behind";
// The holder answers once it has seen its window come back on the screen and then become the
// active one, or given up (four and a half seconds after the request at most), and its loop may
// be busy a moment.
constexpr int kRaiseAnswerMillis = 6000;
// How long a copy looks for a holder it may ask: an older copy catches the signal only just
// after it has taken the lock.
constexpr int kFindHolderMillis = 1000;
// The longest parts of a lock file's name: the name of the lock, and the display's key.
constexpr size_t kNameChars = 200;
constexpr size_t kKeyChars = 40;
int gRaiseAnswers = 0;

std::string SafeFileName(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == '_';
    out += ok ? static_cast<char>(c) : '_';
  }
  if (out.empty() || out[0] == '.') out = "_" + out;
  return out;
}

uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// A part of a lock file's name made of text: safe as a file name and at most limit characters.
// Text that does not fit (or, when exact, that could not be kept as it is) is cut and followed
// by a hash of the whole, so that two texts never share a file by being cut alike.
std::string FileNamePart(const std::string& text, size_t limit, bool exact) {
  const std::string safe = SafeFileName(text);
  if (safe.size() <= limit && (!exact || safe == text)) return safe;
  char hash[24];
  std::snprintf(hash, sizeof hash, "-%016" PRIx64, Fnv1a(text));
  const std::string tail = hash;
  return safe.substr(0, limit - tail.size()) + tail;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The obvious spellings of this machine in a display's host part.
bool IsLocalHost(const std::string& host) {
  static const char* const kLocal[] = {"",          "unix", "localhost", "localhost.localdomain",
                                       "127.0.0.1", "::1",  "[::1]"};
  const std::string lowered = Lowered(host);
  for (const char* local : kLocal)
    if (lowered == local) return true;
  char own[256] = {};
  return gethostname(own, sizeof own - 1) == 0 && own[0] && lowered == Lowered(own);
}

bool IsLocalHostPart(const std::string& host) {
  // "protocol/host" (Xlib's "tcp/localhost", say), or the host alone.
  const size_t slash = host.find('/');
  if (slash == std::string::npos) return IsLocalHost(host);
  const std::string protocol = Lowered(host.substr(0, slash));
  const std::string rest = host.substr(slash + 1);
  const bool knownProtocol = protocol == "unix" || protocol == "local" || protocol == "tcp" ||
                             protocol == "inet" || protocol == "inet6";
  return (knownProtocol || (!protocol.empty() && IsLocalHost(protocol))) &&
         rest.find('/') == std::string::npos && IsLocalHost(rest);
}

// The key of an X display "[protocol/][host]:N[.S]": one for each display, whichever way
// DISPLAY spells it. The screen does not count, nor zeros before the number, nor the host
// when it is this machine. A spelling not of that form keeps a key of its own.
std::string XDisplayKey(const std::string& display) {
  const size_t colon = display.rfind(':');
  if (colon == std::string::npos) return "x" + display;
  const std::string host = display.substr(0, colon);
  std::string number = display.substr(colon + 1);
  number.resize(std::min(number.size(), number.find('.')));
  const bool digits = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
  // "host::N" is a DECnet display, not this machine's.
  if (!digits || (!host.empty() && host.back() == ':')) return "x" + display;
  number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
  // ":N" made "x_N" before there were other spellings: the same file as older copies use.
  return "x" + (IsLocalHostPart(host) ? std::string() : Lowered(host)) + "_" + number;
}

// The display a copy of the program shows on, as the lock tells copies apart: the X display,
// the Wayland one, or none (headless).
std::string DisplayKey() {
  if (IsHeadless()) return "headless";
  if (const char* x11 = std::getenv("DISPLAY"); x11 && *x11) return XDisplayKey(x11);
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
    return std::string("wayland-") + wayland;
  return "nodisplay";
}

// Empty when path is (or is now made) a folder of ours closed to others; else why it is not.
std::string PrivateFolderProblem(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return "not a directory";
  if (st.st_uid != getuid())
    return "not ours (its owner is user " + std::to_string(st.st_uid) + ")";
  if ((st.st_mode & 077) != 0) {
    char mode[48];
    std::snprintf(mode, sizeof mode, "open to others (mode %04o)",
                  static_cast<unsigned>(st.st_mode & 07777));
    return mode;
  }
  return std::string();
}

// The lock files' folder, or empty with *problem naming the folder and why it cannot serve.
std::string LockFolder(std::string* problem) {
  if (const char* dir = std::getenv("SHOOTER_LOCK_DIR"); dir && *dir) {
    // The user's own choice: private if we make it, else any folder we may write in.
    const std::string d = dir;
    std::string why = PrivateFolderProblem(d);
    if (why.empty()) return d;
    struct stat st;
    if (stat(d.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) {
        why = "not a directory";
      } else if (access(d.c_str(), W_OK) == 0) {
        return d;
      } else {
        why = std::strerror(errno);
      }
    }
    if (problem) *problem = "SHOOTER_LOCK_DIR " + d + ": " + why;
    return std::string();
  }
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return dir;
  const std::string d = "/tmp/shooter-" + std::to_string(getuid());
  const std::string why = PrivateFolderProblem(d);
  if (why.empty()) return d;
  if (problem) *problem = d + ": " + why;
  return std::string();
}

std::string LockPath(const std::string& folder, const std::string& name) {
  // One lock for each display: copies on two displays (or one headless) run side by side.
  return folder + "/" + FileNamePart(name, kNameChars, false) + "." +
         FileNamePart(DisplayKey(), kKeyChars, true) + ".lock";
}

std::string ReadLockFile(int fd) {
  char buf[128] = {};
  const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

void WriteLockFile(const std::string& answer) {
  // The pid only helps an older copy find us, and the answer only tells the copy that asked
  // what we did: the lock holds without them.
  const std::string content = std::to_string(getpid()) + "\n" + answer;
  const bool written = pwrite(gLockFd, content.data(), content.size(), 0) ==
                           static_cast<ssize_t>(content.size()) &&
                       ftruncate(gLockFd, static_cast<off_t>(content.size())) == 0;
  static_cast<void>(written);
}

RaiseAnswer AnswerIn(const std::string& content) {
  const size_t line = content.find('\n');
  if (line == std::string::npos || content.back() != '\n') return RaiseAnswer::Unanswered;
  const std::string answer = content.substr(line + 1);
  if (answer.rfind(std::string(kRaised) + " ", 0) == 0) return RaiseAnswer::Raised;
  if (answer.rfind(std::string(kNoWindow) + " ", 0) == 0) return RaiseAnswer::NoWindow;
  if (answer.rfind(std::string(kKeptBehind) + " ", 0) == 0) return RaiseAnswer::KeptBehind;
  return RaiseAnswer::Unanswered;
}

struct flock WholeFile(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  return lock;
}

enum class Taking { Taken, Held, Failed };

Taking TakeLocks(int fd, const std::string& path) {
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Taking::Held;
    std::fprintf(stderr, "instance lock: cannot lock %s: %s; running without the lock\n",
                 path.c_str(), std::strerror(errno));
    return Taking::Failed;
  }
  // A POSIX record lock beside it, whose holder the kernel reports. It is the process's: it
  // goes when the process closes any descriptor of the file, and then the flock still holds.
  // The flock alone keeps other copies out: where the record lock cannot be had (on NFS flock
  // is carried out as a whole-file record lock of another owner, which ours then meets), the
  // holder is found by its flock.
  struct flock lock = WholeFile(F_WRLCK);
  const bool recorded = fcntl(fd, F_SETLK, &lock) == 0;
  static_cast<void>(recorded);
  return Taking::Taken;
}

// A process the kernel says holds a lock on the file, and whether it names the file itself
// (false: only an inode of its number, on a device that may be another file system's).
struct Holder {
  pid_t pid;
  bool sameFile;
};

// The processes that the kernel says hold a lock on the file: a POSIX record lock's holder
// (F_GETLK), and the holders of any lock on its inode in /proc/locks (flock too).
std::vector<Holder> LockHolders(int fd, const struct stat& file) {
  std::vector<Holder> holders;
  const auto add = [&holders](pid_t pid, bool sameFile) {
    for (Holder& h : holders) {
      if (h.pid == pid) {
        h.sameFile = h.sameFile || sameFile;
        return;
      }
    }
    holders.push_back({pid, sameFile});
  };
  struct flock query = WholeFile(F_WRLCK);
  if (fcntl(fd, F_GETLK, &query) == 0 && query.l_type != F_UNLCK && query.l_pid > 0)
    add(query.l_pid, true);
  if (FILE* locks = std::fopen("/proc/locks", "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, locks)) {
      long pid = 0;
      const LockLineMatch match = MatchLockLine(line, file.st_dev, file.st_ino, &pid);
      if (match != LockLineMatch::None) add(static_cast<pid_t>(pid), match == LockLineMatch::File);
    }
    std::fclose(locks);
  }
  return holders;
}

// True when pid has this very file open.
bool HasFileOpen(pid_t pid, const struct stat& file) {
  const std::string fdFolder = "/proc/" + std::to_string(pid) + "/fd";
  DIR* fds = opendir(fdFolder.c_str());
  if (!fds) return false;
  bool open = false;
  while (dirent* e = readdir(fds)) {
    if (e->d_name[0] == '.') continue;
    struct stat st;
    open = stat((fdFolder + "/" + e->d_name).c_str(), &st) == 0 && st.st_dev == file.st_dev &&
           st.st_ino == file.st_ino;
    if (open) break;
  }
  closedir(fds);
  return open;
}

// True when pid catches the request's signal, which then cannot end it.
bool CatchesRequest(pid_t pid) {
  bool catches = false;
  if (FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      unsigned long long mask = 0;
      if (std::sscanf(line, "SigCgt: %llx", &mask) == 1) {
        catches = ((mask >> (SIGUSR1 - 1)) & 1) != 0;
        break;
      }
    }
    std::fclose(status);
  }
  return catches;
}

// True when pid is surely a copy of the program holding the lock: it has this very lock file
// open (only the program opens its lock files, in a folder of the user's) and it catches the
// signal.
bool IsHolderCopy(pid_t pid, const struct stat& file) {
  return CatchesRequest(pid) && HasFileOpen(pid, file);
}

// "NAME, pid N" for a process (its command's name as the kernel keeps it), or "pid N".
std::string DescribeProcess(pid_t pid) {
  std::string name;
  if (FILE* comm = std::fopen(("/proc/" + std::to_string(pid) + "/comm").c_str(), "re")) {
    char text[64] = {};
    if (std::fgets(text, sizeof text, comm)) name = text;
    std::fclose(comm);
  }
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  return (name.empty() ? std::string() : name + ", ") + "pid " + std::to_string(pid);
}

// Sends the request to come to the front to pid once it is confirmed as a copy holding the
// lock. Through a pid descriptor taken before the check, the signal reaches the process that
// was checked or none: a pid freed and given to another process in between gets nothing.
bool AskToComeToFront(pid_t pid, const struct stat& file) {
#if defined(SYS_pidfd_open) && defined(SYS_pidfd_send_signal)
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd >= 0) {
    const bool sent = IsHolderCopy(pid, file) &&
                      syscall(SYS_pidfd_send_signal, pidfd, SIGUSR1, nullptr, 0) == 0;
    close(pidfd);
    return sent;
  }
  if (errno == ESRCH) return false;
#endif
  return IsHolderCopy(pid, file) && kill(pid, SIGUSR1) == 0;
}

// Looks for the holder of the lock on fd, asks it to come to the front and waits a moment for
// its answer (written below its pid), trying the lock again at every step: Taken the moment it
// is had (a holder that was just ending, or that never answers because it ended), Failed when
// it cannot be tried, else Held with what became of the request in *said.
Taking AskHolder(int fd, const std::string& path, RaiseAnswer* said, std::string* holder) {
  struct stat file;
  if (fstat(fd, &file) != 0) {
    *said = RaiseAnswer::NotAsked;
    return Taking::Held;
  }
  pid_t stranger = 0;  // a holder of this file that is not a copy of the program
  for (int looked = 0; looked <= kFindHolderMillis; looked += 10) {
    for (const Holder& h : LockHolders(fd, file)) {
      if (h.pid == getpid() || (!h.sameFile && !HasFileOpen(h.pid, file))) continue;
      const std::string before = ReadLockFile(fd);
      if (!AskToComeToFront(h.pid, file)) {
        stranger = h.pid;
        continue;
      }
      *said = RaiseAnswer::Unanswered;
      for (int waited = 0; waited < kRaiseAnswerMillis && *said == RaiseAnswer::Unanswered;
           waited += 10) {
        usleep(10000);
        const std::string now = ReadLockFile(fd);
        if (now != before) *said = AnswerIn(now);
        if (*said == RaiseAnswer::Unanswered) {
          const Taking again = TakeLocks(fd, path);
          if (again != Taking::Held) return again;
        }
      }
      return Taking::Held;
    }
    usleep(10000);
    const Taking again = TakeLocks(fd, path);
    if (again != Taking::Held) return again;
  }
  *said = stranger ? RaiseAnswer::HeldByOther : RaiseAnswer::NotAsked;
  if (stranger && holder) *holder = DescribeProcess(stranger);
  return Taking::Held;
}

}  // namespace

std::string InstanceLockFolder() { return LockFolder(nullptr); }

std::string InstanceLockPath(const std::string& name) {
  const std::string folder = LockFolder(nullptr);
  return folder.empty() ? std::string() : LockPath(folder, name);
}

LockLineMatch MatchLockLine(const char* line, unsigned long long device, unsigned long long inode,
                            long* pid) {
  // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:56789 0 EOF"; a waiter's line has "->".
  *pid = 0;
  if (std::strstr(line, "->")) return LockLineMatch::None;
  char kind[16], mode[16], access[16];
  unsigned devMajor = 0, devMinor = 0;
  unsigned long long lineInode = 0;
  if (std::sscanf(line, "%*d: %15s %15s %15s %ld %x:%x:%llu", kind, mode, access, pid, &devMajor,
                  &devMinor, &lineInode) != 7 ||
      *pid <= 0 || lineInode != inode)
    return LockLineMatch::None;
  const dev_t dev = static_cast<dev_t>(device);
  return devMajor == major(dev) && devMinor == minor(dev) ? LockLineMatch::File
                                                          : LockLineMatch::Inode;
}

InstanceLock AcquireInstanceLock(const std::string& name, RaiseAnswer* answer,
                                 std::string* holder) {
  ReleaseInstanceLock();
  if (answer) *answer = RaiseAnswer::Unanswered;
  std::string problem;
  const std::string folder = LockFolder(&problem);
  if (folder.empty()) {
    std::fprintf(stderr, "instance lock: no private folder (%s); running without the lock\n",
                 problem.c_str());
    return InstanceLock::First;
  }
  // The request is caught from before the lock is taken: a copy that finds this one holding
  // it cannot end it with the signal's default action.
  struct sigaction sa {};
  sa.sa_handler = OnRaiseSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &sa, nullptr);
  const std::string path = LockPath(folder, name);
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    std::fprintf(stderr, "instance lock: cannot open %s: %s; running without the lock\n",
                 path.c_str(), std::strerror(errno));
    return InstanceLock::First;
  }
  RaiseAnswer said = RaiseAnswer::Unanswered;
  Taking taking = TakeLocks(fd, path);
  if (taking == Taking::Held) taking = AskHolder(fd, path, &said, holder);
  switch (taking) {
    case Taking::Taken:
      gLockFd = fd;
      gLockOwner = getpid();
      gRaiseAnswers = 0;
      WriteLockFile(std::string());
      return InstanceLock::First;
    case Taking::Failed: close(fd); return InstanceLock::First;
    case Taking::Held: break;
  }
  close(fd);
  if (answer) *answer = said;
  return InstanceLock::Other;
}

void AnswerRaiseRequest(RaiseAnswer said) {
  if (gLockFd < 0 || gLockOwner != getpid()) return;
  ++gRaiseAnswers;
  const char* word = said == RaiseAnswer::Raised       ? kRaised
                     : said == RaiseAnswer::KeptBehind ? kKeptBehind
                                                       : kNoWindow;
  WriteLockFile(std::string(word) + " " + std::to_string(gRaiseAnswers) + "\n");
}

void ReleaseInstanceLock() {
  if (gLockFd < 0) return;
  // A forked child shares the parent's open lock: it closes its copy without unlocking.
  if (gLockOwner == getpid()) {
    // No pid is left in the file for an older copy to take for the holder's.
    const bool cleared = ftruncate(gLockFd, 0) == 0;
    static_cast<void>(cleared);
    struct flock unlock = WholeFile(F_UNLCK);
    fcntl(gLockFd, F_SETLK, &unlock);
    flock(gLockFd, LOCK_UN);
  }
  close(gLockFd);
  gLockFd = -1;
}

bool TakeRaiseRequest() { return gRaiseRequested.exchange(false); }

}  // namespace pf
