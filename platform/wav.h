// A RIFF/WAVE reader of our own: PCM of 8, 16 or 24 bits, one or two channels, into interleaved
// signed 16-bit samples. Every chunk size is checked against the bytes there are.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct WavSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved, frames * channels
};

// False with a short sentence in *error when the bytes are not a wave file this reader takes.
bool ReadWav(const uint8_t* data, size_t size, WavSound* out, std::string* error);

}  // namespace plat
