// Text of the quiz question and answers, drawn by the scene between its sprite layers.
#pragma once

void DrawQuiz();
