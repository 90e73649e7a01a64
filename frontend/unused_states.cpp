// Ten states no screen leads to: seven mode intros and the practice intro, which pass straight on
// to the dance with their mode set, and two placeholder screens with a way out in a corner.
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/screens.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"

namespace {

enum IntroScreenRow : int {
  Audition1Row, Audition2Row, Audition3Row, Concert1Row, Concert2Row, Concert3Row, KeepUpRow, PracticeRow,
  DressingRoomRow, ConfigureRow,
};

void EnterIntroScreen(int row) {
  const IntroScreen& screen = IntroScreens[row];
  LoadSceneObjects(IntroScreenScenes[row], IntroScreenRows);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  if (!screen.voiceClip) return;
  CurrentVoiceClip = AddAndPlaySound(0, screen.voiceClip, ChannelVoiceOver, 0);
  // The crowd cheers from the start, at the channel's volume, not faded in.
  if (screen.crowd) CheerSoundId = AddAndPlaySound(0, CrowdCheerClip, ChannelClick, 1);
  if (SceneObject* cursor = GetObject(2)) cursor->visible = 0;
}

// The intro's voice clip plays on into the dance.
void StartIntroDance(int row) {
  GameMode = IntroScreens[row].mode;
  SetGameState(StateDance);
}

bool ClickInPlaceholderCorner() {
  return MouseButtonPressed(0) && MouseX >= PlaceholderCornerLeft && MouseY <= PlaceholderCornerTop;
}

}  // namespace

void Audition1IntroEnter() { EnterIntroScreen(Audition1Row); }
void Audition2IntroEnter() { EnterIntroScreen(Audition2Row); }
void Audition3IntroEnter() { EnterIntroScreen(Audition3Row); }
void Concert1IntroEnter() { EnterIntroScreen(Concert1Row); }
void Concert2IntroEnter() { EnterIntroScreen(Concert2Row); }
void Concert3IntroEnter() { EnterIntroScreen(Concert3Row); }
void KeepUpIntroEnter() { EnterIntroScreen(KeepUpRow); }
void PracticeIntroEnter() { EnterIntroScreen(PracticeRow); }
void DressingRoomEnter() { EnterIntroScreen(DressingRoomRow); }
void ConfigureEnter() { EnterIntroScreen(ConfigureRow); }

void Audition1IntroFrame(float) { StartIntroDance(Audition1Row); }
void Audition2IntroFrame(float) { StartIntroDance(Audition2Row); }
void Audition3IntroFrame(float) { StartIntroDance(Audition3Row); }
void Concert1IntroFrame(float) { StartIntroDance(Concert1Row); }
void Concert2IntroFrame(float) { StartIntroDance(Concert2Row); }
void Concert3IntroFrame(float) { StartIntroDance(Concert3Row); }
void KeepUpIntroFrame(float) { StartIntroDance(KeepUpRow); }

void PracticeIntroFrame(float dt) {
  StateTime += dt;
  UpdateCursor();
  StartIntroDance(PracticeRow);
}

void DressingRoomFrame(float dt) {
  StateTime += dt;
  UpdateCursor();
  if (!ClickInPlaceholderCorner()) return;
  PlayGeneralClick();
  SetGameState(StateHub);
}

void ConfigureFrame(float dt) {
  StateTime += dt;
  UpdateCursor();
  if (ClickInPlaceholderCorner()) SetGameState(StateOptions);
}
