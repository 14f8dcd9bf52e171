#include "platform/signal_wake.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pf {
namespace {

// A pipe the signal handlers write a byte to, so that a wait in poll that watches its read end
// ends at once, also for a signal that came just before the wait began or that another thread
// of the process took. Made with the close signals' handler; -1 until then.
int gWakePipe[2] = {-1, -1};

}  // namespace

void MakeSignalWakePipe() {
  if (gWakePipe[0] < 0 && pipe2(gWakePipe, O_NONBLOCK | O_CLOEXEC) != 0)
    gWakePipe[0] = gWakePipe[1] = -1;
}

void WakeSignalWaits() {
  if (gWakePipe[1] < 0) return;
  const int saved = errno;
  const char byte = 1;
  // A full pipe wakes the wait as well as one byte more would.
  [[maybe_unused]] const ssize_t written = write(gWakePipe[1], &byte, 1);
  errno = saved;
}

int SignalWakeDescriptor() { return gWakePipe[0]; }

void DrainSignalWakes() {
  if (gWakePipe[0] < 0) return;
  char bytes[64];
  while (read(gWakePipe[0], bytes, sizeof bytes) > 0) {
  }
}

}  // namespace pf
