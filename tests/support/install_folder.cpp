/*
 * Gives each test its own folder with a saves folder in it, and points the settings there before
 * the test body runs. Messages and debug lines are captured and cleared, so a test sees only its
 * own.
 */
#include "tests/support/install_folder.h"

#include <filesystem>

#include "platform/debug.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "tests/support/saved_files.h"
#include "tests/support/wave_files.h"

namespace testsupport {

void InstallFolderTest::SetUp() {
  ASSERT_TRUE(folder.Enter(""));
  saves = folder.Path() + "/saves";
  std::filesystem::create_directories(saves);
  ASSERT_TRUE(UseInstallFolderSettings(folder.Path() + "/tanzora.cfg", saves));
  plat::CaptureMessageBoxes(true);
  plat::ClearCapturedMessageBoxes();
  plat::CaptureDebugOutput(true);
  plat::ClearCapturedDebugLines();
}

void InstallFolderTest::TearDown() {
  plat::CaptureDebugOutput(false);
  plat::SetSettingsFile("");
  ASSERT_TRUE(folder.Leave());
  // Saved dances are 8 MB each: nothing of a test's files stays behind.
  std::error_code ec;
  // Reached only after the folder was left; the error_code form reports a failed removal in ec,
  // which is ignored, instead of throwing.
  std::filesystem::remove_all(folder.Path(), ec);
}

void InstallFolderTest::WriteSaved(const std::string& name, const std::vector<uint8_t>& bytes) {
  // Without a folder from SetUp the path would begin at the file system's root.
  ASSERT_FALSE(saves.empty());
  ASSERT_TRUE(WriteFileBytes(saves + "/" + name, bytes));
}

bool InstallFolderTest::DebugSaid(const std::string& part, const std::string& also) {
  // Both parts must stand in the same line, in either order.
  for (const std::string& line : plat::CapturedDebugLines())
    if (line.find(part) != std::string::npos && line.find(also) != std::string::npos) return true;
  return false;
}

}  // namespace testsupport
