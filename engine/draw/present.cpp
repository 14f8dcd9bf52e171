// The end of every frame: the running screen transition drawn over the new scene, the scroll
// view, the wait for the vertical blank and the copy of the back buffer to the screen. Also
// the screen capture before a wipe, the pattern fade and the clip wipes, which animate the
// clip rectangle itself.
#include <algorithm>
#include <cstdint>

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "engine/system/globals.h"
#include "engine/system/random.h"
#include "engine/timer/timer.h"

// Level 0 means no transition. Otherwise Present draws the transition at this level and then adds
// the direction, so the level counts frames, not time. Style 0 is the pattern fade, and styles 1
// to 12 are wipes that use the step count to turn the level into distances.
int gTransitionStyle = 0;
int gTransitionLevel = 0;
int gTransitionDir = 0;
int gTransitionSteps = 0;
// Holds ten cells of 64 by 48 side by side; level n shows the cell starting at x = 64 * (n - 1),
// so level 10 uses x 576 to 640.
EngineObjectId gFadePattern = 0;
int gVSyncOn = 0;

int gScrollViewOn = 0;
EngineObjectId gScrollViewImage = 0;
EngineObjectId gScrollViewTile = 0;
float gScrollViewY = 0;
int gScrollViewLength = 0;
float gScrollViewTileX = 0;
float gScrollViewTileY = 0;

// 0 is idle with the clip whole, 1 is opening, 2 is closing, and -1 is closed with the whole
// rectangle kept in the gClipFull values. Positive values mark a running wipe, which StartClipWipe
// and StepClipWipe test for.
int gClipWipeState = 0;
int gClipWipeMode = 0;
int gClipWipeKind = 0;
float gClipWipeSpeed = 0;
// Width (kind 8) or height (kind 9) of the central strip at which the wipe changes from one axis
// to the other.
int gClipWipeSize = 0;
int gClipFullLeft = 0, gClipFullTop = 0, gClipFullRight = 0, gClipFullBottom = 0;

