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

}  // namespace testsupport
