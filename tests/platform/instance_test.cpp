// The single-instance lock across processes, and the real programs refusing a second copy.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
      if (pf::TakeRaiseRequest()) pf::AnswerRaiseRequest(pf::RaiseAnswer::NoWindow);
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
      const auto expectedAnswer = c.expected == pf::InstanceLock::Other
                                      ? pf::RaiseAnswer::NoWindow
                                      : pf::RaiseAnswer::Unanswered;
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
    if (WaitForRaise()) pf::AnswerRaiseRequest(pf::RaiseAnswer::Raised);
  });
  const int code = InChild([] {
    pf::RaiseAnswer answer = pf::RaiseAnswer::Unanswered;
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

// How a process that is not this one holds the lock file in HoldersOfEveryKind.
enum class Hold {
  Flock,          // as every copy of the program does, older ones included
  RecordLock,     // a POSIX record lock alone: what a copy meets where flock is carried out as
                  // a record lock of another owner (NFS), after its own flock succeeded
  FlockPassedOn,  // flock, then the file handed to a child and closed: the kernel still names
                  // the process that took the lock, which no longer has the file open
};

// When the holder lets the lock go (it always does when `done` closes).
enum class Frees {
  AtTheEnd,
  SoonAfterStart,  // 0.3 s after it holds the lock
  SoonAfterAsked,  // 0.3 s after it is asked to come to the front, without an answer: it is
                   // just ending
};

volatile sig_atomic_t gHolderAsked = 0;
void OnHolderAsked(int) { gHolderAsked = 1; }

struct HolderCase {
  Hold hold;
  bool catches;  // the holder catches the request's signal
  Frees frees;
  pf::InstanceLock expectedLock;
  pf::RaiseAnswer expected;
  const char* what;
};

// A holder of the lock that has not written its pid (it has just taken the lock). It answers
// a request to come to the front as a copy does (unless it frees the lock once asked), and
// ends when `done` closes: with 10 when it was asked, 0 when not, 3 when it could not take the
// lock. Writes a byte to `ready` once it holds the lock.
int HoldLock(const std::string& path, const HolderCase& c, int ready, int done) {
  struct sigaction sa {};
  sa.sa_handler = c.catches ? OnHolderAsked : SIG_DFL;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGUSR1, &sa, nullptr);
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return 3;
  if (c.hold == Hold::RecordLock) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) != 0) return 3;
  } else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    return 3;
  }
  if (c.hold == Hold::FlockPassedOn) {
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
  int freeIn = c.frees == Frees::SoonAfterStart ? 300 : -1;  // milliseconds
  for (;;) {
    if (gHolderAsked && c.frees == Frees::SoonAfterAsked && freeIn < 0) freeIn = 300;
    if (gHolderAsked && !answered && fd >= 0 && c.frees != Frees::SoonAfterAsked) {
      const std::string answer = std::to_string(getpid()) + "\nraised 1\n";
      if (pwrite(fd, answer.data(), answer.size(), 0) != static_cast<ssize_t>(answer.size()) ||
          ftruncate(fd, static_cast<off_t>(answer.size())) != 0)
        return 3;
      answered = true;
    }
    if (freeIn == 0 && fd >= 0) {
      close(fd);  // lets go of either lock
      fd = -1;
    }
    if (freeIn > 0) freeIn -= 10;
    pollfd wait{done, POLLIN, 0};
    if (poll(&wait, 1, 10) > 0) break;
  }
  return gHolderAsked ? 10 : 0;
}

