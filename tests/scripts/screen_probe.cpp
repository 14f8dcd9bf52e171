// Reads the screen of an X display (the root window) for the real-display tests.
//
//   screen_probe drawn
//     exit 0 when anything on the screen is not black (the program has drawn a frame).
//   screen_probe save FILE
//     writes the screen as a PPM picture (to look at a failure).
//   screen_probe same FILE [X Y W H]
//     exit 0 when the screen shows exactly the PPM picture FILE (written by save); with a
//     rectangle, within it alone (the part of the screen the game's window covers, so that
//     nothing else on the desktop counts).
//   screen_probe resized FILE PX PY PW PH WX WY WW WH
//     FILE (written by save) shows the program's picture 1:1 at (PX, PY), PW x PH; its window
//     is now at (WX, WY), WW x WH. Exit 0 when the window shows that picture whole, placed and
//     scaled to the window's new size as the present does it (within two 8-bit levels a
//     channel), the bands around it black.
//   screen_probe cover X Y W H MS
//     maps a white window of its own at (X, Y), W x H, over whatever is there, keeps it up
//     for MS milliseconds once it is shown, then removes it (as a passing window would).
//   screen_probe unfocus
//     takes the keyboard focus from every window (a program then counts as inactive).
//   screen_probe focus-to-pointer-root WINDOW [X Y MS [L T W H]]
//     does once what a window manager whose focus follows the pointer does when the pointer
//     crosses into a window it does not manage: as soon as the window of that id gets the
//     keyboard focus (a focus-in that is not only the pointer's), the focus goes to
//     PointerRoot, where the keys go to whatever window is under the pointer. Writes
//     "watching" once it listens and "pointer root after 0xID got the focus" when it has done
//     so, then ends (ten minutes at most). With X Y MS, the pointer moves to (X, Y) in the same
//     moment (the player pointing elsewhere right after), and the window is watched for MS
//     milliseconds more: "taken back after N ms" when it gets the focus again (in the same
//     way), else "kept away for MS ms, the focus at PointerRoot" (or at None, or 0xID).
//     With L T W H as well, an InputOnly override-redirect window of its own, W x H at (L, T),
//     is mapped above all and the pointer moved before the focus goes to PointerRoot (kept
//     until the probe ends); the pointer must then be on it: "under the pointer: the
//     input-only window 0xID", else "under the pointer: 0xID, not the input-only window",
//     the focus left alone, and exit 1.
//   screen_probe destroy WINDOW
//     destroys the window of that id, as any client of the display may (a window manager
//     ending, say, destroys the frames and with them the windows in them); exit 0 when it is
//     gone, 1 when there was no such window.
//   screen_probe managed
//     exit 0 when a window manager runs (a client redirects the requests of the root's
//     children).
//   screen_probe shown NAME
//     writes "watching" once it listens, then "0xID" for every window named NAME (its
//     _NET_WM_NAME, else its WM_NAME) that is mapped as a child of the root from then on: it is
//     on the screen then. A test that waits for each of many windows reads them from here, not
//     by asking the server again and again. Runs until it is killed (ten minutes at most).
//   screen_probe full-screen-requests
//     writes "watching" once it listens, then a line for every request for full screen sent
//     to the root window (a _NET_WM_STATE message naming _NET_WM_STATE_FULLSCREEN), which a
//     window manager carries out, if there is one. Runs until it is killed (ten minutes at most).
//   screen_probe nobody-wm [WINDOW] [full-screen]
//     a window manager that starts as openbox does after a program mapped its window: it adopts
//     every window already mapped (WM_STATE Normal; "adopted 0xID" for each) and activates
//     none. It keeps the desktop conventions, names no window in _NET_ACTIVE_WINDOW, and in the
//     same batch of requests puts the keyboard focus on its own check window (mapped off the
//     screen); then it writes "keys on its own window 0xID" and "managing". With WINDOW, it
//     names that window active all the same (another client's, which the keys are for). From then
//     on it maps every window asked for ("mapped 0xID"), and names the window it manages that gets
//     the focus (not the pointer's focus-in) in _NET_ACTIVE_WINDOW ("active 0xID"). Runs until
//     it is killed (ten minutes at most). With full-screen, it lists full screen among what it
//     carries out (_NET_SUPPORTED), as openbox does, but never carries it out.
//   screen_probe framing-wm [unowned]
//     a window manager that frames every window it is asked to map ("framed 0xID in 0xFRAME"),
//     gives it the keys, and keeps no save-set, as weston's does for XWayland: when it ends
//     (SIGTERM), the server destroys its frames and the windows in them. It owns WM_S0 (with
//     unowned, it takes no WM_S0, as twm and fluxbox take none), keeps the desktop conventions
//     and lists full screen, which it does not carry out. Writes "managing" once it runs; ten
//     minutes at most.
//   screen_probe find RX RY RW RH PICW PICH FILE:L,T,R,B@X,Y ...
//     the program's PICW x PICH picture is expected at the screen rectangle (RX, RY, RW, RH),
//     black around it. Each FILE:L,T,R,B@X,Y is a picture file whose source rectangle
//     (L, T)-(R, B) the program blits at (X, Y) of its picture. Its opaque pixels must be
//     found on the screen where the rectangle puts them (within what filtering can make of
//     them and their neighbours). Exit 0 when at least 90 % of the samples of each picture
//     match and everything outside the rectangle is black.
//   screen_probe shows FILE:L,T,R,B
//     the picture file's source rectangle (L, T)-(R, B) is on the screen at its own size,
//     wherever that is (on a desktop that places the program's window itself), at least 90 %
//     of its samples (as for find) matching. Exit 0 when it is found; prints where.
//   screen_probe count RRGGBB MIN
//     prints how many screen pixels have exactly that colour; exit 0 when at least MIN do.
//   screen_probe changes [WINDOW]
//     reads the screen (or the window of that id, whose own picture an X server without a
//     root picture keeps: XWayland) again and again and writes a line for every reading that
//     differs from the one before: the time it was read, in milliseconds of the system clock (as
//     `date +%s%3N` prints it), so that the longest time a moving picture stood still can be
//     told. Writes "watching" once it has its first reading. Runs until it is killed (ten
//     minutes at most).
//   screen_probe stubborn-wm
//     a window manager that maps each window once, at its first request, and carries out a
//     request to minimise one (unmapped, with the iconic WM_STATE and _NET_WM_STATE_HIDDEN);
//     from then on it never maps that window again: it writes "refused to map 0xID" for every
//     request to map it, and "refused to activate 0xID" for every _NET_ACTIVE_WINDOW message
//     naming it. Writes "managing" once it manages the screen ("another manager runs" and exit
//     1 where one does), "mapped 0xID" and "minimised 0xID" as it does so. Runs until it is
//     killed (ten minutes at most).
//   screen_probe mapless-wm [COUNT]
//     a window manager that takes every request to map a window and never maps one: it writes
//     "refused to map 0xID" for each. It keeps the desktop conventions and lists
//     _NET_WM_STATE_FULLSCREEN, so a program takes it for one that carries out full screen.
//     Writes "managing" once it manages the screen ("another manager runs" and exit 1 where
//     one does). With COUNT, it ends after that many requests ("ended"), leaving the screen to
//     whichever window manager comes next; else it runs until it is killed (ten minutes at
//     most).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/scale.h"

