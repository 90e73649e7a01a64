/*
 * Starts and stops the real sound system on a silent mixer, resetting the process-wide sound state
 * that one test would otherwise hand to the next.
 */
#include "tests/support/silent_sound.h"

#include <gtest/gtest.h>

#include "audio/music_track.h"
#include "audio/sound_layer.h"
#include "audio/sound_manager.h"
#include "platform/debug.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "shell/preferences.h"

namespace testsupport {

void StartSilentSound() {
  plat::CaptureMessageBoxes(true);
  plat::ClearCapturedMessageBoxes();
  plat::CaptureDebugOutput(true);
  plat::ClearCapturedDebugLines();
  MusicVolume = EffectsVolume = VoiceVolume = 100;
  // The mixer is chosen and old state dropped before InitSoundSystem, so the system starts silent
  // and fresh.
  UseSilentMixer(true);
  ResetSoundManagerForTests();
  ResetMusicTrackForTests();
  ASSERT_TRUE(InitSoundSystem());
}

void StopSilentSound() {
  // Shut down first, while the silent mixer is still the chosen one.
  ShutdownSound();
  UseSilentMixer(false);  // the next sound system started opens the device again
  ResetSoundManagerForTests();
  ResetMusicTrackForTests();
  plat::CaptureDebugOutput(false);
  plat::SetSettingsFile("");
  MusicVolume = EffectsVolume = VoiceVolume = 100;
}

}  // namespace testsupport
