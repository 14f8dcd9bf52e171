#include "platform/midi.h"

#include <dlfcn.h>
#include <fluidsynth.h>
#include <glib.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/codes.h"
#include "platform/midi_file.h"
#include "platform/system.h"

namespace pf {
namespace {

constexpr size_t kMaxMidiFileBytes = 16u << 20;
const std::vector<std::string> kDefaultSoundFonts = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                                     "/usr/share/sounds/sf2/default-GM.sf2"};
std::optional<std::vector<std::string>> gDefaultFontsOverride;  // tests

// The one sequence open at a time. Everything here is guarded by audio::StateLock().
struct Sequence {
  std::string alias;
  uint32_t deviceId = 0;
  MidiSong song;
  size_t next = 0;       // index of the next event to send
  int64_t position = 0;  // in output frames
  bool playing = false;
  bool heard = false;  // an output renders it; without one the piece never moves
  bool notifyPending = false;
  WindowHandle notifyWindow = 0;
};

std::unique_ptr<Sequence> gSequence;
uint32_t gNextDeviceId = 1;
fluid_settings_t* gSettings = nullptr;
fluid_synth_t* gSynth = nullptr;
bool gSynthTried = false;  // main thread only
// Loads the soundfont in the background from start-up; an open waits for it (main thread
// only). A load still running at exit is waited for.
struct SynthLoader {
  std::thread thread;
  ~SynthLoader() {
    if (thread.joinable()) thread.join();
  }
} gSynthLoader;
// Frames rendered since the synthesiser last had anything to play; once its reverb has died
// away it is not run at all.
int64_t gQuietFrames = 0;
constexpr int64_t kQuietLimit = 3 * kAudioRate;

std::mutex gHookLock;
MciCommandHook gCommandHook;

void Record(const std::string& command) {
  MciCommandHook hook;
  {
    std::lock_guard<std::mutex> lock(gHookLock);
    hook = gCommandHook;
  }
  if (hook) hook(command);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void SendEvent(const MidiEvent& e) {
  if (!gSynth) return;
  int ch = e.status & 0x0F;
  switch (e.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(gSynth, ch, e.data1); break;
    case 0x90:
      if (e.data2 == 0) {
        fluid_synth_noteoff(gSynth, ch, e.data1);
      } else {
        fluid_synth_noteon(gSynth, ch, e.data1, e.data2);
      }
      break;
    case 0xA0: fluid_synth_key_pressure(gSynth, ch, e.data1, e.data2); break;
    case 0xB0: fluid_synth_cc(gSynth, ch, e.data1, e.data2); break;
    case 0xC0: fluid_synth_program_change(gSynth, ch, e.data1); break;
    case 0xD0: fluid_synth_channel_pressure(gSynth, ch, e.data1); break;
    case 0xE0: fluid_synth_pitch_bend(gSynth, ch, e.data1 | (e.data2 << 7)); break;
    default: break;
  }
}

void NotesOff() {
  if (gSynth) fluid_synth_all_notes_off(gSynth, -1);
}

// Ends a waiting notify with the given code.
void EndNotify(Sequence& s, uintptr_t code, std::vector<audio::PendingPost>* posts) {
  if (!s.notifyPending) return;
  s.notifyPending = false;
  if (s.notifyWindow != 0)
    posts->push_back({s.notifyWindow, msg::MciNotify, code, static_cast<intptr_t>(s.deviceId)});
}

// GLib's messages (the soundfont readers' complaints about a damaged file among them) are
// dropped; only one that ends the process is still shown.
void DropLibraryMessage(const gchar* domain, GLogLevelFlags level, const gchar* message,
                        gpointer data) {
  if (level & G_LOG_FLAG_FATAL) g_log_default_handler(domain, level, message, data);
}

void LoadSynth();

// Starts loading the synthesiser and its soundfont on a thread of its own: the soundfont
// takes most of a second to read, which would otherwise keep the window black at start-up
// or stall the first frame that opens a piece.
void StartSynth() {
  if (gSynthTried) return;
  gSynthTried = true;
  gSynthLoader.thread = std::thread(LoadSynth);
}

// Waits until the synthesiser has loaded (or failed to); at once when it is ready.
void FinishSynth() {
  StartSynth();
  if (gSynthLoader.thread.joinable()) gSynthLoader.thread.join();
}

void LoadSynth() {
  // The load gives way to the game's own threads, which draw the first frames meanwhile: this
  // thread runs at a lower priority, and the soundfont reader's parallel sample preparation
  // (OpenMP inside the synthesiser's library, when built with it) runs on this thread alone
  // rather than on a worker for every core whose idle workers then spin.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
  using SetThreadCount = void (*)(int);
  if (auto setThreads =
          reinterpret_cast<SetThreadCount>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
    setThreads(1);
  // The synthesiser and the soundfont readers below it stay quiet: a soundfont that cannot be
  // read gets one line of our own.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
  g_log_set_default_handler(DropLibraryMessage, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return;
  fluid_settings_setnum(settings, "synth.sample-rate", kAudioRate);
  fluid_settings_setnum(settings, "synth.gain", kMusicGain);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    return;
  }
  std::string chosen;
  if (const char* env = std::getenv("SHOOTER_SOUNDFONT"); env && *env) chosen = env;
  std::vector<std::string> fonts = gDefaultFontsOverride.value_or(kDefaultSoundFonts);
  if (!chosen.empty()) fonts.insert(fonts.begin(), chosen);
  std::string loaded;
  for (const std::string& f : fonts) {
    std::optional<std::string> found = FindFile(f);
    if (found && fluid_synth_sfload(synth, found->c_str(), 1) != FLUID_FAILED) {
      loaded = f;
      break;
    }
  }
  if (loaded.empty()) {
    std::fprintf(stderr, "music: no General MIDI soundfont found; music stays silent\n");
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return;
  }
  if (!chosen.empty() && loaded != chosen) {
    std::fprintf(stderr, "music: cannot read the soundfont %s; playing with %s instead\n",
                 chosen.c_str(), loaded.c_str());
  }
  std::lock_guard<std::mutex> lock(audio::StateLock());
  gSettings = settings;
  gSynth = synth;
}

// Reads and parses a piece; empty when it is read, else why it cannot be.
std::string ReadSong(const std::string& path, MidiSong* song) {
  std::optional<std::string> found = FindFile(path);
  if (!found) return "no such file";
  // Only a plain file: a folder cannot be read, and opening a pipe would wait for a writer.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*found, ec)) return "not a plain file";
  std::ifstream in(*found, std::ios::binary);
  if (!in) return "cannot be opened";
  std::vector<uint8_t> bytes;
  char chunk[65536];
  while (in) {
    in.read(chunk, sizeof chunk);
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    if (bytes.size() > kMaxMidiFileBytes) return "larger than 16 MiB";
  }
  if (in.bad()) return "cannot be read";
  if (!ParseMidiFile(bytes.data(), bytes.size(), song)) return "not a standard MIDI file";
  return std::string();
}

// A piece that cannot be read plays as silence; the player is told once per file, not at
// every stage that opens it again.
void ReportUnreadableSong(const std::string& path, const std::string& why) {
  static std::mutex lock;
  static std::set<std::string> reported;
  std::lock_guard<std::mutex> guard(lock);
  if (!reported.insert(path).second) return;
  std::fprintf(stderr, "music: cannot read %s (%s); that music stays silent\n", path.c_str(),
               why.c_str());
}

}  // namespace

namespace audio {

void MidiRenderLocked(float* left, float* right, int frames, std::vector<PendingPost>* posts) {
  if (!gSynth && !gSequence) return;
  // Guarded by the state lock; kept off the output thread's small stack.
  constexpr int kChunk = 1024;
  static float synthLeft[kChunk], synthRight[kChunk];
  int done = 0;
  while (done < frames) {
    int64_t n = std::min(frames - done, kChunk);
    Sequence* s = gSequence.get();
    if (s && !s->heard) s = nullptr;
    if (s && s->playing) {
      const std::vector<MidiEvent>& ev = s->song.events;
      while (s->next < ev.size() && ev[s->next].frame <= s->position) SendEvent(ev[s->next++]);
      if (s->position >= s->song.totalFrames) {
        // The piece has reached its last tick: the device stops and tells the window.
        s->playing = false;
        NotesOff();
        EndNotify(*s, kMciNotifySuccessful, posts);
        continue;
      }
      int64_t until = s->song.totalFrames;
      if (s->next < ev.size()) until = std::min(until, ev[s->next].frame);
      n = std::min(n, until - s->position);
    }
    if (gSynth && ((s && s->playing) || fluid_synth_get_active_voice_count(gSynth) > 0)) {
      gQuietFrames = 0;
    } else {
      gQuietFrames += n;
    }
    if (gSynth && gQuietFrames < kQuietLimit) {
      fluid_synth_write_float(gSynth, static_cast<int>(n), synthLeft, 0, 1, synthRight, 0, 1);
      for (int64_t k = 0; k < n; ++k) {
        left[done + k] += synthLeft[k];
        right[done + k] += synthRight[k];
      }
    }
    if (s && s->playing) s->position += n;
    done += static_cast<int>(n);
  }
}

void MidiShutdown() {
  if (gSynthLoader.thread.joinable()) gSynthLoader.thread.join();
  fluid_synth_t* synth;
  fluid_settings_t* settings;
  {
    std::lock_guard<std::mutex> lock(StateLock());
    gSequence.reset();
    synth = gSynth;
    settings = gSettings;
    gSynth = nullptr;
    gSettings = nullptr;
    gQuietFrames = 0;
  }
  if (synth) delete_fluid_synth(synth);
  if (settings) delete_fluid_settings(settings);
  gSynthTried = false;
}

}  // namespace audio

void PrepareMidi() {
  if (audio::EnsureOutput()) StartSynth();
}

int MciOpen(const std::string& path, const std::string& type, const std::string& alias) {
  Record("open \"" + path + "\" type " + type + " alias " + alias);
  if (Lower(type) != "sequencer") return kMciErrorBadType;
  if (alias.empty()) return kMciErrorUnknownCommand;
  {
    std::lock_guard<std::mutex> lock(audio::StateLock());
    if (gSequence) return kMciErrorAliasInUse;
  }
  auto s = std::make_unique<Sequence>();
  if (const std::string why = ReadSong(path, &s->song); !why.empty()) {
    ReportUnreadableSong(path, why);
    return kMciErrorBadFile;
  }
  s->heard = audio::EnsureOutput();
  if (s->heard) FinishSynth();
  s->alias = Lower(alias);
  std::lock_guard<std::mutex> lock(audio::StateLock());
  if (gSequence) return kMciErrorAliasInUse;
  s->deviceId = gNextDeviceId++;
  gSequence = std::move(s);
  return 0;
}

int MciSendString(const std::string& command, std::string* answer, WindowHandle callback) {
  Record(command);
  if (answer) answer->clear();
  std::istringstream in(Lower(command));
  std::vector<std::string> words{std::istream_iterator<std::string>(in),
                                 std::istream_iterator<std::string>()};
  if (words.size() < 2) return kMciErrorUnknownCommand;
  const std::string& verb = words[0];
  std::vector<std::string> rest(words.begin() + 2, words.end());
  WindowHandle window = callback != 0 ? callback : MainWindow();

  std::vector<audio::PendingPost> posts;
  int result = 0;
  {
    std::lock_guard<std::mutex> lock(audio::StateLock());
    Sequence* s = gSequence.get();
    if (!s || s->alias != words[1]) return kMciErrorNoDevice;
    if (verb == "play" && (rest.empty() || rest == std::vector<std::string>{"notify"})) {
      EndNotify(*s, kMciNotifySuperseded, &posts);
      s->playing = true;
      if (!rest.empty()) {
        s->notifyPending = true;
        s->notifyWindow = window;
      }
    } else if (verb == "stop" && rest.empty()) {
      EndNotify(*s, kMciNotifyAborted, &posts);
      if (s->playing) NotesOff();
      s->playing = false;
    } else if (verb == "seek" && rest == std::vector<std::string>{"to", "start"}) {
      EndNotify(*s, kMciNotifyAborted, &posts);
      s->playing = false;
      s->position = 0;
      s->next = 0;
      NotesOff();
      if (gSynth) {
        for (int ch = 0; ch < 16; ++ch) fluid_synth_cc(gSynth, ch, 121, 0);  // reset controllers
      }
    } else if (verb == "status" && rest == std::vector<std::string>{"mode"}) {
      if (answer) *answer = s->playing ? "playing" : "stopped";
    } else if (verb == "close" && rest.empty()) {
      EndNotify(*s, kMciNotifyAborted, &posts);
      if (s->playing) NotesOff();
      gSequence.reset();
    } else {
      result = kMciErrorUnknownCommand;
    }
  }
  audio::PostPending(posts);
  return result;
}

void SetDefaultSoundFonts(std::optional<std::vector<std::string>> fonts) {
  gDefaultFontsOverride = std::move(fonts);
}

void SetMciCommandHook(MciCommandHook hook) {
  std::lock_guard<std::mutex> lock(gHookLock);
  gCommandHook = std::move(hook);
}

}  // namespace pf
