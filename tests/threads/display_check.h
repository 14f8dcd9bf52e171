#pragma once
// What the threaded parts' tests share: the window's procedure and message pump, and what the
// display tests see of the X server, through a connection of their own: how much of the
// screen shows a colour, and the game's window moved and resized as a window manager or the
// user would.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/window.h"

namespace threadtest {

// The game's window procedure in these tests: the platform's default handling.
inline intptr_t Proc(pf::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return pf::DefWindowProc(window, message, wParam, lParam);
}

// Takes and dispatches the window's messages for the given time.
inline void Pump(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do {
    pf::Message m;
    while (pf::PeekMessage(&m, true)) pf::DispatchMessage(m);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < end);
}

// The 8-bit channels the RGB565 colour is shown as.
inline void Expand565(uint16_t c, int* r, int* g, int* b) {
  *r = (c >> 11) * 255 / 31;
  *g = (c >> 5 & 63) * 255 / 63;
  *b = (c & 31) * 255 / 31;
}

inline int Shift(unsigned long mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

class Screen {
 public:
  Screen() : display_(XOpenDisplay(nullptr)) {}
  ~Screen() {
    if (display_) XCloseDisplay(display_);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  bool Open() const { return display_ != nullptr; }

  // The pixels of the whole screen within two levels of each channel of the colour.
  long CountColour(uint16_t colour) {
    const Window root = DefaultRootWindow(display_);
    XWindowAttributes a;
    XGetWindowAttributes(display_, root, &a);
    XImage* image = XGetImage(display_, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return -1;
    int r = 0, g = 0, b = 0;
    Expand565(colour, &r, &g, &b);
    const int rs = Shift(image->red_mask), gs = Shift(image->green_mask),
              bs = Shift(image->blue_mask);
    long count = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        const unsigned long p = XGetPixel(image, x, y);
        const int pr = static_cast<int>(p >> rs & 255), pg = static_cast<int>(p >> gs & 255),
                  pb = static_cast<int>(p >> bs & 255);
        if (std::abs(pr - r) <= 2 && std::abs(pg - g) <= 2 && std::abs(pb - b) <= 2) ++count;
      }
    }
    XDestroyImage(image);
    return count;
  }

  // The first top-level window of that name (0 when there is none).
  Window Find(const std::string& name) {
    Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
      char* title = nullptr;
      if (XFetchName(display_, children[i], &title) && title) {
        if (name == title) found = children[i];
        XFree(title);
      }
    }
    if (children) XFree(children);
    return found;
  }

  void MoveResize(Window window, int x, int y, int width, int height) {
    XMoveResizeWindow(display_, window, x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    XSync(display_, False);
  }

 private:
  Display* display_;
};

}  // namespace threadtest
