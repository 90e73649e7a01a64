// Screens not built yet: each pair does nothing until its screen replaces it (delete the pair
// here when the screen's own file defines it).
#include "frontend/screens.h"

// Filled in by the options screen (frontend/options).
void OptionsEnter() {}
void OptionsFrame(float) {}
// Filled in by the dancer chooser (frontend/dancer_chooser).
void DancerChooserEnter() {}
void DancerChooserFrame(float) {}
// Filled in by the quiz (frontend/quiz).
void QuizEnter() {}
void QuizFrame(float) {}
// Filled in by the video vault (frontend/video_vault).
void VideoVaultEnter() {}
void VideoVaultFrame(float) {}
// Filled in by the help screen (frontend/help).
void HelpEnter() {}
void HelpFrame(float) {}
