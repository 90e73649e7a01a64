/*
 * Runs the three volume sliders, either as a screen or as an overlay of the dance scene;
 * InPauseMenu(OptionsBack) picks the variant. OptionsEnter places the knobs from the volumes.
 * OptionsFrame then handles, in this order, a running press flip-book, a click, the back button's
 * roll-over, a drag and the release. The Sliders table ties a slider's knob to its volume and its
 * two sound channels, so a drag sets all of them in the same frame.
 */
#include "frontend/options.h"

#include <cmath>
#include <cstdio>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/pause_overlay.h"
#include "frontend/screen_objects.h"
#include "render/font.h"
#include "render/lights.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "shell/preferences.h"
#include "tables/frontend_tables.h"

int32_t MusicKnobX = KnobRightX;
int32_t EffectsKnobX = KnobRightX;
int32_t VoiceKnobX = KnobRightX;
int32_t SliderDragActive = 0;
int32_t SliderDragLastX = 0;
int32_t VoiceSamplePending = 0;
int VoiceSampleId = -1;
int MusicPreviewId = -1;
int32_t OptionsOverlayAdded = 0;
int32_t OptionsOverlayFirstId = 0;

namespace {

constexpr int KnobSpan = KnobRightX - KnobLeftX;  // pixels for 100 percent
enum Slider { SliderMusic, SliderEffects, SliderVoice };
// What each slider sets; its band is OptionsSliderBands[slider].
struct SliderRow {
  int32_t* knobX;
  float* volume;
  int channels[2];
};
// Indexed by Slider, as are OptionsSliderBands and the knob object ids, so all of them must keep
// one order.
const SliderRow Sliders[3] = {
    {&MusicKnobX, &MusicVolume, {ChannelMusic, ChannelPreview}},
    {&EffectsKnobX, &EffectsVolume, {ChannelClick, ChannelRollover}},
    {&VoiceKnobX, &VoiceVolume, {ChannelVoiceOver, ChannelDanceVoice}},
};
// The order a held button tests them in.
constexpr Slider DragOrder[3] = {SliderEffects, SliderVoice, SliderMusic};

// The knob object of a slider: 3 to 5 on the screen, overlay rows 1 to 3 in the pause menu.
PlacedObject* KnobObject(int slider) {
  const int id = InPauseMenu(OptionsBack) ? OptionsOverlayFirstId + 1 + slider : 3 + slider;
  return PlacedAt(id);
}

void MoveOverlay(float x) {
  for (int row = 0; row < OptionsOverlayRows; ++row) MoveObjectX(OptionsOverlayFirstId + row, x);
}

void KillSamples() {
  KillSound(CheerSoundId);
  KillSound(VoiceSampleId);
  KillSound(MusicPreviewId);
  CheerSoundId = -1;
  VoiceSampleId = -1;
  MusicPreviewId = -1;
}

// The held button moves whichever slider's band holds the cursor; false when none does.
bool DragSliders() {
  const int x = MouseX < 285 ? 285 : MouseX > 700 ? 700 : MouseX;
  for (Slider s : DragOrder) {
    const SliderRow& row = Sliders[s];
    const bool onKnob = MouseX >= *row.knobX - 4 && MouseX <= *row.knobX + 19;
    // A drag has to start on a knob, but afterwards the cursor only has to stay in a band;
    // crossing into another band moves that slider instead.
    if (!(SliderDragActive || onKnob) || !InSpan(MouseY, OptionsSliderBands[s])) continue;
    if (!SliderDragActive) {
      // The first frame only notes the cursor, so dx is 0 and the knob does not jump to it.
      SliderDragLastX = x;
      SliderDragActive = 1;
    }
    const int dx = x - SliderDragLastX;
    if (dx != 0) {
      // The knob follows the movement, not the cursor's position: from 680, a drag from x 690 to
      // 650 gives 640, a volume of round(350 / 390 * 100) = 90.
      int knob = *row.knobX + dx;
      *row.knobX = knob < KnobLeftX ? KnobLeftX : knob > KnobRightX ? KnobRightX : knob;
      SliderDragLastX = x;
      if (PlacedObject* object = KnobObject(s)) {
        object->SetPosition(static_cast<float>(*row.knobX), object->position.y, object->position.z);
      }
      *row.volume = VolumeForKnobX(*row.knobX);
      for (int channel : row.channels) SetChannelVolume(channel, *row.volume);
    }
    if (s == SliderVoice) {
      // The sample waits for the release in OptionsFrame; going on to another slider in the same
      // drag cancels it.
      if (dx != 0) VoiceSamplePending = 1;
    } else {
      VoiceSamplePending = 0;
    }
    return true;
  }
  return false;
}

}  // namespace

