// The six channels and the load flags of a sound: the little of the sound manager that the sound
// layer and the music track need, so that neither includes the manager itself.
#pragma once
#include <cstdint>

enum SoundFlag : uint32_t {
  SoundFlagLoop = 1,   // plays until stopped
  SoundFlagMusic = 2,  // always plays on ChannelMusic
};

enum ChannelIndex {
  ChannelRollover = 0,    // menu roll-over effects
  ChannelClick = 1,       // click effects and the crowd cheer
  ChannelVoiceOver = 2,   // the screens' voice-overs; finished one-shots are killed
  ChannelMusic = 3,       // the music track
  ChannelDanceVoice = 4,  // the judge's voice clips, the options screen's voice sample
  ChannelPreview = 5,     // the options screen's song preview in the dance pause menu
  ChannelCount = 6,
};

// Sets a channel's volume (percent) and applies it to the sound playing there.
void SetChannelVolume(int channel, float percent);
