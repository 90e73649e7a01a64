// Wave files for the sound tests, written by hand, byte by byte.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A canonical 44-byte-header PCM wave of 16-bit samples (interleaved when channels is 2).
std::vector<uint8_t> MakeWave16(int sampleRate, int channels, const std::vector<int16_t>& samples);
// A mono 16-bit wave whose sample i is value(i) = (i % 200) * 100 - 10000: easy to recognise.
std::vector<int16_t> RampSamples(size_t frames);
// Writes bytes to path, making the folders; false when it cannot.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace testsupport
