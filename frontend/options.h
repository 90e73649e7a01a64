// The options screen: three volume sliders (music, effects, voice) with a sample of each. Runs as
// the options state and inline in the dance's pause menu, where it is an overlay of the dance
// scene and "back" returns to the pause menu.
#pragma once
#include <cstdint>

// Knob x positions, 290 (0 percent) to 680 (100 percent).
extern int32_t MusicKnobX;
extern int32_t EffectsKnobX;
extern int32_t VoiceKnobX;
extern int32_t SliderDragActive;
extern int32_t SliderDragLastX;
extern int32_t VoiceSamplePending;
extern int VoiceSampleId;
extern int MusicPreviewId;
// The pause overlay was appended to this dance's scene (the dance clears it when it starts).
extern int32_t OptionsOverlayAdded;
extern int32_t OptionsOverlayFirstId;

constexpr int KnobLeftX = 290;
constexpr int KnobRightX = 680;
// The knob for a volume, to the nearest pixel; and the volume for a knob, to the nearest whole
// percent, so a volume shown, set and read back never drifts by a percent.
int KnobXForVolume(float percent);
float VolumeForKnobX(int knobX);

void OptionsEnter();
void OptionsFrame(float dt);
// Prints the three volumes beside their sliders.
void DrawVolumeValues();
