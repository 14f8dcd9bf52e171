// The keys' rule on X11 (platform/keys_record.h), with no X server: the record fed with events
// and what the server said as each was read, and the decision from the record and the server's
// state now. The traces under keys_traces/ are what each window manager really sent in the
// scenes of the keys tests (see keys_traces/README.md); each says what the game must then do.
#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keys_record.h"

namespace {

using pf::keys::Choice;
using pf::keys::Detail;
using pf::keys::Event;
using pf::keys::Holder;
using pf::keys::Kind;
using pf::keys::Mode;
using pf::keys::Name;
using pf::keys::Now;
using pf::keys::On;
using pf::keys::Record;
using pf::keys::Sample;
using pf::keys::Signals;
using pf::keys::Where;

// ---- The decision ----

struct DecideCase {
  const char* name;
  Holder last;
  Now now;
  Choice expected;
};

Now NowOf(Where focus, bool managerRuns, bool pointed = false) {
  Now now;
  now.focus = focus;
  now.managerRuns = managerRuns;
  now.viewable = true;
  now.pointed = pointed;
  return now;
}

Now Named(Now now, Where named) {
  now.namesActive = true;
  now.named = named;
  return now;
}

Now Ending(Now now) {
  now.managerEnding = true;
  return now;
}

Now Hidden(Now now) {
  now.viewable = false;
  return now;
}

TEST(KeysDecision, FromTheRecordAndTheServerNow) {
  const DecideCase cases[] = {
      {"the game's window has them", Holder::Game, NowOf(Where::Game, true), Choice::Have},
      {"another's window has them", Holder::Game, NowOf(Where::Another, false), Choice::Leave},
      {"the game's frame has them", Holder::Game, NowOf(Where::GameFrame, true), Choice::Leave},
      {"nobody's, never the game's", Holder::Never, NowOf(Where::NoOne, false), Choice::Leave},
      {"nobody's after another's window had them", Holder::Another, NowOf(Where::NoOne, false),
       Choice::Leave},
      {"the manager's own after another's had them", Holder::Another, NowOf(Where::Managers, true),
       Choice::Leave},
      // No manager: nobody else gives the keys to a window, wherever the pointer is and whatever
      // window lies above the game.
      {"nobody's after the game's, no manager, pointer elsewhere", Holder::Game,
       NowOf(Where::NoOne, false, false), Choice::Take},
      {"nobody's after the game's, a manager runs, pointer elsewhere", Holder::Game,
       NowOf(Where::NoOne, true, false), Choice::Wait},
      {"nobody's after the game's, a manager runs, pointed at", Holder::Game,
       NowOf(Where::NoOne, true, true), Choice::Take},
      {"the manager's own, it names none active", Holder::Game,
       Named(NowOf(Where::Managers, true), Where::NoOne), Choice::Take},
      {"the manager's own, it names the game", Holder::Game,
       Named(NowOf(Where::Managers, true), Where::Game), Choice::Wait},
      {"nobody's, the manager names another (a compositor's own window)", Holder::Game,
       Named(NowOf(Where::NoOne, true, true), Where::NoOne), Choice::Wait},
      {"nobody's, the manager names the game", Holder::Game,
       Named(NowOf(Where::NoOne, true, true), Where::Game), Choice::Take},
      {"a manager ending still runs", Holder::Game, Ending(NowOf(Where::Managers, true)),
       Choice::Wait},
      {"a manager ending is gone", Holder::Game, Ending(NowOf(Where::NoOne, false)), Choice::Take},
      {"the window is not on the screen", Holder::Game, Hidden(NowOf(Where::NoOne, false)),
       Choice::Wait},
  };
  for (const DecideCase& c : cases) {
    Record record;
    record.last = c.last;
    EXPECT_EQ(pf::keys::Decide(record, c.now), c.expected) << c.name;
  }
}

TEST(KeysDecision, AnothersKeysHoldTheGameBack) {
  struct Case {
    Holder last;
    Where focus;
    bool anothers;
  };
  const Case cases[] = {
      {Holder::Game, Where::Game, false},       {Holder::Another, Where::Game, false},
      {Holder::Game, Where::Another, true},     {Holder::Never, Where::Another, true},
      {Holder::Game, Where::GameFrame, true},   {Holder::Game, Where::NoOne, false},
      {Holder::Never, Where::NoOne, false},     {Holder::Another, Where::NoOne, true},
      {Holder::Another, Where::Managers, true}, {Holder::Game, Where::Managers, false},
  };
  for (const Case& c : cases) {
    Record record;
    record.last = c.last;
    EXPECT_EQ(pf::keys::KeysAnothers(record, c.focus), c.anothers)
        << "last " << static_cast<int>(c.last) << ", focus " << static_cast<int>(c.focus);
  }
}

// What a single event does to a record that says the game's window had the keys last: where
// the record then stands, and what it sets going.
TEST(KeysRecordFeed, EachEventOnItsOwn) {
  struct Case {
    const char* name;
    Event event;
    Sample sample;
    Holder last;
    bool started;
    bool mayHaveEnded;
  };
  auto focus = [](Kind kind, On on, Mode mode, Detail detail) {
    Event event;
    event.kind = kind;
    event.on = on;
    event.mode = mode;
    event.detail = detail;
    return event;
  };
  auto property = [](On on, Name name, bool gone) {
    Event event;
    event.kind = Kind::Property;
    event.on = on;
    event.name = name;
    event.gone = gone;
    return event;
  };
  auto sign = [](Kind kind, bool gone) {
    Event event;
    event.kind = kind;
    event.on = On::Game;
    event.gone = gone;
    return event;
  };
  const Sample toUser{Where::Another, Where::NoOne};
  const Sample toNoOne{Where::NoOne, Where::NoOne};
  const Sample namesUser{Where::Another, Where::Another};
  const Case cases[] = {
      {"the game's loss to the user's window",
       focus(Kind::FocusLost, On::Game, Mode::Normal, Detail::Nonlinear), toUser, Holder::Another,
       false, false},
      {"the game's loss to no one",
       focus(Kind::FocusLost, On::Game, Mode::Normal, Detail::Nonlinear), toNoOne, Holder::Game,
       false, false},
      {"a grab's loss", focus(Kind::FocusLost, On::Game, Mode::Grab, Detail::Nonlinear), toUser,
       Holder::Game, false, false},
      {"the pointer's note", focus(Kind::FocusLost, On::Game, Mode::Normal, Detail::Pointer),
       toUser, Holder::Game, false, false},
      {"the keys left the root for the user's window",
       focus(Kind::FocusLost, On::Root, Mode::Normal, Detail::OfPointerRoot), toUser,
       Holder::Another, false, false},
      {"the keys fell to PointerRoot",
       focus(Kind::FocusGained, On::Root, Mode::Normal, Detail::OfPointerRoot), toNoOne,
       Holder::Game, false, true},
      {"the keys fell to the root",
       focus(Kind::FocusGained, On::Root, Mode::Normal, Detail::Inferior), toNoOne, Holder::Game,
       false, true},
      {"the keys set to None", focus(Kind::FocusGained, On::Root, Mode::Normal, Detail::OfNone),
       toNoOne, Holder::Game, false, false},
      {"the manager names the user's window", property(On::Root, Name::ActiveWindow, false),
       namesUser, Holder::Another, false, false},
      {"the manager's name of the active window deleted",
       property(On::Root, Name::ActiveWindow, true), namesUser, Holder::Game, false, false},
      {"the manager names its own window", property(On::Root, Name::SupportingWmCheck, false),
       toNoOne, Holder::Game, true, false},
      {"the manager lists what it carries out", property(On::Root, Name::Supported, false), toNoOne,
       Holder::Game, true, false},
      {"the manager takes its own window's name away",
       property(On::Root, Name::SupportingWmCheck, true), toNoOne, Holder::Game, false, false},
      {"the manager's list deleted", property(On::Root, Name::Supported, true), toNoOne,
       Holder::Game, false, false},
      {"the game's state written", property(On::Game, Name::WmState, false), toNoOne, Holder::Game,
       true, false},
      {"the game's window framed", sign(Kind::Reparented, false), toNoOne, Holder::Game, true,
       false},
      {"the game's window handed back", sign(Kind::Reparented, true), toNoOne, Holder::Game, false,
       true},
      {"the manager selection taken", sign(Kind::ManagerOwner, false), toNoOne, Holder::Game, true,
       false},
      {"the manager selection let go", sign(Kind::ManagerOwner, true), toNoOne, Holder::Game, false,
       true},
  };
  for (const Case& c : cases) {
    Record record;
    record.last = Holder::Game;
    const Signals signals = pf::keys::Feed(record, c.event, c.sample);
    EXPECT_EQ(record.last, c.last) << c.name;
    EXPECT_EQ(signals.managerStarted, c.started) << c.name;
    EXPECT_EQ(signals.managerMayHaveEnded, c.mayHaveEnded) << c.name;
  }
}

// The keys that fall to no one sign a manager's end only where the game's window had them last.
TEST(KeysRecordFeed, FallenKeysSignAnEndOnlyWhereTheyWereTheGames) {
  Event fell;
  fell.kind = Kind::FocusGained;
  fell.on = On::Root;
  fell.detail = Detail::OfPointerRoot;
  for (const Holder last : {Holder::Never, Holder::Another}) {
    Record record;
    record.last = last;
    EXPECT_FALSE(pf::keys::Feed(record, fell, Sample{}).managerMayHaveEnded);
    EXPECT_EQ(record.last, last);
  }
  Record given;
  pf::keys::NoteGiven(given);
  EXPECT_TRUE(pf::keys::Feed(given, fell, Sample{}).managerMayHaveEnded);
}

// ---- Traces: the reader ----

const std::map<std::string, Where>& Roles() {
  static const std::map<std::string, Where> roles = {
      {"game", Where::Game},          {"game-frame", Where::GameFrame}, {"root", Where::NoOne},
      {"pointer-root", Where::NoOne}, {"none", Where::NoOne},           {"gone", Where::NoOne},
      {"manager", Where::Managers},   {"user", Where::Another},         {"other", Where::Another},
  };
  return roles;
}

template <typename T>
bool Lookup(const std::map<std::string, T>& table, const std::string& key, T* out) {
  const auto found = table.find(key);
  if (found == table.end()) return false;
  *out = found->second;
  return true;
}

// Reads "key=value" words into a map.
std::map<std::string, std::string> Fields(std::istringstream& in) {
  std::map<std::string, std::string> fields;
  std::string word;
  while (in >> word) {
    const auto eq = word.find('=');
    if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
  }
  return fields;
}

bool ParseEvent(std::istringstream& in, Event* event) {
  static const std::map<std::string, Mode> modes = {{"normal", Mode::Normal},
                                                    {"grab", Mode::Grab},
                                                    {"ungrab", Mode::Ungrab},
                                                    {"while-grabbed", Mode::WhileGrabbed}};
  static const std::map<std::string, Detail> details = {
      {"ancestor", Detail::Ancestor},
      {"virtual", Detail::Virtual},
      {"inferior", Detail::Inferior},
      {"nonlinear", Detail::Nonlinear},
      {"nonlinear-virtual", Detail::NonlinearVirtual},
      {"pointer", Detail::Pointer},
      {"pointer-root", Detail::OfPointerRoot},
      {"none", Detail::OfNone}};
  static const std::map<std::string, On> windows = {{"game", On::Game}, {"root", On::Root}};
  static const std::map<std::string, Name> names = {
      {"WM_STATE", Name::WmState},
      {"_NET_ACTIVE_WINDOW", Name::ActiveWindow},
      {"_NET_SUPPORTING_WM_CHECK", Name::SupportingWmCheck},
      {"_NET_SUPPORTED", Name::Supported}};
  std::string what, window, a, b;
  in >> what;
  if (what == "focus-in" || what == "focus-out") {
    event->kind = what == "focus-in" ? Kind::FocusGained : Kind::FocusLost;
    in >> window >> a >> b;
    return Lookup(windows, window, &event->on) && Lookup(modes, a, &event->mode) &&
           Lookup(details, b, &event->detail);
  }
  if (what == "property") {
    event->kind = Kind::Property;
    in >> window >> a >> b;
    if (!Lookup(names, a, &event->name)) event->name = Name::Other;
    event->gone = b == "deleted";
    return Lookup(windows, window, &event->on) && (b == "new" || b == "deleted");
  }
  if (what == "reparent") {
    event->kind = Kind::Reparented;
    event->on = On::Game;
    in >> window >> a;
    event->gone = a == "root";
    return window == "game" && (a == "root" || a == "frame");
  }
  if (what == "selection") {
    event->kind = Kind::ManagerOwner;
    in >> a;
    event->gone = a == "gone";
    return a == "owner" || a == "gone";
  }
  if (what == "map" || what == "unmap") {
    event->kind = Kind::Other;
    return true;
  }
  return false;
}

struct Check {
  int line;
  Now now;
  Choice expected;
  Holder last;     // the record as the check came
  bool signalled;  // a sign that sets the watch going came since the trace began
};

struct Trace {
  std::string name;
  std::string error;  // empty where it reads
  std::vector<Check> checks;
  int events = 0;
};

bool ParseNamed(const std::map<std::string, std::string>& fields, bool* kept, Where* named) {
  const auto found = fields.find("named");
  if (found == fields.end()) return false;
  *kept = found->second != "absent";
  *named = Where::NoOne;
  return !*kept || Lookup(Roles(), found->second, named);
}

// Feeds the trace's events to a record, as the game does (the server's answers only where the
// rule asks for them), and notes the decision at each check.
Trace FeedTrace(const std::string& name, std::istream& text) {
  static const std::map<std::string, Choice> choices = {{"take", Choice::Take},
                                                        {"leave", Choice::Leave},
                                                        {"have", Choice::Have},
                                                        {"wait", Choice::Wait}};
  Trace trace;
  trace.name = name;
  Record record;
  bool signalled = false;
  Now now;
  bool haveNow = false;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const std::string at = name + ":" + std::to_string(number) + ": ";
    std::istringstream in(line);
    std::string head;
    in >> head;
    if (head == "manager" || head == "scene") continue;
    if (head == "ev") {
      const auto bar = line.find('|');
      std::istringstream what(line.substr(3, bar == std::string::npos ? 0 : bar - 3));
      std::istringstream after(bar == std::string::npos ? "" : line.substr(bar + 1));
      Event event;
      const auto fields = Fields(after);
      Sample sample;
      bool kept = false;
      if (!ParseEvent(what, &event) || !fields.count("focus") ||
          !Lookup(Roles(), fields.at("focus"), &sample.focus) ||
          !ParseNamed(fields, &kept, &sample.named)) {
        trace.error = at + "unreadable event: " + line;
        return trace;
      }
      // The game asks the server only where the rule needs it: the rest is not known there.
      Sample asked;
      if (pf::keys::NeedsFocus(event)) asked.focus = sample.focus;
      if (pf::keys::NeedsNamed(event)) asked.named = sample.named;
      const Signals signals = pf::keys::Feed(record, event, asked);
      signalled = signalled || signals.managerStarted || signals.managerMayHaveEnded;
      ++trace.events;
      continue;
    }
    if (head == "now") {
      const auto fields = Fields(in);
      haveNow = fields.count("focus") && fields.count("wm") && fields.count("viewable") &&
                fields.count("pointed") && Lookup(Roles(), fields.at("focus"), &now.focus) &&
                ParseNamed(fields, &now.namesActive, &now.named);
      if (!haveNow) {
        trace.error = at + "unreadable state: " + line;
        return trace;
      }
      now.managerRuns = fields.at("wm") == "1";
      now.viewable = fields.at("viewable") == "1";
      now.pointed = fields.at("pointed") == "1";
      continue;
    }
    if (head == "expect") {
      std::string word;
      in >> word;
      Choice expected;
      if (!haveNow || !Lookup(choices, word, &expected)) {
        trace.error = at + "an expectation with no state before it, or unreadable: " + line;
        return trace;
      }
      trace.checks.push_back({number, now, expected, record.last, signalled});
      haveNow = false;
      continue;
    }
    trace.error = at + "unreadable line: " + line;
    return trace;
  }
  return trace;
}

