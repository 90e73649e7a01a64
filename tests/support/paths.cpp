#include "tests/support/paths.h"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

std::string FreshTempDir(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(BinaryDir()) / "test-tmp" / name;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir.string();
}

bool DisplayRequired() {
  const char* v = std::getenv("TANZORA_REQUIRE_DISPLAY");
  return v && *v == '1';
}

}  // namespace testsupport
