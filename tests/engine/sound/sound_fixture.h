#pragma once
// A sound test: the headless harness, a program folder of the test's own, and the sound
// engine started as the screen set-up starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sound/sound.h"
#include "platform/system.h"
#include "tests/harness/harness.h"
#include "tests/harness/sound_files.h"

namespace soundtest {

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    pf::SetProgramFolderOverride(dir_.string());
    StartSound();
  }
  void TearDown() override {
    pf::SetProgramFolderOverride("");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  virtual void StartSound() {
    gvSound::Init();
    gvSound::ResetObjects();
  }
  // Writes a file into the program folder and loads it.
  SoundObjectId Load(const std::string& name, const Bytes& bytes, int mix) {
    WriteFile(dir_ / name, bytes);
    return gvSound::LoadObject(name.c_str(), mix);
  }
  int Boxes() const { return static_cast<int>(h_.Boxes().size()); }
  std::string LastBox() const { return h_.Boxes().empty() ? "" : h_.Boxes().back().text; }

  harness::Harness h_;
  std::filesystem::path dir_;
};

}  // namespace soundtest
