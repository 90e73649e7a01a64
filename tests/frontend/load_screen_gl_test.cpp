// The load screen as a player uses it: saved games and dances listed from the install folder,
// picked with a click, loaded, deleted after Yes (and kept after No), scrolled, and left by back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "frontend/load_screen.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/saved_dances.h"
#include "frontend/saved_games.h"
#include "platform/debug.h"
#include "platform/msgbox.h"
#include "render/dancer_packs.h"
#include "render/font.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/globals.h"
#include "tables/frontend_tables.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/saved_files.h"
#include "tests/support/saved_files_screens.h"
#include "tests/support/wave_files.h"

namespace fs = std::filesystem;

namespace {


// The middle of a list row as the cursor names it: row r of the game list, of the dance list.
int GameRowY(int row) { return 449 - 24 * row - 10; }
int DanceRowY(int row) { return 219 - 24 * row - 10; }
constexpr int RowX = 300;
constexpr int LoadX = 560, LoadY = 30, DeleteX = 700, DeleteY = 30;
constexpr int YesX = 400, YesY = 350, NoX = 410, NoY = 270;
constexpr int BackX = 740, BackY = 555;
constexpr int GameDownX = 750, GameDownY = 290, DanceDownX = 750, DanceDownY = 60;

class LoadScreen : public screentest::SavedFilesScreenTest {
 protected:
  void SetUp() override {
    SavedFilesScreenTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    plat::CaptureDebugOutput(true);
    plat::ClearCapturedDebugLines();
    LoadConfirm = LoadConfirmNone;
    ClearProgress();
    DanceRecording = {};
    std::memset(FreePlaySongName, 0, sizeof FreePlaySongName);
    ReplayFlag = 0;
  }
  void TearDown() override {
    LoadConfirm = LoadConfirmNone;
    // A loaded file asks for its dancer's pack (none is in the test folder: a box says so).
    ReleaseBackupDancerModel();
    LoadedBackupCharacter = -1;
    LoadingDotIds[0] = -1;
    SavedFilesScreenTest::TearDown();
  }
  void Game(const std::string& name, int32_t highestOpen, int32_t dancer = 0) {
    std::array<int32_t, 19> ints{};
    for (int i = 0; i <= highestOpen; ++i) ints[i] = 1;
    ints[8] = 1;
    ints[18] = dancer;
    ASSERT_TRUE(testsupport::WriteFileBytes(saves + "/" + name + ".sav", testsupport::SavBytes(ints)));
  }
  void Dance(const std::string& name, const char* song = "lumora.kfa", int32_t count = 1) {
    testsupport::DacLayout layout;
    layout.dancer = 3;
    layout.song = song;
    layout.count = count;
    layout.moves = {{0.5f, 12}};
    ASSERT_TRUE(testsupport::WriteDacFile(saves + "/" + name + ".dac", layout));
  }
  void Open(int from = StateTitle) {
    EnterFrom(from, StateLoadScreen);
    ASSERT_EQ(CurrentState, StateLoadScreen);
  }

};

TEST_F(LoadScreen, EnteringListsBothKindsSortedWithNothingSelected) {
  Game("zed", 0);
  Game("abc", 2);
  Dance("moves");
  SelectedGame = 1;
  Open();
  ASSERT_EQ(GameCount, 2);
  EXPECT_STREQ(GameSlots[0].name, "abc.sav");
  EXPECT_EQ(DanceCount, 1);
  EXPECT_EQ(SelectedGame, -1);
  EXPECT_EQ(SelectedDance, -1);
  EXPECT_FALSE(Visible(LoadGameThumb));  // seven or fewer: no thumb, the arrows do nothing
  EXPECT_FALSE(Visible(LoadDanceThumb));
  for (int id = 7; id <= 67; ++id) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_EQ(LoadingDotIds[0], 65);
}

TEST_F(LoadScreen, PickingAGameAndLoadingItGoesToTheHub) {
  Game("first", 0, 1);
  Game("second", 4, 5);
  Open();
  Click(RowX, GameRowY(1));
  EXPECT_EQ(SelectedGame, 1);
  ClickAndFinish(LoadX, LoadY);
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(Progress.Unlocked[4], 1);
  EXPECT_EQ(Progress.Unlocked[5], 0);
  EXPECT_EQ(ChosenDancer, 5);
  EXPECT_EQ(BackupCharacter, 3);
  EXPECT_EQ(ReplayFlag, 0);
}

TEST_F(LoadScreen, PickingADanceAndLoadingItReplaysItInFreePlay) {
  Game("g", 0);
  Dance("a dance", "tideborne.kfa");
  Open();
  Click(RowX, GameRowY(0));
  Click(RowX, DanceRowY(0));  // the dance clears the game's selection
  EXPECT_EQ(SelectedGame, -1);
  EXPECT_EQ(SelectedDance, 0);
  ClickAndFinish(LoadX, LoadY);
  EXPECT_EQ(CurrentState, StateFreePlay);
  EXPECT_EQ(ReplayFlag, 1);
  EXPECT_STREQ(FreePlaySongName, "tideborne.kfa");
  EXPECT_EQ(DanceRecording.count, 1);
  EXPECT_EQ(DanceRecording.entries[0].moveId, 12);
  EXPECT_EQ(ChosenDancer, 3);
}

TEST_F(LoadScreen, ABadDanceStaysOnTheScreenAndSaysWhy) {
  Dance("broken", "../../somewhere.kfa");
  Open();
  Click(RowX, DanceRowY(0));
  Click(LoadX, LoadY);
  EXPECT_FALSE(IsPressAnimationRunning());
  for (int i = 0; i < 40; ++i) Frame(LoadX, LoadY);
  EXPECT_EQ(CurrentState, StateLoadScreen);
  EXPECT_EQ(ReplayFlag, 0);
  EXPECT_TRUE(Visible(2));  // the cursor is back
  bool said = false;
  for (const std::string& line : plat::CapturedDebugLines()) said |= line.find("LoadDance --") != std::string::npos;
  EXPECT_TRUE(said);
  // The player is told which file and why.
  const std::vector<std::string> told = testsupport::BoxTexts("LoadDance");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("\"" + saves + "/broken.dac\" cannot be loaded: the song is none of free play's"),
            std::string::npos)
      << told[0];
}

