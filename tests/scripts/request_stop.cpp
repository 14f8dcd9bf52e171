// Put before the C library (LD_PRELOAD) by weston_late_keyboard.sh in a copy of the program
// that finds another copy holding the lock: the moment its request to come to the front
// (SIGUSR1, sent by pidfd_send_signal or, where the system has none, by kill) has gone out, it
// stops itself (SIGSTOP), before its wait for the answer begins. The test lets it go on
// (SIGCONT) once the first copy has written its answer, so that the asking copy's own time
// never runs while a busy machine holds up the first copy, the compositor or the test.
#include <dlfcn.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdarg>

namespace {

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Stops the process once a request it sent went out, keeping errno as the call left it.
void StopAfterRequest(bool sent) {
  if (!sent) return;
  const int saved = errno;
  raise(SIGSTOP);
  errno = saved;
}

}  // namespace

// The program sends its request through syscall(SYS_pidfd_send_signal, ...): every other call
// passes through unchanged. A system call takes at most six arguments, each as wide as a long:
// six are handed on whatever the caller passed, as the C library's own syscall does, and those
// it did not pass are read from the caller's frame, which the address checker need not watch.
extern "C" __attribute__((no_sanitize_address)) long syscall(long number, ...) {
  using Syscall = long (*)(long, ...);
  static const Syscall next = Next<Syscall>("syscall");
  long argument[6];
  va_list list;
  va_start(list, number);
  for (long& a : argument) a = va_arg(list, long);
  va_end(list);
  const long result =
      next(number, argument[0], argument[1], argument[2], argument[3], argument[4], argument[5]);
#ifdef SYS_pidfd_send_signal
  StopAfterRequest(number == SYS_pidfd_send_signal && argument[1] == SIGUSR1 && result == 0);
#endif
  return result;
}

extern "C" int kill(pid_t pid, int signal) {
  using Kill = int (*)(pid_t, int);
  static const Kill next = Next<Kill>("kill");
  const int result = next(pid, signal);
  StopAfterRequest(signal == SIGUSR1 && result == 0);
  return result;
}
