#pragma once
// Process services of the platform: message boxes, the single-instance lock, the program's
// folder and case-insensitive file lookup.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pf {

// Shows a message box. The text always goes to stderr; a dialog appears only when a display
// exists and CI is not set. Flags and answers are those of pf::mb. Without a dialog a yes/no
// question is answered No. Never blocks a headless run.
int MessageBox(const std::string& text, const std::string& caption, uint32_t flags);
// Tests record boxes (and choose the answer) through this hook; null restores the default.
using MessageBoxHook = std::function<int(const std::string& text, const std::string& caption,
                                         uint32_t flags)>;
void SetMessageBoxHook(MessageBoxHook hook);

// Single-instance lock keyed by a name. First: this process holds it until released or
// until it exits. Other: another process holds it and has been asked to come to the front.
enum class InstanceLock { First, Other };
InstanceLock AcquireInstanceLock(const std::string& name);
void ReleaseInstanceLock();
// Folder in which the lock files live (SHOOTER_LOCK_DIR, XDG_RUNTIME_DIR, or a private
// folder under /tmp); empty when none could be made.
std::string InstanceLockFolder();
// True once after another copy of the program asked this one to come to the front.
bool TakeRaiseRequest();
// From now on SIGTERM and SIGINT ask the program to close, like its close button.
void InstallCloseSignals();
// True once after such a signal arrived.
bool TakeCloseRequest();

// The program's folder, ending in '/'.
std::string ProgramFolder();
void SetProgramFolderOverride(const std::string& folder);  // tests; empty restores
bool HasProgramFolderOverride();
// Finds a file whatever the letter case of its components ('\\' also separates). Returns the
// path as it exists on disk, or nothing.
std::optional<std::string> FindFile(const std::string& path);

// True when a real display (not a dummy or headless driver) is available.
bool HasDisplay();

}  // namespace pf
