// The save-game and save-dance screens as a player uses them: typing a name (with Backspace and
// the blinking caret), saving under a new name, overwriting with Yes and No, deleting with Yes
// and No, and leaving by back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/save_name.h"
#include "frontend/save_screens.h"
#include "frontend/saved_dances.h"
#include "frontend/saved_games.h"
#include "platform/msgbox.h"
#include "render/font.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/saved_files.h"
#include "tests/support/saved_files_screens.h"
#include "tests/support/wave_files.h"

namespace fs = std::filesystem;

namespace {


using testsupport::ReadFileBytes;

int RowY(int row) { return 449 - 24 * row - 10; }
constexpr int RowX = 300;
constexpr int SaveX = 550, DeleteX = 700, BandY = 160;
constexpr int YesX = 410, YesY = 350, NoX = 410, NoY = 270;
constexpr int BackX = 740, BackY = 555;

// Scan codes by key position.
constexpr uint16_t KeyA = 0x1E, KeyB = 0x30, KeyC = 0x2E, KeyZ = 0x2C, Key1 = 0x02, Keypad7 = 0x47,
                   KeySpace = 0x39, KeyBackspace = 0x0E;

class SaveScreens : public screentest::SavedFilesScreenTest {
 protected:
  void SetUp() override {
    SavedFilesScreenTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    plat::ClearCapturedMessageBoxes();
    SaveGameConfirm = SaveDanceConfirm = SaveConfirmNone;
    ClearProgress();
    ClearTypedName();
    for (uint16_t& key : KeyState) key = InputUp;
  }
  void TearDown() override {
    SaveGameConfirm = SaveDanceConfirm = SaveConfirmNone;
    for (uint16_t& key : KeyState) key = InputUp;
    SavedFilesScreenTest::TearDown();
  }
  void Game(const std::string& name, int32_t score) {
    std::array<int32_t, 19> ints{};
    ints[9] = score;
    ASSERT_TRUE(testsupport::WriteFileBytes(saves + "/" + name + ".sav", testsupport::SavBytes(ints)));
  }
  void Open(int state) {
    EnterFrom(StateHub, state);
    ASSERT_EQ(CurrentState, state);
  }
  // One frame with these keys struck since the last poll.
  static void Keys(std::initializer_list<uint16_t> keys) { Frame(100, 100, false, keys); }
  std::string Name() const { return std::string(TypedName, static_cast<size_t>(TypedNameLength)); }

};

TEST_F(SaveScreens, TypingBuildsTheNameInKeyOrderWithBackspaceAndACaretThatFollows) {
  Open(StateSaveGame);
  EXPECT_EQ(TypedNameLength, 0);
  Keys({KeyB, KeyA});  // one poll: appended in the table's order, A before B
  EXPECT_EQ(Name(), "AB");
  Keys({Key1});
  Keys({Keypad7});
  Keys({KeySpace});
  EXPECT_EQ(Name(), "AB17 ");
  EXPECT_EQ(TypedName[5], '\n');  // the end marks follow the name
  Frame(100, 100);
  EXPECT_FLOAT_EQ(ObjectX(SaveCaret), 36.0f + 13.0f * 5);
  Keys({KeyBackspace});
  EXPECT_EQ(Name(), "AB17");
  for (int i = 0; i < 5; ++i) Keys({KeyBackspace});
  EXPECT_EQ(TypedNameLength, 0);  // Backspace at length 0 does nothing more
  for (int i = 0; i < 20; ++i) Keys({KeyZ});
  EXPECT_EQ(Name(), std::string(16, 'Z'));  // never past 16
  Keys({KeyBackspace});
  EXPECT_EQ(TypedNameLength, 15);
  Keys({KeyC, KeyA});  // at 15, only the first in table order fits
  EXPECT_EQ(Name(), std::string(15, 'Z') + "A");
}

TEST_F(SaveScreens, TheCaretTogglesAboutOnceASecond) {
  Open(StateSaveGame);
  SaveGameBlink = 0.0f;
  const bool start = Visible(SaveCaret);
  int toggles = 0;
  bool last = start;
  for (int frame = 0; frame < 64 * 3 + 8; ++frame) {  // a little over three seconds
    Frame(100, 100);
    if (Visible(SaveCaret) != last) {
      ++toggles;
      last = Visible(SaveCaret);
    }
  }
  EXPECT_EQ(toggles, 3);
}

TEST_F(SaveScreens, ANewNameSavesAtOnceAndGoesToTheHub) {
  Progress.BankedScore[0] = 4321;
  Open(StateSaveGame);
  Keys({KeyA});
  Keys({KeyB});
  ClickAndFinish(SaveX, BandY);
  EXPECT_EQ(CurrentState, StateHub);
  const std::vector<uint8_t> bytes = ReadFileBytes(saves + "/AB.sav");
  ASSERT_EQ(bytes.size(), 76u);
  EXPECT_EQ(bytes[36] | bytes[37] << 8, 4321);
}

TEST_F(SaveScreens, AnEmptyNameAndNoSelectionAnswerNeitherRollOverNorClick) {
  Game("abc", 1);
  Open(StateSaveGame);
  Frame(SaveX, BandY);
  EXPECT_FALSE(Visible(SaveSaveButton));
  Frame(DeleteX, BandY);
  EXPECT_FALSE(Visible(SaveDeleteButton));
  Click(SaveX, BandY);
  Click(DeleteX, BandY);
  EXPECT_FALSE(IsPressAnimationRunning());
  Keys({KeyA});
  Frame(SaveX, BandY);
  EXPECT_TRUE(Visible(SaveSaveButton));
}

TEST_F(SaveScreens, ClickingAListedEntryAsksBeforeOverwritingAndYesSaves) {
  Game("abc", 1);
  Progress.BankedScore[0] = 77;
  Open(StateSaveGame);
  Click(RowX, RowY(0));
  EXPECT_EQ(SelectedGame, 0);
  EXPECT_EQ(Name(), "abc");
  ClickAndFinish(SaveX, BandY);
  ASSERT_EQ(CurrentState, StateSaveGame);
  EXPECT_EQ(SaveGameConfirm, SaveConfirmOverwrite);
  EXPECT_EQ(Name(), "abc");  // the question keeps the name
  Frame(100, 100);
  EXPECT_TRUE(Visible(SaveOverwritePicture));
  EXPECT_FALSE(Visible(SaveDeletePicture));
  EXPECT_EQ(ReadFileBytes(saves + "/abc.sav")[36], 1);  // nothing written yet

  // Keys struck while the question shows leave the name as it was asked about.
  Keys({KeyZ});
  EXPECT_EQ(Name(), "abc");
  // Neither the list nor the buttons answer now.
  Click(RowX, RowY(0));
  Click(BackX, BackY);
  EXPECT_FALSE(IsPressAnimationRunning());

  ClickAndFinish(YesX, YesY);
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(SaveGameConfirm, SaveConfirmNone);
  EXPECT_EQ(ReadFileBytes(saves + "/abc.sav")[36], 77);
}

TEST_F(SaveScreens, NoReturnsToTheScreenWithTheNameAndTheOldFile) {
  Game("KEEP", 5);
  Open(StateSaveGame);
  for (uint16_t key : {uint16_t(0x25), uint16_t(0x12), uint16_t(0x12), uint16_t(0x19)}) Keys({key});  // K E E P
  ASSERT_EQ(Name(), "KEEP");
  ClickAndFinish(SaveX, BandY);
  ASSERT_EQ(SaveGameConfirm, SaveConfirmOverwrite);
  ClickAndFinish(NoX, NoY);
  EXPECT_EQ(CurrentState, StateSaveGame);
  EXPECT_EQ(SaveGameConfirm, SaveConfirmNone);
  EXPECT_EQ(Name(), "KEEP");
  EXPECT_EQ(ReadFileBytes(saves + "/KEEP.sav")[36], 5);
  Frame(100, 100);
  EXPECT_FALSE(Visible(SaveOverwritePicture));
}

TEST_F(SaveScreens, ANameThatDiffersOnlyInCaseAsksOnBothScreensAndNoKeepsTheOldFile) {
  // Typing ABC while abc is listed would write over abc (the file layer ignores letter case):
  // the question comes, and No leaves the old file's bytes.
  Game("abc", 1);
  testsupport::DacLayout layout;
  layout.count = 1;
  layout.moves = {{2.0f, 7}};
  ASSERT_TRUE(testsupport::WriteDacFile(saves + "/abc.dac", layout));
  std::strcpy(FreePlaySongName, "velvix.kfa");
  Progress.BankedScore[0] = 99;
  struct Case {
    int state;
    const char* file;
    const int32_t& confirm;
    int bandY;
  } cases[] = {{StateSaveGame, "abc.sav", SaveGameConfirm, BandY},
               {StateSaveDance, "abc.dac", SaveDanceConfirm, 170}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<uint8_t> old = ReadFileBytes(saves + "/" + c.file);
    ASSERT_FALSE(old.empty());
    Open(c.state);
    Keys({KeyA});
    Keys({KeyB});
    Keys({KeyC});
    ASSERT_EQ(Name(), "ABC");
    ClickAndFinish(SaveX, c.bandY);
    EXPECT_EQ(CurrentState, c.state);
    EXPECT_EQ(c.confirm, SaveConfirmOverwrite);
    Frame(100, 100);
    EXPECT_TRUE(Visible(SaveOverwritePicture));
    ClickAndFinish(NoX, NoY);
    EXPECT_EQ(CurrentState, c.state);
    EXPECT_EQ(c.confirm, SaveConfirmNone);
    EXPECT_EQ(ReadFileBytes(saves + "/" + c.file), old);
    EXPECT_FALSE(fs::exists(saves + "/ABC" + std::string(c.file + 3)));  // no second file beside it
  }
}

TEST_F(SaveScreens, DeleteAsksAndYesDeletesWhileNoKeeps) {
  Game("one", 1);
  Game("two", 2);
  Open(StateSaveGame);
  Click(RowX, RowY(1));
  ASSERT_EQ(Name(), "two");
  ClickAndFinish(DeleteX, BandY);
  EXPECT_EQ(SaveGameConfirm, SaveConfirmDelete);
  EXPECT_EQ(TypedNameLength, 0);  // delete empties the name
  Frame(100, 100);
  EXPECT_TRUE(Visible(SaveDeletePicture));
  ClickAndFinish(NoX, NoY);
  EXPECT_TRUE(fs::exists(saves + "/two.sav"));
  EXPECT_EQ(SelectedGame, -1);

  Click(RowX, RowY(1));
  ClickAndFinish(DeleteX, BandY);
  ClickAndFinish(YesX, YesY);
  EXPECT_EQ(CurrentState, StateSaveGame);
  EXPECT_FALSE(fs::exists(saves + "/two.sav"));
  EXPECT_TRUE(fs::exists(saves + "/one.sav"));
  EXPECT_EQ(GameCount, 1);
  EXPECT_EQ(SelectedGame, -1);
}

TEST_F(SaveScreens, AFailedSaveTellsThePlayerAndStaysOnTheScreen) {
  Game("OLD", 3);
  const std::vector<uint8_t> old = ReadFileBytes(saves + "/OLD.sav");
  Open(StateSaveGame);
  for (uint16_t key : {uint16_t(0x18), uint16_t(0x26), uint16_t(0x20)}) Keys({key});  // O L D
  ClickAndFinish(SaveX, BandY);
  ASSERT_EQ(SaveGameConfirm, SaveConfirmOverwrite);
  {
    testsupport::FileSizeLimit limit(40);
    ASSERT_TRUE(limit.Ok());
    Click(YesX, YesY);
  }
  FinishPress();
  EXPECT_EQ(CurrentState, StateSaveGame);  // not the hub: nothing was saved
  EXPECT_EQ(ReadFileBytes(saves + "/OLD.sav"), old);
  ASSERT_EQ(plat::CapturedMessageBoxes().size(), 1u);
  EXPECT_EQ(plat::CapturedMessageBoxes()[0].caption, "SaveGame");
}

TEST_F(SaveScreens, BackGoesToTheHubFromBothScreens) {
  Open(StateSaveGame);
  ClickAndFinish(BackX, BackY);
  EXPECT_EQ(CurrentState, StateHub);
  CurrentState = StateFreePlay;
  SetGameState(StateSaveDance);
  ClickAndFinish(BackX, BackY);
  EXPECT_EQ(CurrentState, StateHub);
}

TEST_F(SaveScreens, TheSaveDanceScreenSavesTheRecordingAndDeletesThePickedDance) {
  std::strcpy(FreePlaySongName, "velvix.kfa");
  DanceRecording = {};
  DanceRecording.count = 2;
  DanceRecording.entries[0] = {0.25f, 5};
  DanceRecording.entries[1] = {1.0f, 6};
  ChosenDancer = 2;
  Open(StateSaveDance);
  Keys({KeyA});
  ClickAndFinish(SaveX, 170);
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(fs::file_size(saves + "/A.dac"), 8000264u);

  testsupport::DacLayout layout;
  ASSERT_TRUE(testsupport::WriteDacFile(saves + "/B.dac", layout));
  Open(StateSaveDance);
  ASSERT_EQ(DanceCount, 2);
  Click(RowX, RowY(1));
  ASSERT_EQ(SelectedDance, 1);
  ClickAndFinish(DeleteX, 170);
  ASSERT_EQ(SaveDanceConfirm, SaveConfirmDelete);
  // The screen reads its list again on the question's entry; a file added in front meanwhile
  // does not turn the question to another file.
  ASSERT_TRUE(testsupport::WriteDacFile(saves + "/0.dac", layout));
  Open(StateSaveDance);  // as the flip-book's end does, with the question set
  ClickAndFinish(YesX, YesY);
  EXPECT_FALSE(fs::exists(saves + "/B.dac"));
  EXPECT_TRUE(fs::exists(saves + "/A.dac"));
  EXPECT_TRUE(fs::exists(saves + "/0.dac"));
}

TEST_F(SaveScreens, TheTypedNameIsDrawnAtItsPlace) {
  UseFont();  // the pictures are small: the text stands on black
  Open(StateSaveGame);
  // The caret stands where the next character goes: keep it out of the picture here.
  auto hideCaret = [] {
    SaveGameBlink = 0.0f;
    GetObject(SaveCaret)->visible = 0;
  };
  hideCaret();
  DrawnFrame(100, 100);
  EXPECT_EQ(testsupport::CountNonBlack(30, 190, 38 + 13 * 4, 198 + 22), 0);
  Keys({KeyA});
  Keys({KeyB});
  hideCaret();
  DrawnFrame(100, 100);
  EXPECT_GT(testsupport::CountNonBlack(38, 198, 38 + 13 * 2, 198 + 22), 0);
}

}  // namespace
