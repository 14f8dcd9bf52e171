#pragma once
// gvSystem: process and window services of the engine: the single-instance guard, start-up
// defaults, wait timers, key edge states, cursor, message boxes, the error report and the
// shutdown.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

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
  // The error report; `about` (a file, say) is added to the stderr copy only.
  static int Error(const std::string& place, const std::string& message,
                   const std::string& about = std::string());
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

  // Utilities the game itself does not call: a click matcher, a counter of key releases, the
  // cursor's position, a busy wait, a base folder, files holding one number, a debug log,
  // queries about the date, the machine and the window, and a colour-depth check.
  // CheckClick takes its codes as arguments (1 left button, 2 right button, else a virtual
  // key); the list ends at the first 0 or at the last argument.
  template <typename... Codes>
  static int CheckClick(Codes... codes) {
    static_assert((std::is_convertible_v<Codes, int> && ...), "click codes are ints");
    const int list[] = {static_cast<int>(codes)..., 0};
    return CheckClickList(list, sizeof list / sizeof list[0]);
  }
  static void WatchKey(int virtualKey);
  static int GetWatchCount();
  static void SetCursorPos(int x, int y);
  static void Wait(int milliseconds);
  static void SetBaseFolder(const std::string& name);
  static void SaveNumber(const std::string& name, int value);
  static int LoadNumber(const std::string& name);
  static void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static int CheckColorDepth(const std::string& settingName);
  static const std::string& GetCommandLine();
  // The day name is one Shift-JIS character and its NUL.
  static void GetDate(int& year, int& month, int& day, char (&dayName)[3]);
  static void GetTime(int& hour, int& minute, int& second);
  static uint32_t GetDiskFree(char drive);
  static uint32_t GetFreeMemory();
  static int GetWindowsVersion();
  static int IsWindowed();

 private:
  static int CheckClickList(const int* codes, size_t count);
};
