// Keyboard and mouse state by DirectInput scan code, polled once per frame.
#pragma once
#include <cstdint>

enum InputState : uint16_t { InputUp = 0, InputPressed = 1, InputHeld = 2, InputReleased = 3 };

// Scan codes the game names.
enum : uint16_t {
  DIK_ESCAPE = 1,
  DIK_RETURN = 28,
  DIK_SPACE = 57,
  DIK_NUMPADENTER = 156,
  DIK_UP = 200,
  DIK_LEFT = 203,
  DIK_RIGHT = 205,
  DIK_DOWN = 208,
};

// The hidden sequence typed on the hub that opens every item of the video vault: the letters
// Z E L V A N E by key position. No two neighbours are equal, since a repeat is not recorded.
constexpr int HiddenSequenceLength = 7;
extern const uint16_t HiddenSequence[HiddenSequenceLength];

extern uint16_t KeyState[256];
extern int32_t MouseX;
extern int32_t MouseY;
extern uint16_t MouseButtons[2];
extern uint32_t KeyHistory[7];
extern uint32_t UnlockAllFlag;

bool InitDirectInput();
void ReleaseDirectInput();
void PollKeyboard();
void PollMouse();
bool KeyPressed(uint16_t scanCode);
bool SetKeyHeld(uint16_t scanCode);
bool MouseButtonPressed(int button);
bool MouseButtonHeld(int button);
bool ConsumeMouseButton(int button);