namespace {

struct ScreenImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

int Shift(unsigned long mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

bool Capture(ScreenImage* out) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "screen_probe: no X display\n");
    return false;
  }
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image =
      XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) {
    XCloseDisplay(display);
    std::fprintf(stderr, "screen_probe: cannot read the screen\n");
    return false;
  }
  out->width = attributes.width;
  out->height = attributes.height;
  out->pixels.resize(static_cast<size_t>(out->width) * out->height);
  const int rs = Shift(image->red_mask), gs = Shift(image->green_mask),
            bs = Shift(image->blue_mask);
  const unsigned long rm = image->red_mask >> rs, gm = image->green_mask >> gs,
                      bm = image->blue_mask >> bs;
  for (int y = 0; y < out->height; ++y) {
    for (int x = 0; x < out->width; ++x) {
      unsigned long p = XGetPixel(image, x, y);
      uint32_t r = static_cast<uint32_t>(((p >> rs) & rm) * 255 / rm);
      uint32_t g = static_cast<uint32_t>(((p >> gs) & gm) * 255 / gm);
      uint32_t b = static_cast<uint32_t>(((p >> bs) & bm) * 255 / bm);
      out->pixels[static_cast<size_t>(y) * out->width + x] = (r << 16) | (g << 8) | b;
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return true;
}

// A colour as the 16-bit screen of the program keeps it (5, 6 and 5 bits).
uint32_t To565(uint32_t rgb) {
  return (((rgb >> 16) & 0xFF) >> 3) << 11 | (((rgb >> 8) & 0xFF) >> 2) << 5 | ((rgb & 0xFF) >> 3);
}

struct Spec {
  std::string file;
  int l = 0, t = 0, r = 0, b = 0, x = 0, y = 0;
};

bool ParseSpec(const std::string& text, Spec* spec) {
  size_t colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  spec->file = text.substr(0, colon);
  return std::sscanf(text.c_str() + colon + 1, "%d,%d,%d,%d@%d,%d", &spec->l, &spec->t, &spec->r,
                     &spec->b, &spec->x, &spec->y) == 6;
}

// A pixel of a picture file where the screen is looked at, and the range each of its 5-6-5
// channels may take there.
struct Sample {
  int x = 0, y = 0;  // in the source rectangle
  int low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
  bool Matches(uint32_t rgb) const {
    const uint32_t seen = To565(rgb);
    const int channel[3] = {static_cast<int>(seen >> 11), static_cast<int>((seen >> 5) & 63),
                            static_cast<int>(seen & 31)};
    for (int k = 0; k < 3; ++k)
      if (channel[k] < low[k] - 1 || channel[k] > high[k] + 1) return false;
    return true;
  }
};

// The samples of a picture file's source rectangle: a screen pixel is a filtered mix of the
// picture pixels around the one it shows, so each of its channels lies within the range those
// neighbours span. Samples are the opaque pixels whose neighbours are all opaque too (black is
// transparent). False when the file or its rectangle cannot be read.
bool SamplesOf(const Spec& spec, std::vector<Sample>* out) {
  auto bitmap = pf::LoadBitmapFile(spec.file);
  if (!bitmap || spec.l < 0 || spec.t < 0 || spec.r > bitmap->width || spec.b > bitmap->height) {
    std::printf("%s: cannot read the picture or its rectangle\n", spec.file.c_str());
    return false;
  }
  auto source = [&](int x, int y) {
    return To565(bitmap->pixels[static_cast<size_t>(y) * bitmap->width + x]);
  };
  for (int sy = spec.t + 1; sy < spec.b - 1; ++sy) {
    for (int sx = spec.l + 1; sx < spec.r - 1; ++sx) {
      Sample sample;
      sample.x = sx - spec.l;
      sample.y = sy - spec.t;
      for (int k = 0; k < 3; ++k) sample.low[k] = 255;
      bool opaque = true;
      for (int dy = -1; dy <= 1 && opaque; ++dy) {
        for (int dx = -1; dx <= 1 && opaque; ++dx) {
          const uint32_t c = source(sx + dx, sy + dy);
          opaque = c != 0;
          const int channel[3] = {static_cast<int>(c >> 11), static_cast<int>((c >> 5) & 63),
                                  static_cast<int>(c & 31)};
          for (int k = 0; k < 3; ++k) {
            sample.low[k] = std::min(sample.low[k], channel[k]);
            sample.high[k] = std::max(sample.high[k], channel[k]);
          }
        }
      }
      if (opaque) out->push_back(sample);
    }
  }
  return true;
}

int Find(const ScreenImage& screen, int argc, char** argv) {
  if (argc < 9) return 2;
  const int rx = std::atoi(argv[2]), ry = std::atoi(argv[3]), rw = std::atoi(argv[4]),
            rh = std::atoi(argv[5]), pw = std::atoi(argv[6]), ph = std::atoi(argv[7]);
  if (rw <= 0 || rh <= 0 || pw <= 0 || ph <= 0 || rx < 0 || ry < 0 || rx + rw > screen.width ||
      ry + rh > screen.height) {
    std::printf("the rectangle %dx%d+%d+%d does not fit the %dx%d screen\n", rw, rh, rx, ry,
                screen.width, screen.height);
    return 1;
  }
  bool ok = true;
  int lit = 0;
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x)
      if ((x < rx || x >= rx + rw || y < ry || y >= ry + rh) && screen.At(x, y) != 0) ++lit;
  if (lit > 0) {
    std::printf("%d pixels outside the picture's rectangle are not black\n", lit);
    ok = false;
  }
  for (int i = 8; i < argc; ++i) {
    Spec spec;
    std::vector<Sample> all;
    if (!ParseSpec(argv[i], &spec) || !SamplesOf(spec, &all)) return 2;
    int samples = 0, matched = 0;
    for (const Sample& sample : all) {
      const int px = spec.x + sample.x, py = spec.y + sample.y;
      if (px < 0 || py < 0 || px >= pw || py >= ph) continue;
      // The centre of the picture pixel, on the screen.
      const int scx = rx + static_cast<int>((2 * int64_t{px} + 1) * rw / (2 * int64_t{pw}));
      const int scy = ry + static_cast<int>((2 * int64_t{py} + 1) * rh / (2 * int64_t{ph}));
      ++samples;
      if (sample.Matches(screen.At(scx, scy))) ++matched;
    }
    const bool found = samples >= 10 && matched * 10 >= samples * 9;
    std::printf("%s (%d,%d)-(%d,%d) at %d,%d: %d of %d samples match\n", spec.file.c_str(), spec.l,
                spec.t, spec.r, spec.b, spec.x, spec.y, matched, samples);
    ok = ok && found;
  }
  return ok ? 0 : 1;
}

