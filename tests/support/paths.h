// Where the tests find the source tree, the build tree and the built programs.
#pragma once
#include <string>

namespace testsupport {

inline std::string SourceDir() { return TANZORA_SOURCE_DIR; }
inline std::string BinaryDir() { return TANZORA_BINARY_DIR; }
// A fresh empty folder under the build tree for one test process; removed and remade on each call.
std::string FreshTempDir(const std::string& name);
// True when the drawing tests must run (TANZORA_REQUIRE_DISPLAY=1, as in CI); otherwise a
// drawing test without an X server is skipped.
bool DisplayRequired();

// A fresh folder under the build tree that one test works in, named for the running test.
class TestFolder {
 public:
  // Makes prefix + the running test's name afresh and enters it; false when it cannot be entered.
  bool Enter(const std::string& prefix);
  // Goes back to the folder the test was in before Enter; true when there is nothing to leave.
  bool Leave();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// Writes a settings file at path that names root as the media root, and has the game read it.
bool UseMediaRootSettings(const std::string& path, const std::string& root);

}  // namespace testsupport
