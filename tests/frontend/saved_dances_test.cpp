// Saved dances on disk: the fixed-size file written and read back, files written by hand from
// the byte table, bad files refused without a change, an interrupted save.
#include "frontend/saved_dances.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "frontend/progress.h"
#include "frontend/save_name.h"
#include "frontend/saved_games.h"
#include "platform/debug.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/dancer_packs.h"
#include "shell/globals.h"
#include "tests/support/paths.h"
#include "tests/support/install_folder.h"
#include "tests/support/saved_files.h"
#include "tests/support/wave_files.h"

namespace fs = std::filesystem;

namespace {

using testsupport::BoxTexts;
using testsupport::ReadFileBytes;

// Drives SaveDance, RefreshDanceList and LoadDance through real files in a test install folder,
// then checks the bytes on disk and the globals they change. A typical test puts a file in the
// saves folder, by SaveDance or from a DacLayout, rescans so that DanceSlots and DanceCount
// describe it, and loads it by slot number. The rescan has to come first, because LoadDance takes
// an index into the scanned slots. The recording, song name and slots are globals shared between
// tests, so SetUp resets them each time.
class SavedDances : public testsupport::InstallFolderTest {
 protected:
  void SetUp() override {
    InstallFolderTest::SetUp();
    ClearProgress();
    ClearTypedName();
    ClearDanceSlots();
    DanceCount = 0;
    SelectedDance = HoverDance = -1;
    DanceRecording = {};
    std::memset(FreePlaySongName, 0, sizeof FreePlaySongName);
  }
  void TearDown() override {
    // A loaded file asks for its dancer's pack (none is in the test folder: a box says so).
    ReleaseBackupDancerModel();
    LoadedBackupCharacter = -1;
    InstallFolderTest::TearDown();
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) { WriteSaved(name, bytes); }
  // A failed ASSERT here leaves only this helper; the calling test goes on and fails later, where
  // the file is needed.
  void Write(const std::string& name, const testsupport::DacLayout& layout) {
    ASSERT_TRUE(testsupport::WriteDacFile(saves + "/" + name, layout));
  }
  // Matches the whole file name, extension included, and looks only at the first DanceCount
  // entries; -1 means not listed.
  int Slot(const std::string& name) {
    for (int i = 0; i < DanceCount; ++i)
      if (name == DanceSlots[i].name) return i;
    return -1;
  }
};

TEST_F(SavedDances, SaveWritesTheFixedSizeFileAndLoadsBackTheSame) {
  ChosenDancer = 4;
  std::strcpy(FreePlaySongName, "lumora.kfa");
  FreePlaySongName[200] = 'q';  // bytes after the zero are kept as they are
  DanceRecording.count = 3;
  DanceRecording.entries[0] = {0.5f, 3};
  DanceRecording.entries[1] = {1.25f, 40};
  DanceRecording.entries[2] = {1.25f, 66};
  DanceRecording.entries[3] = {9.0f, 9};  // past the count: written, meaningless
  SetTypedName("FIRST DANCE", 11);
  ASSERT_TRUE(SaveDance());

  const std::vector<uint8_t> bytes = ReadFileBytes(saves + "/FIRST DANCE.dac");
  ASSERT_EQ(bytes.size(), 8000264u);
  // The moves end at offset 8264, so the remaining 8000264 - 8264 = 7992000 bytes are filler and
  // must be zero. ASSERT stops at the first bad byte instead of reporting up to millions of them.
  for (size_t i = 8264; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << i;
  testsupport::DacLayout layout;
  layout.dancer = 4;
  layout.song = "lumora.kfa";
  layout.songPad = 0;
  layout.count = 3;
  layout.moves = {{0.5f, 3}, {1.25f, 40}, {1.25f, 66}, {9.0f, 9}};
  std::vector<uint8_t> byHand = testsupport::DacBytes(layout);
  // The song field starts at offset 4, after the four-byte dancer, so its byte 200 sits at 204 in
  // the file. The layout can only fill the padding with one value, so the odd byte is patched in.
  byHand[4 + 200] = 'q';
  EXPECT_TRUE(bytes == byHand);

  // Keeps a copy and then wipes the globals, so whatever matches after the load must have come
  // from the file.
  const DanceRecordingData saved = DanceRecording;
  DanceRecording = {};
  ChosenDancer = 0;
  std::memset(FreePlaySongName, 0, sizeof FreePlaySongName);
  RefreshDanceList();
  ASSERT_EQ(Slot("FIRST DANCE.dac"), 0);
  ASSERT_TRUE(LoadDance(0, FreePlaySongName));
  // Compares the whole structure, so the entry past the count has to come back too, not just the
  // three counted moves.
  EXPECT_EQ(std::memcmp(&DanceRecording, &saved, sizeof saved), 0);
  EXPECT_STREQ(FreePlaySongName, "lumora.kfa");
  EXPECT_EQ(ChosenDancer, 4);
  EXPECT_EQ(Progress.ChosenDancer, 4);
  // These follow from dancer 4 by the same mapping that DeriveDancerFlags is tested against.
  EXPECT_EQ(BackupCharacter, 0);
  EXPECT_EQ(EvenDancerFlag, 1);
}

TEST_F(SavedDances, AnEmptyRecordingRoundTrips) {
  std::strcpy(FreePlaySongName, "starwoven.kfa");
  SetTypedName("EMPTY", 5);
  ASSERT_TRUE(SaveDance());
  std::memset(FreePlaySongName, 0, sizeof FreePlaySongName);
  // A stale count, so the zero expected below can only come from the file.
  DanceRecording.count = 17;
  RefreshDanceList();
  ASSERT_TRUE(LoadDance(0, FreePlaySongName));
  EXPECT_EQ(DanceRecording.count, 0);
  EXPECT_STREQ(FreePlaySongName, "starwoven.kfa");
}

TEST_F(SavedDances, AFileMadeElsewhereLoadsWhateverItsTailHolds) {
  testsupport::DacLayout layout;
  layout.dancer = 5;
  layout.song = "kettwhirl.kfa";
  layout.count = 2;
  layout.moves = {{0.0f, 10}, {2.5f, 85}};
  layout.tail = 0x5A;  // the skipped block is not read
  Write("made elsewhere.dac", layout);
  RefreshDanceList();
  ASSERT_EQ(DanceCount, 1);
  ASSERT_TRUE(LoadDance(0, FreePlaySongName));
  EXPECT_EQ(ChosenDancer, 5);
  EXPECT_EQ(BackupCharacter, 3);
  EXPECT_EQ(OddDancerFlag, 1);
  EXPECT_STREQ(FreePlaySongName, "kettwhirl.kfa");
  ASSERT_EQ(DanceRecording.count, 2);
  EXPECT_EQ(DanceRecording.entries[1].time, 2.5f);
  EXPECT_EQ(DanceRecording.entries[1].moveId, 85);
  EXPECT_TRUE(BoxTexts("LoadDance").empty());  // a file of the fixed size is no cause for a box
}

TEST_F(SavedDances, LoadingBeforeAnyDancerWasChosenOpensTheFirstModes) {
  testsupport::DacLayout layout;
  layout.dancer = 2;
  Write("d.dac", layout);
  RefreshDanceList();
  ASSERT_TRUE(LoadDance(0, FreePlaySongName));
  EXPECT_EQ(Progress.Unlocked[0], 1);
  EXPECT_EQ(Progress.Unlocked[8], 1);
  EXPECT_EQ(ChosenDancer, 2);
  // Once a dancer is chosen, loading changes no flag.
  Progress.Unlocked[0] = 0;
  // The first load left dancer 2 chosen, so this one must leave the cleared flag at 0; reopening
  // it would give 1.
  ASSERT_TRUE(LoadDance(0, FreePlaySongName));
  EXPECT_EQ(Progress.Unlocked[0], 0);
}

TEST_F(SavedDances, BadFilesAreListedButLoadNothing) {
  auto with = [](auto change) {
    testsupport::DacLayout layout;
    layout.count = 2;
    layout.moves = {{1.0f, 5}, {2.0f, 6}};
    change(layout);
    return layout;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    testsupport::DacLayout layout;
    const char* why;
  };
  const Case cases[] = {
      {"short", with([](auto& l) { l.totalSize = 8000263; }), "size"},
      {"header only", with([](auto& l) { l.totalSize = 8264; }), "size"},
      {"tiny", with([](auto& l) { l.totalSize = 100; }), "size"},
      {"long", with([](auto& l) { l.totalSize = 8000265; }), "size"},
      {"count over", with([](auto& l) { l.count = 1001; }), "moves"},
      {"count under", with([](auto& l) { l.count = -1; }), "moves"},
      {"move id", with([](auto& l) { l.moves[1].second = 86; }), "move the game"},
      {"move id negative", with([](auto& l) { l.moves[0].second = -1; }), "move the game"},
      {"nan time", with([&](auto& l) { l.moves[1].first = nan; }), "no number"},
      {"infinite time", with([&](auto& l) { l.moves[0].first = inf; }), "no number"},
      {"time backwards", with([](auto& l) { l.moves[1].first = 0.5f; }), "before"},
      {"song path", with([](auto& l) { l.song = "../../etc/passwd"; }), "song"},
      {"song folder", with([](auto& l) { l.song = "data//audio//music//velvix.kfa"; }), "song"},
      {"song unknown", with([](auto& l) { l.song = "other.kfa"; }), "song"},
      {"song unterminated", with([](auto& l) { l.terminated = false; }), "end"},
      {"dancer", with([](auto& l) { l.dancer = 7; }), "dancer"},
  };
  for (const Case& c : cases) Write(std::string(c.name) + ".dac", c.layout);
  RefreshDanceList();
  ASSERT_EQ(DanceCount, static_cast<int>(std::size(cases)));  // every one is listed

  std::strcpy(FreePlaySongName, "velvix.kfa");
  DanceRecording.count = 1;
  DanceRecording.entries[0] = {3.0f, 7};
  ChosenDancer = 1;
  const DanceRecordingData before = DanceRecording;
  const ProgressRecord progressBefore = Progress;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ClearCapturedDebugLines();
    plat::ClearCapturedMessageBoxes();
    const int slot = Slot(std::string(c.name) + ".dac");
    ASSERT_GE(slot, 0);
    EXPECT_FALSE(LoadDance(slot, FreePlaySongName));
    EXPECT_EQ(std::memcmp(&DanceRecording, &before, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&Progress, &progressBefore, sizeof Progress), 0);
    EXPECT_STREQ(FreePlaySongName, "velvix.kfa");
    EXPECT_EQ(ChosenDancer, 1);
    EXPECT_TRUE(DebugSaid("LoadDance --", c.why));
    // The player is told which file and why.
    const std::vector<std::string> told = BoxTexts("LoadDance");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("\"" + saves + "/" + c.name + ".dac\" cannot be loaded: "), std::string::npos)
        << told[0];
    EXPECT_NE(told[0].find(c.why), std::string::npos) << told[0];
  }
  // A listed file gone before it is loaded.
  RefreshDanceList();
  fs::remove(saves + "/short.dac");
  plat::ClearCapturedMessageBoxes();
  EXPECT_FALSE(LoadDance(Slot("short.dac"), FreePlaySongName));
  ASSERT_EQ(BoxTexts("LoadDance").size(), 1u);
  EXPECT_NE(BoxTexts("LoadDance")[0].find("short.dac\" cannot be loaded: it is not there any more"),
            std::string::npos);
}

