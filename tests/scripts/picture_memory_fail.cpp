// Loaded with LD_PRELOAD into the game: the shared memory of its Wayland picture cannot be had.
// One of the three calls that take it fails, for the memory named "shooter-picture" alone (the
// picture's; Mesa's and SDL's own memory is left alone):
//   PICTURE_MEMORY_FAIL       memfd_create (EMFILE), ftruncate or mmap (both ENOMEM)
//   PICTURE_MEMORY_FAIL_FROM  the first of the picture's memories that fails (1 when unset),
//                             counted in the order the program asks for them, from its start
//   PICTURE_MEMORY_FAIL_WHEN  a file: only once it exists (a resize after the start, say), and
//                             the memories counted from the first asked for then
//   PICTURE_MEMORY_FAIL_ON    a thread's name: only on that thread ("present": the picture's)
//   PICTURE_MEMORY_FAIL_LOG   a file that gets one line for each call made to fail
// With NO_RENDERER set, SDL_CreateRenderer fails too, as where no renderer can be made.
#include <dlfcn.h>
#include <errno.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::atomic<int> gMemories{0};  // the picture's memories asked for so far (since the file)
// The picture's memory this thread has just asked for: its descriptor (or -1) and its number.
thread_local int tFd = -1;
thread_local int tNumber = 0;

// Whether the file PICTURE_MEMORY_FAIL_WHEN names, where one is named, is there.
bool Armed() {
  const char* when = Setting("PICTURE_MEMORY_FAIL_WHEN");
  struct stat st;
  return !when || stat(when, &st) == 0;
}

// Whether the call named (for the picture's memory numbered so, 0: asked for before the file)
// fails now.
bool FailsNow(const char* call, int number) {
  const char* which = Setting("PICTURE_MEMORY_FAIL");
  if (!which || std::strcmp(which, call) != 0 || number == 0) return false;
  const char* from = Setting("PICTURE_MEMORY_FAIL_FROM");
  if (number < (from ? std::atoi(from) : 1)) return false;
  char thread[16] = {};
  prctl(PR_GET_NAME, thread, 0, 0, 0);
  const char* on = Setting("PICTURE_MEMORY_FAIL_ON");
  if (on && std::strcmp(on, thread) != 0) return false;
  if (const char* log = Setting("PICTURE_MEMORY_FAIL_LOG")) {
    if (FILE* file = std::fopen(log, "a")) {
      std::fprintf(file, "%s failed for the picture's memory %d on thread %s\n", call, number,
                   thread);
      std::fclose(file);
    }
  }
  return true;
}

}  // namespace

extern "C" int memfd_create(const char* name, unsigned int flags) {
  static auto next = Next<int (*)(const char*, unsigned int)>("memfd_create");
  if (std::strcmp(name, "shooter-picture") != 0) return next(name, flags);
  const int number = Armed() ? ++gMemories : 0;
  if (FailsNow("memfd_create", number)) {
    errno = EMFILE;
    return -1;
  }
  const int fd = next(name, flags);
  tFd = fd;
  tNumber = number;
  return fd;
}

extern "C" int ftruncate(int fd, off_t length) {
  static auto next = Next<int (*)(int, off_t)>("ftruncate");
  if (fd >= 0 && fd == tFd && FailsNow("ftruncate", tNumber)) {
    errno = ENOMEM;
    return -1;
  }
  return next(fd, length);
}

extern "C" void* mmap(void* address, size_t length, int protection, int flags, int fd,
                      off_t offset) {
  static auto next = Next<void* (*)(void*, size_t, int, int, int, off_t)>("mmap");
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
  if (!Setting("NO_RENDERER")) return next(window, index, flags);
  static auto setError = Next<int (*)(const char*, ...)>("SDL_SetError");
  if (setError) setError("no renderer can be made here (the test's library)");
  return nullptr;
}