namespace {

// The captured picture, engine object 1, at (x, y) with the source rectangle (l, t, r, b).
void Old(int x, int y, int l, int t, int r, int b) { gvDraw::BlitSolid(x, y, 1, l, t, r, b); }

// A random shift that grows as the wipe goes on; 0 where the formula's modulus is not
// positive (a level above the steps).
int Jitter(int steps, int level) {
  const int64_t r = Rand();
  // With 10 steps, level 10 gives modulus 2 and shifts of -1 to 0, while level 1 gives modulus 20
  // and shifts of -10 to 9.
  const int64_t modulus = 2 * (int64_t{steps} - level) + 2;
  if (modulus <= 0) return 0;
  return static_cast<int>(r % modulus - (int64_t{steps} - level + 1));
}

void DrawTransition() {
  const int L = gTransitionLevel, S = gTransitionSteps, W = gScreenWidth, H = gScreenHeight;
  if (gTransitionStyle == 0) {
    for (int c = 0; c < 10; ++c)
      for (int r = 0; r < 10; ++r)
        gvDraw::Blit(64 * c, 48 * r, gFadePattern, 64 * (L - 1), 0, 64 * (L - 1) + 64, 48);
    return;
  }
  if (gTransitionStyle < 1 || gTransitionStyle > 12) return;
  if (S < 1) return;  // a wipe needs at least one step
  // Counts up from 1 as the level falls from S, so the sliding wipes below move the old picture
  // further out. With H = 480 and S = 10, style 5 draws it at y = -48 on level 10 and at -480,
  // fully outside, on level 1.
  const int k = S - L + 1;
  switch (gTransitionStyle) {
    case 1:
      // Every L-th line shows the new scene: one line in ten at level 10, every line at level 1. L
      // cannot be 0 here because Present draws only at a nonzero level.
      for (int y = 0; y < H; ++y)
        if (y % L != 0) Old(0, y, 0, y, W, y + 1);
      break;
    case 2:
      // Each band of S lines keeps its first L + 1 lines of the old picture, so at L = S the bands
      // overlap by one line and hide the new scene completely.
      for (int y = 0; y < H; y += S) Old(0, y, 0, y, W, y + L + 1);
      break;
    case 3:
      for (int y = 0; y < H; ++y)
        if (y % L != 0) Old(Jitter(S, L), y, 0, y, W, y + 1);
      break;
    case 4:
      for (int y = 0; y < H; y += S) Old(Jitter(S, L), y, 0, y, W, y + L + 1);
      break;
    case 5: Old(0, ((-H) / S) * k, 0, 0, W, H); break;
    case 6: Old(0, (H / S) * k, 0, 0, W, H); break;
    case 7: Old(((-W) / S) * k, 0, 0, 0, W, H); break;
    case 8: Old((W / S) * k, 0, 0, 0, W, H); break;
    case 9:
      // The two halves part from the middle, each covering half the screen height over the S
      // steps.
      Old(0, (((-H) / 2) / S) * k, 0, 0, W, H / 2);
      Old(0, H / 2 + ((H / 2) / S) * k, 0, H / 2, W, H);
      break;
    case 10:
      Old((((-W) / 2) / S) * k, 0, 0, 0, W / 2, H);
      Old(W / 2 + ((W / 2) / S) * k, 0, W / 2, 0, W, H);
      break;
    // Source and destination coincide in styles 11 and 12: the old picture stays in place and only
    // its visible part shrinks, towards the left edge here and towards the right edge in style 12.
    case 11: Old(0, 0, 0, 0, (W / S) * L, H); break;
    case 12: {
      const int a = (W / S) * k;
      Old(a, 0, a, 0, W, H);
      break;
    }
  }
}

void DrawScrollView() {
  const float dt = gFrameSeconds;
  // Eleven tiles each way instead of ten: the offset can shift the grid by almost a whole tile to
  // the left and up, and the extra column and row fill the gap on a 640 by 480 screen.
  for (int c = 0; c <= 10; ++c)
    for (int r = 0; r <= 10; ++r)
      gvDraw::Blit(64 * c + Trunc(gScrollViewTileX), 48 * r + Trunc(gScrollViewTileY),
                   gScrollViewTile, 0, 0, 64, 48);
  gScrollViewTileX -= 10 * dt;
  gScrollViewTileY -= 10 * dt;
  // Adding a tile size instead of resetting to 0 keeps the fraction, so the drift does not jerk
  // when it wraps.
  if (gScrollViewTileX <= -64) gScrollViewTileX += 64;
  if (gScrollViewTileY <= -48) gScrollViewTileY += 48;

  const int top = Trunc(gScrollViewY);
  gvDraw::Blit(gClipLeft, gClipTop, gScrollViewImage, 0, top, gClipRight - gClipLeft,
               top + gClipBottom - gClipTop);

  switch (gScrollViewKey) {
    case 38: gScrollViewY -= 100 * dt; break;  // up
    case 37: gScrollViewY -= 300 * dt; break;  // left
    case 40: gScrollViewY += 100 * dt; break;  // down
    case 39: gScrollViewY += 300 * dt; break;  // right
    default: break;
  }
  if (gScrollViewY < 0) gScrollViewY = 0;
  // The furthest scroll puts the picture's end at the bottom of the clip: a length of 1000 in a
  // clip 480 high gives 520, and the source then ends at 520 + 480 = 1000.
  const float last = static_cast<float>(gScrollViewLength - (gClipBottom - gClipTop));
  if (gScrollViewY > last) gScrollViewY = last;
}

}  // namespace

void gvDraw::SetVSync(int on) { gVSyncOn = on; }

