// MPEG audio files for the sound tests, encoded with FFmpeg's libavcodec (its MP3 encoder when
// present, else MPEG layer II), independently of the game's data writer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct MpegFixture {
  std::vector<uint8_t> bytes;
  int sampleRate = 0;
  int bitRate = 0;  // bits per second asked of the encoder
  std::string encoder;
};

// A mono tone of about the given length; empty bytes when no encoder is available.
MpegFixture MakeMpegTone(double seconds, int sampleRate = 44100);

}  // namespace testsupport
