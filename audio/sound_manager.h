// The sound manager: every sound of the game is a SoundEntry in one list, named by an integer
// id; six channels with volumes and queues play them; UpdateSounds advances the channels and
// steps the music and crowd fades once per frame.
#pragma once
#include <cstdint>
#include <vector>

#include "audio/sound_channels.h"
#include "audio/sound_layer.h"

struct SoundChannel {
  uint8_t queueMode = 0;   // 0: a new sound replaces the current one; 1: new sounds wait
  float volume = 0.0f;     // percent 0 to 100
  std::vector<int> queue;  // sound ids; the front is the one playing (or played last)
};

extern std::vector<SoundEntry*> SoundList;
extern SoundChannel Channels[ChannelCount];

// Sound ids. Media sounds take the blocks 0-999, 2000-2999, ...; local sounds (the music
// tracks) 1000-1999, 3000-3999, ...: both only count up, so no id is given twice in a run.
extern int NextSoundId;
extern int NextLocalSoundId;

// Fades: 0.25 percentage points per UpdateSounds.
constexpr float FadeStep = 0.25f;
extern uint8_t MusicFadeIn;
extern uint8_t MusicFadeOut;
extern float MusicFadeLevel;
extern uint8_t CheerFadeIn;
extern uint8_t CheerFadeOut;
extern float CheerFadeLevel;
extern int CheerSoundId;  // the crowd cheer, -1 for none
// The sound id of the current screen voice-over (the dance intro waits for it); -1 for none.
extern int CurrentVoiceClip;

constexpr int MaxSoundPath = 255;  // longest full path kept in a name

// The media root prefix (the installation's "MediaRoot" setting; empty when unset).
const char* GetMediaRoot();

int LoadSound(int flags, const char* path);
int LoadSoundLocal(int flags, const char* path);
int PlaySound(int soundId, int channel, int ignored);
int AddAndPlaySound(int flags, const char* path, int channel, int loop);
bool StopSound(int soundId);
bool PauseResumeSound(int soundId);
bool IsSoundPlaying(int soundId);
bool IsSoundPaused(int soundId);
bool StopChannelFront(int channel);
void KillSound(int soundId);
void KillAllSounds();
void ShutdownSound();
void UpdateSounds();
void SetChannelVolume(int channel, float percent);
void SetChannelQueueMode(int channel, bool on);
void StartMusicFadeIn();
void StartMusicFadeOut();
void PlayCheer();
void StopCheer();
SoundEntry* FindSound(int soundId);

// Test seam: back to the state at program start (kills every sound; ids, queues, fades reset).
void ResetSoundManagerForTests();

// What ends a finished music fade-out: the music track registers its stop when it loads a
// track, so the manager needs nothing of the track itself.
void SetMusicFadeOutEnd(void (*finish)());
