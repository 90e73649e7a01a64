#include "tests/support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace testsupport {

std::string FreshTempDir(const std::string& name) {
  // ctest runs every test case as its own process, several at once: the process id keeps two
  // cases that ask for the same name out of each other's way.
  std::filesystem::path dir =
      std::filesystem::path(BinaryDir()) / "test-tmp" / (name + "-" + std::to_string(getpid()));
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