// A stale pid in the lock file (a bystander's, as after a crash and with the pid given anew),
// the lock held by a process that has not written its own: the bystander lives whatever the
// holder is. Only the real holder, when it is a copy that catches the request, is asked, and
// its answer reaches the new copy; a holder of the file that is no copy is named. A record lock
// alone (the holder's own flock carried out as one, on NFS) keeps no copy out, and a lock that
// comes free while the new copy looks for its holder or waits for its answer is taken.
TEST(InstanceLock, HoldersOfEveryKind) {
  Harness h;
  const std::string path = pf::InstanceLockPath("Title:GvMutex");
  ASSERT_FALSE(path.empty());
  using pf::InstanceLock;
  using pf::RaiseAnswer;
  for (const HolderCase& c : {
           HolderCase{Hold::Flock, true, Frees::AtTheEnd, InstanceLock::Other, RaiseAnswer::Raised,
                      "flock"},
           HolderCase{Hold::Flock, false, Frees::AtTheEnd, InstanceLock::Other,
                      RaiseAnswer::HeldByOther, "flock by a process that is no copy"},
           HolderCase{Hold::FlockPassedOn, true, Frees::AtTheEnd, InstanceLock::Other,
                      RaiseAnswer::HeldByOther, "flock by a process without the file"},
           HolderCase{Hold::RecordLock, true, Frees::AtTheEnd, InstanceLock::First,
                      RaiseAnswer::Unanswered, "record lock alone, by a copy"},
           HolderCase{Hold::RecordLock, false, Frees::AtTheEnd, InstanceLock::First,
                      RaiseAnswer::Unanswered, "record lock alone, by a process that is no copy"},
           HolderCase{Hold::Flock, false, Frees::SoonAfterStart, InstanceLock::First,
                      RaiseAnswer::Unanswered,
                      "flock by a process that is no copy, freed in 0.3 s"},
           HolderCase{Hold::Flock, true, Frees::SoonAfterAsked, InstanceLock::First,
                      RaiseAnswer::Unanswered, "flock by a copy that ends once asked"},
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
      _exit(HoldLock(path, c, ready[1], done[0]));
    }
    close(ready[1]);
    close(done[0]);
    char byte = 0;
    const bool held = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    // The kernel names the holder, even the one that passed the file on.
    const bool named = held && KernelNamesHolder(path, holder);
    RaiseAnswer answer = RaiseAnswer::NotAsked;
    std::string holderName;
    const InstanceLock got = held ? pf::AcquireInstanceLock("Title:GvMutex", &answer, &holderName)
                                  : InstanceLock::Other;
    // The bystander still runs (it has not ended, not even as a zombie).
    const bool bystanderLives = waitpid(bystander, nullptr, WNOHANG) == 0;
    // A copy that took the lock holds it: its pid is in the file.
    const std::string content = FileText(path);
    close(done[1]);
    int status = 0;
    waitpid(holder, &status, 0);
    kill(bystander, SIGKILL);
    waitpid(bystander, nullptr, 0);
    ASSERT_TRUE(held) << "the holder could not take the lock";
    EXPECT_TRUE(named) << "/proc/locks does not name the holder";
    EXPECT_EQ(got, c.expectedLock);
    EXPECT_TRUE(bystanderLives) << "the pid in the file was signalled";
    if (c.expectedLock == InstanceLock::Other) {
      EXPECT_EQ(static_cast<int>(answer), static_cast<int>(c.expected));
    } else {
      EXPECT_EQ(content, std::to_string(getpid()) + "\n");
    }
    if (c.expected == RaiseAnswer::HeldByOther) {
      EXPECT_EQ(holderName, "test_platform, pid " + std::to_string(holder));
    } else {
      EXPECT_EQ(holderName, "");
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the holder ended by signal " << WTERMSIG(status);
    const bool asked = c.expected == RaiseAnswer::Raised || c.frees == Frees::SoonAfterAsked;
    EXPECT_EQ(WEXITSTATUS(status), asked ? 10 : 0) << "10: the holder was asked; 0: it was not";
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

// How each line of /proc/locks bears on a file of device fe:00, inode 56789: a lock on the
// same inode number under another device (a btrfs subvolume's or overlayfs' file, which
// /proc/locks names by its file system's device) is a candidate to be confirmed.
TEST(InstanceLock, LockLinesMatchedByInodeAndDevice) {
  struct Case {
    const char* line;
    pf::LockLineMatch expected;
    long pid;
  };
  const unsigned long long device = makedev(0xfe, 0x00);
  for (const Case& c : {
           Case{"1: FLOCK  ADVISORY  WRITE 1234 fe:00:56789 0 EOF\n", pf::LockLineMatch::File,
                1234},
           Case{"2: POSIX  ADVISORY  WRITE 77 fe:00:56789 0 EOF\n", pf::LockLineMatch::File, 77},
           Case{"3: FLOCK  ADVISORY  WRITE 1234 00:2d:56789 0 EOF\n", pf::LockLineMatch::Inode,
                1234},
           Case{"4: POSIX  ADVISORY  WRITE 1234 fe:01:56789 0 EOF\n", pf::LockLineMatch::Inode,
                1234},
           Case{"5: FLOCK  ADVISORY  WRITE 1234 fe:00:56788 0 EOF\n", pf::LockLineMatch::None, 0},
           Case{"6: FLOCK  ADVISORY  WRITE 1234 fe:00:567890 0 EOF\n", pf::LockLineMatch::None, 0},
           Case{"7: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF\n", pf::LockLineMatch::None, 0},
           Case{"1: -> FLOCK  ADVISORY  WRITE 1235 fe:00:56789 0 EOF\n", pf::LockLineMatch::None,
                0},
           Case{"8: OFDLCK ADVISORY  WRITE -1 fe:00:56789 0 EOF\n", pf::LockLineMatch::None, 0},
           Case{"9: FLOCK  ADVISORY  WRITE 1234\n", pf::LockLineMatch::None, 0},
           Case{"", pf::LockLineMatch::None, 0},
           Case{"nonsense fe:00:56789\n", pf::LockLineMatch::None, 0},
       }) {
    long pid = -5;
    EXPECT_EQ(static_cast<int>(pf::MatchLockLine(c.line, device, 56789, &pid)),
              static_cast<int>(c.expected))
        << c.line;
    if (c.expected != pf::LockLineMatch::None) {
      EXPECT_EQ(pid, c.pid) << c.line;
    }
  }
  // A device of more than two hex digits each way.
  long pid = 0;
  EXPECT_EQ(pf::MatchLockLine("1: FLOCK  ADVISORY  WRITE 9 103:1a2:56789 0 EOF",
                              makedev(0x103, 0x1a2), 56789, &pid),
            pf::LockLineMatch::File);
}

// The program run headless with a lock folder of its own, its stderr kept in a file.
class ProgramRun {
 public:
  ProgramRun()
      : bin_(std::string(SHOOTER_BINARY_DIR) + "/shooter_wide"),
        dir_((std::filesystem::temp_directory_path() /
              ("shooter-second-" + std::to_string(getpid())))
                 .string()) {
    std::filesystem::create_directories(dir_);
    setenv("SHOOTER_LOCK_DIR", dir_.c_str(), 1);
    setenv("SHOOTER_HEADLESS", "1", 1);
  }
  ~ProgramRun() {
    for (pid_t group : groups_) kill(-group, SIGKILL);
    for (pid_t pid : started_) {
      if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
    std::filesystem::remove_all(dir_);
  }
  const std::string& Binary() const { return bin_; }
  std::string LockFile() const { return dir_ + "/Stellar_Vanguard_GvMutex.headless.lock"; }
  std::string ErrorsOf(const std::string& name) const { return FileText(dir_ + "/" + name); }

  // Starts a copy, its stderr written to the file `name` in the lock folder.
  pid_t Start(const std::string& name) {
    const std::string errors = dir_ + "/" + name;
    const pid_t pid = fork();
    if (pid == 0) {
      if (!freopen(errors.c_str(), "w", stderr)) _exit(126);
      execl(bin_.c_str(), bin_.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    started_.push_back(pid);
    return pid;
  }
  // Starts `flock LOCKFILE sleep 100` in a process group of its own.
  pid_t StartFlock() {
    const std::string file = LockFile();
    const pid_t pid = fork();
    if (pid == 0) {
      setpgid(0, 0);
      execlp("flock", "flock", file.c_str(), "sleep", "100", static_cast<char*>(nullptr));
      _exit(127);
    }
    setpgid(pid, pid);
    started_.push_back(pid);
    groups_.push_back(pid);
    return pid;
  }
  // Waits up to 30 s for the copy to hold the lock: it writes its pid into the lock file then.
  // (Probing by taking the lock would, for a moment, hold it against the copy.)
  bool WaitHeldBy(pid_t pid) const {
    return WaitUntil([&] { return FileText(LockFile()) == std::to_string(pid) + "\n"; });
  }
  // Waits up to 30 s for the process to have the lock file open.
  bool WaitOpenedBy(pid_t pid) const {
    struct stat file;
    return WaitUntil([&] {
      std::error_code error;
      if (stat(LockFile().c_str(), &file) != 0) return false;
      for (const auto& e :
           std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        struct stat st;
        if (stat(e.path().c_str(), &st) == 0 && st.st_dev == file.st_dev &&
            st.st_ino == file.st_ino)
          return true;
      }
      return false;
    });
  }
  // The exit code of a copy that ends within 30 s; -1 when it does not (it is killed then) or
  // ends by a signal.
  int WaitEnd(pid_t pid) const {
    int status = 0;
    if (!WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Polls `done` for up to 30 s.
  template <typename Fn>
  static bool WaitUntil(Fn done) {
    for (int i = 0; i < 3000; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  std::string bin_, dir_;
  std::vector<pid_t> started_, groups_;
};

TEST(InstanceLock, SecondCopyOfTheProgramExitsWithZero) {
  ProgramRun run;
  ASSERT_TRUE(std::filesystem::exists(run.Binary())) << run.Binary();
  const pid_t first = run.Start("first.err");
  ASSERT_TRUE(run.WaitHeldBy(first));
  // It ends (within WaitEnd's bound, which catches a hang: its start, its wait for the answer
  // and the leak check at its exit take a loaded machine long, so no tighter time is set).
  EXPECT_EQ(run.WaitEnd(run.Start("second.err")), 0);
  // It says why it ended, for a user whose first copy is out of sight: the first copy, headless,
  // had no window to bring to the front, and said so; that answer is what ended its wait (a
  // copy that waited in vain says the first did not answer).
  const std::string said = run.ErrorsOf("second.err");
  EXPECT_NE(
      said.find("Stellar Vanguard is already running: it has no window to bring to the front"),
      std::string::npos)
      << said;
  // A termination signal closes the program like its close button.
  kill(first, SIGTERM);
  EXPECT_EQ(run.WaitEnd(first), 0) << "the first copy did not end with 0 on SIGTERM";
}

// The lock file held by another program (flock(1)): the program says so in one line naming the
// file and that program, and ends with 0 as a second copy does; freed 0.3 s after the program
// opened the lock file, while it looks for the holder, the program runs.
TEST(InstanceLock, ProgramFacingALockHeldByAnotherProgram) {
  for (const bool freed : {false, true}) {
    SCOPED_TRACE(freed ? "freed after 0.3 s" : "held");
    ProgramRun run;
    const pid_t holder = run.StartFlock();
    ASSERT_TRUE(ProgramRun::WaitUntil([&] { return KernelNamesHolder(run.LockFile(), holder); }))
        << "flock does not hold the lock";
    const pid_t copy = run.Start("copy.err");
    if (!freed) {
      EXPECT_EQ(run.WaitEnd(copy), 0);
      EXPECT_EQ(run.ErrorsOf("copy.err"),
                "Stellar Vanguard cannot start: its lock file " + run.LockFile() +
                    " is held by another program (flock, pid " + std::to_string(holder) + ")\n");
    } else {
      ASSERT_TRUE(run.WaitOpenedBy(copy)) << "the copy never opened the lock file";
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      kill(-holder, SIGKILL);  // flock and the sleep that holds the lock with it
      EXPECT_TRUE(run.WaitHeldBy(copy))
          << "the copy does not hold the lock: " << run.ErrorsOf("copy.err");
      kill(copy, SIGTERM);
      EXPECT_EQ(run.WaitEnd(copy), 0);
    }
  }
}

}  // namespace
