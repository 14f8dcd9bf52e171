// gvSystem's further services: the click matcher, the key-release counter, the cursor's
// position, the busy wait, the base folder, number files, the debug log, the queries and the
// colour-depth check.
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/draw/draw.h"
#include "engine/system/system.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "platform/window.h"

int gClickState = 0;
int gClickCode = 0;

namespace {

// The longest first line of a base-folder file that names a folder.
constexpr size_t kBaseFolderLineMax = 255;

bool IsButtonCode(int code) { return code == 1 || code == 2; }

// A file name that stays inside the folder it is put after: '\' separates components as '/'
// does; an empty name, an absolute one, one with a ".." component or with a NUL is refused.
std::optional<std::string> RelativeName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  std::string out = name;
  for (char& c : out)
    if (c == '\\') c = '/';
  if (out[0] == '/') return std::nullopt;
  size_t start = 0;
  while (start <= out.size()) {
    size_t end = out.find('/', start);
    if (end == std::string::npos) end = out.size();
    if (out.compare(start, end - start, "..") == 0) return std::nullopt;
    start = end + 1;
  }
  return out;
}

// The number file's path under GetPath(1), whatever the letter case of the name: the file
// as it lies on disk, else the name's last component in its folder as that lies on disk.
std::optional<std::string> NumberFilePath(const std::string& name) {
  std::optional<std::string> relative = RelativeName(name);
  if (!relative) return std::nullopt;
  const std::string base = gvSystem::GetPath(1);
  if (std::optional<std::string> found = pf::FindFile(base + *relative)) return found;
  const size_t slash = relative->rfind('/');
  if (slash == std::string::npos) return base + *relative;
  std::optional<std::string> folder = pf::FindFile(base + relative->substr(0, slash));
  if (!folder) return std::nullopt;
  return *folder + relative->substr(slash);
}

// Only plain files are read or written: a pipe or device of that name would stall the open
// (a pipe without a writer or reader never opens) or never end.
bool IsPlainFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}
bool IsPlainFileOrAbsent(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  return status.type() == std::filesystem::file_type::not_found ||
         status.type() == std::filesystem::file_type::regular;
}

// Reads one decimal number as "%d" does: white space, an optional sign, digits. A file without
// one, or with one outside int, gives nothing. The file is read a character at a time, so its
// size never matters.
std::optional<int> ReadDecimal(std::FILE* f) {
  int c = std::getc(f);
  while (c != EOF && std::isspace(c)) c = std::getc(f);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::getc(f);
  }
  if (c == EOF || !std::isdigit(c)) return std::nullopt;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long value = 0;
  while (c != EOF && std::isdigit(c)) {
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
    c = std::getc(f);
  }
  return static_cast<int>(negative ? -value : value);
}

// The first line of a text file, without its line end (LF or CR LF) and cut at a NUL as a
// C string is; nothing when the file cannot be read or the line is longer than max.
std::optional<std::string> ReadFirstLine(const std::string& path, size_t max) {
  if (!IsPlainFile(path)) return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return std::nullopt;
  std::string line;
  bool tooLong = false;
  for (int c = std::getc(f); c != EOF && c != '\n'; c = std::getc(f)) {
    if (line.size() > max) {  // room for max characters and a CR
      tooLong = true;
      break;
    }
    line += static_cast<char>(c);
  }
  const bool readError = std::ferror(f) != 0;
  std::fclose(f);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (tooLong || readError || line.size() > max) return std::nullopt;
  if (size_t nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
  return line;
}

}  // namespace

int gvSystem::CheckClickList(const int* codes, size_t count) {
  if (gClickState == 0 && gLastKey == 0 && gMouseButtonState == 0) gClickState = 1;
  if (gClickState == 1) {
    for (size_t i = 0; i < count && codes[i] != 0; ++i) {
      if (codes[i] == gSequenceKey || codes[i] == gSequenceButton) {
        gClickCode = codes[i];
        gClickState = 2;
        break;
      }
    }
  }
  if (gClickState == 2) {
    const bool button = IsButtonCode(gClickCode);
    // Another input pressed since the match drops it; a release still completes it below.
    if ((button ? gSequenceButton : gSequenceKey) != gClickCode) gClickState = 0;
    if ((button ? gMouseButtonState : gLastKey) == 0) {
      gClickState = 0;
      gSequenceKey = 0;
      gSequenceButton = 0;
      return gClickCode;
    }
  }
  return 0;
}

void gvSystem::WatchKey(int virtualKey) {
  gWatchKey = virtualKey;
  gWatchKeyCount = 0;
}

int gvSystem::GetWatchCount() { return gWatchKeyCount; }

void gvSystem::SetCursorPos(int x, int y) { pf::SetCursorPos(x + gWindowX, y + gWindowY); }

void gvSystem::Wait(int milliseconds) {
  gWaitDeadline[11] = pf::TimeGetTime() + static_cast<uint32_t>(milliseconds);
  // Until the clock has passed the deadline, measured as a signed distance so that a
  // deadline beyond the clock's wrap still waits and a negative wait ends at once.
  while (static_cast<int32_t>(pf::TimeGetTime() - gWaitDeadline[11]) <= 0) pf::SpinPause();
  ResetFrameTime();
}

