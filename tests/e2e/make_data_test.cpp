// The placeholder data tool as a newcomer runs it: a settings file that survives moving the
// folder, and a second run that keeps every file the user put into the installation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