// Call it once the scene is complete, since the transition and then the scroll view are drawn over
// what the back buffer holds. Both advance even when the screen is not ready and nothing is
// copied.
void gvDraw::Present() {
  if (gTransitionLevel != 0) {
    DrawTransition();
    gTransitionLevel += gTransitionDir;
    // The level is tested after drawing, so levels 1 and 10 are both shown. The upper limit is 10
    // whatever gTransitionSteps holds.
    if ((gTransitionDir == -1 && gTransitionLevel < 1) ||
        (gTransitionDir == 1 && gTransitionLevel > 10)) {
      gTransitionLevel = 0;
      gTransitionDir = 0;
    }
  }
  if (gScrollViewOn) DrawScrollView();
  if (gVSyncOn) pf::WaitVerticalBlank();
  if (!draw_internal::ScreenReady()) return;
  // A lost surface is restored but the copy is not repeated; the picture reaches the screen with a
  // later call.
  if (pf::Blt(gPrimarySurface, gPresentRect, gBackBuffer, gScreenRect, false) == pf::kSurfaceLost)
    Restore();
}

// The wipes read the old picture from object 1, so a capture meant for them must go there before
// the new scene is drawn. The area lands at (0, 0) of the object, and the result is the surface
// code of the copy.
int gvDraw::CaptureScreen(EngineObjectId object, int left, int top, int right, int bottom) {
  pf::Surface* destination = draw_internal::ObjectSurface(object);
  if (!destination || !gBackBuffer) return pf::kSurfaceInvalid;
  const int result =
      pf::BltFast(destination, 0, 0, gBackBuffer, pf::Rect{left, top, right, bottom}, false);
  if (result == pf::kSurfaceLost) Restore();
  return result;
}

// Runs the pattern from cell 10 down to cell 1 over ten calls of Present. The style is left as it
// is, so the pattern appears only while gTransitionStyle is 0.
void gvDraw::FadeIn() {
  gTransitionLevel = 10;
  gTransitionDir = -1;
}

// The reverse of FadeIn. After the tenth frame the level returns to 0 and the pattern is no longer
// drawn, so later frames show the scene uncovered.
void gvDraw::FadeOut() {
  gTransitionLevel = 1;
  gTransitionDir = 1;
}

EngineObjectId gvDraw::LoadFadePattern(const char* name) {
  SetDefaultKey(0);
  gFadePattern = LoadObject(name, 2);
  return gFadePattern;
}

// The first call makes the two objects; later calls replace the pictures inside them, so their
// numbers stay the same. The default colour key remains 0 afterwards.
void gvDraw::LoadScrollView(const char* name, const char* tileName, int length) {
  SetDefaultKey(0);
  if (gScrollViewImage == 0) {
    gScrollViewImage = LoadObject(name, 2);
    gScrollViewTile = LoadObject(tileName, 2);
  } else {
    SwapObject(name, gScrollViewImage, 2);
    SwapObject(tileName, gScrollViewTile, 2);
  }
  gScrollViewY = 0;
  gScrollViewLength = length;
}

// A length of 0 blocks only switching on; an open view can always be closed.
void gvDraw::ToggleScrollView() {
  if (gScrollViewOn) {
    gScrollViewOn = 0;
  } else if (gScrollViewLength != 0) {
    gScrollViewOn = 1;
  }
}

// --- clip wipes ---

