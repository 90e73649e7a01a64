// Each family of these screens drawn for real and read back: the screen's background, and one
// button picture shown by a roll-over at its place.
#include <cstdlib>

#include "frontend/hub.h"
#include "frontend/loading_title.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "render/lights.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/gl_test.h"
#include "tests/support/screen_harness.h"

namespace {

class Drawing : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ResetTitleForTest();
    LoadUiSounds();
    TitleSoundsLoaded = 1;
    TitleStep = TitleMenu;
    Progress = ProgressRecord{};
  }
  // The picture of that file shows with its lower-left corner at (x, y) (its centre is read). The
  // fixture gives each file its own colour.
  static void ExpectPictureAt(const char* file, int x, int y) {
    ApplyLights(0.0f);
    testsupport::DrawSceneFrame();
    const screentest::Colour want = screentest::PictureColour(file);
    const testsupport::PixelRgb got = testsupport::ReadPixel(x + screentest::PictureSide / 2,
                                                             y + screentest::PictureSide / 2);
    // JPEG pictures come back within a few steps of their colour.
    EXPECT_LE(std::abs(got.r - want.r), 6) << file;
    EXPECT_LE(std::abs(got.g - want.g), 6) << file;
    EXPECT_LE(std::abs(got.b - want.b), 6) << file;
  }
};

TEST_F(Drawing, TheLoadingPictureAndItsDots) {
  Enter(StateLoading);
  ExpectPictureAt("data//zd_loading.jpg", 0, 0);
  ExpectPictureAt("data//dot2.bmp", 483, 59);
}

TEST_F(Drawing, TheTitleMenuAndItsQuitRollOver) {
  Enter(StateTitle);
  Frame(730, 560);
  ASSERT_TRUE(Visible(122));
  ExpectPictureAt("data//zd_title.jpg", 0, 0);
  ExpectPictureAt("data//Lobby//exit//quit0001.gym", 611, 441);
}

TEST_F(Drawing, TheHubAndItsQuizRollOver) {
  Enter(StateHub);
  Frame(550, 326);
  ExpectPictureAt("data//zd_hub.jpg", 0, 0);
  ExpectPictureAt("data//Lobby//quiz//quiz0001.gym", 469, 264);
}

TEST_F(Drawing, TheQuitAndResetConfirmationsWithTheirYesPicture) {
  for (int state : {StateQuitConfirm, StateResetConfirm}) {
    SCOPED_TRACE(state);
    Enter(state);
    Frame(400, 350);
    ExpectPictureAt(state == StateQuitConfirm ? "data//zd_quit.jpg" : "data//zd_reset.jpg", 0, 0);
    ExpectPictureAt("data//Common//Yes//Yes0001.gym", 280, 288);
  }
}

TEST_F(Drawing, TheCreditsRollTheirFirstPageIntoView) {
  Enter(StateCredits);
  for (int i = 0; i < 3; ++i) Frame(0, 0);
  Frame(0, 0, false, {}, 20.0f);  // 1400 pixels up
  ExpectPictureAt("data//zd_credits.jpg", 0, 0);
  ExpectPictureAt("data//credit_text1.gym", 257, -1024 + 1400);
}

TEST_F(Drawing, TheResultsOfAPassWithTheContinueRollOver) {
  GameMode = ModeAudition1;
  DancePassed = 1;
  ReplayFlag = 0;
  Enter(StateResults);
  Frame(405, 337);  // continue: x 342 to 468, y 326 to 349
  ExpectPictureAt("data//ac_succeed.jpg", 0, 0);
  ExpectPictureAt("data//common//dance//continue_roll.GYM", 341, 321);
}

TEST_F(Drawing, TheSongChooserWithItsExitRollOver) {
  Enter(StateSongChooser);
  Frame(740, 560);
  ExpectPictureAt("data//zd_FreePlay.jpg", 0, 0);
  ExpectPictureAt("data//Lobby//exit//exit0001.gym", 608, 440);
}

TEST_F(Drawing, ThePlaceholderScreensAndTheIntroPictures) {
  Enter(StateDressingRoom);
  Frame(300, 300);
  ExpectPictureAt("data//zd_dressing.jpg", 0, 0);
  ExpectPictureAt("data//cursor.tga", 300, 300 - 32);  // the cursor's top-left at the mouse
  Enter(StateFreePlayIntro);
  ExpectPictureAt("data//zd_Free_Play.jpg", 0, 0);
}

}  // namespace
