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
// (for Wayland: "the Wayland display ... (its compositor ended ...)") and calls _exit(1). It is
// called for a loss of SDL's connections: on the game's thread, or on the sound's where that
// thread saw the loss while SDL woke the game's thread over its second X connection for a
// message the sound posted; and for Wayland by the compositor's watch, on its own thread, while
// the game's thread is held inside SDL waiting for the lost compositor (platform/wayland.h). The
// present's thread leaves its own connection's loss to the game's. Once: should a second call
// come meanwhile, from any thread (a second connection lost at the same moment, SDL's quit and
// the watch), it waits for the end and writes nothing.
[[noreturn]] void EndForLostDisplay(LostDisplay kind, const char* name);

// Where a Wayland connection broke with the error given (the connection's, wl_display_get_error):
// for EMFILE or ENFILE, the program itself could not have a file descriptor it needed (libwayland
// takes one for every descriptor it sends or receives), and its display is there still. Then the
// line says so: "PROGRAM: the connection to the Wayland display "NAME" broke: the program ran out
// of file descriptors (its limit is N)" (for ENFILE: "the system ran out ..."). For any other
// error, EndForLostDisplay's line. Then _exit(1), as above.
[[noreturn]] void EndForBrokenWaylandConnection(const char* name, int error);

// Writes the parts as one line on stderr (cut to 511 bytes, always ending with its newline) and
// calls _exit(1), with calls a signal handler may make: no stdio, nothing run at the exit.
[[noreturn]] void EndWithLine(const char* const* parts, int count);

}  // namespace pf
