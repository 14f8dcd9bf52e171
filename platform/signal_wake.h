#pragma once
// The pipe that wakes a wait in poll when a signal the program answers comes (SIGTERM, SIGINT, a
// second copy's SIGUSR1): for the signals' handlers (system.cpp, instance_lock.cpp) and the waits
// that watch it (window_gone.cpp). It stands below them all, and uses none of them.

namespace pf {

// Makes the pipe, once; until then the descriptor is -1 and a wake does nothing. Called as the
// close signals' handler is set (InstallCloseSignals).
void MakeSignalWakePipe();
// The read end of a pipe that every signal the program answers (SIGTERM, SIGINT, a second
// copy's SIGUSR1) writes a byte to, -1 before InstallCloseSignals: a wait in poll that watches
// it ends at once for such a signal, whichever thread took it and even when it came just before
// the wait. DrainSignalWakes empties it before the caller looks at the flags the signals set.
int SignalWakeDescriptor();
void DrainSignalWakes();
// Called by those signals' handlers (it is async-signal-safe).
void WakeSignalWaits();

}  // namespace pf
