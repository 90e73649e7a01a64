// MPEG audio (layers I, II and III) decoded by libmpg123 into interleaved signed 16-bit samples.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct MpegAudio {
  int sampleRate = 0;
  int channels = 0;
  uint32_t bitRate = 0;          // bits per second of the stream (its first frame's rate)
  std::vector<int16_t> samples;  // interleaved, frames * channels
};

// The longest song decoded, in samples (about 12 minutes of 44.1 kHz stereo).
constexpr size_t MaxMpegSamples = size_t(64) << 20;

// Decodes a whole MPEG audio file held in memory. False with a short sentence in *error when
// no frame decodes. A file cut short or damaged after good frames keeps what decoded.
bool DecodeMpegAudio(const uint8_t* data, size_t size, MpegAudio* out, std::string* error);
// The same for a file named the game's way (through the file layer).
bool DecodeMpegAudioFile(const char* gamePath, MpegAudio* out, std::string* error);

}  // namespace plat
