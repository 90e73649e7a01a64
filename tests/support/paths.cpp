#include "tests/support/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/settings.h"

namespace testsupport {

namespace {
// The folders of test processes that have ended go at the first fresh folder of the next one, so
// test runs do not pile up gigabytes of old saved dances and placeholder installations.
void RemoveFoldersOfEndedTests(const std::filesystem::path& root) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
    const std::string name = entry.path().filename().string();
    const size_t dash = name.find_last_of('-');
    if (dash == std::string::npos || dash + 1 >= name.size()) continue;
    if (name.find_first_not_of("0123456789", dash + 1) != std::string::npos) continue;
    const long pid = std::strtol(name.c_str() + dash + 1, nullptr, 10);
    if (pid <= 0 || pid == getpid()) continue;
    if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still running
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}
}  // namespace

std::string FreshTempDir(const std::string& name) {
  // ctest runs every test case as its own process, several at once: the process id keeps two
  // cases that ask for the same name out of each other's way.
  const std::filesystem::path root = std::filesystem::path(BinaryDir()) / "test-tmp";
  static const bool tidied = (RemoveFoldersOfEndedTests(root), true);
  (void)tidied;
  std::filesystem::path dir = root / (name + "-" + std::to_string(getpid()));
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
