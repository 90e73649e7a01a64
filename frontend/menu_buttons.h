// Menu buttons: a button is a run of screen sprites with consecutive ids at one place, one
// picture each; showing one at a time makes a flip-book. Every button has a roll-over flip-book
// (while the cursor rests on it) and a press flip-book (after a click, ending in the button's
// state change). Also the show/hide range functions, the interface sound triggers and the steps
// every menu frame handler shares.
#pragma once
#include <cstdint>

#include "frontend/menu_animation.h"
#include "tables/frontend_tables.h"


// The interface effects (UiSound order), -1 until loaded; loaded once, never released.
extern int UiSoundIds[UiSoundCount];
// A roll-over effect was asked for during the current hover (general, title, portrait, arrow).
extern int32_t RollPlayed;
extern int32_t QuizAnswerRollPlayed;
extern int32_t QuizNextRollPlayed;
// The hub button under the cursor in the latest frame without a click (1 to 15), 0 none; the
// hub records it itself.
extern int32_t LastHubButton;

// Loads the 19 interface effects in their order (the title screen's first entry does this).
void LoadUiSounds();

// Set the visible flag of every scene object first..last (inclusive); nothing when first > last.
// Ids that name no object of the scene are passed over.
void HideObjectRange(int first, int last);
void ShowObjectRange(int first, int last);

bool IsPressAnimationRunning();
void StartPressAnimation(PressAnimation p);
// One frame of the running press flip-book; its last step enters the pending state.
void UpdatePressAnimation();
// One frame of the roll-over flip-book of ranges[item]; item -1: the cursor is on no item.
void UpdateHoverAnimation(const ObjectRange* ranges, int item);
// Makes object the only visible roll-over object (null: none).
void SetHoverObject(SceneObject* object);

// The interface sound triggers: each plays its effect once per hover, never restarting it.
void PlayRollOnNewButton(int button);
void PlayGeneralRoll();
void PlayGeneralClick();
void PlayHubRoll();
void PlayHubClick();
void PlayPortraitRoll();
void PlayQuizAnswerRoll();
void PlayQuizNextRoll();
void PlayArrowRoll();

// The steps every menu frame handler begins with: StateTime += dt, and while a press flip-book
// runs, that flip-book's step. True when the frame belongs to the flip-book (the screen then
// takes no click, roll-over or key and returns).
bool StepMenuFrame(float dt);
// The cursor is inside the box (inclusive whole pixels, as the screens write them).
bool MouseInBox(const PixelBox& box);
bool MouseInBox(int left, int right, int bottom, int top);
// The first of count boxes that holds the cursor, in their order; -1 none.
int FindBoxItem(const PixelBox* boxes, int count);
// The roll-over range of a standard button starting at object first (its picture 1) and the
// press flip-book of pictures 2 to 11 into nextState.
ObjectRange ButtonRollRange(int first);
PressAnimation ButtonPress(int first, int nextState);
