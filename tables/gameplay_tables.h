// Constant tables of the dance gameplay: moves, phrases, lane and meter pictures, voice pools.
// The run-time tables (the move table, the phrase table) are built from these in code; the
// placeholder data writer names its files from these too.
#pragma once
#include <cstdint>

#include "shell/globals.h"
#include "tables/frontend_tables.h"
#include "tables/object_descriptor.h"

// Per-mode tables, indexed by GameMode.
extern const float LaneSpeed[GameModeCount];       // px/s of the symbols and the lane scroll
extern const float HitWindow[GameModeCount];       // px from the target line a press may hit
extern const float BeatSpacing[GameModeCount];     // px between a move's beats
extern const float SecondsPerBeat[GameModeCount];  // beat of the mode's song
extern const int32_t MinPhraseLevel[GameModeCount];
extern const int32_t MaxPhraseLevel[GameModeCount];
extern const int32_t StartPhraseLevel[GameModeCount];  // PhraseLevel at a dance's start

constexpr int DefinedMoveCount = 86;  // move ids 0 to 85 in every bank

// Who speaks a voice clip.
enum VoiceCategory : int32_t { VoiceStar = 0, VoiceInstructor = 1, VoiceChoreographer = 2 };

// One row of the move table as defined at every build: bank 0's length and keys, and the root
// displacement (end - start, model units) per bank.
struct MoveDefinition {
  float duration;
  int8_t beats[3][3];      // ButtonCode per beat and key
  float rootDelta[3][2];   // per bank: dx, dz
};
extern const MoveDefinition MoveDefinitions[DefinedMoveCount];

struct PhraseDefinition {
  int32_t level;
  int32_t moveCount;
  int32_t moves[6];  // move ids
};
constexpr int DefinedPhraseCount = 124;  // phrases 1 to 124; phrase n is row n - 1
extern const PhraseDefinition PhraseDefinitions[DefinedPhraseCount];

constexpr int PhraseMoveNumberCount = 95;
extern const int32_t PhraseMoveMap[PhraseMoveNumberCount];

// Lane pictures, index = lane (Up, Down, Left, Right, Space).
constexpr int LaneCount = 5;
constexpr int LanePendingSetCount = 3;  // modes 0-2, modes 3-7, mode 8
extern const char* const LaneHitTextureFiles[LaneCount];
extern const char* const LanePendingTextureFiles[LanePendingSetCount][LaneCount];
extern const char* const LaneMissedTextureFiles[LaneCount];
int LanePendingSetOfMode(int mode);
extern const float LaneSymbolX[LaneCount];
extern const uint16_t LaneKeys[LaneCount];  // scan codes: Up, Down, Left, Right arrows, Space

// Meter pictures: object 19 + i of a dance scene shows "data//meter(10 - i).tga", i = 0 to 10.
constexpr int MeterPictureCount = 11;
extern const char* const MeterPictureFiles[MeterPictureCount];

// Voice pools of the dance comments; paths are relative to the media root.
enum VoicePoolId : int32_t {
  PoolStarPraise,
  PoolStarKeepUpPraise,
  PoolStarKeepUpCriticism,
  PoolChoreographerPraise,
  PoolChoreographerCriticism,
  PoolInstructorLevelUp,
  PoolInstructorLevelDown,
  PoolInstructorPraise,
  PoolInstructorCriticism,
  VoicePoolCount
};
struct VoicePool {
  int32_t speaker;  // VoiceCategory
  int32_t count;
  const char* const* paths;
};
extern const VoicePool VoicePools[VoicePoolCount];

constexpr int PracticeIntroClipCount = 4;
extern const char* const PracticeIntroClipFiles[PracticeIntroClipCount];
extern const char* const OutroClipFiles[9];  // by mode; nullptr where a mode has none
extern const char* const IntroClipFiles[9];  // by mode; nullptr where a mode has none
extern const char* const FinaleClipFile;     // the keep-up finale's voice clip
extern const char* const FinaleSongFile;     // the keep-up finale's song, in the music folder

// The keep-up finale in insertion order (each goes in front of the previous one): move id and
// its due time in seconds after the chart's end.
struct FinaleInsertion {
  int32_t move;
  float offset;
};
constexpr int FinaleMoveCount = 6;
constexpr float FinaleLength = 20.25f;
extern const FinaleInsertion FinaleInsertions[FinaleMoveCount];

// --- Free play (StateFreePlay) ---

// Beat length in seconds of the free-play songs, by FreePlaySongIndex (4 and 8 name no song).
constexpr int FreePlayBeatCount = 9;
extern const float FreePlayBeatLengths[FreePlayBeatCount];

// The scene's callbacks, defined by the free-play state.
void DrawDanceFloor(SceneObject* object);
void FreePlayParticleDriver(SceneObject* emitter, float dt);

