// The game's random numbers: a small linear congruential generator with the C library's
// 15-bit range, the same on every machine.
#include "shell/random.h"

#include <cstdint>

namespace {
uint32_t randomState = 1;  // as the C library's generator before any seed
}  // namespace

void SeedRandom(uint32_t seed) { randomState = seed; }

int GameRand() {
  randomState = randomState * 1103515245u + 12345u;
  return static_cast<int>((randomState >> 16) & 0x7FFFu);
}

int RandomRange(int lo, int hi) {
  if (hi < lo) return lo;  // an empty range would divide by zero
  const int64_t span = static_cast<int64_t>(hi) - lo + 1;
  return static_cast<int>(lo + GameRand() % span);
}

float RandomSigned() {
  const int sign = GameRand();
  const float magnitude = static_cast<float>(GameRand()) * (1.0f / 32767.0f);
  return (sign & 1) ? -magnitude : magnitude;
}
