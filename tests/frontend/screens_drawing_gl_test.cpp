// Each family of these screens drawn for real and read back: the screen's background where its
// table puts it, and one button picture shown by a roll-over at the table's place.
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
  // The picture of the scene table's row shows at the row's place (its centre is read).
  static void ExpectPictureAt(const ObjectDescriptor& row, int x, int y) {
    ApplyLights(0.0f);
    testsupport::DrawSceneFrame();
    const screentest::Colour want = screentest::PictureColour(row.fileName);
    const testsupport::PixelRgb got = testsupport::ReadPixel(x + screentest::PictureSide / 2,
                                                             y + screentest::PictureSide / 2);
    // JPEG pictures come back within a few steps of their colour.
    EXPECT_LE(std::abs(got.r - want.r), 6) << row.fileName;
    EXPECT_LE(std::abs(got.g - want.g), 6) << row.fileName;
    EXPECT_LE(std::abs(got.b - want.b), 6) << row.fileName;
  }
  static void ExpectRow(const ObjectDescriptor& row) {
    ExpectPictureAt(row, static_cast<int>(row.x), static_cast<int>(row.y));
  }
};

TEST_F(Drawing, TheLoadingPictureAndItsDots) {
  Enter(StateLoading);
  ExpectRow(LoadingScene[1]);
  ExpectRow(LoadingScene[3]);
}

TEST_F(Drawing, TheTitleMenuAndItsQuitRollOver) {
  Enter(StateTitle);
  Frame(730, 560);
  ASSERT_TRUE(Visible(122));
  ExpectRow(TitleScene[1]);
  ExpectRow(TitleScene[122]);
}

TEST_F(Drawing, TheHubAndItsQuizRollOver) {
  Enter(StateHub);
  Frame(550, 326);
  ExpectRow(HubScene[1]);
  ExpectRow(HubScene[23]);
}

TEST_F(Drawing, TheQuitAndResetConfirmationsWithTheirYesPicture) {
  for (int state : {StateQuitConfirm, StateResetConfirm}) {
    SCOPED_TRACE(state);
    Enter(state);
    Frame(400, 350);
    const ObjectDescriptor* scene = state == StateQuitConfirm ? QuitConfirmScene : ResetConfirmScene;
    ExpectRow(scene[1]);
    ExpectRow(scene[3]);
  }
}

TEST_F(Drawing, TheCreditsRollTheirFirstPageIntoView) {
  Enter(StateCredits);
  for (int i = 0; i < 3; ++i) Frame(0, 0);
  Frame(0, 0, false, {}, 20.0f);  // 1400 pixels up
  ExpectRow(CreditsScene[1]);
  ExpectPictureAt(CreditsScene[3], 257, -1024 + 1400);
}

TEST_F(Drawing, TheResultsOfAPassWithTheContinueRollOver) {
  GameMode = ModeAudition1;
  DancePassed = 1;
  ReplayFlag = 0;
  Enter(StateResults);
  const ResultsButton& next = ResultsSets[ResultsPassedSet].buttons[0];
  Frame((next.box.left + next.box.right) / 2, (next.box.bottom + next.box.top) / 2);
  ExpectPictureAt(ResultsScene[ResultsSets[ResultsPassedSet].background], 0, 0);
  ExpectPictureAt(ResultsScene[next.rollPicture], static_cast<int>(next.x), static_cast<int>(next.y));
}

TEST_F(Drawing, TheSongChooserWithItsExitRollOver) {
  Enter(StateSongChooser);
  Frame(740, 560);
  ExpectRow(SongChooserScene[1]);
  ExpectRow(SongChooserScene[6]);
}

TEST_F(Drawing, ThePlaceholderScreensAndTheIntroPictures) {
  Enter(StateDressingRoom);
  Frame(300, 300);
  ExpectRow(IntroScreenScenes[8][1]);
  ExpectPictureAt(IntroScreenScenes[8][2], 300, 300 - 32);  // the cursor's top-left at the mouse
  Enter(StateFreePlayIntro);
  ExpectRow(FreePlayIntroScene[1]);
}

}  // namespace
