#pragma once
// gvJoystick: two game pads read as raw buttons, edge states, hold levels, stick directions,
// raw positions or analog levels. Directions are judged against each pad's rest position,
// recorded once at start-up.

struct JoyPad {
  float xLevel = 0, yLevel = 0;  // analog levels, -100 .. 100
  float axisRate = 0;            // level change per second of the analog levels
  float buttonLevels[4] = {};    // hold levels of buttons 1 to 4, 0 .. 100
  float buttonRate = 0;          // level change per second of the hold levels
  int buttonStates[4] = {};      // edge states of buttons 1 to 4 (as KeyState)
};

extern int gJoyCentreX[2];
extern int gJoyCentreY[2];
extern JoyPad gJoyPads[2];

class gvJoystick {
 public:
  static void Init();
  static void Calibrate();
  static void Reset();
  static void SetRates(int pad, float axisRate, float buttonRate);
  static void GetCentre(int pad, int& x, int& y);
  static int Button(int pad, int button);
  static void Buttons(int pad, int& b1, int& b2, int& b3, int& b4);
  static int ButtonTrigger(int pad, int button);
  static void ButtonTriggers(int pad, int& s1, int& s2, int& s3, int& s4);
  static int ButtonHold(int pad, int button);
  static void ButtonHolds(int pad, int& h1, int& h2, int& h3, int& h4);
  static void Axes(int pad, int& dx, int& dy);
  static int Direction(int pad);
  static void Position(int pad, int& x, int& y);
  static void Analog(int pad, int& x, int& y);
};
