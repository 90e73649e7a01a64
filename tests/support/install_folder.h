// Tests of saved games and dances on disk: a fresh folder whose settings file names its "saves"
// folder as the install folder, with message boxes and debug lines captured.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/paths.h"

namespace testsupport {

// A test in a fresh folder whose settings file names its "saves" folder as the install folder,
// with message boxes and debug lines captured (and cleared).
class InstallFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a file into the install folder.
  void WriteSaved(const std::string& name, const std::vector<uint8_t>& bytes);
  // Some captured debug line holds all of these parts.
  static bool DebugSaid(const std::string& part, const std::string& also = "");

  TestFolder folder;
  std::string saves;
};

}  // namespace testsupport
