// Keyboard and mouse devices. Keys are numbered by DirectInput scan code (Esc 1, Return 28,
// Space 57, keypad Enter 156, Up 200, Left 203, Right 205, Down 208, letters by key position);
// SDL scancodes are mapped inside the layer.
#pragma once
#include <cstdint>

namespace plat {

// The devices read the window's events; reads fail (as from a lost device) before InitInputDevices.
bool InitInputDevices();     // false when the devices cannot be made
void ReleaseInputDevices();
bool InputDevicesReady();

// Fills 256 bytes: 0x80 for a key that is down now, or that went down since the previous read
// (a tap between two reads still counts as down once). False when the device is lost; then the
// buffer is untouched.
bool ReadKeyboard(uint8_t state[256]);

// Buffered mouse events in the order they happened. offset: 0 x motion, 4 y motion (positive is
// down the screen, as devices report it), 12 left button, 13 right button; data: the motion, or
// 0x80 for a button press and 0 for a release.
struct MouseEvent {
  int offset;
  int data;
};
constexpr int kMouseOffsetX = 0, kMouseOffsetY = 4, kMouseOffsetButton0 = 12, kMouseOffsetButton1 = 13;
enum class MouseReadResult { Ok, Overflow, Lost };
// Takes up to maxEvents events; on Overflow (more were waiting) the events taken are valid but
// the rest were dropped. Motion on one axis in one direction is joined into one event while no
// button event comes between, so a fast mouse rarely fills a read.
MouseReadResult ReadMouse(MouseEvent* events, int maxEvents, int* count);
// Whether a button (0 left, 1 right) is down on the device now; after an overflow the buffered
// events no longer add up to it.
bool MouseButtonDown(int button);

// Test seams: feed the devices as if the user acted.
void InjectKey(int scanCode, bool down);
void InjectMouseMotion(int dx, int dy);
void InjectMouseButton(int button, bool down);
void SetInputLost(bool lost);   // reads fail while set
void ResetInjectedInput();

// The window lost the keyboard focus: every key counts as up from now on (a press latched
// before the loss is still reported once), so no key stays stuck down.
void ReleaseHeldKeys();

// DirectInput scan code of an SDL scancode (0 when it has none); exposed for tests.
int ScanCodeFromSdl(int sdlScancode);

}  // namespace plat
