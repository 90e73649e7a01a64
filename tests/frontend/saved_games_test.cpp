// Saved games on disk: the 76-byte record, the install folder from the settings file, the list's
// scan and name test, save and load, with good and bad files written by hand.
#include "frontend/saved_games.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "frontend/progress.h"
#include "frontend/save_name.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/dancer_packs.h"
#include "shell/globals.h"
#include "tests/support/paths.h"
#include "tests/support/install_folder.h"
#include "tests/support/saved_files.h"
#include "tables/frontend_tables.h"
#include "tests/support/wave_files.h"

namespace fs = std::filesystem;

namespace {

using testsupport::BoxTexts;
using testsupport::ReadFileBytes;

// These tests share globals that outlive a single test, so each one starts from empty progress, no
// typed name, free slots and no selection.
class SavedGames : public testsupport::InstallFolderTest {
 protected:
  void SetUp() override {
    InstallFolderTest::SetUp();
    ClearProgress();
    ClearTypedName();
    ClearGameSlots();
    GameCount = 0;
    // -1 means no entry. 0 would already name the first listed game.
    SelectedGame = HoverGame = -1;
    GameListScroll = 0;
  }
  void TearDown() override {
    // A loaded file asks for its dancer's pack (none is in the test folder: a box says so).
    ReleaseBackupDancerModel();
    LoadedBackupCharacter = -1;
    InstallFolderTest::TearDown();
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) { WriteSaved(name, bytes); }
  // Finds a file's slot by its exact name, letter case included, or gives -1. The index holds only
  // until the next RefreshGameList, which may move the file to another slot.
  int Slot(const std::string& name) {
    for (int i = 0; i < GameCount; ++i)
      if (name == GameSlots[i].name) return i;
    return -1;
  }
  // Keeps slot order, so comparing the result with a literal list checks which files were taken
  // and how they were sorted.
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (int i = 0; i < GameCount; ++i) names.push_back(GameSlots[i].name);
    return names;
  }
};

// The record is 19 integers of four bytes, 76 in all: nine unlock values, nine banked scores, then
// the dancer. Comparing with bytes built apart from EncodeProgress catches a layout mistake that
// encoder and decoder share, which a round trip alone would miss.
TEST(ProgressRecordFile, EncodesAndDecodesByteForByte) {
  ProgressRecord record = {};
  for (int i = 0; i < 9; ++i) {
    record.Unlocked[i] = i % 2;
    // Gives -3, 997, 1997 and so on up to 7997. All differ, so swapped scores show, and the first
    // is negative, so the sign must survive as well.
    record.BankedScore[i] = 1000 * i - 3;
  }
  record.ChosenDancer = 4;
  uint8_t bytes[ProgressFileSize];
  EncodeProgress(record, bytes);
  const std::vector<uint8_t> byHand = testsupport::SavBytes(
      {0, 1, 0, 1, 0, 1, 0, 1, 0, -3, 997, 1997, 2997, 3997, 4997, 5997, 6997, 7997, 4});
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + ProgressFileSize), byHand);
  ProgressRecord back = {};
  ASSERT_TRUE(DecodeProgress(byHand.data(), byHand.size(), &back));
  EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0);
}

