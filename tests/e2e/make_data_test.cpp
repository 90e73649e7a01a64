// The placeholder data tool as a newcomer runs it: a settings file that survives moving the
// folder, and a second run that keeps every file the user put into the installation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "render/formats/tga.h"
#include "tables/gameplay_tables.h"
#include "tests/support/paths.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int MakeData(const std::string& root, const std::string& game) {
  const std::string command = "XDG_DATA_HOME='" + root + "/xdg' '" + testsupport::BinaryDir() + "/make-data' '" +
                              game + "' >'" + root + "/make-data.log' 2>&1";
  return std::system(command.c_str());
}

TEST(MakeData, TheMediaRootIsWrittenRelativeAndUserFilesAreNeverReplaced) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  const std::string settings = Slurp(game + "/tanzora.cfg");
  EXPECT_NE(settings.find("MediaRoot = media/\n"), std::string::npos) << settings;
  EXPECT_EQ(settings.find("MediaRoot = /"), std::string::npos) << settings;
  const std::string picture = game + "/data/Screen1.bmp";
  const std::string clip = game + "/media/data/audio/cheer.wav";
  ASSERT_TRUE(std::filesystem::exists(picture));
  ASSERT_TRUE(std::filesystem::exists(clip));

  // The user's own picture and settings stay; a file that went missing comes back.
  std::ofstream(picture, std::ios::binary) << "the user's own picture";
  std::ofstream(game + "/tanzora.cfg", std::ios::binary) << "MediaRoot = mine/\n";
  std::filesystem::remove(clip);
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  EXPECT_EQ(Slurp(picture), "the user's own picture");
  EXPECT_EQ(Slurp(game + "/tanzora.cfg"), "MediaRoot = mine/\n");
  EXPECT_TRUE(std::filesystem::exists(clip));
  EXPECT_NE(Slurp(root + "/make-data.log").find("were kept"), std::string::npos);
}

// Every file of an installation, by its name on disk, with what a rewrite would change.
struct FileStamp {
  uintmax_t size;
  std::filesystem::file_time_type written;
  bool operator==(const FileStamp& o) const { return size == o.size && written == o.written; }
};
std::map<std::string, FileStamp> Stamps(const std::string& game) {
  std::map<std::string, FileStamp> stamps;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game))
    if (entry.is_regular_file())
      stamps[std::filesystem::relative(entry.path(), game).string()] = {entry.file_size(), entry.last_write_time()};
  return stamps;
}

// A file the user put in is found under any spelling the game would find it by, the way the game
// reads it: the tool's own spelling of a name (doubled slashes, another letter case) is not the one
// on disk. A second run into a complete installation, writable or not, writes nothing.
TEST(MakeData, AFileUnderAnySpellingIsKeptAndACompleteInstallationIsLeftAlone) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data_spelling");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  struct Case {
    const char* written;  // as the first run put it on disk
    const char* user;     // where the user's own file stands instead
  };
  const Case cases[] = {
      {"data/Screen1.bmp", "data/Screen1.bmp"},
      {"data/countdown_1.tga", "data/COUNTDOWN_1.TGA"},
      {"data/Common/dance/help_roll.GYM", "data/Common/dance/Help_Roll.gym"},
      {"data/Common/dance/options_roll.GYM", "data/common/DANCE/OPTIONS_ROLL.GYM"},
      {"media/data/audio/cheer.wav", "media/DATA/Audio/Cheer.WAV"},
  };
  for (const Case& c : cases) {
    const std::string user = game + "/" + c.user;
    std::filesystem::remove(game + "/" + c.written);
    std::filesystem::create_directories(std::filesystem::path(user).parent_path());
    std::ofstream(user, std::ios::binary) << "the user's own " << c.user;
  }
  const auto before = Stamps(game);
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  for (const Case& c : cases)
    EXPECT_TRUE(Slurp(game + "/" + c.user) == std::string("the user's own ") + c.user) << c.user << " was replaced";
  EXPECT_TRUE(Stamps(game) == before) << "a second run wrote or added files";
  EXPECT_NE(Slurp(root + "/make-data.log").find(": 0 files written, "), std::string::npos) << Slurp(root + "/make-data.log");

  // Read-only, as a player's copy on a shared disk may be: nothing is missing, so the run succeeds.
  namespace fs = std::filesystem;
  const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  auto setWritable = [&](fs::perm_options how) {
    fs::permissions(game, writeBits, how);
    for (const auto& entry : fs::recursive_directory_iterator(game)) fs::permissions(entry.path(), writeBits, how);
  };
  setWritable(fs::perm_options::remove);
  const std::string asPlayer = "setpriv --bounding-set=-dac_override,-dac_read_search ";
  const std::string command = asPlayer + "env XDG_DATA_HOME='" + root + "/xdg' '" + testsupport::BinaryDir() +
                              "/make-data' '" + game + "' >'" + root + "/make-data-ro.log' 2>&1";
  const int readOnlyRun = std::system(command.c_str());
  setWritable(fs::perm_options::add);
  EXPECT_EQ(readOnlyRun, 0) << Slurp(root + "/make-data-ro.log");
  EXPECT_EQ(Slurp(root + "/make-data-ro.log").find("cannot"), std::string::npos) << Slurp(root + "/make-data-ro.log");
}