// Where on the screen a picture file's rectangle is shown at its own size: every place it fits
// is tried, first on a few samples spread over it (most places fail at once), then on all.
int Shows(const ScreenImage& screen, const char* text) {
  Spec spec;
  std::vector<Sample> samples;
  if (!ParseSpec(std::string(text) + "@0,0", &spec) || !SamplesOf(spec, &samples)) return 2;
  if (samples.size() < 10) {
    std::printf("%s: too few samples\n", spec.file.c_str());
    return 2;
  }
  const int w = spec.r - spec.l, h = spec.b - spec.t;
  std::vector<Sample> first;
  for (size_t k = 0; k < 16; ++k) first.push_back(samples[k * samples.size() / 16]);
  for (int y = 0; y + h <= screen.height; ++y) {
    for (int x = 0; x + w <= screen.width; ++x) {
      int misses = 0;
      for (const Sample& sample : first)
        if (!sample.Matches(screen.At(x + sample.x, y + sample.y)) && ++misses > 3) break;
      if (misses > 3) continue;
      size_t matched = 0;
      for (const Sample& sample : samples)
        if (sample.Matches(screen.At(x + sample.x, y + sample.y))) ++matched;
      if (matched * 10 >= samples.size() * 9) {
        std::printf("%s (%d,%d)-(%d,%d) at %d,%d of the screen: %zu of %zu samples match\n",
                    spec.file.c_str(), spec.l, spec.t, spec.r, spec.b, x, y, matched,
                    samples.size());
        return 0;
      }
    }
  }
  std::printf("%s (%d,%d)-(%d,%d) is nowhere on the screen\n", spec.file.c_str(), spec.l, spec.t,
              spec.r, spec.b);
  return 1;
}

