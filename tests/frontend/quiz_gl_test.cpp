// The quiz as a player meets it: the intro, 25 questions answered with the mouse, the won and
// lost screens, the way back to the hub, and the text the screen prints.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/quiz.h"
#include "render/font.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "tables/frontend_tables.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/menu_screen_harness.h"

namespace {

using screentest::Button;
using screentest::EdgePoints;
using screentest::GlyphDrawnAt;
using screentest::GlyphMiddleAt;
using screentest::NearColour;
using screentest::ObjectAt;
using screentest::ObjectVisible;
using screentest::ObjectX;

// Heights in the middle of the four answer bands, top answer first; the band from 276 to 321, for
// example, gives 298. Answers are numbered from 1, so answer n uses entry n - 1.
constexpr int AnswerBandMid[4] = {358, 298, 238, 176};
constexpr int NextX = 680, NextY = 180;

std::string TrackName() {
  char name[256];
  GetTrackName(name);
  return name;
}
// An id of -1 stands for no track, so it is ruled out before the sound manager is asked.
bool TrackPlaying() { return TrackSoundId != -1 && IsSoundPlaying(TrackSoundId); }


// Plays the quiz through mouse frames only. SetUp writes the pictures, clips and songs first and
// then enters the quiz, so each test begins on the intro; Start, Answer and Next then carry a game
// forward one click at a time.
class QuizScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    ASSERT_TRUE(h.Begin({StateQuiz}));
    h.WriteTablePictures(QuizScene, QuizSceneRows);
    for (const char* clip : {QuizIntroClip, QuizFirstWinClip, QuizLaterWinClip}) h.WriteClip(clip, 1.0);
    h.WriteSong(QuizMusicTrack);
    h.WriteSong(LobbyMusicTrack);
    // Cleared progress makes the first win of a test count as a first win, and the fixed seed
    // makes the draw of questions the same on each run.
    Progress = {};
    SeedRandom(1234);
    SetGameState(StateQuiz);
    ASSERT_EQ(CurrentState, StateQuiz);
  }
  void TearDown() override { h.End(); }

  // Works only from the intro, where 414,200 lies in the start box. The ASSERT leaves this helper
  // when it fails, not the test that called it.
  void Start() {
    h.Click(414, 200);
    ASSERT_EQ(QuizStep, QuizQuestions);
  }
  // Reads the row being asked at the moment of the call, so it has to be called before Next moves
  // on to another row.
  int RightAnswer() const { return QuizRows[QuizCurrentRow].correct; }
  // Takes the following answer and wraps round: 1 gives 2, and 4 gives 4 % 4 + 1 = 1. The result
  // is always within 1 to 4 and never the right one.
  int WrongAnswer() const { return RightAnswer() % 4 + 1; }
  void Answer(int n) { h.Click(300, AnswerBandMid[n - 1]); }
  void Next() { h.Click(NextX, NextY); }
  // Plays one whole game from the first question, right answers first; returns the rows asked.
  std::vector<int> PlayGame(int rightAnswers) {
    std::vector<int> rows;
    for (int q = 0; q < QuizGameLength; ++q) {
      // The row is noted before the answer and Next, since Next replaces it. After the last Next
      // the game stands on the won or lost screen, not on a question.
      rows.push_back(QuizCurrentRow);
      Answer(q < rightAnswers ? RightAnswer() : WrongAnswer());
      Next();
    }
    return rows;
  }

  screentest::ScreenHarness h;
};

TEST_F(QuizScreen, IntroButtonsAnswerOnTheirEdgesOnly) {
  struct Case {
    const char* name;
    int left, right, bottom, top;
    int rollPicture;
  };
  const Case cases[] = {{"start", 354, 475, 181, 218, 57}, {"small exit", 703, 769, 537, 564, 24}};
  for (const Case& c : cases) {
    for (const auto& p : EdgePoints(c.left, c.right, c.bottom, c.top)) {
      h.Frame(p.x, p.y);
      EXPECT_EQ(ObjectVisible(c.rollPicture), p.inside) << c.name << ", " << p.where;
    }
  }
  // A click just outside the start box starts nothing; on its corner it starts the questions.
  h.Click(353, 200);
  EXPECT_EQ(QuizStep, QuizIntro);
  h.Click(354, 181);
  EXPECT_EQ(QuizStep, QuizQuestions);
}

