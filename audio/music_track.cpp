/*
 * Keeps one looping music sound loaded and plays it on ChannelMusic through the sound manager,
 * which knows it by TrackSoundId. A track is selected first and started second: PlayTrack and
 * PlayTrackMuted do both. StopTrack is also handed to the manager as the action that ends a music
 * fade-out.
 */
#include "audio/music_track.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "audio/sound_manager.h"
#include "shell/error_box.h"
#include "shell/preferences.h"

char TrackName[256] = "";
unsigned char TrackLoaded = 0;
int TrackSoundId = -1;

void SelectTrack(const char* name) {
  if (!name) name = "";
  // Choosing the loaded track again keeps its sound and its position.
  if (TrackLoaded && std::strcmp(name, TrackName) == 0) return;
  if (TrackLoaded) {
    // The fades belong to the old track; a fade-out left running would stop the new one when it
    // ends.
    StopTrack();
    KillSound(TrackSoundId);
    TrackLoaded = 0;
    MusicFadeIn = 0;
    MusicFadeOut = 0;
  }
  TrackSoundId = LoadSoundLocal(SoundFlagLoop | SoundFlagMusic, (std::string(MusicFolder) + name).c_str());
  if (TrackSoundId == -1) {
    ShowErrorBox(-1, "SelectTrack -- error", name, false);
    TrackLoaded = 0;
    return;
  }
  std::snprintf(TrackName, sizeof TrackName, "%s", name);
  TrackLoaded = 1;
  SetMusicFadeOutEnd(StopTrack);
}

void PlayTrack(const char* name) {
  SelectTrack(name);
  StartTrack(false);
}

void PlayTrackMuted(const char* name) {
  SelectTrack(name);
  StartTrack(true);
}

int StartTrack(bool muted) {
  if (IsSoundPlaying(TrackSoundId)) return 1;
  // Set before PlaySound, which starts the stream at the channel's stored volume.
  SetChannelVolume(ChannelMusic, muted ? 0.0f : MusicVolume);
  return PlaySound(TrackSoundId, ChannelMusic, 1);
}

void StopTrack() {
  if (IsSoundPlaying(TrackSoundId)) StopSound(TrackSoundId);
  SetChannelVolume(ChannelMusic, MusicVolume);
}

void PauseResumeTrack() {
  // UpdateSounds takes a paused track off its channel, so resuming goes through PlaySound, which
  // queues it again.
  if (IsSoundPlaying(TrackSoundId)) PauseResumeSound(TrackSoundId);
  else if (IsSoundPaused(TrackSoundId)) StartTrack(false);
}

void GetTrackName(char* out) {
  if (out) std::memcpy(out, TrackName, sizeof TrackName);
}

double GetMusicTime() {
  if (!TrackLoaded) return 0.0;
  SoundEntry* entry = FindSound(TrackSoundId);
  if (!entry) return 0.0;
  uint32_t position = StreamGetPosition(entry);
  uint32_t bitRate = StreamGetBitRate(entry);
  // A stream that names no rate has no clock to read.
  if (bitRate == 0) return 0.0;
  // With a bit rate of 128 the divisor is 1024, so position 10240 reads as 10 seconds.
  double seconds = double(position) / (double(bitRate) * 8.0);
  return std::isfinite(seconds) ? seconds : 0.0;
}

void ResetMusicTrackForTests() {
  TrackName[0] = '\0';
  TrackLoaded = 0;
  TrackSoundId = -1;
}
