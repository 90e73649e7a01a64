// A real dance in the test program: the placeholder installation that the build makes, the game
// window, the silent sound layer and the test clock; frames driven as the main loop drives them
// (state frame handler, sound update, scene update) with scripted keys and clicks.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dancesession {

constexpr float FrameDt = 1.0f / 64.0f;  // exact in binary

// The placeholder installation made by make-data when the tests are built.
std::string DataRoot();

// Enters the data folder, opens the game window, starts the silent sound and the test clock,
// and puts in the intro wait's hook (which plays the sound on as the frames pass). Call through
// ASSERT_NO_FATAL_FAILURE in SetUp.
void Open();
// The same without the test framework (for benches): silent selects the silent mixer and the
// test clock, else the sound plays on SDL's device in real time on the real clock. False, with
// why, when the session cannot be made.
bool Start(bool silent, std::string* why);
// Leaves the state machine in the loading state, lets go of the scene, its textures and the
// dancer models as the game does at exit, stops the sound and the test clock and goes back to
// the folder the test started in.
void Close();

// Starts a dance of that mode (ReplayFlag as given) through the state machine.
void StartDance(int mode, bool replay = false);

// One frame as the main loop runs it: these keys went down (and the left button, at the mouse
// position, when click is set), the sounds update, the state's frame handler, the scene update,
// and the scene drawn when draw is set; then the sound layer plays dt seconds.
void Frame(float dt, const std::vector<uint16_t>& keys = {}, bool draw = false);
// The same frame on the real clock, the sound device playing by itself (a session started with
// silent false): no clock advanced, nothing mixed.
void LiveFrame(float dt, const std::vector<uint16_t>& keys = {}, bool draw = false);
void Click(int x, int y, float dt = 0.0f);
// Puts the mouse at (x, y) without a click, for one frame.
void Hover(int x, int y, float dt = 0.0f);

enum class Player { Perfect, Idle };
// Frames of dt until the state is no longer the dance (or maxFrames); the perfect player hits
// every symbol as it crosses the line, the idle one presses nothing. Returns the frames run.
int PlayDance(Player player, int maxFrames = 200000);
// Frames until the dance reaches that phase (or maxFrames); false when it did not.
bool RunToPhase(int phase, Player player = Player::Perfect, int maxFrames = 200000);

// The sound layer plays on for that long (the silent mixer renders and drops the output).
void PlaySoundFor(double seconds);

// A test case in a dance session: opened in SetUp with a fresh progress, dancer 0 chosen (even
// flag 1, body 0), the slower machine and the generator seeded with 7; closed in TearDown.
class DanceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  bool opened_ = false;
};

// The name of a test case that takes a GameMode: "audition_1", "keep_up", "practice_studio".
std::string ModeCaseName(const ::testing::TestParamInfo<int>& info);

}  // namespace dancesession