TEST_F(SavedDances, AnUnopenableDanceTakesNoEntrySoRowsHaveNoGaps) {
  testsupport::DacLayout layout;
  Write("a.dac", layout);
  Write("c.dac", layout);
  fs::create_symlink(folder.Path() + "/nowhere.dac", saves + "/b.dac");  // a dangling link
  RefreshDanceList();
  ASSERT_EQ(DanceCount, 2);
  EXPECT_STREQ(DanceSlots[0].name, "a.dac");
  EXPECT_STREQ(DanceSlots[1].name, "c.dac");
  EXPECT_EQ(DanceSlots[2].used, 0);
  SetTypedName("c", 1);
  EXPECT_TRUE(DanceNameExists());
  SetTypedName("C", 1);
  EXPECT_TRUE(DanceNameExists());  // letter case ignored, as the file layer ignores it
  SetTypedName("B", 1);
  EXPECT_FALSE(DanceNameExists());  // the unopenable file is not listed
}

TEST_F(SavedDances, AnInterruptedSaveLeavesTheOldFileWhole) {
  testsupport::DacLayout layout;
  layout.count = 1;
  layout.moves = {{4.0f, 4}};
  const std::vector<uint8_t> old = testsupport::DacBytes(layout);
  Write("KEEP.dac", old);
  std::strcpy(FreePlaySongName, "velvix.kfa");
  DanceRecording.count = 0;
  SetTypedName("KEEP", 4);
  bool saved = true;
  {
    testsupport::FileSizeLimit limit(1 << 20);  // the disk fills up a megabyte into the file
    ASSERT_TRUE(limit.Ok());
    saved = SaveDance();
  }
  EXPECT_FALSE(saved);
  EXPECT_TRUE(ReadFileBytes(saves + "/KEEP.dac") == old);
  ASSERT_EQ(plat::CapturedMessageBoxes().size(), 1u);
  EXPECT_EQ(plat::CapturedMessageBoxes()[0].caption, "SaveDance");
  const std::string text = plat::CapturedMessageBoxes()[0].text;
  EXPECT_NE(text.find(" in \"" + saves + "/KEEP.dac\": the disk is full"), std::string::npos) << text;
  size_t files = 0;
  for (auto& entry : fs::directory_iterator(saves)) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);
}

