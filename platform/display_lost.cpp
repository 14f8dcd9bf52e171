#include "platform/display_lost.h"

#include <errno.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace pf {
namespace {

// Appends text to the line in buffer (of size bytes, used so far), as much as fits.
void Append(char* buffer, size_t size, size_t* used, const char* text) {
  const size_t length = std::strlen(text);
  const size_t room = size - 1 - *used;
  const size_t taken = length < room ? length : room;
  std::memcpy(buffer + *used, text, taken);
  *used += taken;
  buffer[*used] = '\0';
}

// Once: a second call meanwhile, from any thread, waits for the end and writes nothing.
void EndOnce() {
  static std::atomic_flag ending = ATOMIC_FLAG_INIT;
  if (ending.test_and_set()) {
    for (;;) pause();
  }
}

}  // namespace

// The line is put together and written with calls a signal handler may make (no stdio): the
// crash guard around the Wayland start calls this from its SIGSEGV handler, where the faulting
// code may hold stdio's locks. Nothing of the program writes to stdout, so nothing waits there.
void EndForLostDisplay(LostDisplay kind, const char* name) {
  EndOnce();
  const bool x = kind == LostDisplay::X;
  const char* const parts[] = {program_invocation_short_name,
                               x ? ": the X display \"" : ": the Wayland display \"",
                               name ? name : "",
                               x ? "\" went away (its server ended or the connection broke)\n"
                                 : "\" went away (its compositor ended or the connection broke)\n"};
  EndWithLine(parts, 4);
}

void EndForBrokenWaylandConnection(const char* name, int error) {
  if (error != EMFILE && error != ENFILE) EndForLostDisplay(LostDisplay::Wayland, name);
  EndOnce();
  // The process's limit, in digits (no stdio).
  char limit[24] = "";
  rlimit r{};
  if (error == EMFILE && getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur != RLIM_INFINITY) {
    char digits[24];
    size_t n = 0;
    rlim_t v = r.rlim_cur;
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v > 0);
    size_t used = 0;
    while (n > 0) limit[used++] = digits[--n];
    limit[used] = '\0';
  }
  const bool own = error == EMFILE;
  const char* const parts[] = {program_invocation_short_name,
                               ": the connection to the Wayland display \"",
                               name ? name : "",
                               own ? "\" broke: the program ran out of file descriptors"
                                   : "\" broke: the system ran out of file descriptors",
                               limit[0] ? " (its limit is " : "",
                               limit,
                               limit[0] ? ")" : "",
                               "\n"};
  EndWithLine(parts, 8);
}

void EndWithLine(const char* const* parts, int count) {
  char line[512];
  size_t used = 0;
  line[0] = '\0';
  for (int i = 0; i < count; ++i) Append(line, sizeof line, &used, parts[i]);
  // A line cut short still ends with its newline.
  if (used == 0 || line[used - 1] != '\n') {
    if (used == sizeof line - 1) --used;
    line[used++] = '\n';
  }
  for (size_t written = 0; written < used;) {
    const ssize_t n = write(STDERR_FILENO, line + written, used - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  _exit(1);
}

}  // namespace pf
