#include "frontend/quiz.h"

// Filled in by the quiz screen.
void DrawQuiz() {}