// The temporary files in the install folder.
std::vector<std::string> Temporaries(const std::string& folder) {
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.find(".tmp") != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A child process that saves the dance KEEP over and over until it is stopped or killed.
pid_t StartSavingChild() {
  const pid_t pid = fork();
  if (pid == 0) {
    SetTypedName("KEEP", 4);
    for (;;) SaveDance();
  }
  return pid;
}

// The child is in the middle of its write: it holds the temporary file's lock.
bool Writing(const std::string& temp) {
  const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

// Waits until the child is in the middle of a write, then sends it `signal` while it still is;
// false when that never happened within a few seconds.
bool SignalWhileWriting(pid_t pid, const std::string& temp, int signal) {
  for (int i = 0; i < 5000; ++i) {
    if (Writing(temp)) {
      ::kill(pid, SIGSTOP);  // held still, so that the write is surely unfinished when the signal lands
      if (Writing(temp)) {
        if (signal != SIGSTOP) ::kill(pid, signal);
        return true;
      }
      ::kill(pid, SIGCONT);
    }
    ::usleep(1000);
  }
  return false;
}

TEST_F(SavedDances, ASaveKilledWhileItWritesLeavesOneTemporaryThatTheListingRemoves) {
  testsupport::DacLayout layout;
  layout.count = 1;
  layout.moves = {{4.0f, 4}};
  Write("KEEP.dac", layout);
  std::strcpy(FreePlaySongName, "velvix.kfa");
  DanceRecording.count = 2;
  DanceRecording.entries[0] = {1.0f, 5};
  DanceRecording.entries[1] = {2.0f, 6};
  const std::string temp = saves + "/KEEP.dac.tmp";
  const std::vector<uint8_t> before = testsupport::DacBytes(layout);
  const std::vector<uint8_t> after = EncodeDance(ChosenDancer, FreePlaySongName, DanceRecording);

  // Killed three times in the middle of a write: one temporary file at most, never torn saves.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    const pid_t pid = StartSavingChild();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(SignalWhileWriting(pid, temp, SIGKILL));
    ::kill(pid, SIGKILL);  // also when it never was caught writing
    ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(Temporaries(saves), (std::vector<std::string>{"KEEP.dac.tmp"}));
    const std::vector<uint8_t> kept = ReadFileBytes(saves + "/KEEP.dac");
    EXPECT_TRUE(kept == before || kept == after);  // the old dance or a whole new one
  }

  // While a writer is alive (here stopped in the middle), its file is kept by a listing.
  const pid_t writer = StartSavingChild();
  ASSERT_GT(writer, 0);
  const bool caught = SignalWhileWriting(writer, temp, SIGSTOP);
  if (!caught) ::kill(writer, SIGKILL);
  ASSERT_TRUE(caught);
  RefreshDanceList();
  EXPECT_EQ(Temporaries(saves), (std::vector<std::string>{"KEEP.dac.tmp"}));
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);

  // Its process gone, the next listing removes it, and the dance loads whole.
  plat::ClearCapturedDebugLines();
  RefreshDanceList();
  EXPECT_TRUE(Temporaries(saves).empty());
  EXPECT_TRUE(DebugSaid("FindSavedFiles -- removed KEEP.dac.tmp"));
  ASSERT_EQ(DanceCount, 1);
  EXPECT_TRUE(LoadDance(0, FreePlaySongName));
}

