// The MPEG audio decoder on arbitrary bytes: it refuses or decodes, never reads past the buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/mpeg_audio.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  std::vector<uint8_t> bytes(data, data + size);
  plat::MpegAudio audio;
  std::string error;
  if (plat::DecodeMpegAudio(bytes.empty() ? nullptr : bytes.data(), bytes.size(), &audio, &error)) {
    if (audio.channels < 1 || audio.channels > 2 || audio.sampleRate <= 0) __builtin_trap();
    if (audio.samples.size() % size_t(audio.channels) != 0) __builtin_trap();
  }
  return 0;
}