TEST(ProgressRecordFile, DancerDerivationFollowsTheTable) {
  // The flags follow odd and even only for dancers 0 to 5. Dancer 6 sets neither flag, and dancer
  // 5 has backup 3 where 1 and 3 have backup 1, so the values cannot be worked out from parity.
  struct Case {
    int dancer, backup, even, odd;
  } cases[] = {{0, 0, 1, 0}, {1, 1, 0, 1}, {2, 0, 1, 0}, {3, 1, 0, 1}, {4, 0, 1, 0}, {5, 3, 0, 1}, {6, 1, 0, 0}};
  for (const Case& c : cases) {
    ChosenDancer = c.dancer;
    // 9 appears nowhere in the table, so a global that DeriveDancerFlags fails to write is
    // noticed.
    BackupCharacter = EvenDancerFlag = OddDancerFlag = 9;
    DeriveDancerFlags();
    EXPECT_EQ(BackupCharacter, c.backup) << c.dancer;
    EXPECT_EQ(EvenDancerFlag, c.even) << c.dancer;
    EXPECT_EQ(OddDancerFlag, c.odd) << c.dancer;
  }
  ChosenDancer = 7;  // none of the game's: nothing changes
  DeriveDancerFlags();
  // The 1 is left over from dancer 6, the last row of the loop, so this check depends on the order
  // of the rows.
  EXPECT_EQ(BackupCharacter, 1);
  // This test has no fixture to tidy up after it, so it leaves the globals on one of the game's
  // dancers.
  ChosenDancer = 0;
  DeriveDancerFlags();
}

TEST_F(SavedGames, AFileWrittenByHandListsAndLoadsIntoItsFields) {
  // Positions 0 to 8 are the unlock values, 9 to 17 the scores and 18 the dancer. Here modes 0, 1,
  // 2, 7 and 8 are open, the first two scores are 500 and 600, and the dancer is 5.
  Write("abc.sav", testsupport::SavBytes({1, 1, 1, 0, 0, 0, 0, 1, 1, 500, 600, 0, 0, 0, 0, 0, 0, 0, 5}));
  Write("neg.sav", testsupport::SavBytes({1, 0, 0, 0, -1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6}));
  RefreshGameList();
  ASSERT_EQ(Listed(), (std::vector<std::string>{"abc.sav", "neg.sav"}));
  // Entries 7 and 8 are set too, yet the result is 2, so the highest mode is not simply the last
  // entry that is set.
  EXPECT_EQ(GameSlots[0].highestMode, 2);  // "Audition 3"
  EXPECT_EQ(GameSlots[1].highestMode, 0);  // a negative value opens nothing
  // The stored path joins folder and name with a backslash, so code that opens it must go through
  // the platform's path handling and not straight to the system.
  EXPECT_EQ(std::string(GameSlots[0].path), saves + "\\abc.sav");
  EXPECT_EQ(std::string(ModeNames[GameSlots[0].highestMode]), "Audition 3");

  ASSERT_TRUE(LoadGame(0));
  EXPECT_EQ(Progress.Unlocked[2], 1);
  EXPECT_EQ(Progress.Unlocked[3], 0);
  EXPECT_EQ(Progress.Unlocked[7], 1);
  EXPECT_EQ(Progress.BankedScore[0], 500);
  EXPECT_EQ(Progress.BankedScore[1], 600);
  EXPECT_EQ(ChosenDancer, 5);
  // Loading also derives the dancer globals: dancer 5 gives backup 3 and the odd flag.
  EXPECT_EQ(BackupCharacter, 3);
  EXPECT_EQ(OddDancerFlag, 1);

  // Loads over the first game without clearing in between, so the odd flag that dancer 5 set has
  // to be taken back for dancer 6.
  ASSERT_TRUE(LoadGame(1));
  EXPECT_EQ(ChosenDancer, 6);
  EXPECT_EQ(BackupCharacter, 1);
  EXPECT_EQ(EvenDancerFlag, 0);
  EXPECT_EQ(OddDancerFlag, 0);
}

