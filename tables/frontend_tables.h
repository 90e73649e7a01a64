// Constant tables of the front end: the screens' object descriptor tables, hit boxes, flip-book
// and file lists, and the quiz's questions. Each screen's block is headed by its name.
#pragma once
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
