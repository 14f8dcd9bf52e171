#pragma once
// Game pads 0 and 1: raw position (0 .. 65535 on each axis, centre near 32767) and the
// button mask, read through SDL's joystick API. Tests can stand a fake pad in place.
#include <cstdint>
#include <optional>

namespace pf {

struct JoyReading {
  int x = 0;
  int y = 0;
  uint32_t buttons = 0;  // bit n: button n + 1
};

// Tells the joystick layer that the attached pads may have changed.
void JoyConfigChanged();
// Reads a pad; false when it does not answer (no pad, unplugged, or a number out of range).
bool JoyGetPos(int pad, JoyReading* out);

// Tests: a fake reading for a pad (nothing: the pad does not answer).
void SetFakeJoystick(int pad, std::optional<JoyReading> reading);
void ClearFakeJoysticks();

}  // namespace pf