int KnobXForVolume(float percent) {
  // 33 percent gives 418.7, so x 419, which reads back as 33.08 and rounds to 33. One percent is
  // 3.9 pixels wide, more than the rounding can lose.
  return static_cast<int>(std::lround(percent * 0.01 * KnobSpan + KnobLeftX));
}

float VolumeForKnobX(int knobX) {
  return static_cast<float>(std::round((knobX - KnobLeftX) / static_cast<double>(KnobSpan) * 100.0));
}

void OptionsEnter() {
  if (!InPauseMenu(OptionsBack)) {
    LoadSceneObjects(OptionsScene, OptionsSceneRows);
    PlayTrack(LobbyMusicTrack);
    AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
    HideObjectRange(6, 16);
  } else {
    MusicPreviewId = AddAndPlaySound(0, OptionsPreviewSong, ChannelPreview, 0);
    AppendOverlayOnce(OptionsOverlay, OptionsOverlayRows, &OptionsOverlayAdded, &OptionsOverlayFirstId);
  }
  MusicKnobX = KnobXForVolume(MusicVolume);
  EffectsKnobX = KnobXForVolume(EffectsVolume);
  VoiceKnobX = KnobXForVolume(VoiceVolume);
  for (int s = 0; s < 3; ++s) {
    // In the pause menu this also brings back the knobs that MoveOverlay sent to x 800 on an
    // earlier visit.
    if (PlacedObject* knob = KnobObject(s)) {
      knob->SetPosition(static_cast<float>(*Sliders[s].knobX), knob->position.y, knob->position.z);
    }
  }
  CheerSoundId = AddAndPlaySound(0, OptionsCheerSample, ChannelClick, 1);
  VoiceSampleId = LoadSound(0, OptionsVoiceSample);
}

void OptionsFrame(float dt) {
  const bool pause = InPauseMenu(OptionsBack);
  // Undoes the move to x 800 made on leaving, since the overlay is appended only once per dance.
  if (pause) MoveObjectX(OptionsOverlayFirstId, 0.0f);
  StateTime += dt;
  if (IsPressAnimationRunning()) {
    UpdatePressAnimation();
    return;
  }
  if (!pause) UpdateCursor();

  if (MouseButtonPressed(0)) {
    if (!MouseInBox(OptionsBack.click)) return;
    // Done before the click sound, because the cheer sits on ChannelClick too.
    KillSamples();
    PlayGeneralClick();
    // Written now, not only at exit, so a game that is killed keeps the player's volumes.
    SavePreferences();
    if (pause) MoveOverlay(800.0f);
    LeaveByBack(OptionsBack);
    return;
  }

  BackButtonRollOver(OptionsBack);

  if (MouseButtonHeld(0)) {
    DragSliders();
    return;
  }
  // With the button up the drag is over, and the next one has to start on a knob again.
  SliderDragActive = 0;
  if (VoiceSamplePending) {
    PlaySound(VoiceSampleId, ChannelDanceVoice, 0);
    VoiceSamplePending = 0;
  }
}

void DrawVolumeValues() {
  const float volumes[3] = {MusicVolume, EffectsVolume, VoiceVolume};
  const int rows[3] = {430, 323, 223};
  for (int s = 0; s < 3; ++s) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(volumes[s]));
    PrintString(704, rows[s], text, 1);
  }
}
