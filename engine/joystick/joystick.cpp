/*
 * Turns polled readings of two pads into button bits, edge states, hold levels, stick directions
 * and ramped analog levels. Queries fetch a fresh reading through Read, which also rejects a bad
 * pad number before any array is indexed. The trigger, hold and Analog calls advance state kept in
 * gJoyPads by one frame per call, so a second call for the same button or stick in one frame
 * counts that frame twice. Directions compare the reading with the centre Calibrate stored.
 */
#include "engine/joystick/joystick.h"

#include "engine/draw/draw.h"
#include "engine/system/convert.h"
#include "engine/system/globals.h"
#include "engine/timer/timer.h"
#include "platform/joystick.h"

int gJoyCentreX[2] = {};
int gJoyCentreY[2] = {};
JoyPad gJoyPads[2];

namespace {

bool ValidPad(int pad) { return pad == 0 || pad == 1; }
bool ValidButton(int button) { return button >= 1 && button <= 4; }

bool Read(int pad, pf::JoyReading* r) { return ValidPad(pad) && pf::JoyGetPos(pad, r); }

// -1 at or below half the rest position, +1 at or beyond half again past it, else 0.
int AxisDirection(int p, int c) {
  // With a rest position of 32768, readings up to 16384 give -1 and readings from 49152 give +1.
  if (p <= c / 2) return -1;
  if (p >= c / 2 + c) return 1;
  return 0;
}

// Three pressed calls and then two released ones run 1, 3, 3, 2, 0. Only state 0 leads to 1, so a
// press right after a 2 gives 3.
int AdvanceEdge(int state, bool pressed) {
  if (pressed) {
    state = state == 0 ? 1 : 3;
  } else {
    state = (state == 1 || state == 3) ? 2 : 0;
  }
  // Forcing 0 here means a button still down when the blocking mode ends reports 1, as a new
  // press.
  if (gTransitionLevel != 0 || gScrollViewOn || gTextInputMode) state = 0;
  return state;
}

float AdvanceHold(float level, bool pressed, float rate) {
  if (!pressed) return 0.0f;
  // At rate 50 and 0.02 seconds a frame, each call adds 1, so 100 is reached after 100 calls.
  level += gFrameSeconds * rate;
  return level >= 100.0f ? 100.0f : level;
}

float AdvanceAnalog(float level, int direction, float rate) {
  float step = gFrameSeconds * rate;
  // A reversed stick passes through zero at the same rate: 10 with direction -1 and step 5 goes 5,
  // 0, -5.
  if (direction != 0) {
    level += step * static_cast<float>(direction);
    if (level >= 100.0f) level = 100.0f;
    if (level <= -100.0f) level = -100.0f;
    return level;
  }
  if (level > 0.0f) {
    level -= step;
    // Stops the return exactly at rest: level 3 with step 5 would be -2 and becomes 0.
    if (level < 0.0f) level = 0.0f;
  }
  if (level < 0.0f) {
    level += step;
    if (level > 0.0f) level = 0.0f;
  }
  return level;
}

}  // namespace

void gvJoystick::Init() {
  pf::JoyConfigChanged();
  Calibrate();
  // This clears the rates too, so SetRates has to follow Init or the levels never move.
  for (JoyPad& p : gJoyPads) p = JoyPad{};
}

void gvJoystick::Calibrate() {
  for (int pad = 0; pad < 2; ++pad) {
    pf::JoyReading r;
    if (Read(pad, &r)) {
      // Whatever the stick reads now becomes its centre, so it must be at rest during this call.
      gJoyCentreX[pad] = r.x;
      gJoyCentreY[pad] = r.y;
    } else {
      gJoyCentreX[pad] = gJoyCentreY[pad] = 0;
    }
  }
}

// Rates and edge states are kept, so a held button does not turn into a new press.
void gvJoystick::Reset() {
  for (JoyPad& p : gJoyPads) {
    p.xLevel = p.yLevel = 0.0f;
    for (float& l : p.buttonLevels) l = 0.0f;
  }
}

void gvJoystick::SetRates(int pad, float axisRate, float buttonRate) {
  if (!ValidPad(pad)) return;
  gJoyPads[pad].axisRate = axisRate;
  gJoyPads[pad].buttonRate = buttonRate;
}

void gvJoystick::GetCentre(int pad, int& x, int& y) {
  x = ValidPad(pad) ? gJoyCentreX[pad] : 0;
  y = ValidPad(pad) ? gJoyCentreY[pad] : 0;
}