TEST_F(QuizScreen, AnswerBandsAndNextAnswerOnTheirEdgesOnly) {
  Start();
  const int bands[4][2] = {{335, 381}, {276, 321}, {214, 262}, {153, 199}};
  for (int n = 1; n <= 4; ++n) {
    for (const auto& p : EdgePoints(73, 595, bands[n - 1][0], bands[n - 1][1])) {
      h.Frame(p.x, p.y);
      // Each answer owns three pictures in a row: roll-over, right and wrong, from 3 for the first
      // answer. Answer 2 has 6, 7 and 8. A picture is shown by moving it to x 62 and hidden by
      // moving it to 800.
      EXPECT_EQ(ObjectX(3 + (n - 1) * 3), p.inside ? 62.0f : 800.0f) << "answer " << n << ", " << p.where;
    }
  }
  Answer(RightAnswer());
  for (const auto& p : EdgePoints(645, 716, 146, 217)) {
    h.Frame(p.x, p.y);
    // Pictures 18 and 19 trade places, so exactly one of them stands at 617 whether or not the
    // cursor is on the box.
    EXPECT_EQ(ObjectX(19), p.inside ? 617.0f : 800.0f) << "next roll-over, " << p.where;
    EXPECT_EQ(ObjectX(18), p.inside ? 800.0f : 617.0f) << "next button, " << p.where;
  }
  // Clicks beside the Next box do not go on; one on its edge does.
  for (const auto& p : EdgePoints(645, 716, 146, 217)) {
    // A click on an inside point would go on to the next question and spoil the count for the
    // points after it.
    if (p.inside) continue;
    h.Click(p.x, p.y);
    EXPECT_EQ(QuizAskedCount, 0) << p.where;
  }
  h.Click(716, 217);
  EXPECT_EQ(QuizAskedCount, 1);
}

TEST_F(QuizScreen, WonAndLostScreensAnswerOnTheirEdgesOnly) {
  struct Screen {
    int right;
    int step;
    int againBottom, againTop, exitBottom, exitTop;
  };
  // 20 and 19 right answers are the two sides of the winning limit. Both screens share the
  // buttons' widths and differ only in their heights.
  for (const Screen& s : {Screen{20, QuizWon, 283, 318, 202, 236}, Screen{19, QuizLost, 233, 269, 162, 196}}) {
    // Entering again brings back the intro that Start needs, because the previous round ended in
    // the middle of a fresh game.
    SetGameState(StateQuiz);
    Start();
    PlayGame(s.right);
    ASSERT_EQ(QuizStep, s.step);
    for (const auto& p : EdgePoints(306, 533, s.againBottom, s.againTop)) {
      h.Frame(p.x, p.y);
      EXPECT_EQ(ObjectVisible(46), p.inside) << "play again, step " << s.step << ", " << p.where;
    }
    for (const auto& p : EdgePoints(369, 463, s.exitBottom, s.exitTop)) {
      h.Frame(p.x, p.y);
      EXPECT_EQ(ObjectVisible(35), p.inside) << "big exit, step " << s.step << ", " << p.where;
    }
    // Play again starts a fresh game at once.
    h.Click(306, s.againBottom);
    EXPECT_EQ(QuizStep, QuizQuestions);
    EXPECT_EQ(QuizAskedCount, 0);
  }
}

TEST_F(QuizScreen, RollOverSoundPlaysOncePerHover) {
  const auto sounds = screentest::RollOverSoundOverTwoHovers(h, UiSoundIds[0], 414, 200, 5, 10, 10);
  EXPECT_TRUE(sounds.arrived);
  EXPECT_FALSE(sounds.afterRest) << "resting on the button plays it once";
  EXPECT_TRUE(sounds.cameBack) << "a new hover plays it again";
}

