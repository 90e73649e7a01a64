// The sound layer: the one audio engine of the game, and the stream operations the sound
// manager and the music clock use. It keeps no list of its own; every record belongs to the
// sound manager.
#pragma once
#include <cstdint>

namespace plat {
class SoundEngine;
class SoundStream;
}  // namespace plat

// One loaded sound (owned by the sound manager's SoundList).
struct SoundEntry {
  char name[256];  // for the log lines only: the path opened, without its first six characters
  int32_t id;
  uint32_t flags;  // SoundFlag bits given at load
  plat::SoundStream* stream;
  uint32_t paused;  // 1 after a pause, 0 after a resume, on load and at every PlaySound
};

// The classes of sound the engine opens.
enum SoundClass { SoundClassWave = 4, SoundClassMpeg = 5 };

// The stream states the game tests; any other value is neither.
enum StreamState { StreamPaused = 1, StreamPlaying = 2 };

extern plat::SoundEngine* AudioEngine;

// Creates and initialises the engine and gives the six channels their starting volumes.
// Failures end the process; returns true.
bool InitSoundSystem();
// Opens path as a stream for entry; false (entry untouched) only for an unknown extension letter.
bool OpenSoundStream(SoundEntry* entry, int flags, const char* path, int id);
bool StreamPlay(SoundEntry* entry, int ignored, float volumePercent);
bool StreamPause(SoundEntry* entry);
bool StreamResume(SoundEntry* entry);
bool StreamStop(SoundEntry* entry);
bool StreamStopAndRelease(SoundEntry* entry);
bool StreamIsPlaying(SoundEntry* entry);
bool StreamIsPaused(SoundEntry* entry);
void StreamSetVolume(int channel, SoundEntry* entry, float volumePercent);
// The music clock's two readings of a stream: position / (bit rate * 8) is seconds played.
uint32_t StreamGetPosition(SoundEntry* entry);
uint32_t StreamGetBitRate(SoundEntry* entry);
// Deletes the engine; true.
bool ShutdownSoundSystem();

// Test seam: while on, InitSoundSystem opens the engine without a device, and nothing plays
// until MixSoundSystem renders (and discards) that many frames of output.
void UseSilentMixer(bool on);
void MixSoundSystem(unsigned frames);