int Count(const ScreenImage& screen, const char* colour, long least) {
  const auto rgb = static_cast<uint32_t>(std::strtoul(colour, nullptr, 16));
  long count = 0;
  for (uint32_t p : screen.pixels)
    if (p == rgb) ++count;
  std::printf("%ld pixels of %06x\n", count, rgb);
  return count >= least ? 0 : 1;
}

// The picture `save` wrote, or an empty one.
ScreenImage ReadSaved(const char* path) {
  ScreenImage saved;
  FILE* f = std::fopen(path, "rb");
  if (!f) return saved;
  int w = 0, h = 0, top = 0;
  if (std::fscanf(f, "P6 %d %d %d", &w, &h, &top) == 3 && std::fgetc(f) != EOF && w > 0 && h > 0 &&
      top == 255) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    if (std::fread(rgb.data(), 1, rgb.size(), f) == rgb.size()) {
      saved.width = w;
      saved.height = h;
      for (size_t i = 0; i < rgb.size(); i += 3)
        saved.pixels.push_back(uint32_t{rgb[i]} << 16 | uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    }
  }
  std::fclose(f);
  return saved;
}

// Compares the screen with the picture in PATH within the rectangle (X, Y, W, H), clipped to
// the screen; the whole screen where none is given (area null).
int Same(const ScreenImage& screen, const char* path, char** area) {
  const ScreenImage saved = ReadSaved(path);
  if (saved.width != screen.width || saved.height != screen.height) {
    std::printf("%s: not a saved picture of this screen\n", path);
    return 2;
  }
  int x0 = 0, y0 = 0, x1 = screen.width, y1 = screen.height;
  if (area) {
    const int x = std::atoi(area[0]), y = std::atoi(area[1]), w = std::atoi(area[2]),
              h = std::atoi(area[3]);
    x0 = std::max(x, 0);
    y0 = std::max(y, 0);
    x1 = std::min(x + w, screen.width);
    y1 = std::min(y + h, screen.height);
    if (x0 >= x1 || y0 >= y1) {
      std::printf("the rectangle %dx%d+%d+%d is not on the %dx%d screen\n", w, h, x, y,
                  screen.width, screen.height);
      return 2;
    }
  }
  int differ = 0, left = screen.width, top = screen.height, right = -1, bottom = -1;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (screen.At(x, y) == saved.At(x, y)) continue;
      ++differ;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  if (differ == 0) return 0;
  std::printf("%d pixels differ from %s, within (%d,%d)-(%d,%d)\n", differ, path, left, top, right,
              bottom);
  return 1;
}

