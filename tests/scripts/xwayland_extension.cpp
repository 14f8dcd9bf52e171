// Put before the game (LD_PRELOAD) by xvfb_wm_start.sh: the X server answers that it offers the
// XWAYLAND extension, as XWayland 23.1 and later do, while its outputs keep the names Xvfb gives
// them (no XWAYLANDn among them). Every other extension is asked of the server itself. Each
// question for XWAYLAND is written as one line to the file that XWAYLAND_ASKED names, so the
// test sees that the game asked.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" Bool XQueryExtension(Display* display, const char* name, int* opcode, int* event,
                                int* error) {
  using Real = Bool (*)(Display*, const char*, int*, int*, int*);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "XQueryExtension"));
  if (!name || std::strcmp(name, "XWAYLAND") != 0) return real(display, name, opcode, event, error);
  if (const char* log = std::getenv("XWAYLAND_ASKED")) {
    if (FILE* file = std::fopen(log, "a")) {
      std::fputs("XWAYLAND\n", file);
      std::fclose(file);
    }
  }
  // An extension of requests alone, as XWayland's is: a major opcode, no events, no errors.
  *opcode = 150;
  *event = 0;
  *error = 0;
  return True;
}
