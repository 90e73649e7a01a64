// The loading picture and the title screen: the intro (logo movies, partner logos, intro movies)
// on the first entry, then the five-item main menu.
#pragma once
#include <cstdint>

extern int32_t LoadingFrameCount;  // frames of the loading state

enum TitleStepValue : int32_t {
  TitleStartup = 0,  // five blank frames
  TitleLogo1 = 1,    // first partner logo
  TitleLogo2 = 2,    // second partner logo
  TitleMovies = 3,   // the two intro movies
  TitleMenu = 4,     // the menu; the intro never runs again in this run
};
extern int32_t TitleStep;
extern int32_t TitleFrameCount;    // frames waited in TitleStartup
extern int32_t TitleSoundsLoaded;  // the first TitleEnter has run
extern float LogoStart1, LogoClock1;
extern float LogoStart2, LogoClock2;

// The partner-logo steps: each logo shows for 3 s or until Esc.
void TitleSplashStep1(float dt);
void TitleSplashStep2(float dt);
// The cursor lies on the slanted band of large item 0 to 3.
bool HitTestTitleMenu(int item);

// Tests: back to the start of a run (the intro not yet seen, the sounds not loaded).
void ResetTitleForTest();
