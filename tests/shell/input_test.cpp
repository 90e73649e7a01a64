// Keys and mouse as the screens see them: edge states per poll, the screen-space cursor, and the
// hidden sequence typed on the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"
#include "shell/game_state.h"
#include "shell/input.h"

namespace {

constexpr uint16_t kKeyX = 45;  // asked about by nothing on the hub
constexpr uint16_t kKeyUp = DIK_UP;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitDirectInput());
    plat::ResetInjectedInput();
    for (uint16_t& key : KeyState) key = InputUp;
    for (uint32_t& entry : KeyHistory) entry = 0;
    UnlockAllFlag = 0;
    CurrentState = StateTitle;
  }
  void TearDown() override { plat::ResetInjectedInput(); }
};

TEST_F(InputTest, KeyEdgesPerPoll) {
  // A tap between two polls is seen once.
  plat::InjectKey(kKeyUp, true);
  plat::InjectKey(kKeyUp, false);
  PollKeyboard();
  EXPECT_EQ(KeyState[kKeyUp], InputPressed);
  PollKeyboard();
  EXPECT_EQ(KeyState[kKeyUp], InputUp);

  // A key held across polls is pressed for exactly one poll and reported by every call in it.
  plat::InjectKey(kKeyUp, true);
  PollKeyboard();
  EXPECT_TRUE(KeyPressed(kKeyUp));
  EXPECT_TRUE(KeyPressed(kKeyUp));
  for (int poll = 0; poll < 3; ++poll) {
    PollKeyboard();
    EXPECT_EQ(KeyState[kKeyUp], InputHeld);
    EXPECT_FALSE(KeyPressed(kKeyUp));
  }
  plat::InjectKey(kKeyUp, false);
  PollKeyboard();
  EXPECT_EQ(KeyState[kKeyUp], InputUp);

  // A press taken by the judge stays taken.
  plat::InjectKey(DIK_SPACE, true);
  PollKeyboard();
  EXPECT_TRUE(SetKeyHeld(DIK_SPACE));
  EXPECT_FALSE(KeyPressed(DIK_SPACE));
}

TEST_F(InputTest, EscIsReportedOnce) {
  plat::InjectKey(DIK_ESCAPE, true);
  PollKeyboard();
  EXPECT_TRUE(KeyPressed(DIK_ESCAPE));
  EXPECT_FALSE(KeyPressed(DIK_ESCAPE));
  EXPECT_EQ(KeyState[DIK_ESCAPE], InputHeld);
}

TEST_F(InputTest, ALostKeyboardKeepsTheStates) {
  plat::InjectKey(kKeyUp, true);
  PollKeyboard();
  plat::SetInputLost(true);
  plat::InjectKey(kKeyUp, false);
  PollKeyboard();
  EXPECT_EQ(KeyState[kKeyUp], InputPressed);
  plat::SetInputLost(false);
  PollKeyboard();
  EXPECT_EQ(KeyState[kKeyUp], InputUp);
}

TEST_F(InputTest, CursorStaysOnTheScreenWithYUp) {
  EXPECT_EQ(MouseX, 400);
  EXPECT_EQ(MouseY, 300);
  const struct {
    int dx, dy;  // as the device reports them: y grows down the screen
    int x, y;
  } steps[] = {
      {0, -10, 400, 310},     // moving up raises y
      {-5000, 0, 0, 310},     // pinned at the left edge
      {7, 0, 7, 310},         // ... and away at once: no overshoot was kept
      {5000, -5000, 800, 600},  // the far corner is reachable
      {-1, 1, 799, 599},
      {0, 9000, 799, 0},
  };
  for (const auto& step : steps) {
    plat::InjectMouseMotion(step.dx, step.dy);
    PollMouse();
    EXPECT_EQ(MouseX, step.x) << step.dx << "," << step.dy;
    EXPECT_EQ(MouseY, step.y) << step.dx << "," << step.dy;
  }
}

TEST_F(InputTest, ButtonEdgesPerPoll) {
  EXPECT_EQ(MouseButtons[0], InputReleased);
  // A click inside one poll (a quick tap) is seen for that poll, and the button is up at the next.
  plat::InjectMouseButton(0, true);
  plat::InjectMouseButton(0, false);
  PollMouse();
  EXPECT_TRUE(MouseButtonPressed(0));
  PollMouse();
  EXPECT_EQ(MouseButtons[0], InputReleased);

  plat::InjectMouseButton(1, true);
  PollMouse();
  EXPECT_TRUE(MouseButtonPressed(1));
  PollMouse();
  EXPECT_FALSE(MouseButtonPressed(1));
  EXPECT_TRUE(MouseButtonHeld(1));
  plat::InjectMouseButton(1, false);
  PollMouse();
  EXPECT_EQ(MouseButtons[1], InputReleased);

  plat::InjectMouseButton(0, true);
  PollMouse();
  EXPECT_TRUE(ConsumeMouseButton(0));
  EXPECT_FALSE(MouseButtonPressed(0));
  EXPECT_TRUE(MouseButtonHeld(0));
}

