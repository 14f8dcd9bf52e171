#pragma once
// gvSystem: process and window services of the engine: the single-instance guard, start-up
// defaults, wait timers, key edge states, cursor, message boxes, the error report and the
// shutdown.
#include <cstdint>
#include <string>

#include "engine/system/globals.h"

// Edge state of a key, advanced once per frame: 0 up, 1 went down, 3 held, 2 went up.
using KeyState = int;

constexpr uint32_t kWaitNever = 999999999;

class gvSystem {
 public:
  // Start-up, frames and shutdown.
  static void Init();
  static int CheckInstance(const char* title);
  static int Reset();
  static void SetActive(int flag);
  static void OnActivate(int flag);
  static void ResetFrameTime();
  static void UpdateFrameTime();
  static int End();
  static int Error(const std::string& place, const std::string& message);
  static int IsError();
  static int EndOnError();

  // Wait timers.
  static int SetWait(int timer, int milliseconds);
  static int InitWait(int timer);
  static int CheckWait(int timer);

  // Keys, mouse and cursor.
  static void KeyTrigger(int virtualKey, KeyState& state);
  static void TextInputOn();
  static void TextInputOff();
  static void SetSystemKeyMode(int mode);
  static void EnableIME(int on);
  static void ClipCursorRect(int left, int top, int right, int bottom);
  static void LockCursor();
  static void FreeCursor();
  static int IsCursorLocked();

  // Message boxes (printf formatting, CR LF appended).
  static void Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static int Ask(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // Program folder and display depth.
  static const std::string& GetPath(int sub);
  static int GetDesktopDepth();
};
