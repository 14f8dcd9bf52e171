#pragma once
// What a test's own process writes to the standard error stream.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace harness {

// What this process (the libraries in it included) writes to the standard error stream while
// fn runs, kept in the given file meanwhile.
inline std::string StderrOf(const std::filesystem::path& file, const std::function<void()>& fn) {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int to = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (saved < 0 || to < 0) return "(no capture)";
  dup2(to, STDERR_FILENO);
  close(to);
  fn();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace harness
