/*
 * Adds saved-game folders and a narrower set of screen handlers to the menu fixture. SetUp lets
 * the base prepare the window, files and sound, then replaces its settings and handler tables;
 * TearDown lets the base leave the folder before deleting it. The helpers combine the base's Frame
 * and Enter into longer player actions.
 */
#include "tests/support/saved_files_screens.h"

#include <filesystem>

#include "frontend/menu_buttons.h"
#include "frontend/screens.h"
#include "render/font.h"
#include "render/scene.h"
#include "render/lights.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/saved_files.h"

namespace screentest {

namespace {
EnterHandler enters[GameStateCount];
FrameHandler frames[GameStateCount];
}  // namespace

void SavedFilesScreenTest::SetUp() {
  ScreenTest::SetUp();
  // A fatal failure or skip in the base returns only from the base's SetUp, so it must be checked
  // here before the folder is used.
  if (HasFatalFailure() || IsSkipped()) return;
  saves = folder.Path() + "/saves";
  std::filesystem::create_directories(saves);
  // Replaces the base's settings file of the same name, so the media root has to be given again.
  ASSERT_TRUE(testsupport::UseInstallFolderSettings(folder.Path() + "/screens.cfg", saves, folder.Path() + "/media/"));
  for (int s = 0; s < GameStateCount; ++s) enters[s] = nullptr, frames[s] = nullptr;
  for (int s : {StateLoadScreen, StateSaveGame, StateSaveDance}) {
    enters[s] = EnterHandlers[s];
    frames[s] = FrameHandlers[s];
  }
  UseStateHandlersForTest(enters, frames);
  LoadUiSounds();
  RollPlayed = 0;
}

void SavedFilesScreenTest::TearDown() {
  if (fontBuilt_) KillFont();
  const std::string root = folder.Path();
  ScreenTest::TearDown();
  // Saved dances are 8 MB each: nothing of a test's files stays behind.
  std::error_code ec;
  // An empty root means that no folder was made for this test.
  if (!root.empty()) std::filesystem::remove_all(root, ec);
}

void SavedFilesScreenTest::EnterFrom(int from, int state) {
  // Set directly, so no handler of the starting state runs; only the change to the second state is
  // a real one.
  CurrentState = from;
  Enter(state);
}

void SavedFilesScreenTest::FinishPress() {
  // The limit of 100 frames, about 1.6 seconds of game time, turns an animation that does not end
  // into a failure instead of a hang.
  for (int i = 0; i < 100 && IsPressAnimationRunning(); ++i) Frame(MouseX, MouseY);
  ASSERT_FALSE(IsPressAnimationRunning());
}

void SavedFilesScreenTest::ClickAndFinish(int x, int y) {
  Click(x, y);
  FinishPress();
}

void SavedFilesScreenTest::DrawnFrame(int x, int y) {
  Frame(x, y);
  // Runs after the frame handler, so the drawing shows what that handler has just changed.
  UpdateScene(FrameDt);
  testsupport::DrawSceneFrame();
  ApplyLights(FrameDt);
}

void SavedFilesScreenTest::UseFont() {
  ASSERT_TRUE(testsupport::WriteFontPicture(folder.Path() + "/" + FontFileName));
  BuildFont();
  fontBuilt_ = true;
}

}  // namespace screentest
