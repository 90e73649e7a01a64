#include "platform/input.h"

#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(plat::InitInputDevices()); }
  void TearDown() override { plat::ReleaseInputDevices(); }

  std::vector<uint8_t> Keys() {
    std::vector<uint8_t> state(256, 0x55);
    EXPECT_TRUE(plat::ReadKeyboard(state.data()));
    return state;
  }
  struct Mouse {
    plat::MouseReadResult result;
    std::vector<std::pair<int, int>> events;  // offset, data
  };
  Mouse ReadMouse(int maxEvents = 16) {
    std::vector<plat::MouseEvent> buffer(maxEvents, plat::MouseEvent{-1, -1});
    int count = -1;
    Mouse m;
    m.result = plat::ReadMouse(buffer.data(), maxEvents, &count);
    for (int i = 0; i < count; ++i) m.events.emplace_back(buffer[i].offset, buffer[i].data);
    return m;
  }
};

TEST_F(InputTest, KeyDownLatchesUntilTheNextRead) {
  plat::InjectKey(57, true);  // a tap between two reads
  plat::InjectKey(57, false);
  plat::InjectKey(30, true);  // a key held
  plat::InjectKey(1, true);   // tapped twice: still one press
  plat::InjectKey(1, false);
  plat::InjectKey(1, true);
  plat::InjectKey(1, false);
  std::vector<uint8_t> first = Keys();
  for (int code = 0; code < 256; ++code) {
    bool down = code == 57 || code == 30 || code == 1;
    EXPECT_EQ(first[code], down ? 0x80 : 0) << code;
  }
  std::vector<uint8_t> second = Keys();
  EXPECT_EQ(second[57], 0);     // the tap was reported once
  EXPECT_EQ(second[1], 0);
  EXPECT_EQ(second[30], 0x80);  // the held key stays down
  plat::InjectKey(30, false);
  EXPECT_EQ(Keys()[30], 0);
}

TEST_F(InputTest, FocusLossReleasesHeldKeysButKeepsTheirPress) {
  plat::InjectKey(200, true);
  plat::ReleaseHeldKeys();
  EXPECT_EQ(Keys()[200], 0x80);  // the press before the loss still counts once
  EXPECT_EQ(Keys()[200], 0);     // and the key is not stuck down
}

TEST_F(InputTest, MouseEventsKeepTheirOrderAndMotionCoalesces) {
  plat::InjectMouseMotion(3, 0);
  plat::InjectMouseMotion(4, -2);  // x joins the 3; y is new
  plat::InjectMouseMotion(5, -1);  // x joins across the y event, y joins the -2
  plat::InjectMouseMotion(-2, 0);  // the other way: a new event (the edge clamp would differ)
  plat::InjectMouseButton(0, true);
  plat::InjectMouseMotion(1, 0);  // after a button: a new event
  plat::InjectMouseButton(0, false);
  plat::InjectMouseButton(1, true);
  plat::InjectMouseButton(2, true);  // the game reads two buttons only
  Mouse m = ReadMouse();
  EXPECT_EQ(m.result, plat::MouseReadResult::Ok);
  const std::vector<std::pair<int, int>> expected = {
      {plat::kMouseOffsetX, 12},      {plat::kMouseOffsetY, -3},      {plat::kMouseOffsetX, -2},
      {plat::kMouseOffsetButton0, 0x80}, {plat::kMouseOffsetX, 1},    {plat::kMouseOffsetButton0, 0},
      {plat::kMouseOffsetButton1, 0x80},
  };
  EXPECT_EQ(m.events, expected);
  Mouse empty = ReadMouse();
  EXPECT_EQ(empty.result, plat::MouseReadResult::Ok);
  EXPECT_TRUE(empty.events.empty());
}

TEST_F(InputTest, MoreEventsThanARequestTakesIsAnOverflow) {
  // Fast steady motion stays a couple of events however many reports arrive.
  for (int i = 0; i < 1000; ++i) plat::InjectMouseMotion(2, 1);
  Mouse fast = ReadMouse();
  EXPECT_EQ(fast.result, plat::MouseReadResult::Ok);
  EXPECT_EQ(fast.events, (std::vector<std::pair<int, int>>{{plat::kMouseOffsetX, 2000}, {plat::kMouseOffsetY, 1000}}));

  for (int i = 0; i < 9; ++i) {
    plat::InjectMouseButton(0, true);
    plat::InjectMouseButton(0, false);
  }
  Mouse over = ReadMouse(16);
  EXPECT_EQ(over.result, plat::MouseReadResult::Overflow);
  EXPECT_EQ(over.events.size(), 16u);
  EXPECT_EQ(over.events.front(), std::make_pair(plat::kMouseOffsetButton0, 0x80));  // the oldest come first
  EXPECT_TRUE(ReadMouse().events.empty());  // the rest were dropped
  EXPECT_FALSE(plat::MouseButtonDown(0));   // but the device knows the button ended up
  plat::InjectMouseButton(1, true);
  ReadMouse();
  EXPECT_TRUE(plat::MouseButtonDown(1));
  plat::InjectMouseButton(1, false);
  EXPECT_FALSE(plat::MouseButtonDown(1));

  // A game that stops reading for a long time: the buffer stays bounded and reports the loss.
  for (int i = 0; i < 100000; ++i) plat::InjectMouseButton(i & 1, true);
  Mouse flood = ReadMouse(100000);
  EXPECT_EQ(flood.result, plat::MouseReadResult::Overflow);
  EXPECT_LE(flood.events.size(), 1024u);
  EXPECT_EQ(ReadMouse().result, plat::MouseReadResult::Ok);
}

