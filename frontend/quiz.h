// The quiz: 25 trivia questions about the star, drawn without repeats from a table of 99, four
// answers each; 20 right answers win the game and open the last movie of the video vault.
#pragma once
#include <cstdint>

constexpr int QuizTextSize = 256;
constexpr int QuizGameLength = 25;  // questions in a game
constexpr int QuizWinningScore = 20;

struct QuizRow {
  char question[QuizTextSize];
  char answers[4][QuizTextSize];  // answers 1 to 4 from the top
  int32_t correct;                // 1 to 4
  int32_t asked;                  // confirmed with Next in the current game
};
extern QuizRow QuizRows[99];

enum QuizStepValue : int32_t { QuizIntro = 0, QuizQuestions = 1, QuizWon = 2, QuizLost = 3 };
extern int32_t QuizStep;
extern int32_t QuizCurrentRow;
extern int32_t QuizAskedCount;
extern int32_t QuizRightCount;
// 0 waiting for an answer; 1 to 4 the (right) answer chosen; 5 a wrong answer was chosen.
extern int32_t QuizAnswerState;
extern int32_t QuizWrongChoice;

void QuizEnter();
void QuizFrame(float dt);
// Fills the table afresh and starts a new game's counters.
void InitQuizQuestions();
void SetQuizQuestion(int row, const char* question, const char* answer1, const char* answer2,
                     const char* answer3, const char* answer4, int correct);
// Prints the current question, its answers and the question number.
void DrawQuiz();
// Where to break a line of text near pos: after the first blank from pos - 7 to pos + 4, else pos.
int FindWrapPoint(const char* text, int pos);
// The lines a quiz text prints as, at most four, each broken line ending in a line feed; returns
// how many. limit is 45 for a question and 40 for an answer.
int QuizTextLines(const char* text, int limit, char lines[4][QuizTextSize]);
void PlayQuizLose();
