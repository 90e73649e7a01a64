/*
 * Checks how key and value lines are read from a settings file, and what is said when a key or the
 * whole file is missing. Each test points plat at a path in its temporary folder, then asks by
 * key. The chosen path stays in force between calls, so it has to be set before the first
 * question.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/paths.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = testsupport::FreshTempDir("settings") + "/tanzora.cfg"; }
  void TearDown() override { plat::SetSettingsFile(""); }
  // Replaces the whole file; the stream has closed by the time the path is set.
  void Write(const std::string& text) {
    std::ofstream(path_, std::ios::binary) << text;
    plat::SetSettingsFile(path_);
  }
  std::string path_;
};

TEST_F(SettingsTest, ReadsKeysTheWayAnInstallationWritesThem) {
  // The text opens with a UTF-8 byte order mark, which must not spoil the first line. A # inside a
  // value stays, as in disc#2, while one after blanks starts a comment. Only the first equals sign
  // splits, so Spaced Key gives "a = b".
  Write(
      "\xEF\xBB\xBF# written by the installer\n"
      "InstallFolder = /home/p/Tanzora Saves/\n"
      "  mediaroot\t=\t/media/disc#2/  # the second disc\r\n"
      "Broken line without equals\n"
      "Empty =\n"
      "Twice = first\n"
      "TWICE = second\n"
      "   # Hidden = yes\n"
      "Spaced Key = a = b\n"
      "Last = no newline");
  struct Case {
    const char* key;
    bool found;
    const char* value;
  } cases[] = {
      {"InstallFolder", true, "/home/p/Tanzora Saves/"},
      {"installfolder", true, "/home/p/Tanzora Saves/"},
      {"MediaRoot", true, "/media/disc#2/"},
      {"Empty", true, ""},
      {"Twice", true, "second"},
      {"Hidden", false, "untouched"},
      {"Broken line without equals", false, "untouched"},
      {"Spaced Key", true, "a = b"},
      {"Last", true, "no newline"},
      {"Missing", false, "untouched"},
      {"", false, "untouched"},
  };
  for (const Case& c : cases) {
    // Preset afresh for each row, so a key that is not found must leave the caller's string alone,
    // while Empty must overwrite it with nothing.
    std::string value = "untouched";
    EXPECT_EQ(plat::ReadSetting(c.key, &value), c.found) << c.key;
    EXPECT_EQ(value, c.value) << c.key;
  }
}

TEST_F(SettingsTest, AMissingKeyOrFileIsNamedForTheBox) {
  Write("InstallFolder = /saves\nMediaRoot =\n");
  EXPECT_EQ(plat::MissingSettingNote("InstallFolder"), "");
  EXPECT_EQ(plat::MissingSettingNote("MediaRoot"), "") << "an empty value is set all the same";
  Write("InstallFolder = /saves\n");
  EXPECT_EQ(plat::MissingSettingNote("MediaRoot"), "The settings file \"" + path_ + "\" has no \"MediaRoot\" key");
  plat::SetSettingsFile(path_ + ".gone");
  EXPECT_EQ(plat::MissingSettingNote("MediaRoot"),
            "There is no settings file \"" + path_ + ".gone\" in " + plat::WorkingFolder() + " to set \"MediaRoot\"");
  EXPECT_EQ(plat::WorkingFolder().front(), '/');
}

TEST_F(SettingsTest, MissingFileFindsNothing) {
  plat::SetSettingsFile(path_ + ".absent");
  std::string value = "untouched";
  EXPECT_FALSE(plat::ReadSetting("InstallFolder", &value));
  EXPECT_EQ(value, "untouched");
}

TEST_F(SettingsTest, ChangesToTheFileAreSeenAtTheNextRead) {
  Write("MediaRoot = /a/\n");
  std::string value;
  ASSERT_TRUE(plat::ReadSetting("MediaRoot", &value));
  EXPECT_EQ(value, "/a/");
  // Both texts are 16 bytes long, so the file's size alone would not reveal the change.
  Write("MediaRoot = /b/\n");
  ASSERT_TRUE(plat::ReadSetting("MediaRoot", &value));
  EXPECT_EQ(value, "/b/");
}

}  // namespace
