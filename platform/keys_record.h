#pragma once
// Where the keys went while a window manager ran, and what the game does about where they are
// now: take them back, leave them, or wait. Plain data and plain functions, with no call to the
// X server: the X11 files sort the server's windows and events into these terms, and the tests
// feed them the events that each window manager really sends.
//
// The rule in short: the game takes the keys back only where its own window was the last one
// someone could type into to have them, and only from where nobody can type (the root,
// PointerRoot, None, a window gone, the window manager's own window). A window above the game
// does not make the keys another's.

namespace pf::keys {

// A window as the keys' rule sorts it: where the keys are, or the window that a window manager
// names active.
enum class Where {
  Game,       // a window of the game (its main window or a box)
  GameFrame,  // the frame a window manager put a game window in
  NoOne,      // PointerRoot, None, the root, or a window gone: nobody types there
  Managers,   // the window manager's own window, or one of its bars that holds no client
  Another,    // another client's window, one someone types into
};

// The last window someone could type into that had the keys.
enum class Holder {
  Never,    // none seen yet
  Game,     // a window of the game
  Another,  // another client's window
};

// One record of where the keys went. Only windows someone types into change it: keys that fall
// to no one leave it as it was, so that where they go next decides.
struct Record {
  Holder last = Holder::Never;
};

// The X events the rule reads, in its own terms.
enum class Kind {
  FocusGained,   // FocusIn
  FocusLost,     // FocusOut
  Property,      // a property written or deleted
  Reparented,    // a game window put into a frame, or handed back to the root
  ManagerOwner,  // the screen's manager selection (WM_Sn) got an owner, or lost it
  Other,         // anything else: the rule passes over it
};
enum class On { Game, Root, Elsewhere };
enum class Mode { Normal, Grab, Ungrab, WhileGrabbed };
enum class Detail {
  Ancestor,
  Virtual,
  Inferior,
  Nonlinear,
  NonlinearVirtual,
  Pointer,
  OfPointerRoot,  // NotifyPointerRoot
  OfNone,         // NotifyDetailNone
};
enum class Name { WmState, ActiveWindow, SupportingWmCheck, Supported, Other };

struct Event {
  Kind kind = Kind::Other;
  On on = On::Elsewhere;  // the window the event is about
  Mode mode = Mode::Normal;
  Detail detail = Detail::Nonlinear;
  Name name = Name::Other;  // the property's
  bool gone = false;        // a property deleted; a window handed back to the root; the
                            // selection's owner lost
};

// What the server says right after an event was read: where the keys are, and which window the
// window manager names active (NoOne where it names none, or none runs that names one).
struct Sample {
  Where focus = Where::NoOne;
  Where named = Where::NoOne;
};

// Whether the rule asks the server where the keys are (Sample::focus), and which window is
// named active (Sample::named), for this event. Both are round trips: most events need neither.
bool NeedsFocus(const Event& event);
bool NeedsNamed(const Event& event);

// What an event may have set going.
struct Signals {
  bool managerStarted = false;  // a window manager began to manage the screen or a game window
  bool managerMayHaveEnded = false;
};

// Notes an event in the record, with what the server said as it was read, and tells what the
// event may have set going.
Signals Feed(Record& record, const Event& event, const Sample& sample);

// Notes that the game itself gave one of its windows the keys.
void NoteGiven(Record& record);

// What the server says now, for the decision.
struct Now {
  Where focus = Where::NoOne;
  bool managerRuns = false;    // a client redirects the root (a window manager runs)
  bool namesActive = false;    // a window manager that names the active window runs
  Where named = Where::NoOne;  // the window it names (NoOne: none)
  bool viewable = false;       // the game's window is on the screen
  bool pointed = false;        // the player points at the game's window (see PointedAt)
  bool managerEnding = false;  // a sign of a window manager's end came, and is being followed
};

enum class Choice {
  Have,   // the game's window has the keys
  Take,   // the game's window takes them
  Leave,  // they are another's: left where they are
  Wait,   // nobody's, but not yet the game's to take: looked at again
};

// The one decision: what the game does about the keys, from the record and what the server
// says now.
Choice Decide(const Record& record, const Now& now);

// Whether the keys are with another client's window, one someone types into: there, or fallen
// to no one after another's window had them last (a window manager that adopts that window
// unmaps it for a moment). A game window then waits before it asks for anything of its own.
bool KeysAnothers(const Record& record, Where focus);

}  // namespace pf::keys
