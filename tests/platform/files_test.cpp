// File lookup without regard to letter case, relative to a folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

// Looks up one file under mixed letter cases and with backslashes as separators, and expects the
// path as spelled on disk; a missing file, a missing folder, or a file used as a folder gives no
// result.
TEST(FindFile, MatchesAnyLetterCase) {
  // The process id keeps test processes running side by side out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("shooter-files-" + std::to_string(getpid()));
  fs::create_directories(root / "image");
  std::ofstream(root / "image" / "zak1.bmp") << "x";
  const std::string r = root.string();
  struct Case {
    std::string asked;
    bool found;
  };
  const Case cases[] = {
      {r + "/IMAGE/ZAK1.BMP", true},    {r + "/image/zak1.bmp", true},
      {r + "/Image/Zak1.Bmp", true},    {r + "\\IMAGE\\ZAK1.BMP", true},
      {r + "/IMAGE/ZAK2.BMP", false},   {r + "/SOUND/ZAK1.BMP", false},
      {r + "/IMAGE/ZAK1.BMP/X", false},
  };
  for (const Case& c : cases) {
    auto got = pf::FindFile(c.asked);
    EXPECT_EQ(got.has_value(), c.found) << c.asked;
    if (got) {
      EXPECT_EQ(*got, r + "/image/zak1.bmp");
    }
  }
  fs::remove_all(root);
}

}  // namespace