TEST_F(SavedGames, SaveWritesTheRecordUnderTheTypedNameAndReadsBackTheSame) {
  Progress.Unlocked[0] = Progress.Unlocked[1] = Progress.Unlocked[8] = 1;
  Progress.BankedScore[0] = 12345;
  Progress.ChosenDancer = 3;
  // The copy is needed because Progress is cleared further down, before the file is loaded again.
  const ProgressRecord saved = Progress;
  SetTypedName("MY GAME 2", 9);
  // A marker that is no usable folder. The file must still arrive in the saves folder, so SaveGame
  // cannot rely on what this buffer happens to hold.
  std::strcpy(InstallFolder, "as the last scan left it");
  ASSERT_TRUE(SaveGame());
  EXPECT_STREQ(InstallFolder, "as the last scan left it");  // a save writes no global on the side
  const std::vector<uint8_t> bytes = ReadFileBytes(saves + "/MY GAME 2.sav");
  ASSERT_EQ(bytes.size(), 76u);
  uint8_t expected[ProgressFileSize];
  EncodeProgress(saved, expected);
  EXPECT_EQ(bytes, std::vector<uint8_t>(expected, expected + 76));
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());

  // Wipes the values in memory, so the later match can only come from the file.
  ClearProgress();
  RefreshGameList();
  ASSERT_EQ(Slot("MY GAME 2.sav"), 0);
  ASSERT_TRUE(LoadGame(0));
  EXPECT_EQ(std::memcmp(&Progress, &saved, sizeof saved), 0);
  EXPECT_EQ(ChosenDancer, 3);
}

TEST_F(SavedGames, BadFilesAreListedButRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* why;
  };
  std::vector<uint8_t> good = testsupport::SavBytes({1, 1, 0, 0, 0, 0, 0, 0, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 2});
  // One byte less than the record, and the next file one byte more, to pin the size check on both
  // sides of 76.
  std::vector<uint8_t> shortFile(good.begin(), good.end() - 1);
  std::vector<uint8_t> longFile = good;
  longFile.push_back(0);
  const Case cases[] = {
      {"empty.sav", {}, "its size is 0 bytes, not 76"},
      {"short.sav", shortFile, "its size is 75 bytes, not 76"},
      {"long.sav", longFile, "its size is 77 bytes, not 76"},
      {"dancer7.sav", testsupport::SavBytes({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}),
       "dancer 7 is none of the game's"},
      {"dancerneg.sav", testsupport::SavBytes({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}),
       "dancer -1 is none of the game's"},
      {"unreadable.sav", good, "this user may not read it"},
  };
  for (const Case& c : cases) Write(c.name, c.bytes);
  // Mode 0 takes the read right from the owner too. Root ignores such bits, which is why the load
  // below runs under WithoutPermissionOverride.
  ASSERT_EQ(chmod((saves + "/unreadable.sav").c_str(), 0), 0);
  // Neither 777 in this place nor dancer 1 occurs in the bad files, so even a partly applied load
  // would change something the checks see.
  Progress.BankedScore[4] = 777;
  ChosenDancer = 1;
  const ProgressRecord before = Progress;
  RefreshGameList();
  ASSERT_EQ(GameCount, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ClearCapturedDebugLines();
    plat::ClearCapturedMessageBoxes();
    const int slot = Slot(c.name);
    ASSERT_GE(slot, 0);
    bool loaded = true;
    {
      // Lives only for the load; the block ends before the checks, which run with the usual rights
      // again.
      testsupport::WithoutPermissionOverride asPlayer;
      ASSERT_TRUE(asPlayer.Ok());
      loaded = LoadGame(slot);
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(std::memcmp(&Progress, &before, sizeof before), 0);
    EXPECT_EQ(ChosenDancer, 1);
    EXPECT_TRUE(DebugSaid("LoadGame --"));
    // The player is told which file and why.
    const std::vector<std::string> told = BoxTexts("LoadGame");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("\"" + saves + "/" + c.name + "\" cannot be loaded: " + c.why), std::string::npos)
        << told[0];
  }
  chmod((saves + "/unreadable.sav").c_str(), 0644);
  plat::ClearCapturedMessageBoxes();
  // Three indices that hold no game: -1, slot 6 just after the six listed files, and
  // SavedSlotCount, one past the end of the array.
  EXPECT_FALSE(LoadGame(-1));
  EXPECT_FALSE(LoadGame(GameCount));  // an empty entry
  EXPECT_FALSE(LoadGame(SavedSlotCount));
  EXPECT_TRUE(BoxTexts("LoadGame").empty());  // no file was refused: nothing to tell
}

