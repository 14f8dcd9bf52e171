#pragma once
// Process services of the platform: message boxes, the close signals, the program's folder and
// case-insensitive file lookup.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pf {

// Shows a message box. The text always goes to stderr, followed there by what the message is
// about when given (the box shows the text alone); a box appears only when a display exists,
// CI is not set and no quit was asked. Flags and answers are those of pf::mb. Without a box a
// yes/no question is answered No. Never blocks a headless run.
int MessageBox(const std::string& text, const std::string& caption, uint32_t flags,
               const std::string& about = std::string());
// Tests record boxes (and choose the answer) through this hook; null restores the default.
using MessageBoxHook =
    std::function<int(const std::string& text, const std::string& caption, uint32_t flags)>;
void SetMessageBoxHook(MessageBoxHook hook);

// From now on SIGTERM and SIGINT ask the program to close, like its close button.
void InstallCloseSignals();
// From now on a write to a connection whose other end has gone (the X server ended) fails with
// an error the connection's owner handles, rather than SIGPIPE ending the process unheard.
void IgnoreBrokenPipes();
// True once after such a signal arrived.
bool TakeCloseRequest();
// True while such a signal waits to be taken (a modal box gives way to it).
bool CloseRequestPending();
// Whether a quit was asked: such a signal came, or a box saw the game's own close (its window's
// close, or SDL's quit) go by (NoteQuitAsked). It stays true after the game took the request:
// the game is ending, and no box is made from then on (the message still goes to stderr).
void NoteQuitAsked();
bool QuitAsked();

// The program's folder, ending in '/'.
std::string ProgramFolder();
void SetProgramFolderOverride(const std::string& folder);  // tests; empty restores
bool HasProgramFolderOverride();
// Finds a file whatever the letter case of its components ('\\' also separates). Returns the
// path as it exists on disk, or nothing.
std::optional<std::string> FindFile(const std::string& path);

// Free space of the file system that holds a path: the size of its allocation unit and the
// units free to this user; nothing when the query fails.
struct DiskSpace {
  uint64_t unitBytes = 0;
  uint64_t freeUnits = 0;
};
std::optional<DiskSpace> GetDiskSpace(const std::string& path);
// Physical memory that programs can have now without swapping, in bytes (MemAvailable of
// /proc/meminfo, else the free and buffer memory of sysinfo); 0 when unknown.
uint64_t AvailableMemory();
// The operating system's family and version. This system is none of the Windows families:
// it reports Other with the kernel's release numbers.
enum class OsFamily { Win32s, Windows95, WindowsNt, Other };
struct OsVersion {
  OsFamily family = OsFamily::Other;
  int major = 0;
  int minor = 0;
};
OsVersion GetOsVersion();
// Tests give the queries above fixed answers through these hooks; an empty hook leaves the
// real query in place.
struct SystemQueryHooks {
  std::function<std::optional<DiskSpace>(const std::string& path)> diskSpace;
  std::function<uint64_t()> availableMemory;
  std::function<OsVersion()> osVersion;
};
void SetSystemQueryHooks(SystemQueryHooks hooks);
// The folder where the system keeps the settings files of programs: $XDG_CONFIG_HOME, else
// $HOME/.config (only absolute ones count); without a trailing '/'. Empty when neither is set.
std::string SettingsFolder();

// True when a real display (not a dummy or headless driver) is available.
bool HasDisplay();

}  // namespace pf
