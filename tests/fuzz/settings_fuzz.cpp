// Any bytes as the installation's settings file: every value read is one trimmed line's value,
// without its comment.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/settings.h"
#include "tests/fuzz/quiet_output.h"

namespace {

// The process id in the name keeps fuzz processes that run side by side from overwriting each
// other's file; the static string is built once, so writing, reading and removing meet the same
// path.
std::string SettingsPath() {
  static const std::string path = "/tmp/tanzora-settings-fuzz-" + std::to_string(getpid()) + ".cfg";
  return path;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  FILE* file = std::fopen(SettingsPath().c_str(), "wb");
  if (!file) __builtin_trap();
  // An empty input skips the write and still gives an empty file, because opening with "wb" has
  // truncated it.
  if (size && std::fwrite(data, 1, size, file) != size) __builtin_trap();
  std::fclose(file);
  plat::SetSettingsFile(SettingsPath());
  for (const char* key : {"InstallFolder", "MediaRoot", " mediaroot ", "#", "="}) {
    std::string value = "untouched";
    if (!plat::ReadSetting(key, &value)) {
      if (value != "untouched") __builtin_trap();  // a missing key leaves the value alone
      continue;
    }
    if (value.find('\n') != std::string::npos) __builtin_trap();
    if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()))) __builtin_trap();
    // A # counts as a comment here when a blank stands before it: "a#b" may come back as a value,
    // "a #b" may not.
    if (value.find(" #") != std::string::npos || value.find("\t#") != std::string::npos) __builtin_trap();
  }
  plat::SetSettingsFile("");
  std::remove(SettingsPath().c_str());
  return 0;
}