TEST_F(SavedGames, SavedGamesOfEveryDancerLoadWithoutABox) {
  for (int dancer = 0; dancer <= 6; ++dancer) {
    SCOPED_TRACE(dancer);
    // Only ten values are given and the rest become 0. The tenth, index 9, is the first banked
    // score, and index 18 is filled in with the dancer.
    std::array<int32_t, 19> ints{1, 1, 0, 0, 0, 0, 0, 0, 1, 250};
    ints[18] = dancer;
    const std::vector<uint8_t> bytes = testsupport::SavBytes(ints);
    ASSERT_EQ(bytes.size(), 76u);
    Write("dancer" + std::to_string(dancer) + ".sav", bytes);
    // The files pile up from round to round, so the list is read again each time and the slot
    // looked up by name. The boxes are cleared after the scan, leaving only those of the load.
    RefreshGameList();
    plat::ClearCapturedMessageBoxes();
    ASSERT_TRUE(LoadGame(Slot("dancer" + std::to_string(dancer) + ".sav")));
    EXPECT_EQ(ChosenDancer, dancer);
    EXPECT_EQ(Progress.BankedScore[0], 250);
    EXPECT_TRUE(BoxTexts("LoadGame").empty());
  }
}

TEST_F(SavedGames, TheNameTestIgnoresLetterCaseAsTheFileLayerDoes) {
  Write("abc.sav", testsupport::SavBytes({}));
  Write("ABCD.sav", testsupport::SavBytes({}));
  RefreshGameList();
  // "AB" and "ABCDE" would match if only the beginning of a name were compared, and "ABD" if only
  // the length were.
  struct Case {
    const char* typed;
    bool exists;
  } cases[] = {{"ABC", true}, {"abc", true}, {"aBc", true}, {"ABCD", true}, {"abcd", true},
               {"AB", false}, {"ABCDE", false}, {"ABD", false}, {"", false}};
  for (const Case& c : cases) {
    SetTypedName(c.typed, static_cast<int>(std::strlen(c.typed)));
    EXPECT_EQ(GameNameExists(), c.exists) << c.typed;
  }
  // A name that asks is the name whose save would land on the listed file.
  EXPECT_EQ(plat::ResolvePath(saves + "\\ABC.sav"), saves + "/abc.sav");
}

TEST_F(SavedGames, ListingIsSortedSafeAndBounded) {
  Write("b.sav", testsupport::SavBytes({}));
  Write("a.SAV", testsupport::SavBytes({}));  // any case of the extension
  Write("c.dac", testsupport::SavBytes({}));  // another kind
  // On Linux a backslash is an ordinary character, so this is one file in the folder. The game
  // joins its paths with backslashes, where the same name would climb out of the folder.
  Write("back\\..\\slash.sav", testsupport::SavBytes({}));
  Write("ctrl\x01.sav", testsupport::SavBytes({}));
  Write("dots..sav", testsupport::SavBytes({}));
  Write(std::string(80, 'L') + ".sav", testsupport::SavBytes({}));  // longer than the name field
  Write(".sav", testsupport::SavBytes({}));                        // no name at all
  fs::create_directories(saves + "/folder.sav");
  testsupport::WriteFileBytes(folder.Path() + "/outside.sav", testsupport::SavBytes({1, 1, 1, 1, 1, 1, 1}));
  // The target is a complete record of the right size, so only its being a link can keep it off
  // the list.
  fs::create_symlink(folder.Path() + "/outside.sav", saves + "/link.sav");
  RefreshGameList();
  // a.SAV was written second but comes first: the order is by name, not by creation.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"a.SAV", "b.sav"}));
  EXPECT_TRUE(DebugSaid("not listed"));
  for (int i = GameCount; i < SavedSlotCount; ++i) ASSERT_EQ(GameSlots[i].used, 0);
}

