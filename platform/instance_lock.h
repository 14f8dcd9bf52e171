#pragma once
// The single-instance lock: one running copy of the program for each user and display, and a
// second copy's request to the first to come to the front.
#include <string>

namespace pf {

// Single-instance lock keyed by a name, one per user and display however DISPLAY spells it (a
// headless copy has its own). First: this process holds it until released or until it exits.
// Other: another process holds it. *answer then tells what became of the request to come to
// the front: what the holder said within two seconds (None: it said nothing), or NotAsked
// when no holder could be found that is surely a copy of the program, so no one was asked.
enum class InstanceLock { First, Other };
enum class RaiseAnswer { None, Raised, NoWindow, NotAsked };
InstanceLock AcquireInstanceLock(const std::string& name, RaiseAnswer* answer = nullptr);
// Clears the holder's pid from the lock file and lets the lock go.
void ReleaseInstanceLock();
// True once after another copy of the program asked this one to come to the front.
bool TakeRaiseRequest();
// The holder of the lock tells the copy that asked whether its window came to the front.
void AnswerRaiseRequest(bool raised);
// Folder in which the lock files live (SHOOTER_LOCK_DIR, XDG_RUNTIME_DIR, or a private
// folder under /tmp); empty when none could be made.
std::string InstanceLockFolder();
// The lock file of a name on the display this copy shows on; empty without a folder.
std::string InstanceLockPath(const std::string& name);

}  // namespace pf