int Resized(const ScreenImage& screen, char** argv) {
  const ScreenImage saved = ReadSaved(argv[2]);
  int v[8];
  for (int i = 0; i < 8; ++i) v[i] = std::atoi(argv[3 + i]);
  const int px = v[0], py = v[1], pw = v[2], ph = v[3], wx = v[4], wy = v[5], ww = v[6], wh = v[7];
  if (saved.width == 0 || pw <= 0 || ph <= 0 || px < 0 || py < 0 || px + pw > saved.width ||
      py + ph > saved.height || ww <= 0 || wh <= 0 || wx < 0 || wy < 0 || wx + ww > screen.width ||
      wy + wh > screen.height) {
    std::printf("resized: the rectangles do not fit the pictures\n");
    return 2;
  }
  // The saved picture, back in the program's 16 bits (1:1, so exactly), scaled as the present
  // scales it into the window's new size.
  std::vector<uint16_t> picture(static_cast<size_t>(pw) * ph);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x)
      picture[static_cast<size_t>(y) * pw + x] =
          static_cast<uint16_t>(To565(saved.At(px + x, py + y)));
  const pf::PictureFit fit = pf::FitPicture(ww, wh, pw, ph);
  std::vector<uint32_t> scaled(static_cast<size_t>(fit.width) * fit.height);
  pf::PictureScaler scaler;
  scaler.ScaleTo(fit, picture.data(), pw, ph, ptrdiff_t{pw} * 2, scaled.data(),
                 ptrdiff_t{fit.width} * 4, {});
  int differ = 0, lit = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < wh; ++y) {
    for (int x = 0; x < ww; ++x) {
      const uint32_t seen = screen.At(wx + x, wy + y);
      const int ix = x - fit.x, iy = y - fit.y;
      if (ix < 0 || iy < 0 || ix >= fit.width || iy >= fit.height) {
        if (seen != 0) ++lit;
        continue;
      }
      const uint32_t want = scaled[static_cast<size_t>(iy) * fit.width + ix];
      bool close = true;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((seen >> shift) & 0xFF);
        const int b = static_cast<int>((want >> shift) & 0xFF);
        close = close && std::abs(a - b) <= 2;
      }
      if (!close && differ++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  std::printf("the picture at %dx%d+%d+%d of the %dx%d window: %d pixels differ", fit.width,
              fit.height, fit.x, fit.y, ww, wh, differ);
  if (differ) std::printf(" (the first at %d,%d)", firstX, firstY);
  std::printf(", %d band pixels are not black\n", lit);
  return differ == 0 && lit == 0 ? 0 : 1;
}

int Cover(int x, int y, int w, int h, int ms) {
  Display* display = XOpenDisplay(nullptr);
  if (!display || w <= 0 || h <= 0) return 2;
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;  // where it is asked to be, with or without a manager
  attributes.background_pixel = WhitePixel(display, screen);
  attributes.event_mask = ExposureMask;
  const Window window = XCreateWindow(display, RootWindow(display, screen), x, y,
                                      static_cast<unsigned>(w), static_cast<unsigned>(h), 0,
                                      CopyFromParent, InputOutput, CopyFromParent,
                                      CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
  XMapRaised(display, window);
  XEvent event;
  do {
    XWindowEvent(display, window, ExposureMask, &event);
  } while (event.type != Expose);
  XSync(display, False);
  const timespec hold{ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&hold, nullptr);
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}

int Unfocus() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XSetInputFocus(display, None, RevertToNone, CurrentTime);
  XCloseDisplay(display);
  return 0;
}

// Where the keyboard focus is: "PointerRoot", "None" or the window's id (0xID).
std::string FocusName(Display* display) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  if (focus == PointerRoot) return "PointerRoot";
  if (focus == None) return "None";
  char id[32];
  std::snprintf(id, sizeof id, "0x%lx", focus);
  return id;
}

long long NowMillis() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Waits up to the given time for the window itself to get the focus: neither the pointer's
// (under PointerRoot, the window under the pointer gets a focus-in of that kind) nor an inner
// window's. True when it did.
bool FocusedWithin(Display* display, Window window, long long untilMillis) {
  while (NowMillis() < untilMillis) {
    // Woken by the event itself, so that it is seen at once, also on a busy machine.
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    if (XPending(display) == 0) {
      poll(&connection, 1, static_cast<int>(std::min(1000LL, untilMillis - NowMillis())));
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == FocusIn && event.xfocus.window == window &&
        event.xfocus.detail != NotifyPointer && event.xfocus.detail != NotifyInferior)
      return true;
  }
  return false;
}

// Maps an InputOnly override-redirect window at (l, t), w x h, above all, and moves the pointer
// to (x, y); true when the root's child under the pointer is then that window.
bool InputOnlyUnderPointer(Display* display, int l, int t, int w, int h, int x, int y) {
  const Window root = DefaultRootWindow(display);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  const Window unseen = XCreateWindow(display, root, l, t, static_cast<unsigned>(w),
                                      static_cast<unsigned>(h), 0, 0, InputOnly, CopyFromParent,
                                      CWOverrideRedirect, &attributes);
  XMapRaised(display, unseen);
  XWarpPointer(display, None, root, 0, 0, 0, 0, x, y);
  XSync(display, False);
  Window pointerRoot = None, child = None;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  XQueryPointer(display, root, &pointerRoot, &child, &rootX, &rootY, &winX, &winY, &mask);
  if (child == unseen) {
    std::printf("under the pointer: the input-only window 0x%lx\n", unseen);
  } else {
    std::printf("under the pointer: 0x%lx, not the input-only window\n", child);
  }
  std::fflush(stdout);
  return child == unseen;
}

int FocusToPointerRoot(Window window, bool away, int x, int y, int ms, char** inputOnly) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XSelectInput(display, window, FocusChangeMask);
  XSync(display, False);
  std::printf("watching\n");
  std::fflush(stdout);
  if (!FocusedWithin(display, window, NowMillis() + 600000)) {
    XCloseDisplay(display);
    return 1;
  }
  // The window goes up and the pointer onto it first, so that the game sees both once it sees
  // the focus at PointerRoot.
  if (inputOnly && !InputOnlyUnderPointer(display, std::atoi(inputOnly[0]), std::atoi(inputOnly[1]),
                                          std::atoi(inputOnly[2]), std::atoi(inputOnly[3]), x, y)) {
    XCloseDisplay(display);
    return 1;
  }
  XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
  if (away && !inputOnly) XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
  XSync(display, False);
  const long long left = NowMillis();
  std::printf("pointer root after 0x%lx got the focus\n", window);
  std::fflush(stdout);
  if (away) {
    if (FocusedWithin(display, window, left + ms)) {
      std::printf("taken back after %lld ms\n", NowMillis() - left);
    } else {
      std::printf("kept away for %d ms, the focus at %s\n", ms, FocusName(display).c_str());
    }
  }
  XCloseDisplay(display);
  return 0;
}

