// The single-instance lock across processes, and the real programs refusing a second copy.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/system/system.h"
#include "platform/system.h"
#include "play/profile.h"
#include "tests/harness/harness.h"

namespace {

using harness::Harness;

// Runs fn in a child process and returns its exit code.
template <typename Fn>
int InChild(Fn fn) {
  pid_t pid = fork();
  if (pid == 0) _exit(fn());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool WaitForRaise() {
  for (int i = 0; i < 200; ++i) {
    if (pf::TakeRaiseRequest()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST(InstanceLock, SecondProcessIsTurnedAwayAndRaisesTheFirst) {
  Harness h;
  ASSERT_EQ(gvSystem::CheckInstance(kGameTitle), 1);
  int code = InChild([] { return gvSystem::CheckInstance(kGameTitle) == 0 ? 0 : 1; });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(WaitForRaise());

  // Another title is another lock.
  EXPECT_EQ(InChild([] { return gvSystem::CheckInstance("Other title") == 1 ? 0 : 1; }), 0);

  // Released by the first: the next copy runs.
  pf::ReleaseInstanceLock();
  EXPECT_EQ(InChild([] { return gvSystem::CheckInstance(kGameTitle) == 1 ? 0 : 1; }), 0);
}

// One lock for each display: the screen number does not count, a headless copy has a lock of
// its own. The holder's answer to a request to come to the front reaches the copy that asked.
TEST(InstanceLock, OnePerDisplayAndTheHolderAnswers) {
  Harness h;
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  setenv("DISPLAY", ":71", 1);
  pf::SetHeadless(false);
  ASSERT_EQ(pf::AcquireInstanceLock("Title:GvMutex"), pf::InstanceLock::First);
  std::atomic<bool> answering{true};
  std::thread holder([&] {
    while (answering) {
      if (pf::TakeRaiseRequest()) pf::AnswerRaiseRequest(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  struct Case {
    const char* display;
    bool headless;
    pf::InstanceLock expected;
  };
  for (const Case& c :
       {Case{":71.0", false, pf::InstanceLock::Other},
        Case{"unix:71", false, pf::InstanceLock::Other},
        Case{":78", false, pf::InstanceLock::First}, Case{":71", true, pf::InstanceLock::First}}) {
    const int code = InChild([&] {
      setenv("DISPLAY", c.display, 1);
      pf::SetHeadless(c.headless);
      pf::RaiseAnswer answer = pf::RaiseAnswer::Raised;
      if (pf::AcquireInstanceLock("Title:GvMutex", &answer) != c.expected) return 1;
      const auto expectedAnswer = c.expected == pf::InstanceLock::Other ? pf::RaiseAnswer::NoWindow
                                                                        : pf::RaiseAnswer::None;
      return answer == expectedAnswer ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << c.display << (c.headless ? " headless" : "");
  }
  answering = false;
  holder.join();
  pf::ReleaseInstanceLock();
  pf::SetHeadless(true);
  if (display) {
    setenv("DISPLAY", saved.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

TEST(InstanceLock, ReleasedWhenTheHolderDies) {
  Harness h;
  // The child takes the lock and dies without releasing it.
  EXPECT_EQ(InChild([] { return gvSystem::CheckInstance(kGameTitle) == 1 ? 0 : 1; }), 0);
  EXPECT_EQ(gvSystem::CheckInstance(kGameTitle), 1);
}

TEST(InstanceLock, NamesAreMadeSafeAsFileNames) {
  Harness h;
  ASSERT_EQ(pf::AcquireInstanceLock("../../etc/x:GvMutex"), pf::InstanceLock::First);
  std::string folder = pf::InstanceLockFolder();
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(folder)) {
    ++files;
    EXPECT_EQ(e.path().parent_path(), std::filesystem::path(folder));
    EXPECT_EQ(e.path().filename().string().find('/'), std::string::npos);
  }
  EXPECT_EQ(files, 1);
}

TEST(InstanceLock, SecondCopyOfTheProgramExitsWithZero) {
  const std::string bin = std::string(SHOOTER_BINARY_DIR) + "/shooter_wide";
  ASSERT_TRUE(std::filesystem::exists(bin)) << bin;
  std::string dir =
      (std::filesystem::temp_directory_path() / ("shooter-second-" + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(dir);
  setenv("SHOOTER_LOCK_DIR", dir.c_str(), 1);
  setenv("SHOOTER_HEADLESS", "1", 1);
  pid_t first = fork();
  if (first == 0) {
    execl(bin.c_str(), bin.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Wait until the first copy holds the lock: it writes its pid into the lock file then.
  // (Probing by taking the lock would, for a moment, hold it against the first copy.)
  const std::string lockFile = dir + "/Stellar_Vanguard_GvMutex.headless.lock";
  const std::string pidLine = std::to_string(first) + "\n";
  bool held = false;
  for (int i = 0; i < 3000 && !held; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(lockFile);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    held = content == pidLine;
  }
  if (!held) {
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
  }
  ASSERT_TRUE(held);
  auto start = std::chrono::steady_clock::now();
  const std::string errors = dir + "/second.err";
  int code = InChild([&] {
    if (!freopen(errors.c_str(), "w", stderr)) return 126;
    execl(bin.c_str(), bin.c_str(), static_cast<char*>(nullptr));
    return 127;
  });
  EXPECT_EQ(code, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // It says why it ended, for a user whose first copy is out of sight: the first copy, headless,
  // had no window to bring to the front, and said so.
  std::ifstream errorFile(errors);
  std::string said((std::istreambuf_iterator<char>(errorFile)), std::istreambuf_iterator<char>());
  EXPECT_NE(
      said.find("Stellar Vanguard is already running: it has no window to bring to the front"),
      std::string::npos)
      << said;
  // A termination signal closes the program like its close button.
  kill(first, SIGTERM);
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 3000 && !ended; ++i) {
    ended = waitpid(first, &status, WNOHANG) == first;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended) {
    kill(first, SIGKILL);
    waitpid(first, &status, 0);
  }
  EXPECT_TRUE(ended) << "the first copy ignored SIGTERM";
  if (ended) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
