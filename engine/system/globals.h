#pragma once
// Window, input and mode state shared by the engine and the application shell. The engine
// sets the defaults (gvSystem::Init); the window procedure and the scenes write the rest.
#include <cstdint>
#include <string>

#include "platform/window.h"

// Window.
extern pf::WindowHandle gMainWindow;
extern uintptr_t gInstance;
extern std::string gCommandLine;
extern int gWindowFlags;        // bit 0 normal z-order, bit 1 run while inactive, bit 2 hidden
extern int gWindowX, gWindowY;  // screen position of the client area
extern pf::Rect gPresentRect;   // the client area on the screen
extern int gCursorShown;
extern int gCloseState;  // 0 running, 1 close requested, 2 gvSystem::End has run
extern int gDesktopSizeWindow;

// Input.
extern int gMouseX, gMouseY;
extern int gLeftButtonDown, gRightButtonDown;
extern int gLeftDoubleClick;
extern int gMouseButtonState;  // 0 none, 1 left, 2 right held
extern int gSequenceButton;    // 1 left, 2 right, last pressed
extern int gLastKey;
extern int gSequenceKey;
extern int gScrollViewKey;
extern int gWatchKey, gWatchKeyCount;
extern int gClickState;  // click matcher: 0 idle, 1 armed, 2 matched
extern int gClickCode;   // the code the click matcher matched

// Game mode.
extern int gGameMode;
extern int gNextGameMode;
extern int gPrevGameMode;
extern int gModeEntered;

// System state.
extern int gFullScreen;
extern int gAppActive;
extern int gCursorClipEnabled;
extern int gCursorClipped;
extern int gMessageBoxUp;
extern int gSystemKeyMode;
extern int gTextInputMode;
extern int gTextInputKey;
extern uint32_t gFrameTimeBase;
extern uint32_t gWaitDeadline[12];  // entries 1 to 11
extern int gEngineError;
extern int gInstanceMutex;  // 1 while the single-instance lock is held
extern int gEndDone;
extern std::string gBaseFolder;