namespace {

void SaveFullClip() {
  gClipFullLeft = gClipLeft;
  gClipFullTop = gClipTop;
  gClipFullRight = gClipRight;
  gClipFullBottom = gClipBottom;
}

int MidX() { return gClipFullLeft + (gClipFullRight - gClipFullLeft) / 2; }
int MidY() { return gClipFullTop + (gClipFullBottom - gClipFullTop) / 2; }
int Half() { return gClipWipeSize / 2; }

// Exact comparison works because the opening steps set the edges to the full values once they
// reach or pass them.
bool VerticalFull() { return gClipTop == gClipFullTop && gClipBottom == gClipFullBottom; }
bool HorizontalFull() { return gClipLeft == gClipFullLeft && gClipRight == gClipFullRight; }

// One step of the top and bottom edges outwards; both snap to full when either reaches.
void OpenVertical(int step) {
  gClipTop -= step;
  gClipBottom += step;
  // Snapping both edges together evens out odd sizes: for a full range of 0 to 481 the middle is
  // 240, and when the top reaches 0 the bottom is at 480 and is set to 481.
  if (gClipTop <= gClipFullTop || gClipBottom >= gClipFullBottom) {
    gClipTop = gClipFullTop;
    gClipBottom = gClipFullBottom;
  }
}

void OpenHorizontal(int step) {
  gClipLeft -= step;
  gClipRight += step;
  if (gClipLeft <= gClipFullLeft || gClipRight >= gClipFullRight) {
    gClipLeft = gClipFullLeft;
    gClipRight = gClipFullRight;
  }
}

// Puts the clip in its closed starting position for OpenStep. Kinds 1 to 4 close onto one edge, 5
// and 6 onto a middle line, 7 onto the centre point, and 8 and 9 onto a line through the centre as
// long as the wipe size.
void Collapse() {
  switch (gClipWipeKind) {
    case 1: gClipTop = gClipFullBottom; break;
    case 2: gClipBottom = gClipFullTop; break;
    case 3: gClipLeft = gClipFullRight; break;
    case 4: gClipRight = gClipFullLeft; break;
    case 5: gClipTop = gClipBottom = MidY(); break;
    case 6: gClipLeft = gClipRight = MidX(); break;
    case 7:
    case 8:
    case 9:
      gClipLeft = gClipRight = MidX();
      gClipTop = gClipBottom = MidY();
      if (gClipWipeKind == 8) {
        gClipLeft = MidX() - Half();
        gClipRight = MidX() + Half();
      } else if (gClipWipeKind == 9) {
        gClipTop = MidY() - Half();
        gClipBottom = MidY() + Half();
      }
      break;
    default: break;
  }
}

// One opening step; true when the clip rectangle is whole again.
bool OpenStep(int step) {
  switch (gClipWipeKind) {
    case 1:
      gClipTop -= step;
      if (gClipTop <= gClipFullTop) return gClipTop = gClipFullTop, true;
      return false;
    case 2:
      gClipBottom += step;
      if (gClipBottom >= gClipFullBottom) return gClipBottom = gClipFullBottom, true;
      return false;
    case 3:
      gClipLeft -= step;
      if (gClipLeft <= gClipFullLeft) return gClipLeft = gClipFullLeft, true;
      return false;
    case 4:
      gClipRight += step;
      if (gClipRight >= gClipFullRight) return gClipRight = gClipFullRight, true;
      return false;
    case 5: OpenVertical(step); return VerticalFull();
    case 6: OpenHorizontal(step); return HorizontalFull();
    case 7:
      if (!VerticalFull()) OpenVertical(step);
      if (!HorizontalFull()) OpenHorizontal(step);
      return VerticalFull() && HorizontalFull();
    case 8:
      // The sides start to move only on the step after the height is full; kind 9 does the same
      // with the axes exchanged.
      if (!VerticalFull()) OpenVertical(step);
      else OpenHorizontal(step);
      return VerticalFull() && HorizontalFull();
    case 9:
      if (!HorizontalFull()) OpenHorizontal(step);
      else OpenVertical(step);
      return VerticalFull() && HorizontalFull();
    default: return true;
  }
}

// One closing step; true when the clip rectangle is closed.
bool CloseStep(int step) {
  // In kinds 1 to 6 the edges may end up past each other, for example a top of 483 against a
  // bottom of 480, hence the comparisons with >= and <= rather than equality.
  switch (gClipWipeKind) {
    case 1: gClipTop += step; return gClipTop >= gClipFullBottom;
    case 2: gClipBottom -= step; return gClipBottom <= gClipFullTop;
    case 3: gClipLeft += step; return gClipLeft >= gClipFullRight;
    case 4: gClipRight -= step; return gClipRight <= gClipFullLeft;
    case 5:
      gClipTop += step;
      gClipBottom -= step;
      return gClipTop >= gClipBottom;
    case 6:
      gClipLeft += step;
      gClipRight -= step;
      return gClipLeft >= gClipRight;
    case 7:
      gClipLeft += step;
      gClipRight -= step;
      // Without setting both edges to the middle they could cross, and the equality test below
      // would never see this axis as closed while the other one is still moving.
      if (gClipLeft >= gClipRight) gClipLeft = gClipRight = MidX();
      gClipTop += step;
      gClipBottom -= step;
      if (gClipTop >= gClipBottom) gClipTop = gClipBottom = MidY();
      return gClipLeft == gClipRight && gClipTop == gClipBottom;
    case 8:
      // The strip position itself marks the phase: once the sides stand on it, later steps close
      // the height. With a full width of 640, size 100 and step 7, the left edge goes from 266 to
      // 273, is set back to 270, and the next call starts on the height.
      if (gClipLeft != MidX() - Half() && gClipRight != MidX() + Half()) {
        gClipLeft += step;
        gClipRight -= step;
        if (gClipLeft >= MidX() - Half() || gClipRight <= MidX() + Half()) {
          gClipLeft = MidX() - Half();
          gClipRight = MidX() + Half();
        }
        return false;
      }
      gClipTop += step;
      gClipBottom -= step;
      return gClipTop >= gClipBottom;
    case 9:
      if (gClipTop != MidY() - Half() && gClipBottom != MidY() + Half()) {
        gClipTop += step;
        gClipBottom -= step;
        if (gClipTop >= MidY() - Half() || gClipBottom <= MidY() + Half()) {
          gClipTop = MidY() - Half();
          gClipBottom = MidY() + Half();
        }
        return false;
      }
      gClipLeft += step;
      gClipRight -= step;
      return gClipLeft >= gClipRight;
    default: return true;
  }
}

}  // namespace