TEST_F(LoadScreen, ABadGameIsNamedInABoxAndTheHubFollowsWithNothingChanged) {
  std::array<int32_t, 19> ints{};
  ints[0] = ints[1] = ints[8] = 1;
  ints[18] = 9;  // no such dancer
  ASSERT_TRUE(testsupport::WriteFileBytes(saves + "/odd one.sav", testsupport::SavBytes(ints)));
  Progress.BankedScore[2] = 55;
  const ProgressRecord before = Progress;
  Open();
  Click(RowX, GameRowY(0));
  ClickAndFinish(LoadX, LoadY);
  EXPECT_EQ(CurrentState, StateHub);  // as for a file that cannot be read
  EXPECT_EQ(std::memcmp(&Progress, &before, sizeof before), 0);
  const std::vector<std::string> told = testsupport::BoxTexts("LoadGame");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("\"" + saves + "/odd one.sav\" cannot be loaded: dancer 9 is none of the game's"),
            std::string::npos)
      << told[0];
}

TEST_F(LoadScreen, LoadAndDeleteWithNothingSelectedDoNothing) {
  Game("g", 0);
  Open();
  Click(LoadX, LoadY);
  EXPECT_FALSE(IsPressAnimationRunning());
  Click(DeleteX, DeleteY);
  EXPECT_FALSE(IsPressAnimationRunning());
  EXPECT_EQ(LoadConfirm, LoadConfirmNone);
  EXPECT_EQ(CurrentState, StateLoadScreen);
}