int gDestroyError = 0;
int OnDestroyError(Display*, XErrorEvent* error) {
  gDestroyError = error->error_code;
  return 0;
}

int Destroy(Window window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XSetErrorHandler(OnDestroyError);
  XDestroyWindow(display, window);
  XSync(display, False);
  XCloseDisplay(display);
  return gDestroyError == 0 ? 0 : 1;
}

int Managed() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XWindowAttributes attributes{};
  const bool managed = XGetWindowAttributes(display, DefaultRootWindow(display), &attributes) &&
                       (attributes.all_event_masks & SubstructureRedirectMask) != 0;
  XCloseDisplay(display);
  return managed ? 0 : 1;
}

// The window's name: its _NET_WM_NAME (UTF-8), else its WM_NAME; empty where it has none or is
// gone (the error is ignored by the caller's handler).
std::string NameOf(Display* display, Window window) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  for (const Atom property : {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME}) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 8 && (property == XA_WM_NAME || type == utf8))
      name.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    if (!name.empty()) return name;
  }
  return "";
}

int IgnoreError(Display*, XErrorEvent*) { return 0; }

int WatchShown(const std::string& name) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XSetErrorHandler(IgnoreError);  // a window gone before its name was read is not the one
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  std::printf("watching\n");
  std::fflush(stdout);
  const long long end = NowMillis() + 600 * 1000;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (NowMillis() < end) {
    if (XPending(display) == 0) {
      poll(&connection, 1, 1000);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display)) continue;
    if (NameOf(display, event.xmap.window) != name) continue;
    std::printf("0x%lx\n", event.xmap.window);
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}

int WatchFullScreenRequests() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  // The requests are sent to whoever watches the root's children, a window manager or not.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  std::printf("watching\n");
  std::fflush(stdout);
  const time_t end = std::time(nullptr) + 600;
  while (std::time(nullptr) < end) {
    if (XPending(display) == 0) {
      timespec pause{0, 20000000};
      nanosleep(&pause, nullptr);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != ClientMessage || event.xclient.message_type != state) continue;
    const long* data = event.xclient.data.l;
    if (static_cast<Atom>(data[1]) != fullScreen && static_cast<Atom>(data[2]) != fullScreen)
      continue;
    const char* action = data[0] == 0 ? "leave" : data[0] == 1 ? "enter" : "toggle";
    std::printf("window 0x%lx asks to %s full screen\n", event.xclient.window, action);
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}

int Changes(Window window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  const Window root = window ? window : DefaultRootWindow(display);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, root, &attributes)) return 2;
  std::vector<char> last;
  const long long end = NowMillis() + 600 * 1000;
  while (NowMillis() < end) {
    XImage* image =
        XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 2;
    const long long read = NowMillis();
    const size_t size = static_cast<size_t>(image->bytes_per_line) * image->height;
    if (last.empty()) {
      last.assign(image->data, image->data + size);
      std::printf("watching\n");
    } else if (!std::equal(last.begin(), last.end(), image->data)) {
      std::copy(image->data, image->data + size, last.begin());
      std::printf("%lld\n", read);
    }
    std::fflush(stdout);
    XDestroyImage(image);
    const timespec pause{0, 2000000};
    nanosleep(&pause, nullptr);
  }
  XCloseDisplay(display);
  return 0;
}

bool gOtherManager = false;
int OnManagerError(Display*, XErrorEvent* error) {
  if (error->request_code == 2) gOtherManager = true;  // X_ChangeWindowAttributes
  return 0;  // a window that went away meanwhile: nothing to do
}

