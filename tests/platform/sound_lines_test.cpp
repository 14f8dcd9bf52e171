// What the real program says about sound on stderr: one line of its own per problem. A damaged
// and a missing sound file each give one line that names the file (the box keeps the engine's
// own text), as a picture's does, and the game plays on without that sound; a machine without
// a sound card gives the one line that says so, without the sound library's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/run_program.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundFileErrors, StderrNamesTheFileOncePerProblem) {
  const fs::path build = SHOOTER_BINARY_DIR;
  const fs::path game = fs::temp_directory_path() / ("shooter-sound-" + std::to_string(getpid()));
  fs::remove_all(game);
  fs::create_directories(game);
  for (const char* folder : {"IMAGE", "SOUND", "MIDI"}) {
    fs::copy(build / folder, game / folder, fs::copy_options::recursive);
  }
  fs::copy_file(build / "shooter_wide", game / "shooter_wide");
  // A copy cut short inside its format chunk, and one not there at all.
  const fs::path shot = game / "SOUND" / "SHOT.WAV";
  ASSERT_GT(fs::file_size(shot), 100u);
  fs::resize_file(shot, 30);
  ASSERT_TRUE(fs::remove(game / "SOUND" / "BOM.WAV"));

  const std::string said = "[エラー発生] gvSound::LoadObject : WAVEリソースが見つかりません (";
  const std::string expected = said + (game / "SOUND" / "SHOT.WAV").string() + ")\n" + said +
                               (game / "SOUND" / "BOM.WAV").string() + ")\n";
  run_program::Options o;
  o.program = (game / "shooter_wide").string();
  o.folder = game.string();
  o.environment = {{"SHOOTER_HEADLESS", "1"},
                   {"SDL_VIDEODRIVER", "dummy"},
                   {"SDL_AUDIODRIVER", "dummy"},
                   {"CI", "true"}};
  o.limit = std::chrono::milliseconds(60000);
  // Both sounds are loaded at start-up: once two lines have come, the game runs a second
  // more (any further line would come then) and is asked to close.
  std::chrono::steady_clock::time_point twoLines{};
  o.until = [&](const std::string& errors) {
    if (std::count(errors.begin(), errors.end(), '\n') < 2) return false;
    if (twoLines == std::chrono::steady_clock::time_point{})
      twoLines = std::chrono::steady_clock::now();
    return std::chrono::steady_clock::now() - twoLines > std::chrono::seconds(1);
  };
  const run_program::Outcome out = run_program::Run(o);
  EXPECT_TRUE(out.asked) << "the lines did not come: " << out.errors;
  EXPECT_TRUE(out.ended) << "the game did not close when asked";
  EXPECT_EQ(out.code, 0);
  EXPECT_EQ(out.errors, expected);
  fs::remove_all(game);
}

// Whether the program whose pid its lock file in the folder holds (on its first line) runs
// SDL's audio output thread ("SDLAudioP" and a number): the output opened.
bool OutputThreadRuns(const fs::path& lockFolder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(lockFolder, error)) {
    std::ifstream lock(entry.path());
    long pid = 0;
    if (!(lock >> pid) || pid <= 0) continue;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : fs::directory_iterator(tasks, error)) {
      std::ifstream comm(task.path() / "comm");
      std::string name;
      if (std::getline(comm, name) && name.rfind("SDLAudioP", 0) == 0) return true;
    }
  }
  return false;
}

TEST(NoSoundCard, OneLineOfOurOwn) {
  const fs::path dir = fs::temp_directory_path() / ("shooter-nocard-" + std::to_string(getpid()));
  fs::create_directories(dir);
  run_program::Options o;
  o.program = std::string(SHOOTER_BINARY_DIR) + "/shooter_wide";
  o.folder = dir.string();
  // ALSA with a card that no machine has: its library fails as it does without any card.
  o.environment = {{"SHOOTER_HEADLESS", "1"},
                   {"SDL_VIDEODRIVER", "dummy"},
                   {"SDL_AUDIODRIVER", "alsa"},
                   {"ALSA_CARD", "NoSuchCard"},
                   {"CI", "true"},
                   {"SHOOTER_NO_SOUND", ""}};
  // The library's lines would come before ours: once ours is there, the run is over; where
  // the output opened instead, once its thread runs.
  o.limit = std::chrono::milliseconds(120000);
  o.until = [&dir](const std::string& errors) {
    return errors.find("sound: ") != std::string::npos || OutputThreadRuns(dir);
  };
  const run_program::Outcome out = run_program::Run(o);
  EXPECT_TRUE(out.asked) << "neither our line nor an open output came: " << out.errors;
  EXPECT_TRUE(out.ended) << out.errors;
  EXPECT_EQ(out.code, 0);
  // Where ALSA's default device leads to a sound server instead, the output opens silently.
  if (!out.errors.empty()) {
    EXPECT_EQ(out.errors.rfind("sound: no audio output (ALSA: ", 0), 0u) << out.errors;
    EXPECT_EQ(out.errors.find('\n'), out.errors.size() - 1) << out.errors;
  }
  fs::remove_all(dir);
}

}  // namespace
