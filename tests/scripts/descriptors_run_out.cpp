// Loaded with LD_PRELOAD into the game: its file descriptors run out, as under a low `ulimit -n`,
// once the file DESCRIPTORS_RUN_OUT_WHEN names exists. From then on DESCRIPTORS_LEFT (0 when
// unset) new descriptors are still given, and every later one is refused with EMFILE: those
// that memfd_create, dup and fcntl's F_DUPFD would make (the Wayland client library dups each
// descriptor it sends). DESCRIPTORS_RUN_OUT_LOG, when set, names a file that gets one line for
// each refusal.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

std::atomic<int> gGiven{0};  // descriptors given since the file appeared

// Whether a new descriptor, made by the call named, is refused now (errno set then).
bool RunOut(const char* call) {
  const char* when = std::getenv("DESCRIPTORS_RUN_OUT_WHEN");
  struct stat st;
  if (!when || stat(when, &st) != 0) return false;
  const char* left = std::getenv("DESCRIPTORS_LEFT");
  if (gGiven++ < (left ? std::atoi(left) : 0)) return false;
  if (const char* log = std::getenv("DESCRIPTORS_RUN_OUT_LOG")) {
    if (FILE* file = std::fopen(log, "a")) {
      std::fprintf(file, "%s refused\n", call);
      std::fclose(file);
    }
  }
  errno = EMFILE;
  return true;
}

int Fcntl(const char* name, int fd, int command, va_list arguments) {
  using Call = int (*)(int, int, ...);
  static auto fcntl = Next<Call>("fcntl");
  static auto fcntl64 = Next<Call>("fcntl64");
  // Every command's argument is an int, a pointer or none: passed on as a pointer-sized word.
  void* argument = va_arg(arguments, void*);
  if ((command == F_DUPFD || command == F_DUPFD_CLOEXEC) && RunOut(name)) return -1;
  Call next = name[5] == '6' && fcntl64 ? fcntl64 : fcntl;
  return next(fd, command, argument);
}

}  // namespace

extern "C" int memfd_create(const char* name, unsigned int flags) {
  static auto next = Next<int (*)(const char*, unsigned int)>("memfd_create");
  return RunOut("memfd_create") ? -1 : next(name, flags);
}

extern "C" int dup(int fd) {
  static auto next = Next<int (*)(int)>("dup");
  return RunOut("dup") ? -1 : next(fd);
}

extern "C" int fcntl(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  const int result = Fcntl("fcntl", fd, command, arguments);
  va_end(arguments);
  return result;
}

extern "C" int fcntl64(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  const int result = Fcntl("fcntl64", fd, command, arguments);
  va_end(arguments);
  return result;
}
