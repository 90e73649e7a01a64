/*
 * Runs the quiz from its intro through a game of questions to the won or lost screen. Each frame
 * LayOutStep puts the movable pictures away, then the sub-screen chosen by QuizStep brings back
 * the ones it needs and returns a hover item, which QuizFrame hands to UpdateHoverAnimation. An
 * answered question waits for the next button; Advance then counts it and draws another row, or
 * calls EndGame. DrawQuiz prints whatever row is current.
 */
#include "frontend/quiz.h"

#include <cstdio>
#include <cstring>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/dancer_chooser.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/screen_objects.h"
#include "render/font.h"
#include "render/lights.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "shell/random.h"
#include "tables/frontend_tables.h"

QuizRow QuizRows[99];
int32_t QuizStep = QuizIntro;
int32_t QuizCurrentRow = 0;
int32_t QuizAskedCount = 0;
int32_t QuizRightCount = 0;
// 0 while the question is open, 1 to 4 when that answer was chosen and is right, 5 after a wrong
// choice, which QuizWrongChoice then holds.
int32_t QuizAnswerState = 0;
int32_t QuizWrongChoice = 0;

static_assert(sizeof QuizRows / sizeof QuizRows[0] == QuizQuestionCount, "one row per question");

namespace {

constexpr int MeterArrow = 20;
constexpr float MeterArrowRightX = 713.0f;

// The quiz's spoken clips stay loaded from one visit to the next and are played again, so the
// sound list does not grow by a clip on every visit; one the voice channel has let go is reloaded.
int PlayQuizVoice(const char* clip) {
  static const char* clips[3] = {QuizIntroClip, QuizFirstWinClip, QuizLaterWinClip};
  static int ids[3] = {-1, -1, -1};
  for (int i = 0; i < 3; ++i) {
    if (std::strcmp(clips[i], clip) != 0) continue;
    if (!FindSound(ids[i])) ids[i] = LoadSound(0, clip);
    PlaySound(ids[i], ChannelVoiceOver, 0);
    return ids[i];
  }
  // A clip outside the table is loaded anew at each call, with no id kept.
  return AddAndPlaySound(0, clip, ChannelVoiceOver, 0);
}

// A null text becomes an empty one, and a text too long for QuizTextSize is cut but still
// terminated.
void CopyText(char* out, const char* text) { std::snprintf(out, QuizTextSize, "%s", text ? text : ""); }

// The answer (1 to 4) whose band holds the cursor, 0 none.
int AnswerUnderCursor() {
  for (int n = 0; n < QuizAnswerCount; ++n)
    if (InSpan(MouseY, QuizAnswerBands[n])) return n + 1;
  return 0;
}

void ShowAnswerPicture(int answer, int kind) {  // kind 0 under the cursor, 1 right, 2 wrong
  // Each answer owns three ids in a row from 3 on: answer 2 marked wrong is 3 + 3 + 2 = 8, and
  // answer 4 ends at 14.
  MoveObjectX(3 + (answer - 1) * 3 + kind, 62.0f);
}

void LayOutStep() {
  if (QuizStep == QuizWon || QuizStep == QuizLost) {
    const bool won = QuizStep == QuizWon;
    // The won and lost screens share these two runs of pictures but place them differently, so
    // they are moved to fit the current step.
    for (int id = 35; id <= 45; ++id) MoveObjectTo(id, 293.0f, won ? 99.0f : 58.0f);
    for (int id = 46; id <= 56; ++id) MoveObjectTo(id, won ? 290.0f : 291.0f, won ? 237.0f : 187.0f);
  }
  HideObjectRange(21, 23);
  // Puts away all twelve answer pictures and below them the next button and verdict pictures;
  // without this, last frame's marks would stay on view.
  for (int id = 3; id <= 14; ++id) MoveObjectX(id, 800.0f);
  MoveObjectX(18, 800.0f);
  MoveObjectX(19, 800.0f);
  MoveObjectTo(15, 0.0f, 600.0f);
  MoveObjectTo(16, 0.0f, 600.0f);
}

void LeaveToHub(bool startHubMusic) {
  StopSound(CurrentVoiceClip);
  StopTrack();
  if (startHubMusic) PlayTrack(LobbyMusicTrack);
}

void EndGame() {
  if (QuizRightCount < QuizWinningScore) {
    PlayQuizLose();
    QuizStep = QuizLost;
  } else {
    PlaySound(UiSoundIds[UiQuizYouWin], ChannelClick, 0);
    // Unlocked[7] has to be read before it is set below, or the first-win clip would never play.
    CurrentVoiceClip = PlayQuizVoice(Progress.Unlocked[7] == 0 ? QuizFirstWinClip : QuizLaterWinClip);
    QuizStep = QuizWon;
    Progress.Unlocked[7] = 1;
  }
  // Zeroes QuizRightCount, so it has to follow the test of the score above. It also makes the rows
  // ready for playing again.
  InitQuizQuestions();
  // A new game's meter starts full again, as on entry.
  MoveObjectX(MeterArrow, MeterArrowRightX);
}

void Advance() {
  // Taken before QuizAnswerState is cleared; a 5, the wrong choice, does not count.
  const bool right = QuizAnswerState >= 1 && QuizAnswerState <= 4;
  QuizAnswerState = 0;
  QuizWrongChoice = 0;
  QuizRows[QuizCurrentRow].asked = 1;
  // Draws until it hits a row not yet asked. The draw comes before the end-of-game test, so
  // QuizGameLength must stay below QuizQuestionCount or the loop would find no free row.
  do {
    QuizCurrentRow = RandomRange(0, QuizQuestionCount - 1);
  } while (QuizRows[QuizCurrentRow].asked == 1);
  QuizAskedCount += 1;
  if (right) QuizRightCount += 1;
  if (QuizAskedCount == QuizGameLength) {
    EndGame();
    return;
  }
  // The arrow shows the share of right answers: 3 of 4 gives 600 + 84.75 = 684.75, all right gives
  // 713, the full position. QuizAskedCount is at least 1 here.
  MoveObjectX(MeterArrow, 600.0f + 113.0f * static_cast<float>(QuizRightCount) / static_cast<float>(QuizAskedCount));
}

// The questions sub-screen; the hover item it gives is returned.
int QuestionsFrame(bool click) {
  int hover = QuizHoverNone;
  if (!click) {
    if (MouseInBox(QuizSmallExitBox)) {
      PlayGeneralRoll();
      hover = QuizHoverSmallExitRoll;
    } else {
      RollPlayed = 0;
    }
  }
  const bool inColumn = InSpan(MouseX, QuizAnswerColumn);
  const int under = AnswerUnderCursor();
  if (QuizAnswerState == 0) {
    if (inColumn && under) {
      ShowAnswerPicture(under, 0);
      PlayQuizAnswerRoll();
    } else if (inColumn) {
      QuizAnswerRollPlayed = 0;
    }
  } else {
    const bool onNext = MouseInBox(QuizNextBox);
    if (!click && onNext) {
      MoveObjectX(19, 617.0f);
      PlayQuizNextRoll();
    } else {
      MoveObjectX(18, 617.0f);
      QuizNextRollPlayed = 0;
    }
    MoveObjectTo(QuizAnswerState == 5 ? 16 : 15, 617.0f, 256.0f);
    if (click && onNext) {
      Advance();
      // Advance has cleared QuizAnswerState, so the code below must not run: answer 0 would move
      // object 3 - 3 + 1 = 1.
      return hover;
    }
    if (QuizAnswerState == 5) {
      ShowAnswerPicture(QuizWrongChoice, 2);
    } else {
      ShowAnswerPicture(QuizAnswerState, 1);
    }
    return hover;
  }
  // Reached only while the question is open, so an answer cannot be changed; its mark appears from
  // the next frame on.
  if (click && inColumn && under) {
    if (under == QuizRows[QuizCurrentRow].correct) {
      QuizAnswerState = under;
      PlayQuizCorrect();
    } else {
      QuizAnswerState = 5;
      QuizWrongChoice = under;
      PlayQuizWrong();
    }
  }
  return hover;
}

// The won and lost sub-screens: play again or the big exit. Returns the hover item.
int EndScreenFrame(bool click) {
  const bool won = QuizStep == QuizWon;
  MoveObjectX(won ? 22 : 23, 0.0f);
  ShowObjectRange(won ? 22 : 23, won ? 22 : 23);
  const PixelBox& again = won ? QuizWonPlayAgainBox : QuizLostPlayAgainBox;
  const PixelBox& exit = won ? QuizWonBigExitBox : QuizLostBigExitBox;
  if (!click) {
    if (MouseInBox(again)) {
      PlayGeneralRoll();
      return QuizHoverPlayAgainRoll;
    }
    if (MouseInBox(exit)) {
      PlayGeneralRoll();
      return QuizHoverBigExitRoll;
    }
    RollPlayed = 0;
    return QuizHoverNone;
  }
  if (MouseInBox(again)) {
    HideObjectRange(24, 67);
    // EndGame has already reset the rows and counts, so play starts at once. The game state stays
    // the same, so no press flip-book is needed.
    QuizStep = QuizQuestions;
    PlayGeneralClick();
    return QuizHoverPlayAgainPress;
  }
  if (MouseInBox(exit)) {
    // The lost screen leaves the hub to start its own music on entry.
    LeaveToHub(won);
    StartPressAnimation(QuizBigExitPress);
  }
  return QuizHoverNone;
}

int IntroFrame(bool click) {
  ShowObjectRange(21, 21);
  if (!click) {
    if (MouseInBox(QuizStartBox)) {
      PlayGeneralRoll();
      return QuizHoverStartRoll;
    }
    if (MouseInBox(QuizSmallExitBox)) {
      PlayGeneralRoll();
      return QuizHoverSmallExitRoll;
    }
    RollPlayed = 0;
    return QuizHoverNone;
  }
  // A click on the small exit is not tested here, because QuizFrame handles it before calling the
  // sub-screen.
  if (MouseInBox(QuizStartBox)) {
    HideObjectRange(24, 67);
    QuizStep = QuizQuestions;
    PlayGeneralClick();
    QuizAnswerState = 0;
    return QuizHoverStartPress;
  }
  return QuizHoverNone;
}

}  // namespace

