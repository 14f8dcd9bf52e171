#pragma once
// The single-instance lock: one running copy of the program for each user and display, and a
// second copy's request to the first to come to the front.
#include <string>

namespace pf {

// Single-instance lock keyed by a name, one per user and display however DISPLAY spells it (a
// headless copy has its own). First: this process holds it until released or until it exits;
// also when the lock comes free while this copy looks for its holder. Other: another process
// holds it. *answer then tells what became of the request to come to the front: what the
// holder said within six seconds (Unanswered: it said nothing), NotAsked when no holder could be
// found, or HeldByOther when the kernel names a holder of this very file that is not a copy of
// the program (which is then named in *holder: "flock, pid 1234"), so no one was asked.
enum class InstanceLock { First, Other };
// What became of a request to come to the front. The holder says Raised (its window is now
// the active one), NoWindow (it has none on the screen) or KeptBehind (it asked for the front
// and the desktop kept another window there).
enum class RaiseAnswer { Unanswered, Raised, NoWindow, KeptBehind, NotAsked, HeldByOther };
InstanceLock AcquireInstanceLock(const std::string& name, RaiseAnswer* answer = nullptr,
                                 std::string* holder = nullptr);
// Clears the holder's pid from the lock file and lets the lock go.
void ReleaseInstanceLock();
// True once after another copy of the program asked this one to come to the front.
bool TakeRaiseRequest();
// The holder of the lock tells the copy that asked what became of its window: Raised,
// NoWindow or KeptBehind.
void AnswerRaiseRequest(RaiseAnswer said);
// Folder in which the lock files live (SHOOTER_LOCK_DIR, XDG_RUNTIME_DIR, or a private
// folder under /tmp); empty when none could be made.
std::string InstanceLockFolder();
// The lock file of a name on the display this copy shows on; empty without a folder.
std::string InstanceLockPath(const std::string& name);

// How a line of /proc/locks bears on a file (its device and inode): None, not a lock held on
// it (another inode, or a process waiting for a lock); File, a lock on it; Inode, a lock on an
// inode of its number on another device. /proc/locks gives the device of the file system's
// superblock, which differs from the file's st_dev on btrfs subvolumes and overlayfs: such a
// holder counts once it has this very file open. *pid is the line's process.
enum class LockLineMatch { None, File, Inode };
LockLineMatch MatchLockLine(const char* line, unsigned long long device, unsigned long long inode,
                            long* pid);

}  // namespace pf