const char* ChoiceName(Choice choice) {
  switch (choice) {
    case Choice::Have: return "have";
    case Choice::Take: return "take";
    case Choice::Leave: return "leave";
    case Choice::Wait: return "wait";
  }
  return "?";
}

// Every check of a trace: the decision is the one expected, and where the game is to take the
// keys, some event of the trace set the watch over them going (else the game never looks).
void ExpectDecisions(const Trace& trace) {
  ASSERT_TRUE(trace.error.empty()) << trace.error;
  ASSERT_GT(trace.events, 0) << trace.name << ": no event was fed";
  ASSERT_FALSE(trace.checks.empty()) << trace.name << ": nothing is expected";
  for (const Check& check : trace.checks) {
    Record record;
    record.last = check.last;
    EXPECT_STREQ(ChoiceName(pf::keys::Decide(record, check.now)), ChoiceName(check.expected))
        << trace.name << ":" << check.line;
    if (check.expected == Choice::Take)
      EXPECT_TRUE(check.signalled)
          << trace.name << ":" << check.line << ": no event set the watch over the keys going";
  }
}

// ---- Scenes written by hand: the orders of events that defeated the earlier rule ----

struct Scene {
  const char* name;
  const char* text;
};

const Scene kScenes[] = {
    // Twm (focus follows the pointer): the pointer goes from the game over the bare desktop
    // (PointerRoot), then onto the user's window; twm ends and leaves the keys at PointerRoot.
    {"twm_through_the_root",
     "ev focus-in game normal nonlinear | focus=game named=absent wm=1\n"
     "ev focus-out game normal nonlinear | focus=pointer-root named=absent wm=1\n"
     "ev focus-in root normal pointer-root | focus=pointer-root named=absent wm=1\n"
     "ev focus-out root normal pointer-root | focus=user named=absent wm=1\n"
     "ev focus-in root normal pointer-root | focus=pointer-root named=absent wm=1\n"
     "ev reparent game root | focus=pointer-root named=absent wm=0\n"
     "now focus=pointer-root named=absent wm=0 viewable=1 pointed=1\n"
     "expect leave\n"},
    // Openbox: a click on the desktop puts the keys on openbox's own window, a click on the
    // user's window gives them there (only openbox's word tells it); openbox --exit takes its
    // names away (no start) and hands the game's window back.
    {"openbox_through_its_own_window",
     "ev focus-in game normal nonlinear | focus=game named=game wm=1\n"
     "ev property root _NET_ACTIVE_WINDOW new | focus=game named=game wm=1\n"
     "ev focus-out game normal nonlinear | focus=manager named=none wm=1\n"
     "ev property root _NET_ACTIVE_WINDOW new | focus=manager named=none wm=1\n"
     "ev property root _NET_ACTIVE_WINDOW new | focus=user named=user wm=1\n"
     "ev property root _NET_SUPPORTING_WM_CHECK deleted | focus=user named=user wm=1\n"
     "ev property root _NET_SUPPORTED deleted | focus=user named=user wm=1\n"
     "ev reparent game root | focus=pointer-root named=user wm=0\n"
     "ev focus-in root normal pointer-root | focus=pointer-root named=user wm=0\n"
     "now focus=pointer-root named=absent wm=0 viewable=1 pointed=0\n"
     "expect leave\n"},
    // Shooter_std clicked last with the user's window above a corner of it; openbox ends and
    // leaves the keys at PointerRoot, still naming the game.
    {"openbox_a_window_above_the_game",
     "ev focus-out game normal nonlinear | focus=user named=user wm=1\n"
     "ev property root _NET_ACTIVE_WINDOW new | focus=user named=user wm=1\n"
     "ev focus-in game normal nonlinear | focus=game named=game wm=1\n"
     "ev property root _NET_ACTIVE_WINDOW new | focus=game named=game wm=1\n"
     "ev focus-out game normal nonlinear | focus=pointer-root named=game wm=0\n"
     "ev focus-in root normal pointer-root | focus=pointer-root named=game wm=0\n"
     "ev reparent game root | focus=pointer-root named=game wm=0\n"
     "now focus=pointer-root named=absent wm=0 viewable=1 pointed=0\n"
     "expect take\n"},
    // A manager that adopts the game's window and puts the keys on its own window, naming none
    // active (openbox as it starts): the keys are taken from there.
    {"adopted_keys_on_the_managers_own",
     "ev focus-in game normal nonlinear | focus=game named=absent wm=0\n"
     "ev property root _NET_SUPPORTING_WM_CHECK new | focus=game named=absent wm=1\n"
     "ev reparent game frame | focus=game named=absent wm=1\n"
     "ev focus-out game normal nonlinear | focus=manager named=none wm=1\n"
     "ev property game WM_STATE new | focus=manager named=none wm=1\n"
     "now focus=manager named=none wm=1 viewable=1 pointed=0\n"
     "expect take\n"},
    // The user's window had the keys as a manager starts; the manager names it active.
    {"adopted_beside_the_users_window",
     "ev focus-in game normal nonlinear | focus=game named=absent wm=0\n"
     "ev focus-out game normal nonlinear | focus=user named=absent wm=0\n"
     "ev property root _NET_SUPPORTING_WM_CHECK new | focus=user named=absent wm=1\n"
     "ev focus-in root normal inferior | focus=root named=absent wm=1\n"
     "ev property root _NET_ACTIVE_WINDOW new | focus=manager named=user wm=1\n"
     "now focus=manager named=user wm=1 viewable=1 pointed=1\n"
     "expect leave\n"},
};