// The left button's state after each poll, for the device events that came before each poll.
TEST_F(InputTest, APressSeenInAPollCountsWhateverFollowedItInThatPoll) {
  enum Ev { Down, Up };
  const struct {
    const char* what;
    std::vector<std::vector<Ev>> polls;  // events before each poll
    std::vector<uint16_t> states;        // the left button after each poll
    bool consumedAtFirstPoll = false;    // a screen takes the click (as the video vault does)
  } cases[] = {
      {"a tap", {{Down, Up}, {}, {}}, {InputPressed, InputReleased, InputReleased}},
      {"a tap taken by a screen", {{Down, Up}, {}}, {InputHeld, InputReleased}, true},
      {"two taps in one poll", {{Down, Up, Down, Up}, {}}, {InputPressed, InputReleased}},
      {"a tap, then a press held", {{Down, Up, Down}, {}, {Up}}, {InputPressed, InputHeld, InputReleased}},
      {"a tap in the next poll", {{Down, Up}, {Down, Up}, {}}, {InputPressed, InputPressed, InputReleased}},
      {"a held button let go and tapped", {{Down}, {}, {Up, Down, Up}, {}},
       {InputPressed, InputHeld, InputPressed, InputReleased}},
      {"a press held across polls", {{Down}, {}, {Up}}, {InputPressed, InputHeld, InputReleased}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(InitDirectInput());
    plat::ResetInjectedInput();
    for (size_t poll = 0; poll < c.polls.size(); ++poll) {
      for (Ev ev : c.polls[poll]) plat::InjectMouseButton(0, ev == Down);
      PollMouse();
      if (c.consumedAtFirstPoll && poll == 0) ConsumeMouseButton(0);
      EXPECT_EQ(MouseButtons[0], c.states[poll]) << "after poll " << poll;
      EXPECT_EQ(MouseButtons[1], InputReleased) << "the right button is not touched";
    }
  }
}

// Motion that turns back and forth is never joined, so it fills the device buffer.
void FillMouseBufferWithJitter(int events) {
  for (int i = 0; i < events; ++i) plat::InjectMouseMotion(i % 2 == 0 ? 3 : -1, 0);
}

TEST_F(InputTest, AnOverflowingPollUsesWhatWasBufferedAndTheButtonsFollowTheDevice) {
  // The press comes after more events than one poll takes: it is lost from the buffer, yet the
  // button is down, so the click is seen; the sixteen events that were read move the cursor.
  FillMouseBufferWithJitter(20);
  plat::InjectMouseButton(0, true);
  PollMouse();
  EXPECT_EQ(MouseX, 400 + 8 * 2);
  EXPECT_TRUE(MouseButtonPressed(0));
  PollMouse();
  EXPECT_TRUE(MouseButtonHeld(0));

  // A release lost the same way lets the button go.
  FillMouseBufferWithJitter(20);
  plat::InjectMouseButton(0, false);
  PollMouse();
  EXPECT_EQ(MouseButtons[0], InputReleased);

  // A button held through an overflow stays held, not pressed again.
  plat::InjectMouseButton(1, true);
  PollMouse();
  PollMouse();
  FillMouseBufferWithJitter(20);
  PollMouse();
  EXPECT_TRUE(MouseButtonHeld(1));
}

TEST(HiddenSequence, SevenKeysWithNoEqualNeighbours) {
  for (int i = 0; i < HiddenSequenceLength; ++i) {
    EXPECT_GT(HiddenSequence[i], 0);
    EXPECT_LT(HiddenSequence[i], 256);
    if (i > 0) {
      EXPECT_NE(HiddenSequence[i], HiddenSequence[i - 1]) << i;
    }
  }
}

// Types keys one poll each while a screen asks, every frame, about the sequence's keys and the
// loop about Esc, as the hub and the main loop do.
void TypeKeys(const std::vector<uint16_t>& keys) {
  for (uint16_t key : keys) {
    plat::InjectKey(key, true);
    PollKeyboard();
    KeyPressed(DIK_ESCAPE);
    for (uint16_t asked : HiddenSequence) KeyPressed(asked);
    plat::InjectKey(key, false);
    PollKeyboard();
  }
}

TEST_F(InputTest, HiddenSequenceUnlocksOnlyOnTheHubAndInOrder) {
  const std::vector<uint16_t> sequence(HiddenSequence, HiddenSequence + HiddenSequenceLength);
  auto with = [&](size_t at, uint16_t key) {
    std::vector<uint16_t> keys = sequence;
    keys.insert(keys.begin() + at, key);
    return keys;
  };
  const struct {
    std::string name;
    std::vector<uint16_t> keys;
    int state;
    bool unlocks;
  } cases[] = {
      {"typed on the hub", sequence, StateHub, true},
      {"after an Esc", with(0, DIK_ESCAPE), StateHub, true},
      {"one key doubled", with(3, sequence[2]), StateHub, true},
      {"a key nothing asks about", with(4, kKeyX), StateHub, true},
      {"Esc in between", with(4, DIK_ESCAPE), StateHub, false},
      {"a sequence key out of order", with(4, sequence[0]), StateHub, false},
      {"on another screen", sequence, StateTitle, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint32_t& entry : KeyHistory) entry = 0;
    UnlockAllFlag = 0;
    CurrentState = c.state;
    TypeKeys(c.keys);
    EXPECT_EQ(UnlockAllFlag, c.unlocks ? 1u : 0u);
  }
}

}  // namespace
