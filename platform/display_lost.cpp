#include "platform/display_lost.h"

#include <errno.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace pf {

void EndForLostDisplay(LostDisplay kind, const char* name) {
  static std::atomic_flag ending = ATOMIC_FLAG_INIT;
  if (ending.test_and_set()) {
    for (;;) pause();
  }
  std::fflush(stdout);
  const bool x = kind == LostDisplay::X;
  std::fprintf(stderr,
               "%s: the %s display \"%s\" went away (its %s ended or the connection broke)\n",
               program_invocation_short_name, x ? "X" : "Wayland", name ? name : "",
               x ? "server" : "compositor");
  _exit(1);
}

}  // namespace pf
