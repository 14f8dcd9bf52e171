// The single-instance lock across processes, and the real programs refusing a second copy.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/system/system.h"
#include "platform/instance_lock.h"
#include "platform/window.h"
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
        Case{"localhost:71", false, pf::InstanceLock::Other},
        Case{"127.0.0.1:071.0", false, pf::InstanceLock::Other},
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

// DISPLAY set for a test's length, with the program shown on it (not headless).
class OnDisplay {
 public:
  OnDisplay() {
    if (const char* display = std::getenv("DISPLAY")) saved_ = display;
    pf::SetHeadless(false);
  }
  ~OnDisplay() {
    pf::SetHeadless(true);
    if (saved_) {
      setenv("DISPLAY", saved_->c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
  }
  std::string LockPath(const std::string& display) const {
    setenv("DISPLAY", display.c_str(), 1);
    return pf::InstanceLockPath("Title:GvMutex");
  }

 private:
  std::optional<std::string> saved_;
};

// Every spelling of one display names one lock file, whichever way DISPLAY writes the local
// host, the screen or the number; other displays and remote hosts have files of their own,
// however long their names.
TEST(InstanceLock, DisplaySpellingsShareOneLockFile) {
  Harness h;
  OnDisplay on;
  const std::string local = on.LockPath(":71");
  // The file older copies of the program use for ":71" too.
  EXPECT_EQ(std::filesystem::path(local).filename(), "Title_GvMutex.x_71.lock");
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  for (const std::string& display : std::vector<std::string>{
           ":71.0", ":071", ":0071.2", "unix:71", "localhost:71", "LocalHost:71.0", "127.0.0.1:71",
           "localhost.localdomain:71", "[::1]:71", "::1:71", "tcp/localhost:71", "unix/:71",
           "localhost/unix:71", std::string(host) + ":71"})
    EXPECT_EQ(on.LockPath(display), local) << display;

  const std::string longHost(120, 'h');
  const std::vector<std::string> others = {":7",
                                           ":710",
                                           ":0",
                                           "remote:71",
                                           "remote.example.org:71",
                                           "remote/unix:71",
                                           "node::71",
                                           "/tmp/launch-a/org.xquartz:71",
                                           "/tmp/launch_a/org.xquartz:71",
                                           "x:71:",
                                           "nonsense",
                                           longHost + "a.example.org:71",
                                           longHost + "b.example.org:71"};
  std::vector<std::string> paths = {local};
  for (const std::string& display : others) {
    const std::string path = on.LockPath(display);
    const std::string file = std::filesystem::path(path).filename().string();
    EXPECT_LE(file.size(), 255u) << display;
    EXPECT_EQ(file.find('/'), std::string::npos) << display;
    EXPECT_EQ(on.LockPath(display), path) << display << ": the same name each time";
    for (size_t i = 0; i < paths.size(); ++i)
      EXPECT_NE(path, paths[i]) << display << " shares a lock file with "
                                << (i == 0 ? ":71" : others[i - 1]);
    paths.push_back(path);
  }
  // A remote host's name has no letter case.
  EXPECT_EQ(on.LockPath("Remote:71.1"), on.LockPath("remote:071"));
  // A headless copy has a lock of its own.
  pf::SetHeadless(true);
  EXPECT_NE(on.LockPath(":71"), local);
}

// Without a folder for its lock files the program says which folder and why, and runs.
TEST(InstanceLock, NoFolderNamesTheFolderAndWhy) {
  Harness h;
  const std::string base = pf::InstanceLockFolder();
  ASSERT_FALSE(base.empty());
  const std::string file = base + "/a-file";
  std::ofstream(file) << "x";
  struct Case {
    std::string folder;
    std::string why;
  };
  for (const Case& c :
       {Case{file, "not a directory"}, Case{base + "/missing/locks", std::strerror(ENOENT)}}) {
    setenv("SHOOTER_LOCK_DIR", c.folder.c_str(), 1);
    testing::internal::CaptureStderr();
    const pf::InstanceLock got = pf::AcquireInstanceLock("Title:GvMutex");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(got, pf::InstanceLock::First) << c.folder;
    EXPECT_NE(said.find("instance lock: no private folder (SHOOTER_LOCK_DIR " + c.folder + ": " +
                        c.why + "); running without the lock"),
              std::string::npos)
        << said;
  }
  setenv("SHOOTER_LOCK_DIR", base.c_str(), 1);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// True when /proc/locks names pid as holding a lock on the file at path (of a kind, "FLOCK" or
// "POSIX", when given).
bool KernelNamesHolder(const std::string& path, pid_t pid, const std::string& kind = "") {
  struct stat file;
  if (stat(path.c_str(), &file) != 0) return false;
  std::ifstream locks("/proc/locks");
  const std::string inode = ":" + std::to_string(file.st_ino) + " ";
  for (std::string line; std::getline(locks, line);) {
    if (line.find(inode) != std::string::npos &&
        line.find(" " + std::to_string(pid) + " ") != std::string::npos &&
        line.find(kind) != std::string::npos)
      return true;
  }
  return false;
}

// The holder writes its pid into the lock file (older copies find it there), and takes it out
// before it lets the lock go, so that no pid is left for a later copy to signal. Opening the
// file again in the holder does not hide it from a second copy.
TEST(InstanceLock, ReleaseLeavesNoPidInTheFile) {
  Harness h;
  ASSERT_EQ(pf::AcquireInstanceLock("Title:GvMutex"), pf::InstanceLock::First);
  const std::string path = pf::InstanceLockPath("Title:GvMutex");
  EXPECT_EQ(FileText(path), std::to_string(getpid()) + "\n");
  // Reading the file closed a descriptor of it here, which let the record lock go: the flock
  // still keeps a second copy out, and the kernel still names this process as its holder.
  EXPECT_FALSE(KernelNamesHolder(path, getpid(), "POSIX"));
  EXPECT_TRUE(KernelNamesHolder(path, getpid(), "FLOCK"));
  std::thread holder([] {
    if (WaitForRaise()) pf::AnswerRaiseRequest(true);
  });
  const int code = InChild([] {
    pf::RaiseAnswer answer = pf::RaiseAnswer::None;
    if (pf::AcquireInstanceLock("Title:GvMutex", &answer) != pf::InstanceLock::Other) return 1;
    return answer == pf::RaiseAnswer::Raised ? 0 : 2;
  });
  holder.join();
  EXPECT_EQ(code, 0) << "1: not turned away; 2: the holder was not asked or not heard";
  EXPECT_EQ(FileText(path), std::to_string(getpid()) + "\nraised 1\n");
  pf::ReleaseInstanceLock();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(FileText(path), "");
}

// How a process that is not this one holds the lock file in StalePidInTheFile.
enum class Hold {
  Flock,          // as every copy of the program does, older ones included
  RecordLock,     // a POSIX record lock alone
  FlockPassedOn,  // flock, then the file handed to a child and closed: the kernel still names
                  // the process that took the lock, which no longer has the file open
};

volatile sig_atomic_t gHolderAsked = 0;
void OnHolderAsked(int) { gHolderAsked = 1; }

// A holder of the lock that has not written its pid (it has just taken the lock). It answers
// a request to come to the front as a copy does, and ends when `done` closes: with 10 when it
// was asked, 0 when not, 3 when it could not take the lock. Writes a byte to `ready` once it
// holds the lock.
int HoldLock(const std::string& path, Hold hold, bool catches, int ready, int done) {
  struct sigaction sa {};
  sa.sa_handler = catches ? OnHolderAsked : SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGUSR1, &sa, nullptr);
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return 3;
  if (hold == Hold::RecordLock) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) != 0) return 3;
  } else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    return 3;
  }
  if (hold == Hold::FlockPassedOn) {
    if (fork() == 0) {
      char byte;
      while (read(done, &byte, 1) != 0 && errno == EINTR) {
      }
      _exit(0);
    }
    close(fd);
    fd = -1;
  }
  if (write(ready, "r", 1) != 1) return 3;
  bool answered = false;
  for (;;) {
    if (gHolderAsked && !answered && fd >= 0) {
      const std::string answer = std::to_string(getpid()) + "\nraised 1\n";
      if (pwrite(fd, answer.data(), answer.size(), 0) != static_cast<ssize_t>(answer.size()) ||
          ftruncate(fd, static_cast<off_t>(answer.size())) != 0)
        return 3;
      answered = true;
    }
    pollfd wait{done, POLLIN, 0};
    if (poll(&wait, 1, 10) > 0) break;
  }
  return gHolderAsked ? 10 : 0;
}