TEST_F(QuizScreen, AnswerRollOverWaitsForTheCursorToLeaveTheAnswersInsideTheColumn) {
  Start();
  const int roll = UiSoundIds[12];
  h.Frame(300, AnswerBandMid[0]);
  EXPECT_TRUE(screentest::SoundPlaying(roll));
  // With the first sound ended, a later true can only mean that it was started again.
  screentest::EndSound(roll);
  h.Frame(700, AnswerBandMid[0]);  // sideways off the column
  // The cursor is now on a different answer, yet there is no sound: leaving the column sideways
  // did not count as leaving the answers. The gap at 330, between the bands' edges 321 and 335,
  // does count.
  h.Frame(300, AnswerBandMid[1]);
  EXPECT_FALSE(screentest::SoundPlaying(roll));
  h.Frame(300, 330);  // between two answers, inside the column
  h.Frame(300, AnswerBandMid[1]);
  EXPECT_TRUE(screentest::SoundPlaying(roll));
}

TEST_F(QuizScreen, SmallExitPlaysItsFlipBookThenEntersTheHub) {
  Start();
  h.Frame(736, 550, Button::Press);
  std::vector<int> shown;
  int frames = 0;
  // The limit of 200 frames keeps a flip-book that never finishes from hanging the test.
  while (CurrentState == StateQuiz && frames < 200) {
    // Looks before each frame, so the picture shown by the press itself is included. Only changes
    // are noted, which makes the exact list below prove that no picture is skipped, repeated or
    // out of order.
    for (int id = 25; id <= 34; ++id)
      if (ObjectVisible(id) && (shown.empty() || shown.back() != id)) shown.push_back(id);
    h.Frame(736, 550);
    ++frames;
  }
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(shown, (std::vector<int>{25, 26, 27, 28, 29, 30, 31, 32, 33, 34}));
  // Ten steps of 0.05 s, each rounded up to whole frames of 1/64 s.
  EXPECT_GE(frames * screentest::FrameDt, 0.5f);
  // A step of 0.05 s is 3.2 frames and so takes 4, which makes 40 for the ten; the limit leaves
  // five to spare.
  EXPECT_LE(frames, 45);
}

// The parameter is the number of questions answered right, all of them at the start of the game.
class QuizGame : public QuizScreen, public ::testing::WithParamInterface<int> {};

TEST_P(QuizGame, TwentyFiveQuestionsWithoutRepeatsDecideByTwentyRight) {
  const int right = GetParam();
  Start();
  std::set<int> asked;
  for (int q = 0; q < QuizGameLength; ++q) {
    // insert reports false for a row already in the set, which is how a repeated question is
    // caught.
    EXPECT_TRUE(asked.insert(QuizCurrentRow).second) << "question " << q << " repeats row " << QuizCurrentRow;
    Answer(q < right ? RightAnswer() : WrongAnswer());
    // An answer counts only on Next.
    EXPECT_EQ(QuizAskedCount, q);
    Next();
    // The last Next ends the game and clears the counts, so the running score can be compared only
    // while another question follows.
    if (q + 1 < QuizGameLength) {
      const int rightSoFar = q < right ? q + 1 : right;
      EXPECT_EQ(QuizRightCount, rightSoFar);
      // The marker travels from 600 to 713 with the share of right answers so far: 19 right out of
      // 24 puts it at 600 + 113 * 19 / 24, about 689.5. The float factor comes first, so nothing
      // is lost to integer division.
      EXPECT_FLOAT_EQ(ObjectX(20), 600.0f + 113.0f * rightSoFar / (q + 1));
    }
  }
  EXPECT_EQ(QuizStep, right >= 20 ? QuizWon : QuizLost);
  EXPECT_EQ(Progress.Unlocked[7], right >= 20 ? 1 : 0);
  // The next game starts afresh.
  EXPECT_EQ(QuizAskedCount, 0);
  EXPECT_EQ(QuizRightCount, 0);
}

// 19 just misses the limit, 20 just meets it, and 25 is the perfect game.
INSTANTIATE_TEST_SUITE_P(RightAnswers, QuizGame, ::testing::Values(19, 20, 25), ::testing::PrintToStringParamName());

