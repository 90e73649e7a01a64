// The game's random numbers: its own generator with the C library's 15-bit range (0 to 32767),
// so the game behaves the same on every machine and tests can seed it.
#pragma once
#include <cstdint>

constexpr int GameRandMax = 32767;
void SeedRandom(uint32_t seed);
int GameRand();  // 0 to GameRandMax

int RandomRange(int lo, int hi);  // lo to hi inclusive; an empty range (hi < lo) gives lo
float RandomSigned();             // -1 to 1