TEST_F(SavedGames, TheListStopsAtItsThousandthEntry) {
  // Five files more than there are slots, so the scan has to stop by itself before the end of the
  // array.
  for (int i = 0; i < SavedSlotCount + 5; ++i) {
    char name[32];
    // The padding with zeros makes name order equal number order, so the last slot, 999, must hold
    // g0999.sav.
    std::snprintf(name, sizeof name, "g%04d.sav", i);
    // One byte is enough, because a file is listed whatever its size; the size is checked on
    // loading.
    std::ofstream(saves + "/" + name, std::ios::binary).write("x", 1);
  }
  RefreshGameList();
  EXPECT_EQ(GameCount, SavedSlotCount);
  EXPECT_EQ(std::string(GameSlots[SavedSlotCount - 1].name), "g0999.sav");
  EXPECT_TRUE(DebugSaid("only the first 1000"));
}

TEST_F(SavedGames, EveryListedFileIsCountedSoTheOverwriteTestSeesIt) {
  // A file that cannot be read lists with no mode and counts (read as a player, also as root).
  Write("fine.sav", testsupport::SavBytes({1}));
  // The name sorts after fine.sav, which puts the unreadable file in slot 1.
  Write("zunread.sav", testsupport::SavBytes({1, 1, 1}));
  ASSERT_EQ(chmod((saves + "/zunread.sav").c_str(), 0), 0);
  {
    testsupport::WithoutPermissionOverride asPlayer;
    ASSERT_TRUE(asPlayer.Ok());
    RefreshGameList();
  }
  EXPECT_EQ(GameCount, 2);
  EXPECT_EQ(GameSlots[1].highestMode, 0);  // its three open modes were not read
  SetTypedName("zunread", 7);
  EXPECT_TRUE(GameNameExists());
  chmod((saves + "/zunread.sav").c_str(), 0644);
}

TEST_F(SavedGames, SelectionFollowsItsFileThroughARescan) {
  Write("m.sav", testsupport::SavBytes({}));
  Write("p.sav", testsupport::SavBytes({}));
  RefreshGameList();
  // p.sav is in slot 1 here and moves to slot 2 once a.sav exists. A selection kept as a bare
  // number would then point at m.sav.
  SelectedGame = Slot("p.sav");
  Write("a.sav", testsupport::SavBytes({}));  // lands in front of it
  RefreshGameList();
  ASSERT_GE(SelectedGame, 0);
  EXPECT_EQ(std::string(GameSlots[SelectedGame].name), "p.sav");
  fs::remove(saves + "/p.sav");
  RefreshGameList();
  EXPECT_EQ(SelectedGame, -1);
}

TEST_F(SavedGames, MissingKeyTellsWhichFileAndKeyAndRunsNothing) {
  Write("kept.sav", testsupport::SavBytes({}));
  RefreshGameList();
  ASSERT_EQ(GameCount, 1);
  // Replaces the settings with a file that has another key but no InstallFolder, so the file can
  // be read and only the key is missing.
  std::ofstream(folder.Path() + "/tanzora.cfg", std::ios::trunc) << "MediaRoot = /tmp/\n";
  plat::ClearCapturedMessageBoxes();
  EXPECT_FALSE(CheckInstallKey());
  const auto boxes = plat::CapturedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_NE(boxes[0].text.find(folder.Path() + "/tanzora.cfg"), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("\"InstallFolder\""), std::string::npos) << boxes[0].text;
  // "FAIL" is the text returned when there is no usable folder. Callers must compare with it
  // before building a path, as it would pass for a relative folder name.
  EXPECT_STREQ(GetInstallFolder(), "FAIL");
  RefreshGameList();  // the list keeps what it had
  EXPECT_EQ(GameCount, 1);
  // Asked again (the load screen asks for both lists), the player is not told twice.
  EXPECT_EQ(plat::CapturedMessageBoxes().size(), 1u);
  EXPECT_TRUE(DebugSaid("CheckInstallKey --", "InstallFolder"));
}