TEST_F(QuizScreen, FirstWinHearsTheInstructorLaterWinsThePerformer) {
  for (const char* clip : {"Instr_back02.wav", "cormov31b.wav", "cormov31b.wav"}) {
    // Needed only in the first round; the click on play again at the end of a round already leads
    // to the questions.
    if (QuizStep != QuizQuestions) Start();
    PlayGame(QuizGameLength);
    ASSERT_EQ(QuizStep, QuizWon);
    SoundEntry* entry = FindSound(CurrentVoiceClip);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(std::string(entry->name).find(clip), std::string::npos) << entry->name;
    h.Click(400, 300);  // play again
  }
}

TEST_F(QuizScreen, EveryWrongChoiceShowsItsOwnWrongPictureAndHidesTheRightOne) {
  Start();
  for (int n = 1; n <= 4; ++n) {
    // Passes over questions whose right answer is n, since n must be a wrong choice here. Each one
    // passed over uses up a question of the game.
    while (RightAnswer() == n) {
      Answer(RightAnswer());
      Next();
    }
    const int right = RightAnswer();
    Answer(n);
    EXPECT_EQ(QuizAnswerState, 5);
    // The wrong picture is the third of an answer's three and the right one the second: for n = 3
    // they are 11 and 10.
    EXPECT_EQ(ObjectX(5 + (n - 1) * 3), 62.0f) << "wrong picture of answer " << n;
    EXPECT_EQ(ObjectX(4 + (right - 1) * 3), 800.0f) << "the right answer stays hidden";
    EXPECT_EQ(ObjectAt(16)->position.x, 617.0f);
    // A second answer is not taken.
    Answer(right);
    EXPECT_EQ(QuizAnswerState, 5);
    Next();
  }
}

TEST_F(QuizScreen, VisitsReuseTheQuizSoundsInsteadOfAddingThem) {
  h.Frames(3, 10, 10);
  // The count after one visit is the measure for all later ones; a sound added on each entry would
  // raise it with the first repeat.
  const int afterFirstVisit = screentest::SoundCount();
  for (int visit = 0; visit < 10; ++visit) {
    SetGameState(StateQuiz);  // again while the welcome still plays
    h.Frames(3, 10, 10);
    EXPECT_EQ(screentest::SoundCount(), afterFirstVisit) << "visit " << visit;
  }
  // Also when a visit is left by the small exit and the clip is stopped.
  Start();
  h.Click(736, 550);
  ASSERT_TRUE(h.RunUntilStateChanges());
  SetGameState(StateQuiz);
  h.Frames(3, 10, 10);
  EXPECT_EQ(screentest::SoundCount(), afterFirstVisit);
}

TEST_F(QuizScreen, TheWonScreensExitStartsTheHubsMusicAndTheLostScreensLeavesItToTheHub) {
  struct Case {
    int right;
    int exitY;  // the middle of the big exit's box
    bool hubMusic;
  };
  for (const Case& c : {Case{20, 219, true}, Case{19, 179, false}}) {
    SetGameState(StateQuiz);
    Start();
    PlayGame(c.right);
    ASSERT_EQ(QuizStep, c.right >= 20 ? QuizWon : QuizLost);
    ASSERT_TRUE(TrackPlaying()) << "the quiz music";
    // The id is kept from before the press, so that the check below concerns the clip of the
    // result screen even if CurrentVoiceClip changes.
    const int clip = CurrentVoiceClip;
    h.Frame(416, c.exitY, Button::Press);
    ASSERT_TRUE(IsPressAnimationRunning()) << c.right;
    EXPECT_FALSE(screentest::SoundPlaying(clip)) << "the voice-over stops";
    // Checked on the frame of the press, while the flip-book runs and the state is still the quiz.
    // After a win a track is already playing by then, the lobby's; after a loss none is.
    EXPECT_EQ(TrackPlaying(), c.hubMusic) << c.right << " right";
    if (c.hubMusic) {
      EXPECT_EQ(TrackName(), LobbyMusicTrack);
    }
    const std::vector<int> shown = PicturesShownWhileIn(h, StateQuiz, 36, 45, 416, c.exitY);
    EXPECT_EQ(CurrentState, StateHub);
    EXPECT_EQ(shown, (std::vector<int>{36, 37, 38, 39, 40, 41, 42, 43, 44, 45}));
  }
}

