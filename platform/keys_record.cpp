#include "platform/keys_record.h"

namespace pf::keys {
namespace {

// Whether a focus event tells of the keys' own move: the server's or a window manager's
// (not a grab's), and not the notes that a window's inferior or the window under the pointer
// get.
bool KeysMoved(const Event& event) {
  return (event.mode == Mode::Normal || event.mode == Mode::WhileGrabbed) &&
         event.detail != Detail::Inferior && event.detail != Detail::Pointer;
}

bool OfFocus(const Event& event) {
  return event.kind == Kind::FocusGained || event.kind == Kind::FocusLost;
}

// Notes a window that had the keys, or that a window manager named active: only a window
// someone types into changes the record.
void Observe(Record& record, Where where) {
  if (where == Where::Game) record.last = Holder::Game;
  if (where == Where::Another) record.last = Holder::Another;
}

}  // namespace

bool NeedsFocus(const Event& event) {
  if (!OfFocus(event) || event.mode == Mode::Grab || event.mode == Mode::Ungrab) return false;
  // The game's window's loss does not tell where the keys went; the root's events tell that
  // they fell to no one, or left no one's for some window.
  return event.on == On::Root ||
         (event.on == On::Game && event.kind == Kind::FocusLost && KeysMoved(event));
}

bool NeedsNamed(const Event& event) {
  return event.kind == Kind::Property && event.on == On::Root && event.name == Name::ActiveWindow &&
         !event.gone;
}

Signals Feed(Record& record, const Event& event, const Sample& sample) {
  Signals signals;
  switch (event.kind) {
    case Kind::FocusGained:
    case Kind::FocusLost:
      if (event.mode == Mode::Grab || event.mode == Mode::Ungrab) break;
      if (event.on == On::Game && KeysMoved(event)) {
        Observe(record, event.kind == Kind::FocusGained ? Where::Game : sample.focus);
      } else if (event.on == On::Root) {
        // The keys fell to the root or PointerRoot from the game's window, as a window manager
        // that ends in order leaves them (twm, fluxbox): whether its end is over is followed.
        // Not to None, which a client sets on purpose (the game pauses then, as it is meant to).
        const bool fell =
            event.kind == Kind::FocusGained &&
            (event.detail == Detail::Inferior || event.detail == Detail::OfPointerRoot);
        signals.managerMayHaveEnded = fell && record.last == Holder::Game &&
                                      sample.focus == Where::NoOne;
        Observe(record, sample.focus);
      }
      break;
    case Kind::Property:
      if (event.gone || event.on == On::Elsewhere) break;
      // A window manager names the active window: its own word of where the keys went.
      if (event.name == Name::ActiveWindow && event.on == On::Root) Observe(record, sample.named);
      // A window manager writes a game window's state as it adopts it, and names its own window
      // and lists what it carries out as it starts. A deletion is no start: a manager that ends
      // takes its names away.
      signals.managerStarted = (event.on == On::Game && event.name == Name::WmState) ||
                               (event.on == On::Root && (event.name == Name::SupportingWmCheck ||
                                                         event.name == Name::Supported));
      break;
    case Kind::Reparented:
      // A frame is a running window manager's; a window handed back to the root lost its manager.
      signals.managerStarted = !event.gone;
      signals.managerMayHaveEnded = event.gone;
      break;
    case Kind::ManagerOwner:
      signals.managerStarted = !event.gone;
      signals.managerMayHaveEnded = event.gone;
      break;
    case Kind::Other: break;
  }
  return signals;
}

void NoteGiven(Record& record) { record.last = Holder::Game; }

Choice Decide(const Record& record, const Now& now) {
  if (now.focus == Where::Game) return Choice::Have;
  if (now.focus == Where::Another || now.focus == Where::GameFrame) return Choice::Leave;
  if (record.last != Holder::Game) return Choice::Leave;
  // A window manager that is ending may still move the keys (metacity and mutter put them on a
  // window of their own before they let go of the root): it has the last word until it is gone.
  if ((now.managerEnding && now.managerRuns) || !now.viewable) return Choice::Wait;
  if (now.focus == Where::Managers) {
    // A manager that puts the keys on its own window and names no window active gave them to
    // nobody (openbox, as it adopts a window mapped before it started).
    return now.namesActive && now.named != Where::NoOne ? Choice::Wait : Choice::Take;
  }
  // A window manager that names the active window has the last word: one that names another (a
  // compositor whose own window, not an X one, has the keyboard) is not overruled. Under a
  // running manager the keys at PointerRoot are meant for the window under the pointer. With no
  // manager (one that ended or crashed left them at None or PointerRoot) nobody but the game
  // gives them to a window again.
  if (now.namesActive && now.named != Where::Game) return Choice::Wait;
  if (now.managerRuns && !now.pointed) return Choice::Wait;
  return Choice::Take;
}

bool KeysAnothers(const Record& record, Where focus) {
  switch (focus) {
    case Where::Game: return false;
    case Where::Another:
    case Where::GameFrame: return true;
    case Where::NoOne:
    case Where::Managers: return record.last == Holder::Another;
  }
  return false;
}

}  // namespace pf::keys
