// The real program started without a display it can reach: one line saying a display is
// needed, and a non-zero exit at once, instead of an invisible game that looks hung.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Outcome {
  bool ended = false;
  int code = -1;
  std::string errors;
};

// Runs the program with the given environment changes (an empty value unsets the variable)
// and headless mode not asked for; a program still running after 30 s is killed.
Outcome RunWithout(const std::string& program,
                   const std::vector<std::pair<std::string, std::string>>& environment) {
  const std::string bin = std::string(SHOOTER_BINARY_DIR) + "/" + program;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("shooter-display-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string errors = (dir / "err").string();
  pid_t pid = fork();
  if (pid == 0) {
    if (!freopen(errors.c_str(), "w", stderr)) _exit(126);
    setenv("SHOOTER_LOCK_DIR", dir.c_str(), 1);
    // A login session has a runtime folder; without one, a library SDL probes says so too.
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    unsetenv("SHOOTER_HEADLESS");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    for (const auto& [name, value] : environment) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    execl(bin.c_str(), bin.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Outcome out;
  int status = 0;
  for (int i = 0; i < 3000 && !out.ended; ++i) {
    out.ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!out.ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!out.ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errors);
  out.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(dir);
  return out;
}

TEST(NoDisplay, ProgramSaysADisplayIsNeededAndEndsWithAnError) {
  struct Case {
    const char* program;
    std::vector<std::pair<std::string, std::string>> environment;
    const char* reason;
  };
  const Case cases[] = {
      {"shooter_wide", {{"DISPLAY", ""}}, "DISPLAY is not set"},
      {"shooter_std", {{"DISPLAY", ""}}, "DISPLAY is not set"},
      {"shooter_std", {{"DISPLAY", ":987"}}, "cannot open the X display \":987\""},
      {"shooter_wide", {{"SDL_VIDEODRIVER", "dummy"}}, "SDL_VIDEODRIVER=dummy shows no window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + ": " + c.reason);
    const Outcome out = RunWithout(c.program, c.environment);
    ASSERT_TRUE(out.ended) << "the program ran on without a display";
    EXPECT_NE(out.code, 0);
    const std::string line = std::string(c.program) + ": a display is needed to play: " + c.reason +
                             "\n";
    EXPECT_EQ(out.errors, line);
  }
}

}  // namespace
