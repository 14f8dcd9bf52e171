#pragma once
// Shared between the X11 files of the platform, and by no other file: what one of them offers
// the others. They use each other in one direction, from the bottom up: x11_errors.cpp uses no
// other X11 file; x11_focus.cpp uses x11_errors.cpp; x11_windows.cpp uses both; x11.cpp uses all
// three and offers them nothing.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/keys_record.h"

#include <atomic>
#include <cstdint>
#include <iterator>
#include <vector>

namespace pf::x11 {

// A few X ids of the game's windows, 0 for a free slot: one helper for the sets of the game's
// windows (x11_errors.cpp) and of those a window manager framed (x11_windows.cpp). Any thread may
// read them without a lock (the error handler, on whichever thread it runs). No two
// threads Add to or Forget from one set at once; AddOverOldest, which the error handler and the
// game's thread may call together on the destroyed set, gives each call a slot of its own (an id
// may then be in two slots, which costs nothing).
class IdSet {
 public:
  bool Has(unsigned long id) const {
    if (id == 0) return false;
    for (const auto& slot : slots_)
      if (slot.load() == id) return true;
    return false;
  }
  // Into a free slot, where it is not in yet; nothing where every slot is taken.
  void Add(unsigned long id) {
    if (Has(id)) return;
    for (auto& slot : slots_) {
      unsigned long free = 0;
      if (!slot.compare_exchange_strong(free, id)) continue;
      ++added_;
      return;
    }
  }
  // Into the slot after the one written last, where it is not in yet: over the oldest id once
  // every slot is taken.
  void AddOverOldest(unsigned long id) {
    if (Has(id)) return;
    slots_[added_++ % std::size(slots_)].store(id);
  }
  // Whether an id was ever added: a look that costs nothing where none was.
  bool AnyAdded() const { return added_.load() != 0; }
  void Forget(unsigned long id) {
    for (auto& slot : slots_) {
      unsigned long noted = id;
      slot.compare_exchange_strong(noted, 0);
    }
  }
  void Clear() {
    for (auto& slot : slots_) slot.store(0);
  }

 private:
  std::atomic<unsigned long> slots_[8] = {};
  std::atomic<unsigned> added_{0};
};

// x11_errors.cpp
// Fills *info for SDL's window; true where the window is on X11.
bool OnX11(SDL_Window* window, SDL_SysWMinfo* info);
// SDL's window's X id, 0 for none (or a window elsewhere than on X11).
unsigned long XIdOf(SDL_Window* window);
// The sets of the game's windows, read by the error handler on any thread: the game's own (its
// main window and an open box's, until it destroys them itself), and those another client
// destroyed.
bool IsGameWindow(unsigned long id);
bool IsDestroyedWindow(unsigned long id);
bool AnyWindowDestroyed();
// Notes a game window as destroyed by another client, newest last: by the error handler and
// BeginHandling (with the handler's lock held), or by the game's thread where the server says
// the window is gone (see IdSet::AddOverOldest).
void MarkDestroyed(unsigned long id);
void AddGameWindow(unsigned long id);
void ForgetGameWindow(unsigned long id);
// Called by SDL's event filter as SDL takes an X event: a game window's DestroyNotify marks it
// destroyed, and SDL's requests from now on count as its handling of the event's window, whose
// errors are dropped where that window turns out to be gone.
void BeginHandling(const XEvent& x);

// x11_focus.cpp
// A property of 32-bit items (windows, atoms) of the given type; empty where the window has
// none of that type.
std::vector<unsigned long> ListProperty(Display* display, Window window, const char* name,
                                        Atom type);
// Whether a window manager that follows the desktop conventions runs.
bool ConventionsKept(Display* display);
// Whether a window manager runs: the one client that redirects the root's children's requests
// to itself.
bool ManagerRuns(Display* display);
// The keys' record (keys_record.h), fed on the game's thread. NoteKeysEvent takes every event
// SDL's event filter reads; `root` is the root window whose focus and property events the watch
// of the window manager asked for (None before). Focus events ask the server where the keys are,
// and the active window named anew which window that is. NoteKeysSign takes an event that needs
// no such question (a game window reparented, the manager selection's owner): it calls no Xlib
// function, so it may be called with Xlib's queue locked. Both return what the event may have
// set going (see XKeysMayHaveMoved).
keys::Signals NoteKeysEvent(const XEvent& event, Window root);
keys::Signals NoteKeysSign(const keys::Event& event);

}  // namespace pf::x11
