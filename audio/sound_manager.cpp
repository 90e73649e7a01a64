#include "audio/sound_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/debug.h"
#include "platform/settings.h"
#include "shell/preferences.h"

std::vector<SoundEntry*> SoundList;
SoundChannel Channels[ChannelCount];
int NextSoundId = 0;
int NextLocalSoundId = 1000;
uint8_t MusicFadeIn = 0;
uint8_t MusicFadeOut = 0;
float MusicFadeLevel = 0.0f;
uint8_t CheerFadeIn = 0;
uint8_t CheerFadeOut = 0;
float CheerFadeLevel = 0.0f;
int CheerSoundId = -1;
int CurrentVoiceClip = -1;

namespace {

constexpr int IdBlock = 1000;  // media and local ids alternate in blocks of this many
std::string MediaRootValue;

bool ValidChannel(int channel) { return channel >= 0 && channel < ChannelCount; }

// Takes the next id of a range and moves the counter past the other range's blocks, so that
// a thousand loads of one kind never reach the ids of the other.
int TakeId(int* counter) {
  int id = *counter;
  ++*counter;
  if (*counter % IdBlock == 0) *counter += IdBlock;
  return id;
}

void RemoveFromList(SoundEntry* entry) {
  auto it = std::find(SoundList.begin(), SoundList.end(), entry);
  if (it != SoundList.end()) SoundList.erase(it);
}

// The log name: the path opened without its first six characters (none left of a shorter one).
void SetEntryName(SoundEntry* entry, const std::string& fullPath) {
  const char* rest = fullPath.size() > 6 ? fullPath.c_str() + 6 : "";
  std::snprintf(entry->name, sizeof entry->name, "%s", rest);
}

SoundEntry* NewEntry() {
  auto* entry = new SoundEntry;
  std::memset(entry, 0, sizeof *entry);
  entry->id = -1;
  entry->paused = 0;
  return entry;
}

int LoadFrom(int flags, const std::string& fullPath, int* counter) {
  SoundEntry* entry = NewEntry();
  SoundList.push_back(entry);
  if (!OpenSoundStream(entry, flags, fullPath.c_str(), *counter)) {
    RemoveFromList(entry);
    delete entry;
    return -1;
  }
  SetEntryName(entry, fullPath);
  int id = TakeId(counter);
  plat::DebugOutputf("LoadSound -- %i @ %s\n", id, entry->name);
  return id;
}

void StepFade(uint8_t* fadeIn, uint8_t* fadeOut, float* level, int channel, float target,
              void (*finishOut)()) {
  if (*fadeIn) {
    SetChannelVolume(channel, *level);
    if (!(*level < target)) *fadeIn = 0;
    else *level += FadeStep;
  } else if (*fadeOut) {
    SetChannelVolume(channel, *level);
    if (*level < 0.0f) {
      *fadeOut = 0;
      finishOut();
      SetChannelVolume(channel, target);
    } else {
      *level -= FadeStep;
    }
  }
}

void (*musicFadeOutEnd)() = nullptr;

void FinishMusicFadeOut() {
  if (musicFadeOutEnd) musicFadeOutEnd();
}

// The cheer is loaded afresh by every PlayCheer: once faded out it is released, not just stopped.
void FinishCheerFadeOut() {
  int id = CheerSoundId;
  StopSound(id);
  KillSound(id);
  if (CheerSoundId == id) CheerSoundId = -1;
}

// Stops the channel's front sound and takes it off the channel. A voice-over one-shot that is cut
// off this way is released as one that finished would be: nobody plays it again, and nothing else
// would ever free it (unless it is the sound about to take its place).
void DropFront(int channel, int keep) {
  SoundChannel& ch = Channels[channel];
  const int front = ch.queue.front();
  StopSound(front);
  ch.queue.erase(ch.queue.begin());
  SoundEntry* entry = FindSound(front);
  if (channel == ChannelVoiceOver && entry && entry->flags == 0 && front != keep) KillSound(front);
}

}  // namespace

