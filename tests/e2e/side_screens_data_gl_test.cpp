// The quiz, options, help, dancer chooser and video vault on the placeholder installation that
// make-data writes: each screen finds every file it loads (no box, no missing picture) and shows
// its pictures, and the vault's unlocked movie plays.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "audio/movie_player.h"
#include "audio/sound_layer.h"
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/dancer_packs.h"
#include "render/lights.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/gl_test.h"
#include "tests/support/paths.h"
#include "tests/support/silent_sound.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int movieFrames = 0;
void CountMovieFrame(const BinkMovie*) { ++movieFrames; }

class SideScreensOnPlaceholderData : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    testsupport::OpenGameTestWindow("side screens");
    TESTSUPPORT_NEED_TEST_WINDOW();
    root_ = testsupport::FreshTempDir("e2e_side_screens");
    const std::string& root = root_;
    game_ = root + "/game";
    const std::string command = "XDG_DATA_HOME='" + root + "/xdg' '" + testsupport::BinaryDir() + "/make-data' '" +
                                game_ + "' >'" + root + "/make-data.log' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Slurp(root + "/make-data.log");
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    previous_ = here;
    ASSERT_EQ(chdir(game_.c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(testsupport::StartSilentSound());
    plat::SetSettingsFile(game_ + "/" + plat::kSettingsFileName);
    LoadUiSounds();
    for (int state : {StateQuiz, StateOptions, StateHelp, StateDancerChooser, StateVideoVault}) {
      enters_[state] = EnterHandlers[state];
      frames_[state] = FrameHandlers[state];
    }
    UseStateHandlersForTest(enters_.data(), frames_.data());
    ClearProgress();
  }
  void TearDown() override {
    ClearScene();
    UseStateHandlersForTest(nullptr, nullptr);
    CurrentState = StateLoading;
    ReleaseBackupDancerModel();
    LoadedBackupCharacter = -1;
    UnlockAllFlag = 0;
    for (int& id : UiSoundIds) id = -1;
    testsupport::StopSilentSound();
    plat::CaptureMessageBoxes(false);
    if (!previous_.empty()) {
      EXPECT_EQ(chdir(previous_.c_str()), 0);
    }
    // A whole installation is large: it does not stay behind after the test.
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  // Enters the state and draws a few frames with the cursor at (x, y); returns the boxes shown.
  size_t Show(int state, int x, int y) {
    plat::ClearCapturedMessageBoxes();
    SetGameState(state);
    EXPECT_EQ(CurrentState, state);
    for (int frame = 0; frame < 4; ++frame) {
      MouseX = x;
      MouseY = y;
      MouseButtons[0] = InputUp;
      RunStateFrame(1.0f / 64.0f);
      UpdateSounds();
      UpdateScene(1.0f / 64.0f);
      testsupport::DrawSceneFrame();
      ApplyLights(1.0f / 64.0f);
    }
    for (const plat::CapturedBox& box : plat::CapturedMessageBoxes()) ADD_FAILURE() << box.caption << ": " << box.text;
    return plat::CapturedMessageBoxes().size();
  }

  std::string root_;
  std::string game_;
  std::string previous_;
  std::array<EnterHandler, GameStateCount> enters_{};
  std::array<FrameHandler, GameStateCount> frames_{};
};

TEST_F(SideScreensOnPlaceholderData, EveryScreenFindsItsFilesShowsThemAndTheVaultPlaysItsMovie) {
  struct Visit {
    int state;
    int x, y;
  };
  for (const Visit& v : {Visit{StateQuiz, 414, 200}, Visit{StateOptions, 730, 560}, Visit{StateHelp, 190, 160},
                         Visit{StateVideoVault, 400, 300}}) {
    EXPECT_EQ(Show(v.state, v.x, v.y), 0u) << "state " << v.state;
    EXPECT_GT(testsupport::CountNonBlack(0, 0, 800, 600), 800 * 600 / 2) << "state " << v.state;
  }
  // The chooser's first visit plays its intro movie before the ring shows.
  movieFrames = 0;
  SetMovieFrameHook(CountMovieFrame);
  EXPECT_EQ(Show(StateDancerChooser, 20, 300), 0u);
  SetMovieFrameHook(nullptr);
  EXPECT_GT(movieFrames, 0);
  EXPECT_GT(testsupport::CountNonBlack(0, 0, 800, 600), 800 * 600 / 2);

  // With every item open the vault plays the front movie from the media root.
  UnlockAllFlag = 1;
  EXPECT_EQ(Show(StateVideoVault, 400, 300), 0u);
  movieFrames = 0;
  SetMovieFrameHook(CountMovieFrame);
  MouseX = 600;
  MouseY = 40;
  MouseButtons[0] = InputPressed;
  RunStateFrame(1.0f / 64.0f);
  SetMovieFrameHook(nullptr);
  EXPECT_GT(movieFrames, 0);
  EXPECT_EQ(CurrentState, StateVideoVault);
}

}  // namespace
