// Saved games and saved dances for the tests, written by hand from the files' byte tables (not
// by the game's own writers), and the settings file that names their folder.
#pragma once
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Writes a settings file at cfgPath naming folder as the install folder (and root as the media
// root when not empty), and has the game read it.
bool UseInstallFolderSettings(const std::string& cfgPath, const std::string& folder, const std::string& root = "");

// A .sav: the 19 ints little-endian (unlocked 0 to 8, banked scores 0 to 8, dancer).
std::vector<uint8_t> SavBytes(const std::array<int32_t, 19>& ints);

// A .dac: dancer, 256 bytes of song name (the text, a zero, then `songPad` bytes), count, the
// moves {time, id} (the rest of the 1000 zero), then `tail` bytes up to totalSize.
struct DacLayout {
  int32_t dancer = 0;
  std::string song = "velvix.kfa";
  bool terminated = true;  // false: the 256 bytes are all song text, no zero
  uint8_t songPad = 0xCD;  // the meaningless bytes after the zero
  int32_t count = 0;
  std::vector<std::pair<float, int32_t>> moves;
  uint8_t tail = 0;
  size_t totalSize = 8000264;
};
std::vector<uint8_t> DacBytes(const DacLayout& layout);
// The same bytes into a file (folders made); the zero block is left as a hole, so a test's
// saved dances take no room on disk.
bool WriteDacFile(const std::string& path, const DacLayout& layout);

// The texts of the captured message boxes with this caption, in order.
std::vector<std::string> BoxTexts(const std::string& caption);

// The whole content of a file (empty when it cannot be read).
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// While alive, no file can grow past `bytes` (writes beyond fail as on a full disk); as root too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  bool Ok() const { return ok_; }

 private:
  struct rlimit saved_ {};
  void (*oldHandler_)(int) = nullptr;
  bool ok_ = false;
};

// Root reads and writes past file permissions through its override of them: while this is alive,
// the thread works without that override (and gets it back afterwards), as any player would.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride();
  ~WithoutPermissionOverride();
  bool Ok() const;

 private:
  uint32_t saved_[6] = {};  // the capability sets as the kernel gave them
  bool dropped_ = false;
};

}  // namespace testsupport