void gvSystem::SetBaseFolder(const std::string& name) {
  gBaseFolder.clear();
  std::optional<std::string> relative = RelativeName(name);
  std::string folder = pf::SettingsFolder();
  if (!relative || folder.empty()) return;
  if (folder.back() != '/') folder += '/';
  std::optional<std::string> line = ReadFirstLine(folder + *relative, kBaseFolderLineMax);
  if (!line) return;
  // One trailing separator goes; a lone '/' stays the root folder.
  if (line->size() > 1 && (line->back() == '\\' || line->back() == '/')) line->pop_back();
  gBaseFolder = *line;
}

void gvSystem::SaveNumber(const std::string& name, int value) {
  std::optional<std::string> path = NumberFilePath(name);
  if (!path || !IsPlainFileOrAbsent(*path)) return;
  std::FILE* f = std::fopen(path->c_str(), "w");
  if (!f) return;
  std::fprintf(f, "%d", value);
  std::fclose(f);
}

int gvSystem::LoadNumber(const std::string& name) {
  std::optional<std::string> path = NumberFilePath(name);
  if (!path || !IsPlainFile(*path)) return 0;
  std::FILE* f = std::fopen(path->c_str(), "r");
  if (!f) return 0;
  std::optional<int> value = ReadDecimal(f);
  std::fclose(f);
  return value.value_or(0);
}

void gvSystem::Log(const char* format, ...) {
  if (!IsPlainFileOrAbsent("DEBUG.TXT")) return;
  std::FILE* f = std::fopen("DEBUG.TXT", "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fputc('\n', f);
  std::fclose(f);
}

int gvSystem::CheckColorDepth(const std::string& settingName) {
  static const char* const kColours[] = {"16", "256", "65536", "1670万"};
  int level;
  switch (gScreenDepth) {
    case 8: level = 1; break;
    case 16: level = 2; break;
    case 24:
    case 32: level = 3; break;
    default: return 1;
  }
  if (gFullScreen || GetDesktopDepth() >= gScreenDepth) return 1;
  Message("　ウィンドウ状態で実行しようとしていますが、"
          "画面が%s色以下に設定されています。\n"
          "正しく動作させるには、%s色以上に設定するか、"
          "フルスクリーンで実行させて下さい。",
          kColours[level - 1], kColours[level]);
  if (!settingName.empty()) {
    const bool switchOnly = settingName == "*";
    const int yes = switchOnly ? Ask("フルスクリーンに切り換えますか？")
                               : Ask("フルスクリーンに設定し直しますか？");
    if (yes) {
      if (!switchOnly) SaveNumber(settingName, 1);
      gFullScreen = 1;
      return 1;
    }
  }
  End();
  return 0;
}

const std::string& gvSystem::GetCommandLine() { return gCommandLine; }

void gvSystem::GetDate(int& year, int& month, int& day, char (&dayName)[3]) {
  // Sunday first, in Shift-JIS: 日 月 火 水 木 金 土.
  static const char kDayNames[7][3] = {"\x93\xfa", "\x8c\x8e", "\x89\xce", "\x90\x85",
                                       "\x96\xd8", "\x8b\xe0", "\x93\x79"};
  const pf::LocalTime now = pf::GetLocalTime();
  year = now.year;
  month = now.month;
  day = now.day;
  const int weekday = now.dayOfWeek >= 0 && now.dayOfWeek < 7 ? now.dayOfWeek : 0;
  for (int i = 0; i < 3; ++i) dayName[i] = kDayNames[weekday][i];
}

void gvSystem::GetTime(int& hour, int& minute, int& second) {
  const pf::LocalTime now = pf::GetLocalTime();
  hour = now.hour;
  minute = now.minute;
  second = now.second;
}

uint32_t gvSystem::GetDiskFree(char drive) {
  // There are no drive letters here: every letter stands for the file system that holds the
  // program's folder; anything else names no drive.
  if (!std::isalpha(static_cast<unsigned char>(drive))) return 0;
  std::optional<pf::DiskSpace> space = pf::GetDiskSpace(pf::ProgramFolder());
  if (!space) return 0;
  // Unit size times free units, kept in 32 bits as the product wraps there.
  return static_cast<uint32_t>(space->unitBytes * space->freeUnits);
}

uint32_t gvSystem::GetFreeMemory() {
  const uint64_t bytes = pf::AvailableMemory();
  return bytes > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(bytes);
}

int gvSystem::GetWindowsVersion() {
  const pf::OsVersion v = pf::GetOsVersion();
  switch (v.family) {
    case pf::OsFamily::Win32s: return 310;
    case pf::OsFamily::Windows95:
      if (v.major == 4) return v.minor == 0 ? 950 : 980;
      return v.major * 100 + v.minor;
    case pf::OsFamily::WindowsNt:
      if (v.major == 5) return 2000;
      return v.major * 1000 + v.minor * 10;
    default: return -1;
  }
}

int gvSystem::IsWindowed() { return gFullScreen == 0 ? 1 : 0; }
