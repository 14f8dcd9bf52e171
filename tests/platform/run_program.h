#pragma once
// Runs one of the real programs of the build folder in a child process, with its standard
// error stream kept, as a player would start it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace run_program {

struct Outcome {
  bool ended = false;  // it exited before the time ran out (else it was killed)
  bool asked = false;  // `until` held and the program was asked to close
  int code = -1;       // the exit code; -1 when it did not exit
  std::string errors;  // all it wrote to stderr
};

struct Options {
  std::string program;  // the path of the program
  std::string folder;   // its lock folder and the home of the stderr copy
  // Only PATH, HOME and the sanitizers' options are kept, as after `env -i`.
  bool clearEnvironment = false;
  // Set after the clearing (an empty value unsets the variable).
  std::vector<std::pair<std::string, std::string>> environment;
  std::chrono::milliseconds limit{30000};
  // Polled with the stderr written so far: once true, the program is asked to close
  // (SIGTERM), as it would be by the desktop.
  std::function<bool(const std::string&)> until;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Outcome Run(const Options& o) {
  const std::string errors = o.folder + "/stderr.txt";
  pid_t pid = fork();
  if (pid == 0) {
    if (!freopen(errors.c_str(), "w", stderr)) _exit(126);
    if (o.clearEnvironment) {
      std::vector<std::pair<std::string, std::string>> kept;
      for (const char* name : {"PATH", "HOME", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
      }
      clearenv();
      for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
    }
    setenv("SHOOTER_LOCK_DIR", o.folder.c_str(), 1);
    for (const auto& [name, value] : o.environment) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    execl(o.program.c_str(), o.program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Outcome out;
  int status = 0;
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + o.limit;
  while (!out.ended && std::chrono::steady_clock::now() < end) {
    out.ended = waitpid(pid, &status, WNOHANG) == pid;
    if (out.ended) break;
    if (o.until && !out.asked && o.until(ReadAll(errors))) {
      kill(pid, SIGTERM);
      out.asked = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!out.ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  out.errors = ReadAll(errors);
  return out;
}

}  // namespace run_program