TEST_F(SavedDances, TheListingRemovesOnlyStaleTemporariesOfItsKind) {
  // Left by saves cut short: a .sav one (the game list's), and the per-process names of earlier
  // builds whose process is gone. A running process's file, and files of other kinds, stay.
  testsupport::DacLayout layout;
  Write("a.dac", layout);
  const std::string running = "f.dac.tmp-" + std::to_string(getpid());
  for (const std::string name : {"a.dac.tmp", "b.DAC.TMP", "c.sav.tmp", "d.dac.tmp-999999999", "notes.tmp",
                                 "e.dac.tmp-x", running.c_str()})
    Write(name, std::vector<uint8_t>{1, 2, 3});
  RefreshDanceList();
  EXPECT_EQ(Temporaries(saves), (std::vector<std::string>{"c.sav.tmp", "e.dac.tmp-x", running, "notes.tmp"}));
  RefreshGameList();
  EXPECT_EQ(Temporaries(saves), (std::vector<std::string>{"e.dac.tmp-x", running, "notes.tmp"}));
  EXPECT_EQ(DanceCount, 1);
}

TEST_F(SavedDances, SavingWithoutAnInstallFolderWritesNothingAndSaysSo) {
  // Truncating drops the InstallFolder key, so the game has no folder to save in.
  std::ofstream(folder.Path() + "/tanzora.cfg", std::ios::trunc) << "MediaRoot = /tmp/\n";
  SetTypedName("LOST", 4);
  EXPECT_FALSE(SaveDance());
  EXPECT_EQ(plat::CapturedMessageBoxes().size(), 1u);
  // "FAIL" is the text GetInstallFolder returns when there is no usable folder. Used as a path it
  // would be relative, and the save would land in the working directory.
  EXPECT_FALSE(fs::exists("FAIL"));
  EXPECT_FALSE(fs::exists(saves + "/LOST.dac"));
}

}  // namespace
