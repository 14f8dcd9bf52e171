#pragma once
// The one window of the program and its message queue. SDL events become the messages the
// game's window procedure expects (move, close, activation, keys with repeats, system keys,
// mouse moves and buttons with double-clicks); other threads may post messages too.
// In headless mode (tests, or SHOOTER_HEADLESS=1) no SDL window exists and messages come
// only from PostMessage.
#include <cstdint>
#include <string>

struct SDL_Window;

namespace pf {

using WindowHandle = uintptr_t;  // 0: no window
using WindowProcFn = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wParam,
                                  intptr_t lParam);

struct Message {
  WindowHandle window = 0;
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

struct WindowConfig {
  std::string title;
  int clientWidth = 800;
  int clientHeight = 480;
  bool fullScreen = false;
  bool topmost = false;
  bool hidden = false;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

void SetHeadless(bool headless);
bool IsHeadless();
// Whether the window can be shown: always in headless mode; otherwise when the video system
// reaches a real display (not a driver that draws nowhere). When not, says why in *reason.
bool DisplayReachable(std::string* reason);

// Creates and shows the window; its first messages are a move and an activation, queued for
// the message loop. Returns 0 on failure (a window that cannot be made, or in which nothing
// can show the picture), after one line on stderr saying why.
WindowHandle CreateMainWindow(const WindowConfig& config, WindowProcFn proc);
// Whether the last CreateMainWindow failed (the program then ends with an error).
bool MainWindowFailed();
// Sends the destroy message to the window procedure and closes the window.
void DestroyMainWindow();
WindowHandle MainWindow();
void MinimizeMainWindow();
// Brings the window to the front and gives it the keyboard focus (when a second copy of the
// program starts, and when a box closes). False when there is no window on the screen.
bool RaiseMainWindow();
// Names the game's window as the parent of a box's window: desktops show such a dialog over its
// parent, also over a full-screen one (sway shows no other window there). Nothing where the game
// has no window on the screen. On X11 (WM_TRANSIENT_FOR) before the box is mapped; on Wayland
// (xdg_toplevel.set_parent) once SDL has shown the box, before its first picture maps it.
void NameParentOf(SDL_Window* box);
// Ends the full screen the desktop gave the game's window where that window has the keys, so
// that a box mapped now gets them (sway gives none to a dialog over a full-screen window). The
// window asks for full screen again as it gets the keys back (see ReturnToFullScreen). False
// where nothing was ended.
bool LeaveFullScreenForBox();
// Whether another program destroyed the game's window (read from SDL's events, at the message
// loop's pumps and a box's). The loop's next pass then ends the game with its line for it.
// With askServer, for a wait that reads no events (a box's map), the X server is asked too.
bool MainWindowDestroyed(bool askServer = false);
// Answers a second copy's request to come to the front for the game's window (as a pass of the
// message loop does): while a box waits to be shown, the game's window is the one on the screen.
void AnswerMainWindowFrontRequests();
// Desktop size in pixels (800 x 600 when headless).
void GetDesktopSize(int* width, int* height);

// Queue.
bool PeekMessage(Message* out, bool remove);
intptr_t DispatchMessage(const Message& message);
intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void PostQuitMessage(int code);
// Blocks until a message waits (returns at once under the manual clock).
void WaitMessage();
// Waits up to ms for a message; true when one waits. Under the manual clock the clock moves
// forward by the wait instead of blocking.
bool WaitMessageTimeout(uint32_t ms);
// Empties the queue and the key state (tests).
void ResetMessageQueue();
// Tests: the window made last asks for full screen again each time it gets the focus back, as
// on a desktop that ends full screen as the focus leaves (sway), whatever the video driver.
void AskFullScreenAgainOnFocus();

// Key state as of the messages taken from the queue so far: 0xFF80 (negative) while down.
int16_t GetKeyState(int virtualKey);

// Cursor.
int ShowCursor(bool show);          // returns the display count, as the platform call does
void SetCursorHidden();             // hide the cursor for the current mouse move (full screen)
bool GetCursorPos(int* x, int* y);  // in screen (desktop) pixels
void ClipCursor(const Rect* rect);  // null frees it
void SetCursorPos(int x, int y);    // screen pixels; headless, GetCursorPos reads them back
// Whether the pointer lies over the window's client area (whose top-left corner on the
// desktop is given, for platforms that only know desktop positions).
bool CursorOverClient(int clientX, int clientY, int width, int height);

// Present: copies a 16-bit RGB565 picture to the window (1:1 in a window; in full screen the
// whole picture, placed by FitPicture (scale.h) in the window's real drawable area). Mouse
// positions, the cursor warp and the cursor confinement go through the same rectangle.
void PresentPixels(const uint16_t* pixels, int pitchBytes, int width, int height);
// Waits for the next vertical blank: the next present waits for a real 60 Hz refresh; without
// one, nothing waits. Under the manual clock the display refreshes at 60 Hz of that clock.
void WaitVerticalBlank();

}  // namespace pf
