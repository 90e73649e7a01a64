#include "tests/support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/settings.h"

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

bool TestFolder::Enter(const std::string& prefix) {
  char here[4096];
  if (!getcwd(here, sizeof here)) return false;
  path_ = FreshTempDir(prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  if (chdir(path_.c_str()) != 0) return false;
  previous_ = here;
  return true;
}

bool TestFolder::Leave() {
  if (previous_.empty()) return true;
  const bool back = chdir(previous_.c_str()) == 0;
  previous_.clear();
  return back;
}

bool UseMediaRootSettings(const std::string& path, const std::string& root) {
  std::ofstream out(path, std::ios::binary);
  out << "MediaRoot = " << root << "\n";
  out.close();
  plat::SetSettingsFile(path);
  return static_cast<bool>(out);
}

}  // namespace testsupport
