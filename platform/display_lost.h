#pragma once
// The program's end when the display it shows on goes away (the X server or the Wayland
// compositor ended or crashed, or the connection to it broke): without it the game can neither
// show nor read anything. One line on stderr names the display, and the process ends at once
// with exit code 1, without running destructors or exit handlers: they would tear down what
// the other threads (the present, the sound) are still using, and the connection cannot be
// closed in order anyway. The process's lock (a whole-file lock on an open file) goes with it.

namespace pf {

enum class LostDisplay { X, Wayland };

// Writes "PROGRAM: the X display "NAME" went away (its server ended or the connection broke)"
// (for Wayland: "the Wayland display ... (its compositor ended ...)") and calls _exit(1). The
// game's thread calls it, the thread that shows the game, and for Wayland also the compositor's
// watch, on its own thread, while the game's thread is held inside SDL waiting for the lost
// compositor (platform/wayland.h); a loss that another thread sees is left to those. Once:
// should a second call come meanwhile, from either thread (a second connection lost at the same
// moment, SDL's quit and the watch), it waits for the end and writes nothing.
[[noreturn]] void EndForLostDisplay(LostDisplay kind, const char* name);

}  // namespace pf