TEST(KeysTraces, ScenesThatDefeatedTheEarlierRule) {
  for (const Scene& scene : kScenes) {
    std::istringstream text(scene.text);
    ExpectDecisions(FeedTrace(scene.name, text));
  }
}

// A client that sets the focus to None on purpose (the game pauses then) sets nothing going: the
// keys would be the game's to take, but no watch looks.
TEST(KeysTraces, FocusSetToNoneSetsNoWatchGoing) {
  std::istringstream text("ev focus-in game normal nonlinear | focus=game named=absent wm=0\n"
                          "ev focus-out game normal nonlinear | focus=none named=absent wm=0\n"
                          "ev focus-in root normal none | focus=none named=absent wm=0\n"
                          "now focus=none named=absent wm=0 viewable=1 pointed=1\n"
                          "expect take\n");
  const Trace trace = FeedTrace("focus_set_to_none", text);
  ASSERT_TRUE(trace.error.empty()) << trace.error;
  ASSERT_EQ(trace.checks.size(), 1u);
  EXPECT_FALSE(trace.checks[0].signalled);
}

// ---- The managers' own traces ----

std::string TraceFolder() {
  return std::string(SHOOTER_SOURCE_DIR) + "/tests/platform/keys_traces";
}

std::vector<std::string> TraceFiles() {
  std::vector<std::string> files;
  if (DIR* dir = opendir(TraceFolder().c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.size() > 6 && name.compare(name.size() - 6, 6, ".trace") == 0)
        files.push_back(name.substr(0, name.size() - 6));
    }
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ManagerTrace : public testing::TestWithParam<std::string> {};

TEST_P(ManagerTrace, DecidesAsThePlayerExpects) {
  std::ifstream file(TraceFolder() + "/" + GetParam() + ".trace");
  ASSERT_TRUE(file) << "cannot read " << GetParam() << ".trace";
  ExpectDecisions(FeedTrace(GetParam(), file));
}

INSTANTIATE_TEST_SUITE_P(Managers, ManagerTrace, testing::ValuesIn(TraceFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The folder is read at all: a trace folder that moved would leave the suite above empty.
TEST(KeysTraces, TheManagersTracesAreThere) {
  EXPECT_FALSE(TraceFiles().empty()) << "no trace in " << TraceFolder();
}

}  // namespace
