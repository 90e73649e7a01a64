/*
 * Builds save files byte by byte in little-endian order, points the game's settings at a test's
 * folders, and makes file access fail on purpose while a guard object lives. A test fills a
 * layout, turns it into bytes or a file, and lets the game read the result. The two guard classes
 * change limits or capabilities in their constructors and put them back in their destructors, so a
 * test has to look at Ok() before it counts on the restriction.
 */
#include "tests/support/saved_files.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/msgbox.h"
#include "platform/settings.h"
#include "tests/support/wave_files.h"

namespace testsupport {

namespace {
void PutLe32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int b = 0; b < 4; ++b) out[at + b] = static_cast<uint8_t>(v >> (8 * b));
}
}  // namespace

bool WriteDacFile(const std::string& path, const DacLayout& layout) {
  // A nonzero tail cannot be left as a hole, and a file of at most 8264 bytes has nothing after
  // the moves, so both are written in full. Otherwise only 8264 bytes are written and resize_file
  // adds the zeros: 7992000 of them for the default size of 8000264.
  if (layout.tail != 0 || layout.totalSize <= 8264) return WriteFileBytes(path, DacBytes(layout));
  DacLayout head = layout;
  head.totalSize = 8264;
  if (!WriteFileBytes(path, DacBytes(head))) return false;
  std::error_code ec;
  std::filesystem::resize_file(path, layout.totalSize, ec);
  return !ec;
}

bool UseInstallFolderSettings(const std::string& cfgPath, const std::string& folder, const std::string& root) {
  std::ofstream out(cfgPath, std::ios::binary);
  out << "# written by a test\nInstallFolder = " << folder << "\n";
  if (!root.empty()) out << "MediaRoot = " << root << "\n";
  // Closing flushes the text before the game is pointed at the file; a failed open, write or close
  // also shows in the returned value.
  out.close();
  plat::SetSettingsFile(cfgPath);
  return static_cast<bool>(out);
}

std::vector<uint8_t> SavBytes(const std::array<int32_t, 19>& ints) {
  std::vector<uint8_t> bytes(76);
  for (size_t i = 0; i < ints.size(); ++i) PutLe32(bytes, i * 4, static_cast<uint32_t>(ints[i]));
  return bytes;
}

std::vector<uint8_t> DacBytes(const DacLayout& layout) {
  // Offsets as the file table gives them: 0 dancer, 4 song (256), 260 count, 264 moves (8000),
  // 8264 zeros to the end.
  std::vector<uint8_t> bytes(8264 > layout.totalSize ? 8264 : layout.totalSize, layout.tail);
  // The vector starts out filled with tail, which belongs only from byte 8264 on; moves that are
  // not given must read as zero.
  std::memset(bytes.data(), 0, 8264);
  PutLe32(bytes, 0, static_cast<uint32_t>(layout.dancer));
  for (size_t i = 0; i < 256; ++i) bytes[4 + i] = layout.songPad;
  if (layout.terminated) {
    std::memcpy(&bytes[4], layout.song.c_str(), layout.song.size() + 1);
  } else {
    for (size_t i = 0; i < 256; ++i) bytes[4 + i] = static_cast<uint8_t>(layout.song[i % layout.song.size()]);
  }
  PutLe32(bytes, 260, static_cast<uint32_t>(layout.count));
  for (size_t i = 0; i < layout.moves.size() && i < 1000; ++i) {
    uint32_t timeBits;
    std::memcpy(&timeBits, &layout.moves[i].first, 4);
    // A move takes 8 bytes: move 2 has its time at 280 and its id at 284, and move 999 ends just
    // before 8264.
    PutLe32(bytes, 264 + i * 8, timeBits);
    PutLe32(bytes, 264 + i * 8 + 4, static_cast<uint32_t>(layout.moves[i].second));
  }
  // Cuts the block short when a test asks for a file of fewer than 8264 bytes.
  bytes.resize(layout.totalSize);
  return bytes;
}

std::vector<std::string> BoxTexts(const std::string& caption) {
  std::vector<std::string> texts;
  for (const plat::CapturedBox& box : plat::CapturedMessageBoxes())
    if (box.caption == caption) texts.push_back(box.text);
  return texts;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
  // By default SIGXFSZ ends the process; ignored, it lets the write that is too long return an
  // error instead.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved_;
  // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft one
  // again.
  small.rlim_cur = bytes;
  ok_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  if (ok_) setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, oldHandler_);
}

namespace {
__user_cap_header_struct CapabilityHeader() { return {_LINUX_CAPABILITY_VERSION_3, 0}; }
static_assert(sizeof(__user_cap_data_struct) * _LINUX_CAPABILITY_U32S_3 == sizeof(uint32_t) * 6,
              "three words for each of two halves");
}  // namespace

WithoutPermissionOverride::WithoutPermissionOverride() {
  if (geteuid() != 0) return;
  __user_cap_header_struct header = CapabilityHeader();
  __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3];
  if (syscall(SYS_capget, &header, caps) != 0) return;
  std::memcpy(saved_, caps, sizeof caps);
  // Only the effective bits are cleared; the permitted set keeps them, which lets the destructor
  // turn them on again. Both capabilities have numbers below 32, so they are in the first half.
  caps[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
  caps[0].effective &= ~(1u << CAP_DAC_READ_SEARCH);
  dropped_ = syscall(SYS_capset, &header, caps) == 0;
}

WithoutPermissionOverride::~WithoutPermissionOverride() {
  if (!dropped_) return;
  __user_cap_header_struct header = CapabilityHeader();
  __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3];
  std::memcpy(caps, saved_, sizeof caps);
  syscall(SYS_capset, &header, caps);
}

bool WithoutPermissionOverride::Ok() const { return geteuid() != 0 || dropped_; }

}  // namespace testsupport