// Opens the display as its window manager (the root's requests redirected to us), or writes
// that another one runs and returns null (*code then says how the probe ends).
Display* TakeManagement(int* code) {
  Display* display = XOpenDisplay(nullptr);
  *code = 2;
  if (!display) return nullptr;
  XSetErrorHandler(OnManagerError);
  XSelectInput(display, DefaultRootWindow(display),
               SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  if (gOtherManager) {
    std::printf("another manager runs\n");
    XCloseDisplay(display);
    *code = 1;
    return nullptr;
  }
  return display;
}

// The manager's loop, for 600 s at most: every configure request is carried out as asked, every
// other event goes to `handle`, until it returns false. Then the display is closed.
void ServeAsManager(Display* display, const std::function<bool(const XEvent&)>& handle) {
  std::printf("managing\n");
  std::fflush(stdout);
  const time_t end = std::time(nullptr) + 600;
  bool going = true;
  while (going && std::time(nullptr) < end) {
    if (XPending(display) == 0) {
      const timespec pause{0, 5000000};
      nanosleep(&pause, nullptr);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ConfigureRequest) {
      const XConfigureRequestEvent& r = event.xconfigurerequest;
      XWindowChanges changes{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
      XConfigureWindow(display, r.window, static_cast<unsigned>(r.value_mask), &changes);
    } else {
      going = handle(event);
    }
    XFlush(display);
    std::fflush(stdout);
  }
  XCloseDisplay(display);
}

int StubbornWindowManager() {
  int code = 0;
  Display* display = TakeManagement(&code);
  if (!display) return code;
  const Atom changeState = XInternAtom(display, "WM_CHANGE_STATE", False);
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  const Atom netState = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
  const Atom activate = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  std::vector<Window> mapped, minimised;
  const auto in = [](const std::vector<Window>& list, Window w) {
    return std::find(list.begin(), list.end(), w) != list.end();
  };
  ServeAsManager(display, [&](const XEvent& event) {
    if (event.type == MapRequest) {
      const Window w = event.xmaprequest.window;
      if (in(minimised, w)) {
        std::printf("refused to map 0x%lx\n", w);
      } else {
        const long normal[2] = {1, 0};  // NormalState
        XChangeProperty(display, w, wmState, wmState, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(normal), 2);
        XMapWindow(display, w);
        if (!in(mapped, w)) {
          mapped.push_back(w);
          std::printf("mapped 0x%lx\n", w);
        }
      }
    } else if (event.type == ClientMessage && event.xclient.message_type == changeState &&
               event.xclient.data.l[0] == 3 /* IconicState */) {
      const Window w = event.xclient.window;
      if (!in(minimised, w)) minimised.push_back(w);
      const long iconic[2] = {3, 0};
      XChangeProperty(display, w, wmState, wmState, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(iconic), 2);
      const long states[1] = {static_cast<long>(hidden)};
      XChangeProperty(display, w, netState, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(states), 1);
      XUnmapWindow(display, w);
      std::printf("minimised 0x%lx\n", w);
    } else if (event.type == ClientMessage && event.xclient.message_type == activate &&
               in(minimised, event.xclient.window)) {
      std::printf("refused to activate 0x%lx\n", event.xclient.window);
    }
    return true;
  });
  return 0;
}

// The desktop conventions' check window of a window manager, named on the root and on itself:
// a 1x1 override-redirect window of its own off the screen. Mapped when `shown`, so that it can
// hold the keyboard focus.
Window MakeCheckWindow(Display* display, bool shown) {
  const Window root = DefaultRootWindow(display);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  const Window check = XCreateWindow(display, root, -10, -10, 1, 1, 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWOverrideRedirect, &attributes);
  const Atom supportingCheck = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  for (Window w : {root, check})
    XChangeProperty(display, w, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&check), 1);
  if (shown) XMapWindow(display, check);
  return check;
}

// Full screen listed on the root among what the window manager carries out (_NET_SUPPORTED).
void ListFullScreen(Display* display) {
  const Atom supported[2] = {XInternAtom(display, "_NET_WM_STATE", False),
                             XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)};
  XChangeProperty(display, DefaultRootWindow(display),
                  XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(supported), 2);
}

int MaplessWindowManager(int count) {
  int code = 0;
  Display* display = TakeManagement(&code);
  if (!display) return code;
  // The conventions' check window, and what is carried out.
  MakeCheckWindow(display, false);
  ListFullScreen(display);
  XSync(display, False);
  int refused = 0;
  ServeAsManager(display, [&](const XEvent& event) {
    if (event.type != MapRequest) return true;
    ++refused;
    std::printf("refused to map 0x%lx\n", event.xmaprequest.window);
    return count == 0 || refused < count;
  });
  std::printf("ended\n");
  return 0;
}

// Takes a window as managed: WM_STATE Normal, and its focus changes heard.
void Adopt(Display* display, Window w) {
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  const long normal[2] = {1, 0};  // NormalState
  XChangeProperty(display, w, wmState, wmState, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(normal), 2);
  XSelectInput(display, w, FocusChangeMask);
}

int NobodyWindowManager(Window named, bool listsFullScreen) {
  int code = 0;
  Display* display = TakeManagement(&code);
  if (!display) return code;
  const Window root = DefaultRootWindow(display);
  const Window check = MakeCheckWindow(display, true);
  if (listsFullScreen) ListFullScreen(display);
  const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  // The windows already mapped (the root's children from the bottom of the stack up).
  Window rootReturn = None, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> adopted;
  if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      if (children[i] == check || !XGetWindowAttributes(display, children[i], &attributes) ||
          attributes.map_state != IsViewable || attributes.override_redirect)
        continue;
      Adopt(display, children[i]);
      adopted.push_back(children[i]);
    }
    if (children) XFree(children);
  }
  // The keys to nobody, in the same batch of requests as the adoption.
  XSetInputFocus(display, check, RevertToPointerRoot, CurrentTime);
  if (named != None)
    XChangeProperty(display, root, active, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&named), 1);
  XSync(display, False);
  for (Window w : adopted) std::printf("adopted 0x%lx\n", w);
  std::printf("keys on its own window 0x%lx\n", check);
  ServeAsManager(display, [&](const XEvent& event) {
    if (event.type == MapRequest) {
      Adopt(display, event.xmaprequest.window);
      XMapWindow(display, event.xmaprequest.window);
      std::printf("mapped 0x%lx\n", event.xmaprequest.window);
    } else if (event.type == FocusIn && event.xfocus.detail != NotifyPointer &&
               event.xfocus.detail != NotifyInferior) {
      const Window w = event.xfocus.window;
      XChangeProperty(display, root, active, XA_WINDOW, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&w), 1);
      std::printf("active 0x%lx\n", w);
    }
    return true;
  });
  return 0;
}

