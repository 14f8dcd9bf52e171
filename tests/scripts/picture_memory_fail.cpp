// Loaded with LD_PRELOAD into the game: shared memory cannot be had. One of the three calls that
// take it fails. By default only for the memory named "shooter-picture" (the picture's; Mesa's
// and SDL's own memory is left alone); with PICTURE_MEMORY_FAIL_EVERY for every caller of the
// process, as where the system is out of memory or a sandbox refuses memfd_create:
//   PICTURE_MEMORY_FAIL       memfd_create (EMFILE; with the picture's file in XDG_RUNTIME_DIR
//                             that stands in for it), ftruncate or mmap (both ENOMEM)
//   PICTURE_MEMORY_FAIL_FROM  the first of the picture's memories that fails (1 when unset),
//                             counted in the order the program asks for them, from its start
//   PICTURE_MEMORY_FAIL_WHEN  a file: only once it exists (a resize after the start, say), and
//                             the memories counted from the first asked for then
//   PICTURE_MEMORY_FAIL_ON    a thread's name: only on that thread ("present": the picture's)
//   PICTURE_MEMORY_FAIL_EVERY set: the call fails for every memory of the process, from the
//                             start, on every thread: every memfd_create (EPERM, as a sandbox
//                             refuses it), and ftruncate or a shared mmap of every memfd and
//                             every file in XDG_RUNTIME_DIR or /dev/shm (ENOMEM). Files there
//                             can still be made. The settings above do not apply.
//   PICTURE_MEMORY_FAIL_LOG   a file that gets one line for each call made to fail (and, with
//                             PICTURE_MEMORY_FAIL_EVERY, one for each SDL_CreateRenderer)
// With NO_RENDERER set, SDL_CreateRenderer fails too, as where no renderer can be made.
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

bool Every() { return Setting("PICTURE_MEMORY_FAIL_EVERY") != nullptr; }

bool Failing(const char* call) {
  const char* which = Setting("PICTURE_MEMORY_FAIL");
  return which && std::strcmp(which, call) == 0;
}

std::atomic<int> gMemories{0};  // the picture's memories asked for so far (since the file)
// The picture's memory this thread has just asked for: its descriptor (or -1) and its number.
thread_local int tFd = -1;
thread_local int tNumber = 0;
// The picture's memfd_create has just been made to fail on this thread: the file that stands
// in for it fails too.
thread_local bool tCreateFailed = false;

std::string ThreadName() {
  char thread[16] = {};
  prctl(PR_GET_NAME, thread, 0, 0, 0);
  return thread;
}

void Log(const std::string& line) {
  if (const char* log = Setting("PICTURE_MEMORY_FAIL_LOG")) {
    if (FILE* file = std::fopen(log, "a")) {
      std::fprintf(file, "%s\n", line.c_str());
      std::fclose(file);
    }
  }
}

// Whether the file PICTURE_MEMORY_FAIL_WHEN names, where one is named, is there.
bool Armed() {
  const char* when = Setting("PICTURE_MEMORY_FAIL_WHEN");
  struct stat st;
  return !when || stat(when, &st) == 0;
}

// Whether the call named (for the picture's memory numbered so, 0: asked for before the file)
// fails now.
bool FailsNow(const char* call, int number) {
  if (Every() || !Failing(call) || number == 0) return false;
  const char* from = Setting("PICTURE_MEMORY_FAIL_FROM");
  if (number < (from ? std::atoi(from) : 1)) return false;
  const std::string thread = ThreadName();
  const char* on = Setting("PICTURE_MEMORY_FAIL_ON");
  if (on && thread != on) return false;
  Log(std::string(call) + " failed for the picture's memory " + std::to_string(number) +
      " on thread " + thread);
  return true;
}

// What the descriptor is, where it is shared memory: a memfd, or a file in XDG_RUNTIME_DIR or
// /dev/shm ("" for anything else).
std::string SharedMemoryOf(int fd) {
  char link[64], path[PATH_MAX] = {};
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return "";
  const std::string name(path, static_cast<size_t>(n));
  const char* runtime = Setting("XDG_RUNTIME_DIR");
  const bool shared = name.rfind("/memfd:", 0) == 0 || name.rfind("/dev/shm/", 0) == 0 ||
                      (runtime && name.rfind(std::string(runtime) + "/", 0) == 0);
  return shared ? name : "";
}

// Whether the call fails for every caller, for the descriptor's shared memory (ftruncate,
// mmap).
bool EveryFails(const char* call, int fd) {
  if (!Every() || !Failing(call) || fd < 0) return false;
  const std::string memory = SharedMemoryOf(fd);
  if (memory.empty()) return false;
  Log(std::string(call) + " failed for shared memory " + memory + " on thread " + ThreadName());
  return true;
}

}  // namespace

extern "C" int memfd_create(const char* name, unsigned int flags) {
  static auto next = Next<int (*)(const char*, unsigned int)>("memfd_create");
  if (Every() && Failing("memfd_create")) {
    Log(std::string("memfd_create failed for shared memory ") + name + " on thread " +
        ThreadName());
    errno = EPERM;
    return -1;
  }
  if (std::strcmp(name, "shooter-picture") != 0) return next(name, flags);
  const int number = Armed() ? ++gMemories : 0;
  if (FailsNow("memfd_create", number)) {
    tCreateFailed = true;
    errno = EMFILE;
    return -1;
  }
  const int fd = next(name, flags);
  tFd = fd;
  tNumber = number;
  return fd;
}

// The picture's file in XDG_RUNTIME_DIR, made where its memfd_create failed: it fails too.
extern "C" int mkostemp(char* pattern, int flags) {
  static auto next = Next<int (*)(char*, int)>("mkostemp");
  const char* base = std::strrchr(pattern, '/');
  if (tCreateFailed && base && std::strncmp(base + 1, "shooter-picture-", 16) == 0) {
    tCreateFailed = false;
    errno = EMFILE;
    return -1;
  }
  return next(pattern, flags);
}

extern "C" int ftruncate(int fd, off_t length) {
  static auto next = Next<int (*)(int, off_t)>("ftruncate");
  if (EveryFails("ftruncate", fd) || (fd >= 0 && fd == tFd && FailsNow("ftruncate", tNumber))) {
    errno = ENOMEM;
    return -1;
  }
  return next(fd, length);
}

extern "C" void* mmap(void* address, size_t length, int protection, int flags, int fd,
                      off_t offset) {
  static auto next = Next<void* (*)(void*, size_t, int, int, int, off_t)>("mmap");
  if ((flags & MAP_SHARED) && EveryFails("mmap", fd)) {
    errno = ENOMEM;
    return MAP_FAILED;
  }
  if (fd >= 0 && fd == tFd) {
    tFd = -1;
    if (FailsNow("mmap", tNumber)) {
      errno = ENOMEM;
      return MAP_FAILED;
    }
  }
  return next(address, length, protection, flags, fd, offset);
}

extern "C" void* SDL_CreateRenderer(void* window, int index, unsigned int flags) {
  static auto next = Next<void* (*)(void*, int, unsigned int)>("SDL_CreateRenderer");
  if (Every()) Log("SDL_CreateRenderer called");
  if (!Setting("NO_RENDERER")) return next(window, index, flags);
  static auto setError = Next<int (*)(const char*, ...)>("SDL_SetError");
  if (setError) setError("no renderer can be made here (the test's library)");
  return nullptr;
}