void SetQuizQuestion(int row, const char* question, const char* answer1, const char* answer2,
                     const char* answer3, const char* answer4, int correct) {
  // A row outside the table is ignored.
  if (row < 0 || row >= QuizQuestionCount) return;
  QuizRow& r = QuizRows[row];
  CopyText(r.question, question);
  CopyText(r.answers[0], answer1);
  CopyText(r.answers[1], answer2);
  CopyText(r.answers[2], answer3);
  CopyText(r.answers[3], answer4);
  r.correct = correct;
  r.asked = 0;
}

void InitQuizQuestions() {
  for (int row = 0; row < QuizQuestionCount; ++row) {
    // Refilling a row also clears its asked mark, so the first draw below may take any row.
    const QuizQuestionText& q = QuizQuestionTable[row];
    SetQuizQuestion(row, q.question, q.answers[0], q.answers[1], q.answers[2], q.answers[3], q.correct);
  }
  QuizCurrentRow = RandomRange(0, QuizQuestionCount - 1);
  QuizAskedCount = 0;
  QuizRightCount = 0;
}

void PlayQuizLose() {
  if (!IsSoundPlaying(UiSoundIds[UiQuizYouLose])) PlaySound(UiSoundIds[UiQuizYouLose], ChannelClick, 0);
}

