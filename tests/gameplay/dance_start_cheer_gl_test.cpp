// The crowd at a dance's start, on the placeholder installation: the concerts' and keep-up's
// intros start the crowd cheer, and once the intro has been spoken the dance fades it out over
// the frames that follow; the auditions and the practice studio have no crowd.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "audio/sound_manager.h"
#include "frontend/progress.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "shell/preferences.h"
#include "shell/random.h"
#include "tests/support/dance_session.h"
#include "tests/support/gl_test.h"

namespace {

struct CheerCase {
  const char* name;
  int mode;
  bool crowd;
};
void PrintTo(const CheerCase& c, std::ostream* os) { *os << c.name; }

class DanceStartCheer : public dancesession::DanceTest, public ::testing::WithParamInterface<CheerCase> {};

TEST_P(DanceStartCheer, TheCrowdOfTheIntroFadesOutAsTheDanceBegins) {
  const CheerCase& c = GetParam();
  ASSERT_EQ(CheerFadeOut, 0);
  ASSERT_EQ(CheerSoundId, -1);
  dancesession::StartDance(c.mode);
  ASSERT_EQ(CurrentState, StateDance);
  if (!c.crowd) {
    EXPECT_EQ(CheerSoundId, -1) << "no crowd";
    EXPECT_EQ(CheerFadeOut, 0);
    return;
  }
  const int cheer = CheerSoundId;
  ASSERT_NE(cheer, -1) << "the intro starts the crowd";
  EXPECT_TRUE(IsSoundPlaying(cheer));
  EXPECT_EQ(CheerFadeOut, 1) << "the fade-out starts when the intro has been spoken";
  EXPECT_FLOAT_EQ(CheerFadeLevel, EffectsVolume);
  // A quarter point a frame from the effects volume (100): still heard after 300 frames, released
  // after a little over 400.
  for (int frame = 0; frame < 300; ++frame) dancesession::Frame(dancesession::FrameDt);
  EXPECT_TRUE(IsSoundPlaying(cheer)) << "a fade, not a stop";
  EXPECT_LT(Channels[ChannelClick].volume, EffectsVolume);
  for (int frame = 300; frame < 410; ++frame) dancesession::Frame(dancesession::FrameDt);
  EXPECT_EQ(FindSound(cheer), nullptr) << "the faded cheer is released";
  EXPECT_EQ(CheerFadeOut, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, DanceStartCheer,
                         ::testing::Values(CheerCase{"audition_3", ModeAudition3, false},
                                           CheerCase{"concert_1", ModeConcert1, true},
                                           CheerCase{"keep_up", ModeKeepUp, true},
                                           CheerCase{"practice_studio", ModePractice, false}),
                         [](const ::testing::TestParamInfo<CheerCase>& info) { return std::string(info.param.name); });

}  // namespace
