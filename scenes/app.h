#pragma once
// The application shell: start-up, the message loop with its idle passes, the window
// procedure and the game's key handler.
#include <cstdint>

#include "platform/window.h"
#include "play/play_state.h"  // gPaused and gContinuePrompt, which the key handler toggles

struct DisplayProfile;

using SceneFn = void (*)();

// Selects the profile and runs the program; returns the process exit code.
int RunProgram(const DisplayProfile& profile, int argc, char** argv);
// The entry point proper: start-up, then the message loop. Returns 0 in every case.
int WinMain(const char* commandLine);
// Start-up steps before the message loop; false when the program is to end at once
// (another copy runs, or the window could not be made).
bool StartUp(const char* commandLine);
// The start-up steps up to the asset loading: defaults, the single-instance check, the window,
// the random seed and the input method.
bool StartUpWindow(const char* commandLine);
// One turn of the message loop: dispatch one waiting message, or wait while inactive, or
// run one idle pass. False once the quit message has been taken.
bool MessageLoopStep();
// One idle pass; true when a scene frame ran.
bool IdlePass();

intptr_t WindowProc(pf::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void GameKeyPress(int key);
// Changes the game mode with a wipe of the given style over the captured screen (style 0: a
// fade-out, after which the mode changes).
void ChangeGameMode(int mode, int style, int steps);

// The scene run on a due frame of each game mode (1 demo, 2 to 4 stages 1 to 3, 10 ending,
// 11 course select).
void SetScene(int mode, SceneFn scene);
bool ModeHasScene(int mode);
