// The wave reader on arbitrary bytes: it refuses or reads, never reads past the buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/wav.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  // An exact-size copy, so a read one byte past the input is caught.
  std::vector<uint8_t> bytes(data, data + size);
  plat::WavSound sound;
  std::string error;
  if (plat::ReadWav(bytes.empty() ? nullptr : bytes.data(), bytes.size(), &sound, &error)) {
    if (sound.samples.size() % size_t(sound.channels) != 0) __builtin_trap();
    if (sound.samples.size() > size) __builtin_trap();  // never more samples than bytes
  }
  return 0;
}
