// The real program started without a display it can reach: one line saying a display is
// needed, and a non-zero exit at once, instead of an invisible game that looks hung. The one
// line holds in a bare environment too (a root shell, su, a container: no runtime folder, no
// locale), where libraries SDL tries would otherwise add lines of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/run_program.h"

namespace {

// Runs the program with the given environment changes (an empty value unsets the variable)
// and headless mode not asked for; a program still running after 30 s is killed.
run_program::Outcome RunWithout(const std::string& program, bool bare,
                                std::vector<std::pair<std::string, std::string>> environment) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("shooter-display-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  run_program::Options o;
  o.program = std::string(SHOOTER_BINARY_DIR) + "/" + program;
  o.folder = dir.string();
  o.clearEnvironment = bare;
  o.environment = {{"SHOOTER_HEADLESS", ""}, {"SDL_VIDEODRIVER", ""}, {"WAYLAND_DISPLAY", ""}};
  if (!bare) {
    // A login session's runtime folder.
    o.environment.emplace_back("XDG_RUNTIME_DIR", dir.string());
  }
  o.environment.insert(o.environment.end(), environment.begin(), environment.end());
  run_program::Outcome out = run_program::Run(o);
  std::filesystem::remove_all(dir);
  return out;
}

TEST(NoDisplay, ProgramSaysADisplayIsNeededAndEndsWithAnError) {
  struct Case {
    const char* program;
    bool bare;  // only PATH and HOME, as after `env -i`
    std::vector<std::pair<std::string, std::string>> environment;
    const char* reason;
  };
  const Case cases[] = {
      {"shooter_wide", false, {{"DISPLAY", ""}}, "DISPLAY is not set"},
      {"shooter_std", false, {{"DISPLAY", ""}}, "DISPLAY is not set"},
      {"shooter_std", false, {{"DISPLAY", ":987"}}, "cannot open the X display \":987\""},
      {"shooter_wide",
       false,
       {{"SDL_VIDEODRIVER", "dummy"}},
       "SDL_VIDEODRIVER=dummy shows no window"},
      {"shooter_wide", true, {}, "DISPLAY is not set"},
      {"shooter_std", true, {}, "DISPLAY is not set"},
      {"shooter_wide", true, {{"DISPLAY", ":987"}}, "cannot open the X display \":987\""},
      {"shooter_std", false, {{"DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""}}, "DISPLAY is not set"},
      {"shooter_wide",
       false,
       {{"DISPLAY", ":987"}, {"XDG_RUNTIME_DIR", "relative"}},
       "cannot open the X display \":987\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + (c.bare ? " (bare environment): " : ": ") + c.reason);
    const run_program::Outcome out = RunWithout(c.program, c.bare, c.environment);
    ASSERT_TRUE(out.ended) << "the program ran on without a display";
    EXPECT_NE(out.code, 0);
    const std::string line = std::string(c.program) + ": a display is needed to play: " + c.reason +
                             "\n";
    EXPECT_EQ(out.errors, line);
  }
}

}  // namespace
