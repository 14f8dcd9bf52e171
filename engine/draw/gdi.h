#pragma once
// Device contexts on the engine's surfaces: a context holds its surface (locked) from Take to
// Release, and draws into its pixels.
#include "engine/draw/draw.h"
#include "platform/gdi.h"

namespace draw_internal {

class SurfaceDc {
 public:
  // Takes the context of a surface; false (nothing held) when there is no surface, it is
  // lost, or this context already holds one.
  bool Take(pf::Surface* surface);
  // Releases the context; 1 when one was held, 0 otherwise.
  int Release();
  bool Held() const { return surface_ != nullptr; }
  pf::Surface* Surface() const { return surface_; }
  pf::Dc& Dc() { return dc_; }

 private:
  pf::Surface* surface_ = nullptr;
  pf::Dc dc_;
};

// The back buffer's context lent to the font enumeration (gvDraw::BeginBackDC).
extern SurfaceDc gBackDC;

}  // namespace draw_internal
