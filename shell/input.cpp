// Keyboard and mouse: the raw device state of each poll turned into the edge states the screens
// read (pressed since the last poll, still held, up).
#include "shell/input.h"

#include <cstring>

#include "platform/input.h"
#include "shell/globals.h"

// Z, E, L, V, A, N, E.
const uint16_t HiddenSequence[HiddenSequenceLength] = {44, 18, 38, 47, 30, 49, 18};

uint16_t KeyState[256] = {};
int32_t MouseX = 0;
int32_t MouseY = 0;
uint16_t MouseButtons[2] = {InputUp, InputUp};
uint32_t KeyHistory[7] = {};
uint32_t UnlockAllFlag = 0;

namespace {
constexpr int kMouseEventsPerPoll = 16;
constexpr int32_t kMouseMaxX = 800;
constexpr int32_t kMouseMaxY = 600;

// A button pressed and released within one poll: it reads as pressed for that poll, and goes up
// at the next one.
bool releaseAtNextPoll[2] = {};

int32_t Clamp(int32_t value, int32_t lo, int32_t hi) { return value < lo ? lo : value > hi ? hi : value; }

// The newest recorded key first: the sequence matches when the history, read from its old end,
// spells it in typing order.
bool HistoryMatchesSequence() {
  for (int i = 0; i < HiddenSequenceLength; ++i) {
    if (KeyHistory[HiddenSequenceLength - 1 - i] != HiddenSequence[i]) return false;
  }
  return true;
}
}  // namespace

bool InitDirectInput() {
  if (!plat::InitInputDevices()) return false;
  MouseX = 400;
  MouseY = 300;
  MouseButtons[0] = InputReleased;
  MouseButtons[1] = InputReleased;
  releaseAtNextPoll[0] = releaseAtNextPoll[1] = false;
  return true;
}

void ReleaseDirectInput() {
  if (plat::InputDevicesReady()) plat::ReleaseInputDevices();
}

void PollKeyboard() {
  if (!plat::InputDevicesReady()) return;
  uint8_t state[256];
  std::memset(state, 0, sizeof state);
  // A lost device leaves every key as it was; the states resume at the next good read.
  if (!plat::ReadKeyboard(state)) return;
  for (int key = 0; key < 256; ++key) {
    if (state[key] & 0x80) {
      KeyState[key] = (KeyState[key] == InputPressed || KeyState[key] == InputHeld) ? InputHeld : InputPressed;
    } else {
      KeyState[key] = InputUp;
    }
  }
}

void PollMouse() {
  if (!plat::InputDevicesReady()) return;
  plat::MouseEvent events[kMouseEventsPerPoll];
  int count = 0;
  // A lost device changes nothing. A buffer that ran over still gave the oldest events: they are
  // used, and the buttons are then set to what the device holds, so a click whose events were
  // lost is still seen while the button is down.
  const plat::MouseReadResult result = plat::ReadMouse(events, kMouseEventsPerPoll, &count);
  if (result == plat::MouseReadResult::Lost) return;

  for (int index = 0; index < 2; ++index) {
    uint16_t& button = MouseButtons[index];
    if (releaseAtNextPoll[index]) {
      button = InputReleased;
      releaseAtNextPoll[index] = false;
    } else if (button == InputPressed) {
      button = InputHeld;
    }
  }
  // A press counts even when its release came in the same poll (a quick tap, a scripted click),
  // as a key press does.
  bool pressSeen[2] = {false, false};
  for (int i = 0; i < count; ++i) {
    const plat::MouseEvent& event = events[i];
    switch (event.offset) {
      case plat::kMouseOffsetX:
        MouseX = Clamp(MouseX + event.data, 0, kMouseMaxX);
        break;
      case plat::kMouseOffsetY:
        // Devices count y down the screen; the game's screen space grows upwards.
        MouseY = Clamp(MouseY - event.data, 0, kMouseMaxY);
        break;
      case plat::kMouseOffsetButton0:
      case plat::kMouseOffsetButton1: {
        uint16_t& button = MouseButtons[event.offset - plat::kMouseOffsetButton0];
        if (event.data & 0x80) {
          if (button != InputHeld) {
            button = InputPressed;
            pressSeen[event.offset - plat::kMouseOffsetButton0] = true;
          }
        } else {
          button = InputReleased;
        }
        break;
      }
      default:
        break;
    }
  }
  if (result == plat::MouseReadResult::Overflow) {
    for (int index = 0; index < 2; ++index) {
      uint16_t& button = MouseButtons[index];
      const bool down = plat::MouseButtonDown(index);
      if (down && button == InputReleased) button = InputPressed;
      if (!down) button = InputReleased;
    }
  }
  for (int index = 0; index < 2; ++index) {
    if (pressSeen[index] && MouseButtons[index] == InputReleased) {
      MouseButtons[index] = InputPressed;
      releaseAtNextPoll[index] = true;
    }
  }
}

bool KeyPressed(uint16_t scanCode) {
  if (scanCode >= 256 || KeyState[scanCode] != InputPressed) return false;
  // One Esc press is reported once.
  if (scanCode == DIK_ESCAPE) KeyState[scanCode] = InputHeld;
  if (CurrentState != StateHub || scanCode == KeyHistory[0]) return true;

  for (int i = HiddenSequenceLength - 1; i > 0; --i) KeyHistory[i] = KeyHistory[i - 1];
  KeyHistory[0] = scanCode;
  if (HistoryMatchesSequence()) UnlockAllFlag = 1;
  return true;
}

bool SetKeyHeld(uint16_t scanCode) {
  if (scanCode < 256) KeyState[scanCode] = InputHeld;
  return true;
}

bool MouseButtonPressed(int button) { return button >= 0 && button < 2 && MouseButtons[button] == InputPressed; }

bool MouseButtonHeld(int button) { return button >= 0 && button < 2 && MouseButtons[button] == InputHeld; }

bool ConsumeMouseButton(int button) {
  if (button >= 0 && button < 2 && MouseButtons[button] == InputPressed) MouseButtons[button] = InputHeld;
  return true;
}
