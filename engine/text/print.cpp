// Quick text on the back buffer: 12-pixel Gothic, white on navy, and the frame-rate display.
#include <cstdarg>
#include <cstdio>

#include "engine/draw/draw.h"
#include "engine/text/text.h"
#include "engine/timer/timer.h"
#include "platform/clock.h"

namespace {

constexpr pf::ColorRef kPrintInk = pf::Rgb(255, 255, 255);
constexpr pf::ColorRef kPrintBack = pf::Rgb(0, 0, 128);

// The frame-rate display's two-second sample.
int gFpsFrames = 0;
float gFps = 0.0f;
float gFpsMax = 0.0f;
float gFpsMin = 999.9f;

}  // namespace

// The font is set first because SetColor reaches only a held context. Afterwards no font is set,
// and the stored text colours stay white on navy.
void gvDraw::Print(int x, int y, const char* string) {
  gvText::SetFont(1, 12, 0, 0, 0, 0);
  gvText::SetColor(kPrintInk, kPrintBack, 0);
  gvText::Draw(x, y, string);
  gvText::EndFont();
}

void gvDraw::Printf(int x, int y, const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  // Longer text is cut at 255 bytes plus the NUL, and a null format prints an empty string.
  std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
  va_end(args);
  Print(x, y, buffer);
}

void gvDraw::ShowFps() {
  const uint32_t now = pf::TimeGetTime();
  if (now >= gStartTime) {
    // 119 frames in the two seconds give 59.5. The count stops at 999, so the rate shown never
    // passes 499.5.
    gFps = static_cast<float>(gFpsFrames / 2.0);
    if (gFps > gFpsMax) gFpsMax = gFps;
    // A sample of zero frames does not count as a minimum.
    if (gFps > 0.0f && gFps < gFpsMin) gFpsMin = gFps;
    gStartTime = pf::TimeGetTime() + 2000;
    gFpsFrames = 0;
  }
  if (gFpsFrames < 999) ++gFpsFrames;
  Printf(0, 0, "%3.1f fps ( max %3.1f / min %3.1f )", gFps, gFpsMax, gFpsMin);
}
