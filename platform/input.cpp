#include "platform/input.h"

#include <SDL.h>

#include <cstring>
#include <deque>

#include "platform/debug.h"
#include "platform/sdl_input.h"

namespace plat {

namespace {

// Keys of a PC keyboard by position: SDL scancode -> DirectInput scan code.
struct KeyPair {
  SDL_Scancode sdl;
  uint8_t dik;
};
constexpr KeyPair kKeyPairs[] = {
    {SDL_SCANCODE_ESCAPE, 1},        {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_2, 3},             {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},             {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},             {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},             {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},            {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},       {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},          {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_W, 17},            {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},            {SDL_SCANCODE_T, 20},
    {SDL_SCANCODE_Y, 21},            {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23},            {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},            {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27}, {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_LCTRL, 29},        {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},            {SDL_SCANCODE_D, 32},
    {SDL_SCANCODE_F, 33},            {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},            {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},            {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39},    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},        {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},    {SDL_SCANCODE_NONUSHASH, 43},
    {SDL_SCANCODE_Z, 44},            {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46},            {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48},            {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50},            {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},       {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_RSHIFT, 54},       {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_LALT, 56},         {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_CAPSLOCK, 58},     {SDL_SCANCODE_F1, 59},
    {SDL_SCANCODE_F2, 60},           {SDL_SCANCODE_F3, 61},
    {SDL_SCANCODE_F4, 62},           {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},           {SDL_SCANCODE_F7, 65},
    {SDL_SCANCODE_F8, 66},           {SDL_SCANCODE_F9, 67},
    {SDL_SCANCODE_F10, 68},          {SDL_SCANCODE_NUMLOCKCLEAR, 69},
    {SDL_SCANCODE_SCROLLLOCK, 70},   {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},         {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},     {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_5, 76},         {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},      {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},         {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},         {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_NONUSBACKSLASH, 86}, {SDL_SCANCODE_F11, 87},
    {SDL_SCANCODE_F12, 88},          {SDL_SCANCODE_KP_ENTER, 156},
    {SDL_SCANCODE_RCTRL, 157},       {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_PRINTSCREEN, 183}, {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_PAUSE, 197},       {SDL_SCANCODE_HOME, 199},
    {SDL_SCANCODE_UP, 200},          {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203},        {SDL_SCANCODE_RIGHT, 205},
    {SDL_SCANCODE_END, 207},         {SDL_SCANCODE_DOWN, 208},
    {SDL_SCANCODE_PAGEDOWN, 209},    {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211},      {SDL_SCANCODE_LGUI, 219},
    {SDL_SCANCODE_RGUI, 220},        {SDL_SCANCODE_APPLICATION, 221},
};

// Mouse events waiting for the next read. With motion coalescing a poll rarely finds more than
// a few; the bound keeps a game that stops polling (a long load) from growing without end.
constexpr size_t kMouseBufferLimit = 256;

struct Devices {
  bool ready = false;
  bool lost = false;
  bool keyDown[256] = {};
  bool keyLatched[256] = {};  // went down since the previous read
  std::deque<MouseEvent> mouse;
  bool mouseOverflowed = false;
  bool buttonDown[2] = {};  // the buttons as they are now, whatever the buffer lost

};
Devices devices;

void PushMouseEvent(const MouseEvent& event) {
  if (devices.mouse.size() >= kMouseBufferLimit) {
    devices.mouseOverflowed = true;
    return;
  }
  devices.mouse.push_back(event);
}

// Adds motion on one axis. It joins the newest motion on that axis when no button event came
// after it and both go the same way: the game clamps the cursor at the screen edges, and
// clamping two steps in one direction gives the same place as clamping their sum.
void AddMotion(int offset, int delta) {
  if (delta == 0) return;
  for (auto it = devices.mouse.rbegin(); it != devices.mouse.rend(); ++it) {
    if (it->offset == offset) {
      if ((it->data > 0) == (delta > 0)) {
        it->data += delta;
        return;
      }
      break;
    }
    if (it->offset != kMouseOffsetX && it->offset != kMouseOffsetY) break;
  }
  PushMouseEvent({offset, delta});
}

}  // namespace

