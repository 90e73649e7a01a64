/*
 * Builds 16-bit PCM wave files in memory, with samples to fill them, and writes them to disk.
 */
#include "tests/support/wave_files.h"

#include "tests/support/model_fixtures.h"

namespace testsupport {
namespace {
void U16(std::vector<uint8_t>* b, uint32_t v) { fixtures::PutU16(*b, uint16_t(v)); }
void U32(std::vector<uint8_t>* b, uint32_t v) { fixtures::PutU32(*b, v); }
// Copies exactly four characters, so t must have at least that many.
void Tag(std::vector<uint8_t>* b, const char* t) { b->insert(b->end(), t, t + 4); }
}  // namespace

std::vector<uint8_t> MakeWave16(int sampleRate, int channels, const std::vector<int16_t>& samples) {
  std::vector<uint8_t> b;
  // samples counts every channel's values, so channels is not multiplied in.
  uint32_t data = uint32_t(samples.size() * 2);
  Tag(&b, "RIFF");
  // The size leaves out the first 8 bytes: 44 - 8 = 36.
  U32(&b, 36 + data);
  Tag(&b, "WAVE");
  Tag(&b, "fmt ");
  U32(&b, 16);
  U16(&b, 1);
  U16(&b, uint32_t(channels));
  U32(&b, uint32_t(sampleRate));
  U32(&b, uint32_t(sampleRate * channels * 2));
  U16(&b, uint32_t(channels * 2));
  U16(&b, 16);
  Tag(&b, "data");
  U32(&b, data);
  for (int16_t s : samples) U16(&b, uint16_t(s));
  return b;
}

std::vector<int16_t> RampSamples(size_t frames) {
  std::vector<int16_t> s(frames);
  // Runs from -10000 to 9900 in steps of 100, then starts over.
  for (size_t i = 0; i < frames; ++i) s[i] = int16_t(int(i % 200) * 100 - 10000);
  return s;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) { return fixtures::WriteFile(path, bytes); }

}  // namespace testsupport
