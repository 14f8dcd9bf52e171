#include "scenes/course_select.h"

#include "engine/draw/draw.h"
#include "engine/system/globals.h"
#include "platform/clock.h"
#include "platform/codes.h"
#include "play/assets.h"
#include "play/background.h"
#include "play/play_state.h"
#include "play/player.h"
#include "play/profile.h"
#include "scenes/app.h"
#include "scenes/new_game.h"
#include "scenes/reset.h"

int gImgShipSelect = 0;

namespace {

constexpr int kKeyF5 = 116;
constexpr int kKeyF6 = 117;

// A course starts from stage 1 with every pool parked and a new game's score, lives and
// ship; the flag of the chosen course decides which stage follows each boss.
void CourseStart(int oneStage, int twoStages, int threeStages) {
  WavePoolsReset();
  BossPoolsReset();
  NewGameReset();
  gCourse1Stage = oneStage;
  gCourse2Stages = twoStages;
  gCourse3Stages = threeStages;
  gEnemyFireLevel = 1;
  gEnemyFireBoost = 0;
  ChangeGameMode(2, 3, 26);
}

}  // namespace

void SceneCourseSelect() {
  const int top = Profile().playfieldTop;
  gvDraw::Clear();
  Back2Scroll();
  gvDraw::Blit(80, top, gImgLEVEL, 0, 0, 640, 480);
  gvDraw::SetVSync(1);
  gvDraw::Present();
  pf::Sleep(20);

  // Each key is tested in turn; a key that is handled is used up.
  if (gLastKey == pf::vk::F1) {
    CourseStart(1, 0, 0);
    gLastKey = 0;
  }
  if (gLastKey == pf::vk::F2) {
    CourseStart(0, 1, 0);
    gLastKey = 0;
  }
  if (gLastKey == pf::vk::F3) {
    CourseStart(0, 0, 1);
    gLastKey = 0;
  }
  // The control mode is read when a course starts (the new game places the ship by it).
  if (gLastKey == 'M') {
    gMouseControl = 1;
    gKeyboardControl = 0;
    gLastKey = 0;
  }
  if (gLastKey == 'K') {
    gMouseControl = 0;
    gKeyboardControl = 1;
    gLastKey = 0;
  }
  // Nothing here turns the backgrounds on again; the demo does.
  if (gLastKey == pf::vk::Space) {
    gBackgroundOff = 1;
    gLastKey = 0;
  }
}

// Leaves the key it acts on in gLastKey.
void SceneShipSelect() {
  const int top = Profile().playfieldTop;
  gvDraw::Clear();
  gvDraw::Blit(100, top, gImgBACK2, 0, 0, 440, 480);
  gvDraw::Blit(100, top, gImgShipSelect, 0, 0, 440, 480);
  gvDraw::SetVSync(1);
  gvDraw::Present();
  pf::Sleep(5);

  if (gLastKey == kKeyF5) ChangeGameMode(11, 1, 26);
  if (gLastKey == kKeyF6) {
    gShipType = 2;
    ChangeGameMode(11, 1, 26);
  }
}