TEST_F(QuizScreen, DrawingPrintsTheQuestionItsAnswersAndItsNumberInTheirPlaces) {
  // The font picture has to be on disk before BuildFont reads it.
  ASSERT_TRUE(testsupport::WriteFontPicture(h.Root() + "/" + FontFileName));
  BuildFont();
  Start();
  // A question of 49 characters breaks after the blank at 44; answers of 41 inside the word.
  const std::string question = std::string(44, 'a') + " bbbb";
  const std::string answers[4] = {std::string(40, 'c') + "d", std::string(40, 'e') + "f",
                                  std::string(40, 'g') + "h", std::string(40, 'i') + "j"};
  // Overwrites the row already being asked, so the known texts appear with the next drawn frame
  // whichever row the draw picked.
  SetQuizQuestion(QuizCurrentRow, question.c_str(), answers[0].c_str(), answers[1].c_str(), answers[2].c_str(),
                  answers[3].c_str(), 1);
  h.Frame(700, 300, Button::Up, screentest::FrameDt, true);
  h.Frame(700, 300, Button::Up, screentest::FrameDt, true);
  EXPECT_TRUE(GlyphDrawnAt(80, 434, 'a')) << "the question's first line";
  // Characters are 13 pixels apart, so the 44th stands at 80 + 43 * 13 = 639.
  EXPECT_TRUE(GlyphMiddleAt(80 + 43 * 13, 434, 'a')) << "its 44th character";
  EXPECT_TRUE(GlyphDrawnAt(80, 414, 'b')) << "the question's second line, 20 pixels lower";
  EXPECT_TRUE(GlyphMiddleAt(80 + 3 * 13, 414, 'b'));
  const int answerY[4] = {344, 284, 224, 164};
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(GlyphDrawnAt(100, answerY[k], answers[k][0])) << "answer " << k + 1;
    // Checking the 40th character, at 100 + 39 * 13 = 607, shows that the line is filled to its
    // limit before the 41st drops to the next one.
    EXPECT_TRUE(GlyphMiddleAt(100 + 39 * 13, answerY[k], answers[k][0])) << "answer " << k + 1 << "'s 40th character";
    EXPECT_TRUE(GlyphDrawnAt(100, answerY[k] - 20, answers[k][40])) << "answer " << k + 1 << "'s second line";
  }
  EXPECT_TRUE(GlyphDrawnAt(456, 34, '1')) << "the first question's number";
  Answer(1);
  Next();
  h.Frame(700, 300, Button::Up, screentest::FrameDt, true);
  EXPECT_TRUE(GlyphDrawnAt(456, 34, '2')) << "the second question's number";
  EXPECT_FALSE(GlyphMiddleAt(456 + 13, 34, '2')) << "one digit";
  KillFont();
}

TEST_F(QuizScreen, DrawingShowsTheBackgroundAndTheButtonWhereTheTablePutsThem) {
  uint8_t intro[4], startRoll[4], background[4], smallExitRoll[4];
  screentest::PictureColour("data//zd_quiz_intro.jpg", intro);
  screentest::PictureColour("data//Common//Quiz//start0001.gym", startRoll);
  screentest::PictureColour("data//zd_quiz.jpg", background);
  screentest::PictureColour("data//Lobby//exit//exit0001.gym", smallExitRoll);
  // The lights set on entry reach OpenGL after the first drawn frame, as in the game.
  h.Frame(414, 200, Button::Up, screentest::FrameDt, true);
  h.Frame(414, 200, Button::Up, screentest::FrameDt, true);
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(20, 580), intro));
  // Samples 16 pixels in from the picture's lower left corner at 292,80; the point two pixels left
  // of that corner must not have its colour, which pins the edge.
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(292 + 16, 80 + 16), startRoll));
  EXPECT_FALSE(NearColour(testsupport::ReadPixel(292 - 2, 80 + 16), startRoll)) << "left of the picture";
  Start();
  h.Frame(736, 550, Button::Up, screentest::FrameDt, true);
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(20, 580), background));
  EXPECT_TRUE(NearColour(testsupport::ReadPixel(608 + 16, 428 + 16), smallExitRoll));
}

// One text with its limit and the lines expected from it. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct WrapCase {
  const char* name;
  std::string text;
  int limit;
  std::vector<std::string> lines;
};