// Read once from the installation's settings (again only when a test points them elsewhere). The
// game joins it to its paths by plain concatenation, so a folder given without its closing
// separator gets one; a relative folder is taken from the working directory.
const char* GetMediaRoot() {
  static bool read = false;
  static unsigned readGeneration = 0;
  if (!read || readGeneration != plat::SettingsGeneration()) {
    read = true;
    readGeneration = plat::SettingsGeneration();
    MediaRootValue.clear();
    plat::ReadSetting("MediaRoot", &MediaRootValue);
    if (!MediaRootValue.empty() && MediaRootValue.back() != '/' && MediaRootValue.back() != '\\') {
      MediaRootValue += '/';
    }
  }
  return MediaRootValue.c_str();
}

SoundEntry* FindSound(int soundId) {
  if (soundId == -1) return nullptr;
  for (SoundEntry* entry : SoundList)
    if (entry->id == soundId) return entry;
  return nullptr;
}

int LoadSound(int flags, const char* path) {
  std::string fullPath = std::string(GetMediaRoot()) + (path ? path : "");
  return LoadFrom(flags, fullPath, &NextSoundId);
}

int LoadSoundLocal(int flags, const char* path) {
  std::string localPath = path ? path : "";
  SoundEntry* entry = NewEntry();
  SoundList.push_back(entry);
  if (OpenSoundStream(entry, flags, localPath.c_str(), NextLocalSoundId)) {
    SetEntryName(entry, localPath);
    int id = TakeId(&NextLocalSoundId);
    plat::DebugOutputf("LoadSound -- %i @ %s\n", id, entry->name);
    return id;
  }
  RemoveFromList(entry);
  delete entry;
  return LoadSound(flags, path);
}

int PlaySound(int soundId, int channel, int ignored) {
  if (!ValidChannel(channel)) {
    plat::DebugOutputf("PlaySound :: invalid channel\n");
    return -1;
  }
  SoundEntry* entry = FindSound(soundId);
  if (!entry) return -1;
  entry->paused = 0;
  if (entry->flags & SoundFlagMusic) channel = ChannelMusic;
  SoundChannel& ch = Channels[channel];
  if (!ch.queueMode) {
    if (!ch.queue.empty()) DropFront(channel, soundId);
    ch.queue.push_back(soundId);
    StreamPlay(entry, ignored, ch.volume);
    return channel;
  }
  ch.queue.push_back(soundId);
  if (ch.queue.size() == 1) StreamPlay(entry, ignored, ch.volume);
  else plat::DebugOutputf("PlaySound :: channel busy, pushing soundID onto queue.\n");
  return channel;
}

int AddAndPlaySound(int flags, const char* path, int channel, int loop) {
  int id = LoadSound(loop == 1 ? int(SoundFlagLoop) : flags, path);
  if (id == -1) return -1;
  int result = PlaySound(id, channel, 8);
  if (result == -1) plat::DebugOutputf("AddAndPlaySound -- PlaySound failed.\n");
  else if (result != channel) plat::DebugOutputf("AddAndPlaySound -- overridden channel requested.\n");
  return id;
}

bool StopSound(int soundId) {
  SoundEntry* entry = FindSound(soundId);
  if (!entry) return false;
  StreamStop(entry);
  return true;
}

bool PauseResumeSound(int soundId) {
  SoundEntry* entry = FindSound(soundId);
  if (!entry) return false;
  if (entry->paused == 0) StreamPause(entry);
  else StreamResume(entry);
  return true;
}

bool IsSoundPlaying(int soundId) {
  SoundEntry* entry = FindSound(soundId);
  return entry && StreamIsPlaying(entry);
}

bool IsSoundPaused(int soundId) {
  SoundEntry* entry = FindSound(soundId);
  return entry && StreamIsPaused(entry);
}

