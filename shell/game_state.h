// The game-state machine: 29 states, each with an enter and a frame handler.
#pragma once
#include <cstdint>

enum GameState : int32_t {
  StateLoading = 0,
  StateTitle = 1,
  StateHub = 2,
  StateLoadScreen = 3,
  StateOptions = 4,
  StateAudition1Intro = 5,
  StateResults = 6,
  StateDancerChooser = 7,
  StateDressingRoom = 8,
  StatePracticeIntro = 9,
  StateQuiz = 10,
  StateVideoVault = 11,
  StateQuitConfirm = 12,
  StateConfigure = 13,
  StateCredits = 14,
  StateDance = 15,
  StateHelp = 16,
  StateAudition2Intro = 17,
  StateSaveGame = 18,
  StateAudition3Intro = 19,
  StateConcert1Intro = 20,
  StateConcert2Intro = 21,
  StateConcert3Intro = 22,
  StateKeepUpIntro = 23,
  StateFreePlayIntro = 24,
  StateFreePlay = 25,
  StateSaveDance = 26,
  StateSongChooser = 27,
  StateResetConfirm = 28,
  GameStateCount = 29
};

using FrameHandler = void (*)(float dt);
using EnterHandler = void (*)();

extern int32_t CurrentState;
extern int32_t PreviousState;
extern int32_t LastNonLoadState;
extern float StateTime;

extern const FrameHandler FrameHandlers[GameStateCount];
extern const EnterHandler EnterHandlers[GameStateCount];

void SetGameState(int state);
void RunStateFrame(float dt);
float GetStateTime();
void SetStateTime(float t);
void UpdateCursor();
void UpdateCursorObject(int objectId);

// Test seam: SetGameState and RunStateFrame call these tables instead of the game's own
// (nullptr: the game's own again), so the state machine can be driven without the screens.
void UseStateHandlersForTest(const EnterHandler* enter, const FrameHandler* frame);
