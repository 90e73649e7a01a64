// Save-name entry: the name a game or a dance is saved under, typed from key presses one frame
// at a time into a small fixed buffer, drawn in the bitmap font and followed by a blinking caret.
#pragma once
#include <cstdint>

constexpr int TypedNameSize = 20;      // characters before the closing zero
constexpr int TypedNameMaxLength = 16;
constexpr char TypedNameEndMark = 0x0A;

// Characters 0 to TypedNameLength - 1 are the name; every later one of the 20 is the end mark
// 0x0A, and a zero byte closes the buffer.
extern char TypedName[TypedNameSize + 1];
extern int32_t TypedNameLength;

// The caret is object 40 of both save screens; each screen has its own blink clock.
constexpr int CaretObjectId = 40;
constexpr float CaretBlinkSeconds = 1.0f;
extern float SaveGameBlink;
extern float SaveDanceBlink;

// The empty name: 20 end marks, length 0.
void ClearTypedName();
// The name replaced by text (a listed entry's name without its extension), cut to 16.
void SetTypedName(const char* text, int length);
// This frame's key presses into TypedName: digits, keypad digits, letters, space in that order,
// then Backspace. Several keys down in one poll are appended in that order, never past 16.
void EditTypedName();
// Draws the name at (38, 198), end marks included, when it is not empty.
void DrawTypedName();
// Object 40 follows the name and blinks: x = 36 + 13 per character; once the screen's blink
// clock (which the screen advances by dt every frame) passes one second it restarts and the
// caret flips.
void UpdateCaret(float* blinkClock);
