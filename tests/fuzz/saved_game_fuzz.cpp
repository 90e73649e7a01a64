// Any bytes as a saved game: a whole, valid record is taken and written back to the same bytes;
// anything else is refused and leaves the record as it was.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "frontend/progress.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  std::vector<uint8_t> bytes(data, data + size);  // exact size: a read past the end is caught
  ProgressRecord record;
  std::memset(&record, 0x5A, sizeof record);
  const ProgressRecord before = record;
  if (!DecodeProgress(bytes.empty() ? nullptr : bytes.data(), bytes.size(), &record)) {
    if (std::memcmp(&record, &before, sizeof record) != 0) __builtin_trap();
    return 0;
  }
  if (size != ProgressFileSize) __builtin_trap();
  if (record.ChosenDancer < 0 || record.ChosenDancer >= DancerChoiceCount) __builtin_trap();
  uint8_t again[ProgressFileSize];
  EncodeProgress(record, again);
  if (std::memcmp(again, bytes.data(), ProgressFileSize) != 0) __builtin_trap();
  for (int i = 0; i < ProgressIntCount; ++i) (void)ProgressIntAt(bytes.data(), bytes.size(), i - 1);
  return 0;
}