// A fresh installation counts what it wrote; nothing was there to keep.
TEST(MakeData, AFreshInstallationCountsEveryFileAsWrittenAndNoneAsKept) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data_counts");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  const std::string log = Slurp(root + "/make-data.log");
  const std::string counted = std::to_string(Stamps(game).size()) + " files written, 0 files that were already there";
  EXPECT_NE(log.find(counted), std::string::npos) << log;
  EXPECT_NE(log.find("20 movies written"), std::string::npos) << log;
  ASSERT_EQ(MakeData(root, game), 0);
  EXPECT_EQ(Slurp(root + "/make-data.log").find("movies written"), std::string::npos) << "no movie was written";
}

// Up, Down and Space stand at one x: each picture carries its symbol at its own place, so that
// the five lanes are seen side by side, in every colour set.
TEST(MakeData, TheFiveLaneSymbolsShowInFiveColumns) {
  const std::string root = testsupport::FreshTempDir("e2e_make_data_lanes");
  const std::string game = root + "/game";
  ASSERT_EQ(MakeData(root, game), 0) << Slurp(root + "/make-data.log");
  std::vector<const char* const*> sets = {LaneHitTextureFiles, LaneMissedTextureFiles};
  for (int set = 0; set < LanePendingSetCount; ++set) sets.push_back(LanePendingTextureFiles[set]);
  for (const char* const* files : sets) {
    std::vector<std::pair<int, int>> columns;  // first and last opaque screen x of each lane
    for (int lane = 0; lane < LaneCount; ++lane) {
      std::string path = files[lane];
      for (char& c : path) c = c == '\\' ? '/' : c;
      GLenum format = 0;
      ImageRecord* image = LoadTGA((game + "/" + path).c_str(), &format);
      ASSERT_NE(image, nullptr) << path;
      ASSERT_EQ(format, static_cast<GLenum>(GL_RGBA)) << path << ": the space around the symbol is clear";
      int first = -1, last = -1;
      for (uint32_t x = 0; x < image->width; ++x)
        for (uint32_t y = 0; y < image->height; ++y) {
          if (image->data[(y * image->width + x) * 4 + 3] == 0) continue;
          if (first < 0) first = static_cast<int>(x);
          last = static_cast<int>(x);
        }
      delete[] image->data;
      delete image;
      ASSERT_GE(first, 0) << path;
      columns.emplace_back(first + static_cast<int>(LaneSymbolX[lane]), last + static_cast<int>(LaneSymbolX[lane]));
    }
    for (int a = 0; a < LaneCount; ++a)
      for (int b = a + 1; b < LaneCount; ++b)
        EXPECT_TRUE(columns[a].second < columns[b].first || columns[b].second < columns[a].first)
            << files[a] << " and " << files[b] << " overlap on screen";
  }
}

}  // namespace
