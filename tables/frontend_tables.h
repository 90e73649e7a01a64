// Constant tables of the front end: the screens' object descriptor tables, hit boxes, flip-book
// and file lists, and the quiz's questions. Each screen's block is headed by its name.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/globals.h"
#include "tables/object_descriptor.h"

// A screen table names the game's callbacks (an object's update or draw) by their prototypes
// here, declared with the table that uses them; the screens define them.

// ---- Menu buttons and flip-books (shared by every menu screen)

// An inclusive run of scene object ids: one flip-book, or one button's pictures.
struct ObjectRange {
  int32_t first;
  int32_t last;
};

// A button's press flip-book and the state its end enters.
struct PressAnimation {
  int32_t first;
  int32_t last;
  int32_t nextState;  // GameState
};

// A screen box as the screens write it: inclusive ranges of whole pixels, y up. The cursor is in
// it when left <= MouseX <= right and bottom <= MouseY <= top.
struct PixelBox {
  int32_t left, right, bottom, top;
};

// A standard button has 11 pictures, <path>0001.gym to <path>0011.gym: the roll-over picture,
// then ten press pictures.
constexpr int ButtonPictureCount = 11;

// The 19 interface effects, loaded from UiSoundFolder + name + ".wav" in this order of index.
constexpr int UiSoundCount = 19;
constexpr const char* UiSoundFolder = "data//audio//SFX//";
extern const char* const UiSoundNames[UiSoundCount];
enum UiSound : int32_t {
  UiGeneralRoll = 0,
  UiGeneralClick = 1,
  UiHubRoll = 2,
  UiHubClick = 3,
  UiArrowClick = 4,
  UiArrowRoll = 5,
  UiChooseButtonClick = 6,
  UiLockedClick = 7,
  UiObjectStop = 8,
  UiRotate = 9,
  UiPortraitClick = 10,
  UiPortraitRoll = 11,
  UiQuizAnswerRoll = 12,
  UiQuizCorrectAnswer = 13,
  UiQuizWrongAnswer = 14,
  UiQuizNextClick = 15,
  UiQuizNextRoll = 16,
  UiQuizYouWin = 17,
  UiQuizYouLose = 18,
};

// ---- Save-name entry (save-game and save-dance screens)

// A key that types a character into the save name, in the order keys of one poll are taken.
struct NameKey {
  uint16_t scanCode;
  char character;
};
constexpr int NameKeyCount = 10 + 10 + 26 + 1;
extern const NameKey NameKeys[NameKeyCount];  // main-row digits, keypad digits, A to Z, space
constexpr uint16_t NameBackspaceKey = 0x0E;

// ---- Progress and saved games

// What follows from the chosen back-up dancer d (0 to 6): the back-up dancer's pack and the
// parity flags that pick scene tables and move banks.
struct DancerDerivationRow {
  int32_t backupCharacter;
  int32_t evenFlag;
  int32_t oddFlag;
};
extern const DancerDerivationRow DancerDerivation[7];

// The name of each mode in the saved-game list (modes 0 to 7).
constexpr int ModeNameCount = 8;
extern const char* const ModeNames[ModeNameCount];

// The settings key naming the folder of saved games and dances.
constexpr const char* InstallFolderKey = "InstallFolder";

// ---- Free-play songs (the song chooser's rows; a saved dance names one of them)

// One song of free play, by row of the song chooser from the bottom: its file in the music
// folder, its index into the free-play beat lengths, and the row's band (whole pixels, y up).
struct FreePlaySong {
  const char* file;
  int32_t index;
  int32_t bottom, top;
};
constexpr int FreePlaySongCount = 7;
extern const FreePlaySong FreePlaySongs[FreePlaySongCount];

// ---- Saved dances

// A .dac file: dancer (4), song name (256), count (4), 1000 recorded moves (8 each), then zeros
// to a fixed size that are skipped when read.
constexpr size_t DanceFileSongOffset = 4;
constexpr size_t DanceFileSongSize = 256;
constexpr size_t DanceFileCountOffset = 260;
constexpr size_t DanceFileEntriesOffset = 264;
constexpr size_t DanceFileHeaderSize = 8264;    // everything that is read
constexpr size_t DanceFileSize = 8000264;       // every saved dance has this size