// A window manager that frames each window it maps, in a window of its own with a band above,
// and keeps no save-set: as it ends, the server destroys its frames and the windows in them.
// It owns the manager selection (WM_S0), keeps the desktop conventions and lists full screen
// (which it does not carry out), as weston's window manager for XWayland does; where `owned` is
// false, it takes no WM_S0.
int FramingWindowManager(bool owned) {
  int code = 0;
  Display* display = TakeManagement(&code);
  if (!display) return code;
  const Window root = DefaultRootWindow(display);
  const Window check = MakeCheckWindow(display, false);
  ListFullScreen(display);
  if (owned) XSetSelectionOwner(display, XInternAtom(display, "WM_S0", False), check, CurrentTime);
  XSync(display, False);
  ServeAsManager(display, [&](const XEvent& event) {
    if (event.type != MapRequest) return true;
    const Window w = event.xmaprequest.window;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, w, &attributes)) return true;
    const Window frame = XCreateSimpleWindow(
        display, root, attributes.x, attributes.y, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height + 20), 0, 0, 0x808080);
    XReparentWindow(display, w, frame, 0, 20);
    Adopt(display, w);
    XMapWindow(display, w);
    XMapWindow(display, frame);
    XSetInputFocus(display, w, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    std::printf("framed 0x%lx in 0x%lx\n", w, frame);
    return true;
  });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string command = argv[1];
  if (command == "cover" && argc == 7)
    return Cover(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                 std::atoi(argv[6]));
  if (command == "unfocus") return Unfocus();
  if (command == "managed") return Managed();
  if (command == "focus-to-pointer-root" && (argc == 3 || argc == 6 || argc == 10))
    return FocusToPointerRoot(static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), argc >= 6,
                              argc >= 6 ? std::atoi(argv[3]) : 0,
                              argc >= 6 ? std::atoi(argv[4]) : 0,
                              argc >= 6 ? std::atoi(argv[5]) : 0, argc == 10 ? argv + 6 : nullptr);
  if (command == "destroy" && argc == 3)
    return Destroy(static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
  if (command == "shown" && argc == 3) return WatchShown(argv[2]);
  if (command == "full-screen-requests") return WatchFullScreenRequests();
  if (command == "changes")
    return Changes(argc == 3 ? static_cast<Window>(std::strtoul(argv[2], nullptr, 0)) : 0);
  if (command == "stubborn-wm") return StubbornWindowManager();
  if (command == "mapless-wm" && argc <= 3)
    return MaplessWindowManager(argc == 3 ? std::atoi(argv[2]) : 0);
  if (command == "framing-wm" && argc <= 3)
    return FramingWindowManager(argc == 2 || std::string(argv[2]) != "unowned");
  if (command == "nobody-wm" && argc <= 4) {
    Window named = None;
    bool listsFullScreen = false;
    for (int i = 2; i < argc; ++i) {
      if (std::string(argv[i]) == "full-screen") listsFullScreen = true;
      else named = static_cast<Window>(std::strtoul(argv[i], nullptr, 0));
    }
    return NobodyWindowManager(named, listsFullScreen);
  }
  ScreenImage screen;
  if (!Capture(&screen)) return 2;
  if (command == "drawn") {
    for (uint32_t p : screen.pixels)
      if (p != 0) return 0;
    return 1;
  }
  if (command == "find") return Find(screen, argc, argv);
  if (command == "shows" && argc == 3) return Shows(screen, argv[2]);
  if (command == "count" && argc == 4) return Count(screen, argv[2], std::atol(argv[3]));
  if (command == "same" && (argc == 3 || argc == 7))
    return Same(screen, argv[2], argc == 7 ? argv + 3 : nullptr);
  if (command == "resized" && argc == 11) return Resized(screen, argv);
  if (command == "save" && argc == 3) {
    FILE* f = std::fopen(argv[2], "wb");
    if (!f) return 2;
    std::fprintf(f, "P6\n%d %d\n255\n", screen.width, screen.height);
    for (uint32_t p : screen.pixels) {
      const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                    static_cast<unsigned char>(p >> 8),
                                    static_cast<unsigned char>(p)};
      std::fwrite(rgb, 1, 3, f);
    }
    return std::fclose(f) == 0 ? 0 : 2;
  }
  return 2;
}
