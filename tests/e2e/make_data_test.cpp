// The placeholder data tool as a newcomer runs it: a settings file that survives moving the
// folder, and a second run that keeps every file the user put into the installation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

}  // namespace