struct HolderCase {
  Hold hold;
  bool catches;  // the holder catches the request's signal
  pf::RaiseAnswer expected;
  const char* what;
};

// A stale pid in the lock file (a bystander's, as after a crash and with the pid given anew),
// the lock held by a process that has not written its own: a new copy is turned away, the
// bystander lives, and only the real holder, when it is a copy that catches the request, is
// asked; its answer reaches the new copy.
TEST(InstanceLock, StalePidInTheFileIsNeverSignalled) {
  Harness h;
  const std::string path = pf::InstanceLockPath("Title:GvMutex");
  ASSERT_FALSE(path.empty());
  for (const HolderCase& c : {
           HolderCase{Hold::Flock, true, pf::RaiseAnswer::Raised, "flock"},
           HolderCase{Hold::RecordLock, true, pf::RaiseAnswer::Raised, "record lock"},
           HolderCase{Hold::Flock, false, pf::RaiseAnswer::NotAsked,
                      "flock, the signal not caught yet"},
           HolderCase{Hold::RecordLock, false, pf::RaiseAnswer::NotAsked,
                      "record lock, the signal not caught yet"},
           HolderCase{Hold::FlockPassedOn, true, pf::RaiseAnswer::NotAsked,
                      "flock by a process without the file"},
       }) {
    SCOPED_TRACE(c.what);
    const pid_t bystander = fork();
    if (bystander == 0) {
      signal(SIGUSR1, SIG_DFL);
      for (;;) pause();
    }
    // Made after the bystander, which then holds no end of them.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    {
      std::ofstream file(path, std::ios::trunc);
      file << bystander << "\n";
    }
    const pid_t holder = fork();
    if (holder == 0) {
      close(ready[0]);
      close(done[1]);
      _exit(HoldLock(path, c.hold, c.catches, ready[1], done[0]));
    }
    close(ready[1]);
    close(done[0]);
    char byte = 0;
    const bool held = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    // The kernel names the holder, even the one that passed the file on.
    const bool named = held && KernelNamesHolder(path, holder);
    pf::RaiseAnswer answer = pf::RaiseAnswer::None;
    const pf::InstanceLock got = held ? pf::AcquireInstanceLock("Title:GvMutex", &answer)
                                      : pf::InstanceLock::First;
    // The bystander still runs (it has not ended, not even as a zombie).
    const bool bystanderLives = waitpid(bystander, nullptr, WNOHANG) == 0;
    close(done[1]);
    int status = 0;
    waitpid(holder, &status, 0);
    kill(bystander, SIGKILL);
    waitpid(bystander, nullptr, 0);
    ASSERT_TRUE(held) << "the holder could not take the lock";
    EXPECT_TRUE(named) << "/proc/locks does not name the holder";
    EXPECT_EQ(got, pf::InstanceLock::Other);
    EXPECT_TRUE(bystanderLives) << "the pid in the file was signalled";
    EXPECT_EQ(static_cast<int>(answer), static_cast<int>(c.expected));
    ASSERT_TRUE(WIFEXITED(status)) << "the holder ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.expected == pf::RaiseAnswer::Raised ? 10 : 0)
        << "10: the holder was asked; 0: it was not";
    pf::ReleaseInstanceLock();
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