// Mode 0 opens from the collapsed position and any other mode closes from the whole rectangle.
// Returns 0, changing nothing, while a wipe is running or for an unknown kind; StepClipWipe does
// the movement.
int gvDraw::StartClipWipe(int mode, int kind, float speed, int size) {
  if (gClipWipeState > 0) return 0;
  if (kind < 0 || kind > 9) return 0;  // no such wipe: it could never end
  // After a close the current clip is empty or crossed, so the whole rectangle must come back
  // before SaveFullClip records it.
  if (gClipWipeState == -1) SetClip(gClipFullLeft, gClipFullTop, gClipFullRight, gClipFullBottom);
  SaveFullClip();
  if (kind == 0) kind = 1 + Rand() % 9;
  gClipWipeMode = mode;
  gClipWipeKind = kind;
  gClipWipeSpeed = speed;
  gClipWipeSize = size;
  if (mode == 0) {
    gClipWipeState = 1;
    Collapse();
  } else {
    gClipWipeState = 2;
  }
  return 1;
}

// Closes the clip at once without a wipe. The clip must be whole at the call, because what is
// saved here is what the next StartClipWipe restores.
void gvDraw::CloseClip() {
  SaveFullClip();
  gClipRight = gClipLeft;
  gClipBottom = gClipTop;
  gClipWipeState = -1;
}

// Returns 1 for each call that moved the wipe, including the one that ends it, so the caller sees
// 0 only on the following call.
int gvDraw::StepClipWipe() {
  if (gClipWipeState <= 0) return 0;
  // At least one pixel per step, so every wipe ends whatever its speed.
  int64_t wanted = int64_t{Trunc(gFrameSeconds * gClipWipeSpeed)} + 1;
  // A frame of 0.25 seconds at speed 40 gives 10 + 1 = 11 pixels. A negative speed is raised to 1,
  // and the upper limit keeps the edge arithmetic within int.
  const int step = static_cast<int>(std::clamp<int64_t>(wanted, 1, 65536));
  if (gClipWipeState == 1) {
    if (OpenStep(step)) gClipWipeState = 0;
  } else {
    if (CloseStep(step)) gClipWipeState = -1;
  }
  return 1;
}
