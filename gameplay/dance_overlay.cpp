/*
 * Each frame the pause state picks what is drawn; in the lead-in, the seconds left out of five
 * drive the one-shot countdown cues.
 */
#include "gameplay/dance_overlay.h"

#include <cstdio>

#include "frontend/options.h"
#include "gameplay/countdown.h"
#include "render/font.h"
#include "shell/globals.h"

int ScoreTextX(int score) {
  // Each further digit starts 14 further left, down to 66 for six or more.
  if (score <= 9) return 136;
  if (score <= 99) return 122;
  if (score <= 999) return 108;
  if (score <= 9999) return 94;
  if (score <= 99999) return 80;
  return 66;
}

void FireCountDownCues(float t) {
  if (t < 0.0f) return;
  // A late frame catches up: at t = 0.5 all cues still armed fire in this one call, leaving GO
  // showing.
  if (t < 4.0f && CountDownCues[0]) {
    CountDownCues[0] = 0;
    ShowCountDown3();
  }
  if (t < 3.0f && CountDownCues[1]) {
    CountDownCues[1] = 0;
    ShowCountDown2();
  }
  if (t < 2.0f && CountDownCues[2]) {
    CountDownCues[2] = 0;
    ShowCountDown1();
  }
  if (t < 1.0f && CountDownCues[3]) {
    CountDownCues[3] = 0;
    ShowCountDownGo();
  }
}


void DrawDanceOverlay() {
  if (PauseMenuState == PauseNone) {
    if (DancePhase == PhaseLeadIn) FireCountDownCues(5.0f - StateTime);
    if (GameMode != ModePractice && !ReplayFlag) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", static_cast<int>(Score));
      PrintString(ScoreTextX(Score), 58, text, 0);
    }
  } else if (PauseMenuState == PauseOptions) {
    DrawVolumeValues();
  }
}
