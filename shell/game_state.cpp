// The game-state machine: the state record, the two handler tables and the state change.
#include "shell/game_state.h"

#include "frontend/menu_animation.h"
#include "frontend/options.h"
#include "frontend/quiz.h"
#include "frontend/save_name.h"
#include "frontend/saved_dances.h"
#include "frontend/saved_games.h"
#include "frontend/screens.h"
#include "gameplay/dance_state.h"
#include "gameplay/dance_overlay.h"
#include "gameplay/dancer_animation.h"
#include "gameplay/free_play_handlers.h"
#include "gameplay/voice_feedback.h"
#include "platform/debug.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "shell/input.h"


const FrameHandler FrameHandlers[GameStateCount] = {
    LoadingFrame,        TitleFrame,          HubFrame,            LoadScreenFrame,     OptionsFrame,
    Audition1IntroFrame, ResultsFrame,        DancerChooserFrame,  DressingRoomFrame,   PracticeIntroFrame,
    QuizFrame,           VideoVaultFrame,     QuitConfirmFrame,    ConfigureFrame,      CreditsFrame,
    DanceFrame,          HelpFrame,           Audition2IntroFrame, SaveGameFrame,       Audition3IntroFrame,
    Concert1IntroFrame,  Concert2IntroFrame,  Concert3IntroFrame,  KeepUpIntroFrame,    FreePlayIntroFrame,
    FreePlayFrame,       SaveDanceFrame,      SongChooserFrame,    ResetConfirmFrame,
};

const EnterHandler EnterHandlers[GameStateCount] = {
    LoadingEnter,        TitleEnter,          HubEnter,            LoadScreenEnter,     OptionsEnter,
    Audition1IntroEnter, ResultsEnter,        DancerChooserEnter,  DressingRoomEnter,   PracticeIntroEnter,
    QuizEnter,           VideoVaultEnter,     QuitConfirmEnter,    ConfigureEnter,      CreditsEnter,
    DanceEnter,          HelpEnter,           Audition2IntroEnter, SaveGameEnter,       Audition3IntroEnter,
    Concert1IntroEnter,  Concert2IntroEnter,  Concert3IntroEnter,  KeepUpIntroEnter,    FreePlayIntroEnter,
    FreePlayEnter,       SaveDanceEnter,      SongChooserEnter,    ResetConfirmEnter,
};

namespace {
void DrawLoadScreenText() {
  DrawDanceListLower();
  DrawGameList();
}
void DrawSaveGameText() {
  DrawTypedName();
  DrawGameList();
}
void DrawSaveDanceText() {
  DrawTypedName();
  DrawDanceList();
}
}  // namespace

// Each screen's own text, drawn between the layer -1 and layer 0 sprites.
const StateDrawer StateTextDrawers[GameStateCount] = {
    nullptr,             // StateLoading
    nullptr,             // StateTitle
    nullptr,             // StateHub
    DrawLoadScreenText,  // StateLoadScreen
    DrawVolumeValues,    // StateOptions
    nullptr,             // StateAudition1Intro
    nullptr,             // StateResults
    nullptr,             // StateDancerChooser
    nullptr,             // StateDressingRoom
    nullptr,             // StatePracticeIntro
    DrawQuiz,            // StateQuiz
    nullptr,             // StateVideoVault
    nullptr,             // StateQuitConfirm
    nullptr,             // StateConfigure
    nullptr,             // StateCredits
    nullptr,             // StateDance
    nullptr,             // StateHelp
    nullptr,             // StateAudition2Intro
    DrawSaveGameText,    // StateSaveGame
    nullptr,             // StateAudition3Intro
    nullptr,             // StateConcert1Intro
    nullptr,             // StateConcert2Intro
    nullptr,             // StateConcert3Intro
    nullptr,             // StateKeepUpIntro
    nullptr,             // StateFreePlayIntro
    nullptr,             // StateFreePlay
    DrawSaveDanceText,   // StateSaveDance
    nullptr,             // StateSongChooser
    nullptr,             // StateResetConfirm
};

// Drawn over the screen between the layer 0 and layer 1 sprites.
const StateDrawer StateOverlayDrawers[GameStateCount] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr,
    DrawDanceOverlay,  // StateDance
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
};

void InstallGameHooks() {
  SetScreenDrawers(StateTextDrawers, StateOverlayDrawers, GameStateCount);
  SetAnimationGate(AnimationStep);
  SetModeIntroVoiceHook(PlayModeIntroVoice);
  InstallDancerHooks();
  SetKindAnimator(KindFreePlayDancer, AnimateFreePlayDancer);
}

const char* const StateNames[GameStateCount] = {
    "StateLoading",       "StateTitle",         "StateHub",           "StateLoadScreen",
    "StateOptions",       "StateAudition1Intro", "StateResults",      "StateDancerChooser",
    "StateDressingRoom",  "StatePracticeIntro", "StateQuiz",          "StateVideoVault",
    "StateQuitConfirm",   "StateConfigure",     "StateCredits",       "StateDance",
    "StateHelp",          "StateAudition2Intro", "StateSaveGame",     "StateAudition3Intro",
    "StateConcert1Intro", "StateConcert2Intro", "StateConcert3Intro", "StateKeepUpIntro",
    "StateFreePlayIntro", "StateFreePlay",      "StateSaveDance",     "StateSongChooser",
    "StateResetConfirm",
};

namespace {
const EnterHandler* enterTable = EnterHandlers;
const FrameHandler* frameTable = FrameHandlers;

bool ValidState(int state) { return state >= 0 && state < GameStateCount; }
}  // namespace

void UseStateHandlersForTest(const EnterHandler* enter, const FrameHandler* frame) {
  enterTable = enter ? enter : EnterHandlers;
  frameTable = frame ? frame : FrameHandlers;
}

void SetGameState(int state) {
  if (!ValidState(state)) return;  // no screen belongs to such a state
  InstallGameHooks();
  ClearScene();
  PreviousState = CurrentState;
  if (CurrentState != StateLoadScreen) LastNonLoadState = CurrentState;
  CurrentState = state;
  // One line per change, which the whole-game test follows.
  plat::DebugOutputf("SetGameState -- %s (%d)\n", StateNames[state], state);
  ResetMenuAnimations();
  StateTime = 0.0f;
  // The click that changed the state is not seen by the new screen, even if its enter
  // handler polls the mouse itself.
  MouseButtons[0] = InputReleased;
  if (enterTable[state]) enterTable[state]();
  MouseButtons[0] = InputReleased;
}

void RunStateFrame(float dt) {
  if (ValidState(CurrentState) && frameTable[CurrentState]) frameTable[CurrentState](dt);
}

void UpdateCursorObject(int objectId) {
  SceneObject* object = GetObject(objectId);
  // The camera and the particle emitters have no place of their own to move.
  if (!object || object->kind == KindCamera || object->kind == KindEmitter) return;
  PlacedObject* placed = static_cast<PlacedObject*>(object);
  // The cursor picture is 32 pixels high and drawn from its lower-left corner: its top-left
  // corner sits at the mouse.
  placed->SetPosition(static_cast<float>(MouseX), static_cast<float>(MouseY - 32), placed->position.z);
}

void UpdateCursor() { UpdateCursorObject(2); }
