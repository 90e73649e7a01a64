// The game's shared globals and the state record: read by every layer above, owned by no
// screen, so reading the mode or the phase costs no include of the game's own headers.
#pragma once
#include <cstdint>

// The 29 game states; each has an enter and a frame handler (shell/game_state).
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

extern int32_t CurrentState;
extern int32_t PreviousState;
extern int32_t LastNonLoadState;  // the last state other than the load screen
extern float StateTime;           // seconds of the current state's clock
float GetStateTime();
void SetStateTime(float t);
// The state change (clears the scene, then the new state's enter handler builds its own) and
// the menu cursor following the mouse, which every screen calls; kept with the state tables.
void SetGameState(int state);
void UpdateCursor();
void UpdateCursorObject(int objectId);

// The dance mode of the current game; indexes every per-mode table.
enum GameModeValue : int32_t {
  ModeAudition1 = 0,
  ModeAudition2 = 1,
  ModeAudition3 = 2,
  ModeConcert1 = 3,
  ModeConcert2 = 4,
  ModeConcert3 = 5,
  ModeKeepUp = 6,
  ModeFreePlay = 7,
  ModePractice = 8,
};
constexpr int GameModeCount = 9;
extern int32_t GameMode;

enum PauseMenuValue : int32_t { PauseNone = 0, PauseMenu = 1, PauseHelp = 2, PauseOptions = 3 };
extern int32_t PauseMenuState;  // the pause overlay of the two dance states

enum MachineTierValue : uint32_t { TierSlow = 0, TierMedium = 1, TierFast = 2 };
extern uint32_t MachineTier;  // from the CPU speed measured at start

extern int32_t QuitFlag;
extern float RawFrameTime;  // unclamped time between the latest two drawn frames
extern uint32_t SwapCount;  // buffer swaps so far, wherever they happen
extern int32_t GeForceDriver;  // the display driver probe found that driver (movie blanking)

// The phases of a dance; the judge ends the dancing phase.
enum DancePhaseValue : int32_t { PhaseLeadIn = 0, PhaseDancing = 1, PhaseAfterSong = 2 };
extern int32_t DancePhase;

// The keep-up finale: scheduled by the judge, its song started by the chart.
enum FinaleStateValue : int32_t { FinaleOff = 0, FinaleScheduled = 1, FinaleSongPlaying = 2 };
extern int32_t FinaleState;

extern int32_t Score;              // the running score of the current game
extern int32_t DancePassed;        // set at the end of a dance that passed
extern int32_t DancePassedBefore;  // that mode had been passed before this dance
extern int32_t ReplayFlag;         // a replay or a playback: nothing is scored, banked or recorded

// The chosen back-up dancer (0 to 6) and what follows from it: the back-up dancer's pack and the
// parity flags; derived when a game is loaded or a dancer chosen.
extern int32_t ChosenDancer;
extern int32_t BackupCharacter;
extern int32_t EvenDancerFlag;
extern int32_t OddDancerFlag;
// The lead dancer's pack (character 0 to 3), chosen by mode when a dance is entered.
extern int32_t LeadCharacter;

// The free-play song chosen on the song chooser, kept in saved dances.
extern char FreePlaySongName[256];
extern int32_t FreePlaySongIndex;