int gvJoystick::Button(int pad, int button) {
  pf::JoyReading r;
  if (!ValidButton(button) || !Read(pad, &r)) return 0;
  // Button 3 shifts by 2 and tests the bit worth 4; ValidButton keeps the shift within 0 to 3.
  return (r.buttons >> (button - 1)) & 1u ? 1 : 0;
}

void gvJoystick::Buttons(int pad, int& b1, int& b2, int& b3, int& b4) {
  pf::JoyReading r;
  if (!Read(pad, &r)) r.buttons = 0;
  b1 = r.buttons & 1u ? 1 : 0;
  b2 = r.buttons & 2u ? 1 : 0;
  b3 = r.buttons & 4u ? 1 : 0;
  b4 = r.buttons & 8u ? 1 : 0;
}

int gvJoystick::ButtonTrigger(int pad, int button) {
  pf::JoyReading r;
  if (!ValidButton(button) || !Read(pad, &r)) return 0;
  int& state = gJoyPads[pad].buttonStates[button - 1];
  // ButtonTriggers advances the same stored states, so use one or the other in a frame.
  state = AdvanceEdge(state, (r.buttons >> (button - 1)) & 1u);
  return state;
}

void gvJoystick::ButtonTriggers(int pad, int& s1, int& s2, int& s3, int& s4) {
  int* outs[4] = {&s1, &s2, &s3, &s4};
  pf::JoyReading r;
  if (!Read(pad, &r)) {
    for (int* o : outs) *o = 0;
    return;
  }
  for (int b = 0; b < 4; ++b) {
    int& state = gJoyPads[pad].buttonStates[b];
    state = AdvanceEdge(state, (r.buttons >> b) & 1u);
    *outs[b] = state;
  }
}

int gvJoystick::ButtonHold(int pad, int button) {
  if (!ValidPad(pad) || !ValidButton(button)) return 0;
  JoyPad& p = gJoyPads[pad];
  float& level = p.buttonLevels[button - 1];
  // A pad that does not answer reads as released, which also drops the level.
  level = AdvanceHold(level, Button(pad, button) != 0, p.buttonRate);
  return Trunc(level);
}

void gvJoystick::ButtonHolds(int pad, int& h1, int& h2, int& h3, int& h4) {
  int* outs[4] = {&h1, &h2, &h3, &h4};
  pf::JoyReading r;
  if (!Read(pad, &r)) {
    for (int* o : outs) *o = 0;
    return;
  }
  JoyPad& p = gJoyPads[pad];
  for (int b = 0; b < 4; ++b) {
    p.buttonLevels[b] = AdvanceHold(p.buttonLevels[b], (r.buttons >> b) & 1u, p.buttonRate);
    *outs[b] = Trunc(p.buttonLevels[b]);
  }
}

void gvJoystick::Axes(int pad, int& dx, int& dy) {
  pf::JoyReading r;
  if (!Read(pad, &r)) {
    dx = dy = 0;
    return;
  }
  dx = AxisDirection(r.x, gJoyCentreX[pad]);
  dy = AxisDirection(r.y, gJoyCentreY[pad]);
}

// Up-right (dx 1, dy -1) gives 5 + 1 + 3 = 9, down-left (-1, 1) gives 5 - 1 - 3 = 1. A pad that
// does not answer gives 5, like a centred stick.
int gvJoystick::Direction(int pad) {
  pf::JoyReading r;
  if (!Read(pad, &r)) return 5;
  int dx = AxisDirection(r.x, gJoyCentreX[pad]);
  int dy = AxisDirection(r.y, gJoyCentreY[pad]);
  // Numeric keypad layout: 7 8 9 on top (up is -1), 1 2 3 at the bottom.
  return 5 + dx - 3 * dy;
}

void gvJoystick::Position(int pad, int& x, int& y) {
  pf::JoyReading r;
  if (!Read(pad, &r)) {
    x = y = 0;
    return;
  }
  x = r.x;
  y = r.y;
}

void gvJoystick::Analog(int pad, int& x, int& y) {
  pf::JoyReading r;
  if (!Read(pad, &r)) {
    x = y = 0;
    return;
  }
  JoyPad& p = gJoyPads[pad];
  // The level follows how long the stick is pushed, not how far; past the threshold the raw
  // distance no longer matters.
  p.xLevel = AdvanceAnalog(p.xLevel, AxisDirection(r.x, gJoyCentreX[pad]), p.axisRate);
  p.yLevel = AdvanceAnalog(p.yLevel, AxisDirection(r.y, gJoyCentreY[pad]), p.axisRate);
  x = Trunc(p.xLevel);
  y = Trunc(p.yLevel);
}