TEST_F(LoadScreen, DeleteAsksAndYesDeletesThePickedGame) {
  Game("aa", 0);
  Game("bb", 0);
  Game("cc", 0);
  Open();
  Click(RowX, GameRowY(1));
  ClickAndFinish(DeleteX, DeleteY);
  ASSERT_EQ(CurrentState, StateLoadScreen);
  EXPECT_EQ(LoadConfirm, LoadConfirmGame);
  EXPECT_EQ(SelectedGame, 1);  // the question keeps the lists and the selection
  Frame(100, 100);
  EXPECT_TRUE(Visible(LoadDeleteGamePicture));
  EXPECT_FALSE(Visible(LoadDeleteDancePicture));

  // While the question shows only Yes and No answer.
  Click(RowX, GameRowY(2));
  EXPECT_EQ(SelectedGame, 1);
  Click(LoadX, LoadY);
  EXPECT_FALSE(IsPressAnimationRunning());

  ClickAndFinish(YesX, YesY);
  EXPECT_EQ(LoadConfirm, LoadConfirmNone);
  EXPECT_FALSE(fs::exists(saves + "/bb.sav"));
  EXPECT_TRUE(fs::exists(saves + "/aa.sav"));
  EXPECT_TRUE(fs::exists(saves + "/cc.sav"));
  EXPECT_EQ(GameCount, 2);
  EXPECT_EQ(SelectedGame, -1);
  EXPECT_EQ(SelectedDance, -1);
  Frame(100, 100);
  EXPECT_FALSE(Visible(LoadDeleteGamePicture));
}

TEST_F(LoadScreen, NoKeepsTheFileAndDeleteOfADanceAsksAboutTheDance) {
  Dance("keep me");
  Open();
  Click(RowX, DanceRowY(0));
  ClickAndFinish(DeleteX, DeleteY);
  EXPECT_EQ(LoadConfirm, LoadConfirmDance);
  Frame(100, 100);
  EXPECT_TRUE(Visible(LoadDeleteDancePicture));
  ClickAndFinish(NoX, NoY);
  EXPECT_EQ(LoadConfirm, LoadConfirmNone);
  EXPECT_TRUE(fs::exists(saves + "/keep me.dac"));
  EXPECT_EQ(SelectedDance, -1);  // a fresh screen

  Click(RowX, DanceRowY(0));
  ClickAndFinish(DeleteX, DeleteY);
  ClickAndFinish(YesX, YesY);
  EXPECT_FALSE(fs::exists(saves + "/keep me.dac"));
  EXPECT_EQ(DanceCount, 0);
}

TEST_F(LoadScreen, YesDeletesThePickedFileEvenWhenTheFolderChangedMeanwhile) {
  Game("m", 0);
  Game("p", 0);
  Open();
  Click(RowX, GameRowY(1));  // p
  ClickAndFinish(DeleteX, DeleteY);
  Game("a", 0);  // another program adds a file in front of it while the question shows
  ClickAndFinish(YesX, YesY);
  EXPECT_FALSE(fs::exists(saves + "/p.sav"));
  EXPECT_TRUE(fs::exists(saves + "/m.sav"));
  EXPECT_TRUE(fs::exists(saves + "/a.sav"));
}

TEST_F(LoadScreen, TenGamesScrollFromZeroToThreeAndTheThumbFollows) {
  for (int i = 0; i < 10; ++i) Game("game" + std::to_string(i), 0);
  Open();
  ASSERT_TRUE(Visible(LoadGameThumb));
  EXPECT_FLOAT_EQ(ObjectY(LoadGameThumb), 414.0f);
  for (int i = 0; i < 5; ++i) Click(GameDownX, GameDownY);
  EXPECT_EQ(GameListScroll, 3);
  EXPECT_FLOAT_EQ(ObjectY(LoadGameThumb), 414.0f - 113.0f);
  Click(RowX, GameRowY(0));
  EXPECT_EQ(SelectedGame, 3);  // rows name entries from the scroll on
  Click(750, 440);          // up
  EXPECT_EQ(GameListScroll, 2);
  EXPECT_EQ(SelectedGame, 3);  // scrolling keeps the selection
  Click(DanceDownX, DanceDownY);  // the dance list has no thumb: its arrows do nothing
  EXPECT_EQ(DanceListScroll, 0);
}