TEST_F(SavedGames, UnusableInstallFoldersAreRefusedAndNothingIsWritten) {
  std::ofstream(folder.Path() + "/plainfile") << "x";
  const std::string cases[] = {
      "",              // empty
      "FAIL",          // relative
      "saves",         // relative
      "C:\\Saves",     // a Windows drive is no folder here
      "/",             // the filesystem root
      "\\\\",          // the root again, the game's way
      folder.Path() + "/plainfile",           // a file
      folder.Path() + "/plainfile/below",     // cannot be made
      "/" + std::string(240, 'x'),            // too long for the paths under it
  };
  SetTypedName("ROOTED", 6);
  for (const std::string& value : cases) {
    SCOPED_TRACE(value);
    // Each value is a new setting and must raise its own box, even though asking again about an
    // unchanged one stays silent.
    ASSERT_TRUE(testsupport::UseInstallFolderSettings(folder.Path() + "/tanzora.cfg", value));
    plat::ClearCapturedMessageBoxes();
    EXPECT_FALSE(CheckInstallKey());
    ASSERT_EQ(plat::CapturedMessageBoxes().size(), 1u);
    EXPECT_NE(plat::CapturedMessageBoxes()[0].text.find("InstallFolder"), std::string::npos);
    EXPECT_STREQ(GetInstallFolder(), "FAIL");
    plat::ClearCapturedMessageBoxes();
    EXPECT_FALSE(SaveGame());
    EXPECT_EQ(plat::CapturedMessageBoxes().size(), 1u);  // the player is told
  }
  // These are the places a file or folder would turn up if the FAIL text, the root or the relative
  // value "saves" were used as a path after all.
  EXPECT_FALSE(fs::exists(folder.Path() + "/FAIL"));
  EXPECT_FALSE(fs::exists("FAIL"));
  EXPECT_FALSE(fs::exists("/ROOTED.sav"));
  EXPECT_FALSE(fs::exists(folder.Path() + "/saves/ROOTED.sav"));
}

TEST_F(SavedGames, AMissingInstallFolderIsMade) {
  // Neither new nor deeper exists yet, so the check has to make the parent folder as well.
  const std::string fresh = folder.Path() + "/new/deeper";
  ASSERT_TRUE(testsupport::UseInstallFolderSettings(folder.Path() + "/tanzora.cfg", fresh));
  EXPECT_TRUE(CheckInstallKey());
  EXPECT_TRUE(fs::is_directory(fresh));
  EXPECT_EQ(std::string(GetInstallFolder()), fresh);
}

TEST_F(SavedGames, TypedNamesNeverLeaveTheFolder) {
  // Separators of both kinds, dots that lead upwards and a control character; each must be refused
  // with one box.
  const std::string names[] = {"..", "A/B", "A\\B", std::string("A\nB"), "..\\UP"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    SetTypedName(name.c_str(), static_cast<int>(name.size()));
    plat::ClearCapturedMessageBoxes();
    EXPECT_FALSE(SaveGame());
    EXPECT_EQ(plat::CapturedMessageBoxes().size(), 1u);
  }
  size_t files = 0;
  // Walks the whole test folder and not just the saves, so a file that escaped one level up is
  // counted too. Each regular file adds 1 and each folder 0.
  for (auto& entry : fs::recursive_directory_iterator(folder.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);  // the settings file only
}

TEST_F(SavedGames, AnInterruptedSaveLeavesTheOldFileWhole) {
  const std::vector<uint8_t> old = testsupport::SavBytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 42});
  Write("KEEP.sav", old);
  Progress.BankedScore[0] = 99;
  SetTypedName("KEEP", 4);
  bool saved = true;
  {
    // 40 bytes is less than the record's 76, so a save writing straight over KEEP.sav would leave
    // it cut short. The limit ends with the block, before the files are compared.
    testsupport::FileSizeLimit limit(40);  // the disk fills up part-way through the record
    ASSERT_TRUE(limit.Ok());
    saved = SaveGame();
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadFileBytes(saves + "/KEEP.sav"), old);
  ASSERT_EQ(plat::CapturedMessageBoxes().size(), 1u);
  EXPECT_EQ(plat::CapturedMessageBoxes()[0].caption, "SaveGame");
  std::vector<std::string> left;
  for (auto& entry : fs::directory_iterator(saves)) left.push_back(entry.path().filename());
  EXPECT_EQ(left, (std::vector<std::string>{"KEEP.sav"}));  // no temporary file stays behind
}