bool InitInputDevices() {
  devices = Devices();
  devices.ready = true;
  DebugOutput("Input: keyboard and mouse read from the window's events");
  return true;
}

void ReleaseInputDevices() { devices = Devices(); }

bool InputDevicesReady() { return devices.ready; }

bool FeedInputEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!event.key.repeat) InjectKey(ScanCodeFromSdl(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
      return true;
    case SDL_MOUSEMOTION:
      InjectMouseMotion(event.motion.xrel, event.motion.yrel);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : -1;
      InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    }
    case SDL_MOUSEWHEEL:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
      return true;  // input the game does not read
    default:
      return false;
  }
}

void TakeQueuedInputEvents() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_PumpEvents();
  SDL_Event events[64];
  int got;
  while ((got = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_KEYDOWN, SDL_MOUSEWHEEL)) > 0) {
    for (int i = 0; i < got; ++i) FeedInputEvent(events[i]);
  }
}

bool ReadKeyboard(uint8_t state[256]) {
  // A loop that pumps no window events (the movie player) must still see its keys.
  TakeQueuedInputEvents();
  if (!devices.ready || devices.lost || !state) return false;
  for (int i = 0; i < 256; ++i) {
    state[i] = devices.keyDown[i] || devices.keyLatched[i] ? 0x80 : 0;
    devices.keyLatched[i] = false;
  }
  return true;
}

MouseReadResult ReadMouse(MouseEvent* events, int maxEvents, int* count) {
  if (count) *count = 0;
  TakeQueuedInputEvents();
  if (!devices.ready || devices.lost) return MouseReadResult::Lost;
  int taken = 0;
  while (taken < maxEvents && !devices.mouse.empty()) {
    if (events) events[taken] = devices.mouse.front();
    devices.mouse.pop_front();
    ++taken;
  }
  if (count) *count = taken;
  bool overflow = devices.mouseOverflowed || !devices.mouse.empty();
  // What did not fit is gone, as from a device buffer that ran over.
  devices.mouse.clear();
  devices.mouseOverflowed = false;
  return overflow ? MouseReadResult::Overflow : MouseReadResult::Ok;
}

void InjectKey(int scanCode, bool down) {
  if (scanCode <= 0 || scanCode > 255) return;
  devices.keyDown[scanCode] = down;
  if (down) devices.keyLatched[scanCode] = true;
}

void InjectMouseMotion(int dx, int dy) {
  AddMotion(kMouseOffsetX, dx);
  AddMotion(kMouseOffsetY, dy);
}

void InjectMouseButton(int button, bool down) {
  if (button != 0 && button != 1) return;  // the game reads the left and right buttons only
  devices.buttonDown[button] = down;
  PushMouseEvent({button == 0 ? kMouseOffsetButton0 : kMouseOffsetButton1, down ? 0x80 : 0});
}

bool MouseButtonDown(int button) {
  if (!devices.ready || (button != 0 && button != 1)) return false;
  return devices.buttonDown[button];
}

void SetInputLost(bool lost) { devices.lost = lost; }

void ResetInjectedInput() {
  bool ready = devices.ready;
  devices = Devices();
  devices.ready = ready;
}

void ReleaseHeldKeys() { std::memset(devices.keyDown, 0, sizeof devices.keyDown); }

int ScanCodeFromSdl(int sdlScancode) {
  static const auto table = [] {
    struct Table {
      uint8_t dik[SDL_NUM_SCANCODES] = {};
    } t;
    for (const KeyPair& pair : kKeyPairs) t.dik[pair.sdl] = pair.dik;
    return t;
  }();
  if (sdlScancode < 0 || sdlScancode >= SDL_NUM_SCANCODES) return 0;
  return table.dik[sdlScancode];
}

}  // namespace plat
