// Any bytes as the preference file: three volumes within 0 to 100 (a missing or broken one is
// 100), and the four further bytes kept as they were.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "shell/preferences.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  std::vector<uint8_t> bytes(data, data + size);
  Preferences record;
  DecodePreferences(bytes.empty() ? nullptr : bytes.data(), bytes.size(), &record);
  for (float volume : {record.musicVolume, record.effectsVolume, record.voiceVolume})
    if (!std::isfinite(volume) || volume < 0.0f || volume > 100.0f) __builtin_trap();
  for (size_t i = 0; i < 4; ++i) {
    const uint8_t expected = 12 + i < size ? data[12 + i] : 0;
    if (record.reserved[i] != expected) __builtin_trap();
  }
  if (size < 4 && record.musicVolume != 100.0f) __builtin_trap();
  return 0;
}
