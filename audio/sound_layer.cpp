#include "audio/sound_layer.h"

#include <cstring>
#include <string>
#include <vector>

#include "audio/sound_channels.h"
#include "platform/audio.h"
#include "platform/settings.h"
#include "shell/error_box.h"
#include "shell/preferences.h"

plat::SoundEngine* AudioEngine = nullptr;

namespace {

bool SilentMixer = false;

// A failed engine call ends the game with the library's own code and text, and what the
// player can mend, when that is known.
void FatalAudioError(const char* title, const std::string& mend = std::string()) {
  std::string text = AudioEngine->GetLastErrorString();
  if (!mend.empty()) text += ". " + mend;
  plat::AudioError error = AudioEngine->GetLastError();
  ShowErrorBox(error.code, title, text.c_str(), true);
}

// A sound file that is not there was looked for under the working directory when the
// installation sets no media root: the box says which setting is missing from which file.
std::string MediaRootMend() {
  if (AudioEngine->GetLastError().code != plat::AudioErrOpenFile) return {};
  const std::string missing = plat::MissingSettingNote("MediaRoot");
  if (missing.empty()) return {};
  return missing +
         ", so sounds, movies and dancers are looked for under the working directory. Add a line "
         "\"MediaRoot = <folder>\" naming the folder that holds them.";
}

}  // namespace

// Read only by InitSoundSystem, so it has no effect on an engine that is already running.
void UseSilentMixer(bool on) { SilentMixer = on; }

void MixSoundSystem(unsigned frames) {
  if (!AudioEngine) return;
  // Two 16-bit samples per frame: 512 frames take 1024 values.
  std::vector<int16_t> scratch(size_t(frames) * 2);
  AudioEngine->Render(scratch.data(), frames);
}

bool InitSoundSystem() {
  AudioEngine = new plat::SoundEngine();
  if (AudioEngine->Init(SilentMixer ? plat::AudioDeviceNone : plat::AudioDeviceDefault, 22000, 0) !=
      plat::AudioOk)
    FatalAudioError("init");
  if (AudioEngine->InstallSoftwareMixer() != plat::AudioOk) FatalAudioError("installSoftwareMixer");
  // No sound is needed yet: the channel stores the percentage and PlaySound hands it to each
  // stream it starts.
  SetChannelVolume(ChannelRollover, EffectsVolume);
  SetChannelVolume(ChannelClick, EffectsVolume);
  SetChannelVolume(ChannelVoiceOver, VoiceVolume);
  SetChannelVolume(ChannelMusic, MusicVolume);
  SetChannelVolume(ChannelDanceVoice, VoiceVolume);
  SetChannelVolume(ChannelPreview, MusicVolume);
  return true;
}

bool OpenSoundStream(SoundEntry* entry, int flags, const char* path, int id) {
  // The sound's kind is named by one letter: the k of ".kfa", the w of ".wav".
  size_t length = path ? std::strlen(path) : 0;
  char letter = length >= 3 ? path[length - 3] : '\0';
  int soundClass;
  if (letter == 'k' || letter == 'K') {
    soundClass = SoundClassMpeg;
  } else if (letter == 'w' || letter == 'W') {
    soundClass = SoundClassWave;
  } else {
    ShowErrorBox(0, "LoadSound -- unknown file extension", path ? path : "", false);
    return false;
  }
  if (!AudioEngine) {
    ShowErrorBox(plat::AudioErrNotReady, "getSoundClass", "the sound system is not running", true);
    return false;
  }
  plat::StreamDescriptor descriptor;
  descriptor.path = path;
  descriptor.flags = uint32_t(flags);
  if (flags & SoundFlagMusic) descriptor.flags |= 5u;
  plat::SoundStream* stream = nullptr;
  if (AudioEngine->GetSoundClass(soundClass, &descriptor, &stream) != plat::AudioOk) {
    FatalAudioError("getSoundClass", MediaRootMend());
    return false;
  }
  entry->stream = stream;
  entry->flags = uint32_t(flags);
  entry->id = id;
  return true;
}

bool StreamPlay(SoundEntry* entry, int /*ignored*/, float volumePercent) {
  if (!entry || !entry->stream) return true;
  // The volume goes first, so the device never plays a moment of a muted start at the old level.
  entry->stream->SetVolume(volumePercent * 0.01f);
  entry->stream->Play();
  return true;
}

bool StreamPause(SoundEntry* entry) {
  if (!entry || !entry->stream) return true;
  // Only a playing stream is marked paused. PauseResumeSound chooses by that mark, so a stopped
  // sound must not carry it.
  if (entry->stream->State() == StreamPlaying) {
    entry->stream->Pause();
    entry->paused = 1;
  }
  return true;
}

bool StreamResume(SoundEntry* entry) {
  if (!entry || !entry->stream) return true;
  entry->stream->Play();
  entry->paused = 0;
  return true;
}

bool StreamStop(SoundEntry* entry) {
  if (entry && entry->stream) entry->stream->Stop();
  return true;
}

bool StreamStopAndRelease(SoundEntry* entry) {
  if (entry && entry->stream) {
    entry->stream->Stop();
    entry->stream->Release();
    // The cleared pointer turns later stream calls on this entry into no-ops; the entry itself is
    // deleted by the manager.
    entry->stream = nullptr;
  }
  return true;
}

bool StreamIsPlaying(SoundEntry* entry) {
  return entry && entry->stream && entry->stream->State() == StreamPlaying;
}

bool StreamIsPaused(SoundEntry* entry) {
  return entry && entry->stream && entry->stream->State() == StreamPaused;
}

void StreamSetVolume(int /*channel*/, SoundEntry* entry, float volumePercent) {
  if (entry && entry->stream) entry->stream->SetVolume(volumePercent * 0.01f);
}

uint32_t StreamGetPosition(SoundEntry* entry) {
  return entry && entry->stream ? entry->stream->Position() : 0;
}

uint32_t StreamGetBitRate(SoundEntry* entry) {
  return entry && entry->stream ? entry->stream->BitRate() : 0;
}

bool ShutdownSoundSystem() {
  if (AudioEngine) {
    delete AudioEngine;
    // MixSoundSystem and OpenSoundStream test this pointer to learn whether an engine exists.
    AudioEngine = nullptr;
  }
  return true;
}