TEST_F(InputTest, LostDevicesFailTheReadsAndKeepTheirData) {
  plat::InjectKey(28, true);
  plat::InjectMouseButton(0, true);
  plat::SetInputLost(true);
  uint8_t state[256];
  std::fill(state, state + 256, 0x11);
  EXPECT_FALSE(plat::ReadKeyboard(state));
  EXPECT_EQ(state[28], 0x11);  // the buffer is untouched
  int count = -1;
  plat::MouseEvent event;
  EXPECT_EQ(plat::ReadMouse(&event, 1, &count), plat::MouseReadResult::Lost);
  EXPECT_EQ(count, 0);
  plat::SetInputLost(false);
  EXPECT_EQ(Keys()[28], 0x80);
  EXPECT_EQ(ReadMouse().events.size(), 1u);
}

TEST_F(InputTest, NoReadsWithoutDevices) {
  plat::ReleaseInputDevices();
  EXPECT_FALSE(plat::InputDevicesReady());
  uint8_t state[256];
  EXPECT_FALSE(plat::ReadKeyboard(state));
  int count = 0;
  EXPECT_EQ(plat::ReadMouse(nullptr, 0, &count), plat::MouseReadResult::Lost);
}

TEST(ScanCodes, KeysMapByPosition) {
  struct Case {
    int sdl;
    int dik;
  } cases[] = {
      {SDL_SCANCODE_ESCAPE, 1},   {SDL_SCANCODE_1, 2},        {SDL_SCANCODE_0, 11},
      {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_Q, 16},     {SDL_SCANCODE_P, 25},
      {SDL_SCANCODE_RETURN, 28},  {SDL_SCANCODE_A, 30},       {SDL_SCANCODE_L, 38},
      {SDL_SCANCODE_GRAVE, 41},   {SDL_SCANCODE_LSHIFT, 42},  {SDL_SCANCODE_Z, 44},
      {SDL_SCANCODE_M, 50},       {SDL_SCANCODE_SLASH, 53},   {SDL_SCANCODE_RSHIFT, 54},
      {SDL_SCANCODE_KP_MULTIPLY, 55}, {SDL_SCANCODE_SPACE, 57}, {SDL_SCANCODE_F1, 59},
      {SDL_SCANCODE_F10, 68},     {SDL_SCANCODE_KP_7, 71},    {SDL_SCANCODE_KP_MINUS, 74},
      {SDL_SCANCODE_KP_PLUS, 78}, {SDL_SCANCODE_KP_0, 82},    {SDL_SCANCODE_KP_PERIOD, 83},
      {SDL_SCANCODE_F11, 87},     {SDL_SCANCODE_F12, 88},     {SDL_SCANCODE_KP_ENTER, 156},
      {SDL_SCANCODE_RCTRL, 157},  {SDL_SCANCODE_KP_DIVIDE, 181}, {SDL_SCANCODE_RALT, 184},
      {SDL_SCANCODE_HOME, 199},   {SDL_SCANCODE_UP, 200},     {SDL_SCANCODE_PAGEUP, 201},
      {SDL_SCANCODE_LEFT, 203},   {SDL_SCANCODE_RIGHT, 205},  {SDL_SCANCODE_END, 207},
      {SDL_SCANCODE_DOWN, 208},   {SDL_SCANCODE_PAGEDOWN, 209}, {SDL_SCANCODE_INSERT, 210},
      {SDL_SCANCODE_DELETE, 211}, {SDL_SCANCODE_UNKNOWN, 0},  {SDL_SCANCODE_AUDIOPLAY, 0},
      {-1, 0},                    {SDL_NUM_SCANCODES, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::ScanCodeFromSdl(c.sdl), c.dik) << c.sdl;

  // No two keys share a code, except the two spellings of the key beside Return.
  std::vector<int> owner(256, -1);
  for (int sdl = 0; sdl < SDL_NUM_SCANCODES; ++sdl) {
    int dik = plat::ScanCodeFromSdl(sdl);
    if (dik == 0) continue;
    if (owner[dik] >= 0 && dik != 43) ADD_FAILURE() << "scan code " << dik << " used twice";
    owner[dik] = sdl;
  }
}

}  // namespace
