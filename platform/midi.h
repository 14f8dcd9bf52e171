#pragma once
// The MIDI sequencer device, driven by command strings as the game's music code sends them:
//   "play <alias> [notify]", "stop <alias>", "seek <alias> to start",
//   "status <alias> mode" (answers "playing" or "stopped"), "close <alias>".
// A file is opened with MciOpen, which takes the file's path as data, so no character of a
// file name can change a command. Pieces are standard MIDI files played by our sequencer on
// a General MIDI synthesiser (FluidSynth with the soundfont named by SHOOTER_SOUNDFONT, else
// Debian's TimGM6mb), rendered into the sound output; the position advances only with
// rendered audio.
//
// A play with notify ends with the end notice (msg::MciNotify) posted to the window given:
// kMciNotifySuccessful when the piece played to its end, kMciNotifyAborted when a stop, seek
// or close cut it short, kMciNotifySuperseded when another play replaced it. lParam is the
// device's id. Without a sound output the commands are accepted but nothing plays or ends.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace pf {

constexpr uintptr_t kMciNotifySuperseded = 0x0002;
constexpr uintptr_t kMciNotifyAborted = 0x0004;

// Results: 0 success, else one of these.
constexpr int kMciErrorUnknownCommand = 1;
constexpr int kMciErrorNoDevice = 2;  // no device of that alias is open
constexpr int kMciErrorBadFile = 3;   // missing, unreadable or not a MIDI file
constexpr int kMciErrorAliasInUse = 4;
constexpr int kMciErrorBadType = 5;

// Readies the synthesiser ahead of the first piece: starts loading the soundfont in the
// background (it takes most of a second) and returns at once. An open waits for the load
// only when it is not done yet, and starts it itself when this was never called; without a
// sound output it does nothing.
void PrepareMidi();
// "open "<path>" type <type> alias <alias>" with the path as data; only the sequencer type.
// A file that cannot be read is named on stderr with the reason, once per path.
int MciOpen(const std::string& path, const std::string& type, const std::string& alias);
// Sends a command; answer (when given) receives the reply of a status query, else "".
// callback is the window that a notify goes to (0: the main window).
int MciSendString(const std::string& command, std::string* answer, WindowHandle callback);

// Tests watch every command (an open written out as its command text) through this hook.
using MciCommandHook = std::function<void(const std::string& command)>;
void SetMciCommandHook(MciCommandHook hook);

// Tests: the soundfonts tried, in order, after the one SHOOTER_SOUNDFONT names (nothing:
// Debian's General MIDI soundfonts). Takes effect when the synthesiser is next made.
void SetDefaultSoundFonts(std::optional<std::vector<std::string>> fonts);

// The synthesiser's output gain: music sits under the effects.
constexpr double kMusicGain = 0.3;

}  // namespace pf