TEST_F(LoadScreen, RowsAnswer24PixelsApartAndGapsNameNothing) {
  Game("a", 0);
  Game("b", 0);
  Dance("d");
  Open();
  struct Case {
    int y;
    int game;
  } cases[] = {{449, 0}, {427, 0}, {426, 1}, {403, 1}, {402, -1}, {287, -1}};
  for (const Case& c : cases) {
    Frame(RowX, c.y);
    EXPECT_EQ(HoverGame, c.game) << c.y;
    EXPECT_EQ(Visible(ListHoverMarker), c.game != -1) << c.y;
  }
  // Between y 221 and 224 the division truncates toward zero: the first visible dance.
  Frame(RowX, 222);
  EXPECT_EQ(HoverDance, 0);
  // A click on a row past the list selects nothing.
  Click(RowX, GameRowY(4));
  EXPECT_EQ(SelectedGame, -1);
}

TEST_F(LoadScreen, BackReturnsToTheScreenThatLedHere) {
  Open(StateSongChooser);
  ClickAndFinish(BackX, BackY);
  EXPECT_EQ(CurrentState, StateSongChooser);
  // The back button's click box starts three pixels right of its roll-over box.
  Open(StateTitle);
  Frame(704, BackY);
  EXPECT_TRUE(Visible(LoadBackButton));
  Click(704, BackY);
  EXPECT_FALSE(IsPressAnimationRunning());
  ClickAndFinish(706, BackY);
  EXPECT_EQ(CurrentState, StateTitle);
}

TEST_F(LoadScreen, TheRollOverSoundPlaysAgainOnlyAfterTheCursorLeftEveryBox) {
  Open();
  Frame(LoadX, LoadY);
  EXPECT_EQ(RollPlayed, 1);
  EXPECT_TRUE(Visible(LoadLoadButton));
  Frame(DeleteX, DeleteY);  // straight onto delete: the sound is not asked for again
  EXPECT_EQ(RollPlayed, 1);
  EXPECT_TRUE(Visible(LoadDeleteButton));
  EXPECT_FALSE(Visible(LoadLoadButton));
  Frame(RowX, GameRowY(3));  // the list area keeps it
  EXPECT_EQ(RollPlayed, 1);
  Frame(10, 300);  // the left edge: outside everything
  EXPECT_EQ(RollPlayed, 0);
  EXPECT_FALSE(Visible(LoadDeleteButton));
}

TEST_F(LoadScreen, TheListsAreDrawnInTheirRowsWithTheMarkers) {
  UseFont();  // the pictures are small: the text stands on black
  Game("abc", 2);
  Dance("xyz");
  Open();
  Click(RowX, DanceRowY(0));
  DrawnFrame(RowX, GameRowY(0));
  // The game's name at (50, 427) and its mode at (520, 427); the dance's at y 197.
  EXPECT_GT(testsupport::CountNonBlack(50, 427, 50 + 3 * 13, 427 + 22), 0);
  EXPECT_GT(testsupport::CountNonBlack(520, 427, 520 + 10 * 13, 427 + 22), 0);
  EXPECT_GT(testsupport::CountNonBlack(50, 197, 50 + 3 * 13, 197 + 22), 0);
  EXPECT_GT(testsupport::CountNonBlack(520, 197, 520 + 9 * 13, 197 + 22), 0);
  EXPECT_EQ(testsupport::CountNonBlack(50, 404, 200, 426), 0);  // no second game row
  EXPECT_FLOAT_EQ(ObjectY(ListHoverMarker), 427.0f - 8.0f);
  EXPECT_FLOAT_EQ(ObjectY(ListSelectionMarker), 197.0f - 8.0f);
}

}  // namespace
