// Start-up loading: every picture and sound into its global, numbered in load order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/system/globals.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "play/assets.h"
#include "play/play_state.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::Harness;

TEST(Assets, EveryFileTakesItsNumberInLoadOrder) {
  for (const DisplayProfile* p : {&kWideProfile, &kStdProfile}) {
    SCOPED_TRACE(p->programName);
    // Built inside the loop, so each profile loads into a harness of its own, gone before the next
    // one starts.
    Harness h(harness::Options{p, {}, {}});
    ASSERT_TRUE(h.StartGame());
    EXPECT_EQ(gImgZBAK1B, 4);
    EXPECT_EQ(gImgZAK1, 4 + 27);
    EXPECT_EQ(gImgBLW31, 4 + 91);
    EXPECT_EQ(gImgBACK1, 4 + 92);  // the pictures after the two sounds go on counting
    EXPECT_EQ(gImgCONTINU1, 104);
    // Sounds count separately from pictures and start at 0, so 0 is a valid sound number.
    EXPECT_EQ(gSndSHOT, 0);
    EXPECT_EQ(gSndBOM, 1);
    EXPECT_EQ(gHighScore, 500);
    EXPECT_EQ(gGameMode, 1);
    EXPECT_EQ(gPrevGameMode, 0);
    EXPECT_TRUE(h.Boxes().empty());
  }
}

TEST(Assets, MissingPictureIsReportedAndTheGameStillStarts) {
  // A copy of the generated files without ZAK1.
  fs::path folder = fs::temp_directory_path() / ("shooter-assets-" + std::to_string(getpid()));
  // The folder must exist first: a recursive copy creates IMAGE itself but not its parent.
  fs::create_directories(folder);
  fs::copy(fs::path(SHOOTER_BINARY_DIR) / "IMAGE", folder / "IMAGE", fs::copy_options::recursive);
  fs::copy(fs::path(SHOOTER_BINARY_DIR) / "SOUND", folder / "SOUND", fs::copy_options::recursive);
  fs::remove(folder / "IMAGE" / "ZAK1.BMP");

  harness::Options options;
  options.assetsFolder = folder.string();
  Harness h(options);
  ASSERT_TRUE(h.StartGame());
  // An assertion that stops the test here, since the next checks index the first box.
  ASSERT_EQ(h.Boxes().size(), 1u);
  EXPECT_EQ(h.Boxes()[0].caption, "エラー発生");
  EXPECT_NE(h.Boxes()[0].text.find("gvDraw::LoadObject"), std::string::npos);
  // A picture that failed to load leaves 0 and uses up no number: ZAK2 gets 31, which ZAK1 has in
  // a full load, and CONTINU1 drops from 104 to 103.
  EXPECT_EQ(gImgZAK1, 0);
  EXPECT_EQ(gImgPOWER, 4 + 26);
  EXPECT_EQ(gImgZAK2, 4 + 27);  // the later pictures move down one number
  EXPECT_EQ(gImgCONTINU1, 103);
  EXPECT_EQ(gGameMode, 1);
  fs::remove_all(folder);
}

TEST(Assets, NoSoundDeviceLeavesSoundsUnloadedWithoutABox) {
  Harness h;
  // Sound has to be off before StartGame, which does the loading.
  pf::CloseAudio();
  pf::SetAudioMode(pf::AudioMode::None);
  ASSERT_TRUE(h.StartGame());
  // Unloaded is -1 here, not 0 as for a picture, because SHOT's number is 0 when it loads.
  EXPECT_EQ(gSndSHOT, -1);
  EXPECT_EQ(gSndBOM, -1);
  EXPECT_TRUE(h.Boxes().empty());
  EXPECT_EQ(gImgZBAK1B, 4);
  EXPECT_EQ(gImgCONTINU1, 104);
}

}  // namespace
