/*
 * Serves readings of two pads from SDL handles, or from fakes while faking is on. Only
 * JoyConfigChanged opens handles, so JoyGetPos fails for a real pad until it has run.
 */
#include "platform/joystick.h"

#include <SDL.h>

#include "platform/window.h"

namespace pf {
namespace {

constexpr int kPads = 2;
SDL_Joystick* gPads[kPads] = {};
bool gFaking = false;
std::optional<JoyReading> gFake[kPads];

bool Init() {
  if (IsHeadless()) return false;
  if (SDL_WasInit(SDL_INIT_JOYSTICK)) return true;
  return SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

}  // namespace

void JoyConfigChanged() {
  if (gFaking || !Init()) return;
  // Both slots are emptied before reopening because SDL's device indices can shift when a pad
  // goes.
  for (int i = 0; i < kPads; ++i) {
    if (gPads[i]) SDL_JoystickClose(gPads[i]);
    gPads[i] = nullptr;
  }
  SDL_JoystickUpdate();
  int count = SDL_NumJoysticks();
  for (int i = 0; i < kPads && i < count; ++i) gPads[i] = SDL_JoystickOpen(i);
}

bool JoyGetPos(int pad, JoyReading* out) {
  if (pad < 0 || pad >= kPads || !out) return false;
  if (gFaking) {
    if (!gFake[pad]) return false;
    *out = *gFake[pad];
    return true;
  }
  if (!gPads[pad] || !SDL_JoystickGetAttached(gPads[pad])) return false;
  SDL_JoystickUpdate();
  // SDL's axes run from -32768 to 32767, so -32768 becomes 0 and a centred 0 becomes 32768.
  out->x = SDL_JoystickGetAxis(gPads[pad], 0) + 32768;
  out->y = SDL_JoystickGetAxis(gPads[pad], 1) + 32768;
  out->buttons = 0;
  int buttons = SDL_JoystickNumButtons(gPads[pad]);
  // Stops at 32, the mask's width; a longer shift is undefined.
  for (int b = 0; b < buttons && b < 32; ++b)
    if (SDL_JoystickGetButton(gPads[pad], b)) out->buttons |= 1u << b;
  return true;
}

void SetFakeJoystick(int pad, std::optional<JoyReading> reading) {
  // Set even for a pad out of range; from here neither real pad is read.
  gFaking = true;
  if (pad >= 0 && pad < kPads) gFake[pad] = reading;
}

void ClearFakeJoysticks() {
  gFaking = false;
  for (auto& f : gFake) f.reset();
}

}  // namespace pf