class QuizLineBreaking : public ::testing::TestWithParam<WrapCase> {};

TEST_P(QuizLineBreaking, BreaksAsThePlayerReadsIt) {
  const WrapCase& c = GetParam();
  char lines[4][QuizTextSize];
  const int count = QuizTextLines(c.text.c_str(), c.limit, lines);
  // Only the first count rows are turned into strings, because the rest of the array was never
  // filled.
  std::vector<std::string> got(lines, lines + count);
  EXPECT_EQ(got, c.lines);
}

const std::string A45(45, 'a');
const std::string A40(40, 'b');

// Expected lines keep the blank they break after and gain a line feed, except the last. With the
// blank at 37 passed over, the cut falls at 45: 37 + 1 + 7 characters, leaving five. The text of
// 200 fills three lines with 135 characters, and the fourth takes the other 65 although that
// exceeds the limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuizLineBreaking,
    ::testing::Values(
        WrapCase{"question_of_45_takes_one_line", A45, 45, {A45}},
        WrapCase{"question_of_46_breaks_inside_the_word", A45 + "c", 45, {A45 + "\n", "c"}},
        WrapCase{"answer_of_40_takes_one_line", A40, 40, {A40}},
        WrapCase{"answer_of_41_breaks", A40 + "d", 40, {A40 + "\n", "d"}},
        // Blanks at 40 and 44 both lie in the window 38 to 49: the first one wins.
        WrapCase{"first_blank_of_the_window_wins", std::string(40, 'x') + " yyy zzzzzzz", 45,
                 {std::string(40, 'x') + " \n", "yyy zzzzzzz"}},
        // A blank at 37 lies before the window and is passed over.
        WrapCase{"blank_before_the_window_is_not_used", std::string(37, 'x') + " " + std::string(12, 'y'), 45,
                 {std::string(37, 'x') + " " + std::string(7, 'y') + "\n", std::string(5, 'y')}},
        WrapCase{"long_question_puts_its_rest_on_the_fourth_line", std::string(200, 'q'), 45,
                 {std::string(45, 'q') + "\n", std::string(45, 'q') + "\n", std::string(45, 'q') + "\n",
                  std::string(65, 'q')}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(QuizWrapPoint, LooksFromSevenBeforeToFourAfter) {
  const std::string text = std::string(38, 'a') + " " + std::string(20, 'b');  // blank at 38
  // The result is the index after the blank, so the blank stays on the upper line. A blank at 49
  // therefore gives 50, five more than the limit.
  EXPECT_EQ(FindWrapPoint(text.c_str(), 45), 39);
  const std::string late = std::string(49, 'a') + " b";  // blank at 49: pos + 4
  EXPECT_EQ(FindWrapPoint(late.c_str(), 45), 50);
  const std::string tooLate = std::string(50, 'a') + " b";  // blank at 50: outside
  EXPECT_EQ(FindWrapPoint(tooLate.c_str(), 45), 45);
  const std::string feed = std::string(40, 'a') + "\n" + std::string(20, 'b');
  // The line feed at 40 lies within the window but is not taken for a blank, so the limit itself
  // comes back.
  EXPECT_EQ(FindWrapPoint(feed.c_str(), 45), 45);
  // The text ends long before the window begins, and the limit is returned unchanged.
  EXPECT_EQ(FindWrapPoint("short", 45), 45);
}

TEST(QuizTable, EveryQuestionFitsAndRightAnswersAreSpread) {
  // Indexed by the answer's number, with entry 0 left unused. The two ASSERTs on correct come
  // before the increment and keep a bad table row from writing outside the array.
  int byAnswer[5] = {};
  for (const QuizQuestionText& q : QuizQuestionTable) {
    EXPECT_LE(std::strlen(q.question), 132u) << q.question;
    for (const char* a : q.answers) EXPECT_LE(std::strlen(a), 48u) << a;
    ASSERT_GE(q.correct, 1);
    ASSERT_LE(q.correct, 4);
    ++byAnswer[q.correct];
  }
  for (int n = 1; n <= 4; ++n) EXPECT_GT(byAnswer[n], 0) << "answer " << n;
}

}  // namespace