// The free-play scene: [0] when BackupCharacter is 0, [1] otherwise (row 3's skins differ).
constexpr int FreePlaySceneRows = 56;
extern const ObjectDescriptor FreePlayScene[2][FreePlaySceneRows];

// Object ids of the scene.
enum FreePlayObject : int32_t {
  FreePlayDancerObjectId = 3,
  FreePlayPauseMenuPicture = 5,
  FreePlayNeverShown = 6,
  FreePlayCursor = 7,
  FreePlayFirstKeyIcon = 8,  // row r, key k: 8 + 5r + k
  FreePlayCorrectPicture = 23,
  FreePlayNoSuchMovePicture = 24,
  FreePlayMarker = 25,
  FreePlayFirstPauseButton = 26,  // 26 to 35: roll-over and click pictures of the five buttons
  FreePlayFirstMoveList = 36,     // 36 to 43: tabs 1 to 8
  FreePlayFirstTabHighlight = 44,  // 44 to 51
  FreePlayLoadingPicture = 52,
  FreePlayFirstLoadingDot = 53,  // 53 to 55
};
constexpr int FreePlayTabCount = 8;

// The free-play pause menu's buttons: inclusive pixel boxes, roll-over picture and its y, click
// picture and its y, in the order they are tested.
enum FreePlayPauseAction : int32_t {
  FreePlaySaveDance = 0,
  FreePlayLoadDance,
  FreePlayBackToHub,
  FreePlayReplay,
  FreePlayReturnToComposing,
  FreePlayPauseButtonCount
};
struct FreePlayPauseButton {
  int32_t action;  // FreePlayPauseAction
  PixelBox box;
  int32_t rollObject;
  float rollY;
  int32_t clickObject;  // -1: the button shows no click picture
  float clickY;
};
extern const FreePlayPauseButton FreePlayPauseButtons[FreePlayPauseButtonCount];

// The move-list tabs' click boxes, tab 1 to 8.
extern const PixelBox FreePlayTabBoxes[FreePlayTabCount];
// The keys that select tabs 1 to 8: main-row digit and keypad digit per tab.
extern const uint16_t FreePlayTabKeys[FreePlayTabCount][2];
// The composing keys in the order they are read, and the key (0 up .. 4 space) each stands for.
constexpr int FreePlayComposeKeyCount = 7;
extern const uint16_t FreePlayComposeKeys[FreePlayComposeKeyCount];
extern const int32_t FreePlayComposeKeyIcon[FreePlayComposeKeyCount];

// The disco floor's texture and the particle colours it cycles through.
extern const char* const DanceFloorTextureFile;
extern const float DiscoColours[4][4];

// ---- The dance state: its scene tables and per-mode settings ----
// The dance scene rows hold these callbacks (defined by the lanes and the dance state).
struct SceneObject;
void UpdatePopEffect(SceneObject* s, float dt);
void DrawPracticeQuad(SceneObject* object);

// Two sets of 16 tables of 40 rows: set 0 for the slow machine tier, set 1 for the others.
// Within a set, table k = the mode's place in the list 0, 1, 2, 3, 4, 5, 6, 8, plus 8 for a
// back-up dancer of the odd parity.
constexpr int DanceSceneRows = 40;
constexpr int DanceSceneTablesPerSet = 16;
constexpr int DanceSceneSetCount = 2;
const ObjectDescriptor* DanceSceneTable(int set, int k);  // null outside the sets
// The table of a dance mode (never free play), parity flag and machine tier; null for free play
// or a mode outside the table.
const ObjectDescriptor* DanceSceneTableFor(int mode, int evenDancerFlag, uint32_t tier);

// Object 5 of every dance scene: the pause menu's back-button picture, hidden while dancing and
// shown by the options and help screens run inside the pause menu.
constexpr int DanceBackPicture = 5;

// Per dance mode (indexed by GameMode; free play's entries are empty): the song in the music
// folder and the lead dancer's pack.
extern const char* const DanceSongFiles[9];
extern const int32_t DanceLeadCharacters[9];

// The dance's pause menu: four boxes (inclusive pixel ranges, y up) in the order they are tested,
// each with the highlight picture placed over it while the mouse rests there.
enum PauseMenuBoxId : int32_t { PauseBoxResume = 0, PauseBoxHub = 1, PauseBoxOptions = 2, PauseBoxHelp = 3 };
struct PauseMenuBox {
  int32_t id;  // PauseMenuBoxId
  int32_t x0, x1, y0, y1;
  int32_t highlight;  // object id
  float highlightX, highlightY;
};
constexpr int PauseMenuBoxCount = 4;
extern const PauseMenuBox PauseMenuBoxes[PauseMenuBoxCount];