void QuizEnter() {
  QuizAnswerRollPlayed = 0;
  StopTrack();
  LoadSceneObjects(QuizScene, QuizSceneRows);
  PlayTrack(QuizMusicTrack);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  // Has to follow the scene load, as it works on the loaded objects.
  HideObjectRange(24, 67);
  InitQuizQuestions();
  QuizAnswerState = 0;
  QuizWrongChoice = 0;
  CurrentVoiceClip = PlayQuizVoice(QuizIntroClip);
  QuizStep = QuizIntro;
}

void QuizFrame(float dt) {
  StateTime += dt;
  if (IsPressAnimationRunning()) {
    UpdatePressAnimation();
    return;
  }
  LayOutStep();
  UpdateCursor();
  const bool click = MouseButtonPressed(0);
  if ((QuizStep == QuizIntro || QuizStep == QuizQuestions) && click && MouseInBox(QuizSmallExitBox)) {
    LeaveToHub(true);
    StartPressAnimation(QuizSmallExitPress);
  }
  int hover = QuizHoverNone;
  switch (QuizStep) {
    case QuizIntro: hover = IntroFrame(click); break;
    case QuizQuestions: hover = QuestionsFrame(click); break;
    default: hover = EndScreenFrame(click); break;
  }
  UpdateHoverAnimation(QuizHoverRanges, hover);
}

// Looks for a space from 7 characters before pos to 4 after it and takes the first, not the
// nearest: with pos 45 and spaces at 41 and 46 it returns 42. Without a space, or with a newline
// ahead of it, the break is at pos, even inside a word.
int FindWrapPoint(const char* text, int pos) {
  const int length = static_cast<int>(std::strlen(text));
  for (int i = pos - 7; i <= pos + 4; ++i) {
    if (i < 0 || i >= length) continue;
    if (text[i] == '\n') return pos;
    if (text[i] == ' ') return i + 1;
  }
  return pos;
}

int QuizTextLines(const char* text, int limit, char lines[4][QuizTextSize]) {
  const char* rest = text;
  for (int line = 0; line < 4; ++line) {
    const int length = static_cast<int>(std::strlen(rest));
    // The fourth line takes all that is left, even beyond the limit.
    if (length <= limit || line == 3) {
      std::snprintf(lines[line], QuizTextSize, "%s", rest);
      return line + 1;
    }
    // The rest is longer than limit here, so p cannot pass its end. The space at the break stays
    // on the upper line.
    const int p = FindWrapPoint(rest, limit);
    std::snprintf(lines[line], QuizTextSize, "%.*s\n", p, rest);
    rest += p;
  }
  return 4;
}

void DrawQuiz() {
  if (QuizCurrentRow < 0 || QuizCurrentRow >= QuizQuestionCount) return;
  const QuizRow& row = QuizRows[QuizCurrentRow];
  char lines[4][QuizTextSize];
  const int questionLines = QuizTextLines(row.question, 45, lines);
  for (int i = 0; i < questionLines; ++i) PrintString(80, 434 - 20 * i, lines[i], 1);
  for (int k = 0; k < 4; ++k) {
    const int count = QuizTextLines(row.answers[k], 40, lines);
    for (int i = 0; i < count; ++i) PrintString(100, 344 - 60 * k - 20 * i, lines[i], 1);
  }
  char number[16];
  // QuizAskedCount counts finished questions, so the one on view is one more.
  std::snprintf(number, sizeof number, "%d", QuizAskedCount + 1);
  PrintString(456, 34, number, 1);
}