bool StopChannelFront(int channel) {
  if (ValidChannel(channel) && !Channels[channel].queue.empty()) DropFront(channel, -1);
  return true;
}

void KillSound(int soundId) {
  SoundEntry* entry = FindSound(soundId);
  if (!entry) return;
  plat::DebugOutputf("KillSound -- %i @ <%s>.\n", entry->id, entry->name);
  if (StreamIsPlaying(entry)) StreamStop(entry);
  StreamStopAndRelease(entry);
  RemoveFromList(entry);
  delete entry;
}

void KillAllSounds() {
  while (!SoundList.empty()) {
    SoundEntry* entry = SoundList.front();
    if (StreamIsPlaying(entry)) StreamStop(entry);
    StreamStopAndRelease(entry);
    SoundList.erase(SoundList.begin());
    delete entry;
  }
}

void ShutdownSound() {
  KillAllSounds();
  ShutdownSoundSystem();
}

void UpdateSounds() {
  for (int c = 0; c < ChannelCount; ++c) {
    SoundChannel& ch = Channels[c];
    if (ch.queue.empty()) continue;
    SoundEntry* entry = FindSound(ch.queue.front());
    if (entry && StreamIsPlaying(entry)) continue;
    // The front sound has finished: paused, stopped, played out, never started, or killed.
    if (c == ChannelVoiceOver && entry && entry->flags == 0) KillSound(entry->id);
    ch.queue.erase(ch.queue.begin());
    if (ch.queueMode && !ch.queue.empty()) {
      SoundEntry* next = FindSound(ch.queue.front());
      if (next) StreamPlay(next, 0, ch.volume);
    }
  }
  StepFade(&MusicFadeIn, &MusicFadeOut, &MusicFadeLevel, ChannelMusic, MusicVolume,
           FinishMusicFadeOut);
  StepFade(&CheerFadeIn, &CheerFadeOut, &CheerFadeLevel, ChannelClick, EffectsVolume,
           FinishCheerFadeOut);
}

void SetChannelVolume(int channel, float percent) {
  if (!ValidChannel(channel)) return;
  if (percent < 0.0f) percent = 0.0f;
  if (percent > 100.0f) percent = 100.0f;
  SoundChannel& ch = Channels[channel];
  ch.volume = percent;
  if (!ch.queue.empty()) {
    SoundEntry* entry = FindSound(ch.queue.front());
    if (entry && StreamIsPlaying(entry)) StreamSetVolume(channel, entry, percent);
  }
}

void SetChannelQueueMode(int channel, bool on) {
  if (ValidChannel(channel)) Channels[channel].queueMode = on ? 1 : 0;
}

void StartMusicFadeIn() {
  if (MusicFadeIn) return;
  MusicFadeLevel = 0.0f;
  MusicFadeIn = 1;
}

void StartMusicFadeOut() {
  if (MusicFadeOut) return;
  MusicFadeOut = 1;
  MusicFadeLevel = MusicVolume;
}

void PlayCheer() {
  if (CheerFadeIn) return;
  CheerFadeLevel = 0.0f;
  CheerSoundId = AddAndPlaySound(0, "data//audio//cheer.wav", ChannelClick, 1);
  CheerFadeIn = 1;
}

void StopCheer() {
  if (CheerFadeOut) return;
  CheerFadeOut = 1;
  CheerFadeLevel = EffectsVolume;
}

void ResetSoundManagerForTests() {
  KillAllSounds();
  for (SoundChannel& ch : Channels) ch = SoundChannel();
  NextSoundId = 0;
  NextLocalSoundId = 1000;
  MusicFadeIn = MusicFadeOut = CheerFadeIn = CheerFadeOut = 0;
  MusicFadeLevel = CheerFadeLevel = 0.0f;
  CheerSoundId = -1;
}

void SetMusicFadeOutEnd(void (*finish)()) { musicFadeOutEnd = finish; }
