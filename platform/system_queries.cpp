// Queries about the machine: disk space, memory, the system's version and its settings folder.
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/system.h"

namespace pf {
namespace {

// Each query asks its test hook first and turns to the operating system only when that hook is
// empty. One mutex guards the hooks and stays held while a hook runs, so a hook must not call
// these queries or SetSystemQueryHooks: the lock is not recursive. SettingsFolder has no hook and
// reads the environment on each call.
std::mutex gQueryHookLock;
SystemQueryHooks gQueryHooks;

// MemAvailable of /proc/meminfo in bytes, or nothing when the file or the line is missing.
std::optional<uint64_t> MemAvailableFromProc() {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (!f) return std::nullopt;
  char line[256];
  std::optional<uint64_t> bytes;
  while (std::fgets(line, sizeof line, f)) {
    unsigned long long kib = 0;
    // The space in the format matches the whole run of padding; a line reading 2048 kB gives
    // 2097152 bytes.
    if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) {
      bytes = static_cast<uint64_t>(kib) * 1024;
      break;
    }
  }
  std::fclose(f);
  return bytes;
}

bool AbsoluteFolder(const char* path) { return path && path[0] == '/'; }

}  // namespace

void SetSystemQueryHooks(SystemQueryHooks hooks) {
  std::lock_guard<std::mutex> lock(gQueryHookLock);
  gQueryHooks = std::move(hooks);
}

std::optional<DiskSpace> GetDiskSpace(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(gQueryHookLock);
    if (gQueryHooks.diskSpace) return gQueryHooks.diskSpace(path);
  }
  struct statvfs st;
  if (statvfs(path.c_str(), &st) != 0) return std::nullopt;
  DiskSpace space;
  // f_bavail counts in fragments, so f_frsize is the unit; f_bsize stands in only when that is
  // zero.
  space.unitBytes = st.f_frsize ? st.f_frsize : st.f_bsize;
  space.freeUnits = st.f_bavail;
  return space;
}

uint64_t AvailableMemory() {
  {
    std::lock_guard<std::mutex> lock(gQueryHookLock);
    if (gQueryHooks.availableMemory) return gQueryHooks.availableMemory();
  }
  if (std::optional<uint64_t> bytes = MemAvailableFromProc()) return *bytes;
  struct sysinfo info;
  if (sysinfo(&info) != 0) return 0;
  // The counts are in units of mem_unit bytes; widening first keeps the sum and product in 64
  // bits.
  return (static_cast<uint64_t>(info.freeram) + info.bufferram) * info.mem_unit;
}

OsVersion GetOsVersion() {
  {
    std::lock_guard<std::mutex> lock(gQueryHookLock);
    if (gQueryHooks.osVersion) return gQueryHooks.osVersion();
  }
  OsVersion version;
  struct utsname name;
  // A release of "6.8.0-generic" gives 6 and 8; if uname fails, both stay 0.
  if (uname(&name) == 0) std::sscanf(name.release, "%d.%d", &version.major, &version.minor);
  return version;
}

std::string SettingsFolder() {
  std::string folder;
  // A relative or empty value counts as unset and falls through to HOME.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); AbsoluteFolder(config)) {
    folder = config;
  } else if (const char* home = std::getenv("HOME"); AbsoluteFolder(home)) {
    folder = home;
    if (folder.back() != '/') folder += '/';
    folder += ".config";
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // A root folder "/" keeps its only slash.
  return folder;
}

}  // namespace pf
