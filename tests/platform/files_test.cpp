/*
 * Runs the plat file calls on real folders and compares what lands on disk. The trees are made and
 * checked with the standard library, so the path matching under test does not judge itself. Paths
 * go in with backslashes, doubled slashes or another case, and results are looked up under their
 * exact spelling. This needs a file system that keeps names differing only in case apart.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/paths.h"
#include "tests/support/saved_files.h"

namespace fs = std::filesystem;

namespace {

// Makes the missing parent folders first, since ofstream makes none. The unnamed stream closes at
// the end of its statement, so the text is in the file before the caller goes on.
void WriteText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks for .tmp anywhere in the name, so game.sav.tmp12 would count too; subfolders are not
// searched.
std::vector<std::string> LeftoverTemps(const std::string& folder) {
  std::vector<std::string> temps;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp") != std::string::npos) temps.push_back(entry.path());
  }
  return temps;
}

TEST(ResolvePath, MapsSlashesAndMatchesEachPartIgnoringCase) {
  const std::string root = testsupport::FreshTempDir("files_resolve");
  WriteText(root + "/Data/Common/Yes/Yes0001.gym", "g");
  WriteText(root + "/data/movies/Kett.BIK", "m");
  WriteText(root + "/twins/a.txt", "lower");
  WriteText(root + "/twins/A.TXT", "upper");

  // The second row needs more than a choice part by part: "data" exists as spelled but holds only
  // movies, so the match has to move over to "Data", where Common/Yes/Yes0001.gym is found.
  struct Case {
    const char* game;
    const char* expected;
  } cases[] = {
      {"Data\\Common\\Yes\\Yes0001.gym", "Data/Common/Yes/Yes0001.gym"},
      {"data//common//yes//YES0001.GYM", "Data/Common/Yes/Yes0001.gym"},
      {"data\\movies//kett.bik", "data/movies/Kett.BIK"},  // "data" exists as spelled: kept
      {"DATA\\COMMON\\no\\such.gym", "Data/Common/no/such.gym"},  // the existing part is found
      {"nothing\\\\at/all", "nothing/at/all"},
      {"twins/a.TXT", "twins/A.TXT"},  // two spellings: the first in name order wins
      {"twins/a.txt", "twins/a.txt"},  // an exact name always wins
      {"Data/Common/", "Data/Common/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::ResolvePath(root + "\\" + c.game), root + "/" + c.expected) << c.game;
  }
  EXPECT_TRUE(plat::FileExists((root + "\\DATA\\COMMON\\YES\\yes0001.GYM").c_str()));
  EXPECT_FALSE(plat::FileExists((root + "\\DATA\\COMMON").c_str()));  // a folder is not a file
  EXPECT_FALSE(plat::FileExists((root + "\\DATA\\COMMON\\No.gym").c_str()));
  // DATA fits both folders and Data comes first in name order, but only data holds movies. Reading
  // 'm' shows that Kett.BIK itself was opened.
  FILE* file = plat::OpenFile((root + "/DATA/Movies/KETT.bik").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(std::fgetc(file), 'm');
  std::fclose(file);
}

TEST(ReadWholeFile, ReadsWithinTheLimitOnly) {
  const std::string root = testsupport::FreshTempDir("files_read");
  WriteText(root + "/Ten.bin", std::string("0123456789"));
  // Starts with two bytes so that a read which appended would give 12 bytes instead of 10.
  std::vector<uint8_t> data = {9, 9};
  EXPECT_TRUE(plat::ReadWholeFile((root + "/ten.BIN").c_str(), &data, 10));
  EXPECT_EQ(std::string(data.begin(), data.end()), "0123456789");

  // One vector goes through three failing reads and is compared once after them: none may clear or
  // resize it. The limit is inclusive, so ten bytes pass with 10 and fail with 9.
  std::vector<uint8_t> untouched = {7};
  EXPECT_FALSE(plat::ReadWholeFile((root + "/Ten.bin").c_str(), &untouched, 9));
  EXPECT_FALSE(plat::ReadWholeFile((root + "/missing.bin").c_str(), &untouched));
  EXPECT_FALSE(plat::ReadWholeFile(root.c_str(), &untouched));  // a folder
  EXPECT_EQ(untouched, std::vector<uint8_t>{7});

  WriteText(root + "/empty.bin", "");
  // The vector still holds the ten digits here, so success on an empty file must also clear it.
  EXPECT_TRUE(plat::ReadWholeFile((root + "/empty.bin").c_str(), &data));
  EXPECT_TRUE(data.empty());
}

TEST(WriteFileAtomic, WritesAndReplacesThroughTheGamesPath) {
  const std::string root = testsupport::FreshTempDir("files_write");
  fs::create_directories(root + "/Saves");
  const std::string game = root + "\\saves\\PLAYER.sav";
  ASSERT_TRUE(plat::WriteFileAtomic(game.c_str(), "first", 5));
  EXPECT_EQ(ReadText(root + "/Saves/PLAYER.sav"), "first");
  ASSERT_TRUE(plat::WriteFileAtomic((root + "/SAVES/player.SAV").c_str(), "second!", 7));
  EXPECT_EQ(ReadText(root + "/Saves/PLAYER.sav"), "second!");  // the same file, replaced
  // A null pointer is accepted with a length of zero, and the seven bytes of the old file must go.
  EXPECT_TRUE(plat::WriteFileAtomic(game.c_str(), nullptr, 0));
  EXPECT_EQ(ReadText(root + "/Saves/PLAYER.sav"), "");
  EXPECT_TRUE(LeftoverTemps(root + "/Saves").empty());
}

TEST(WriteFileAtomic, FailureLeavesTheOldFileWholeAndNoTemporary) {
  const std::string root = testsupport::FreshTempDir("files_write_fail");
  // The target is a folder: the rename cannot replace it.
  fs::create_directories(root + "/dance.dac");
  EXPECT_FALSE(plat::WriteFileAtomic((root + "/dance.dac").c_str(), "x", 1));
  EXPECT_TRUE(fs::is_directory(root + "/dance.dac"));
  // The folder does not exist.
  EXPECT_FALSE(plat::WriteFileAtomic((root + "/nowhere/game.sav").c_str(), "x", 1));

  // The disk fills up in the middle of the write (a file size limit makes write() fail).
  WriteText(root + "/game.sav", "old contents");
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
  // limit returns an error instead, so this has to come before the limit is lowered.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit drops; the hard one stays, which lets an ordinary process raise the soft
  // limit again afterwards.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string big(4096, 'n');
  const bool written = plat::WriteFileAtomic((root + "/game.sav").c_str(), big.data(), big.size());
  // Limit and handler are restored before the result is judged, because a failure message going to
  // a log file would run into the 64-byte limit as well.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadText(root + "/game.sav"), "old contents");
  EXPECT_TRUE(LeftoverTemps(root).empty());
}

using testsupport::WithoutPermissionOverride;  // root writes into read-only folders, a player does not

TEST(WriteFileAtomic, ReadOnlyFolderLeavesTheOldFileWhole) {
  const std::string root = testsupport::FreshTempDir("files_write_ro");
  WriteText(root + "/ro/game.sav", "old");
  // Mode 0555 stops entries being added or renamed in the folder, but leaves game.sav itself
  // writable: overwriting it in place would still work and show up as "new".
  chmod((root + "/ro").c_str(), 0555);
  bool written = true;
  {
    WithoutPermissionOverride asPlayer;
    ASSERT_TRUE(asPlayer.Ok());
    written = plat::WriteFileAtomic((root + "/ro/game.sav").c_str(), "new", 3);
  }
  chmod((root + "/ro").c_str(), 0755);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadText(root + "/ro/game.sav"), "old");
  EXPECT_TRUE(LeftoverTemps(root + "/ro").empty());
}

TEST(Folders, ListMakeAndRemove) {
  const std::string root = testsupport::FreshTempDir("files_folders");
  WriteText(root + "/Install/b.sav", "b");
  WriteText(root + "/Install/A.dac", "a");
  fs::create_directories(root + "/Install/sub.sav");  // a folder is not listed
  EXPECT_EQ(plat::ListFolder((root + "\\install").c_str()), (std::vector<std::string>{"A.dac", "b.sav"}));
  EXPECT_TRUE(plat::ListFolder((root + "/missing").c_str()).empty());

  ASSERT_TRUE(plat::MakeFolders(root + "\\INSTALL\\deep\\er"));
  EXPECT_TRUE(fs::is_directory(root + "/Install/deep/er"));  // the existing folder is reused
  EXPECT_TRUE(plat::MakeFolders(root + "/Install/deep/er"));  // already there
  EXPECT_FALSE(plat::MakeFolders(root + "/Install/b.sav/x"));  // a file is in the way

  EXPECT_TRUE(plat::RemoveFile((root + "/install/B.SAV").c_str()));
  EXPECT_FALSE(fs::exists(root + "/Install/b.sav"));
  // The second removal has nothing left to match, and that counts as failure.
  EXPECT_FALSE(plat::RemoveFile((root + "/install/B.SAV").c_str()));
}

}  // namespace