TEST_F(SavedGames, AFailedSaveNamesThePathAsWrittenHereAndWhy) {
  const std::vector<uint8_t> old = testsupport::SavBytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 42});
  Write("FULL.sav", old);
  fs::create_directories(saves + "/locked");
  fs::create_directories(saves + "/folder.sav");
  // If the limit cannot be set, this returns false without saving; the count of one box below then
  // fails the case.
  const auto diskFull = [] {
    testsupport::FileSizeLimit limit(40);
    return limit.Ok() && SaveGame();
  };
  // The install folder, written the game's way (a backslash, another case), is read-only.
  const auto readOnly = [this] {
    if (!testsupport::UseInstallFolderSettings(folder.Path() + "/tanzora.cfg", saves + "\\LOCKED")) return true;
    chmod((saves + "/locked").c_str(), 0555);
    bool saved = true;
    {
      testsupport::WithoutPermissionOverride asPlayer;
      saved = !asPlayer.Ok() || SaveGame();
    }
    // The rights and the settings go back before returning, because the next case saves into the
    // plain saves folder again.
    chmod((saves + "/locked").c_str(), 0755);
    testsupport::UseInstallFolderSettings(folder.Path() + "/tanzora.cfg", saves);
    return saved;
  };
  struct Case {
    const char* typed;
    std::function<bool()> save;
    // Parts that exist are shown as spelled on disk, so LOCKED becomes locked and FOLDER becomes
    // folder.sav. LOCKED.sav does not exist yet and keeps the typed letters.
    std::string shown;  // the path the box names
    const char* because;
  } cases[] = {{"FULL", diskFull, saves + "/FULL.sav", "the disk is full"},
               {"LOCKED", readOnly, saves + "/locked/LOCKED.sav", "read-only"},
               {"FOLDER", SaveGame, saves + "/folder.sav", "not a file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetTypedName(c.typed, static_cast<int>(std::strlen(c.typed)));
    plat::ClearCapturedMessageBoxes();
    EXPECT_FALSE(c.save());
    ASSERT_EQ(plat::CapturedMessageBoxes().size(), 1u);
    const std::string text = plat::CapturedMessageBoxes()[0].text;
    EXPECT_NE(text.find(" in \"" + c.shown + "\": "), std::string::npos) << text;
    EXPECT_EQ(text.find('\\'), std::string::npos) << text;
    EXPECT_NE(text.find(c.because), std::string::npos) << text;
  }
  EXPECT_EQ(ReadFileBytes(saves + "/FULL.sav"), old);
}

TEST_F(SavedGames, AnEmptyFolderGivesAnEmptyList) {
  RefreshGameList();
  EXPECT_EQ(GameCount, 0);
  EXPECT_EQ(GameSlots[0].used, 0);
  // An unused slot holds a lone newline as its name, not an empty string, so a test for an empty
  // name would not recognise it.
  EXPECT_STREQ(GameSlots[0].name, "\n");
  EXPECT_EQ(GameSlots[0].highestMode, 0);
}

}  // namespace
