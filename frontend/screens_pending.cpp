// Screens not built yet: each pair does nothing until its screen replaces it (delete the pair
// here when the screen's own file defines it).
#include "frontend/screens.h"

// Filled in by the loading screen (frontend/loading_title).
void LoadingEnter() {}
void LoadingFrame(float) {}
// Filled in by the title screen (frontend/loading_title).
void TitleEnter() {}
void TitleFrame(float) {}
// Filled in by the hub (frontend/hub).
void HubEnter() {}
void HubFrame(float) {}
// Filled in by the load screen (frontend/load_screen).
void LoadScreenEnter() {}
void LoadScreenFrame(float) {}
// Filled in by the options screen (frontend/options).
void OptionsEnter() {}
void OptionsFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void Audition1IntroEnter() {}
void Audition1IntroFrame(float) {}
// Filled in by the results screen (frontend/results).
void ResultsEnter() {}
void ResultsFrame(float) {}
// Filled in by the dancer chooser (frontend/dancer_chooser).
void DancerChooserEnter() {}
void DancerChooserFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void DressingRoomEnter() {}
void DressingRoomFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void PracticeIntroEnter() {}
void PracticeIntroFrame(float) {}
// Filled in by the quiz (frontend/quiz).
void QuizEnter() {}
void QuizFrame(float) {}
// Filled in by the video vault (frontend/video_vault).
void VideoVaultEnter() {}
void VideoVaultFrame(float) {}
// Filled in by the quit confirmation (frontend/quit_credits).
void QuitConfirmEnter() {}
void QuitConfirmFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void ConfigureEnter() {}
void ConfigureFrame(float) {}
// Filled in by the credits (frontend/quit_credits).
void CreditsEnter() {}
void CreditsFrame(float) {}
// Filled in by the help screen (frontend/help).
void HelpEnter() {}
void HelpFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void Audition2IntroEnter() {}
void Audition2IntroFrame(float) {}
// Filled in by the save-game screen (frontend/save_screens).
void SaveGameEnter() {}
void SaveGameFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void Audition3IntroEnter() {}
void Audition3IntroFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void Concert1IntroEnter() {}
void Concert1IntroFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void Concert2IntroEnter() {}
void Concert2IntroFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void Concert3IntroEnter() {}
void Concert3IntroFrame(float) {}
// Filled in by the never-entered states (frontend/unused_states).
void KeepUpIntroEnter() {}
void KeepUpIntroFrame(float) {}
// Filled in by the free-play intro (frontend/free_play_intro).
void FreePlayIntroEnter() {}
void FreePlayIntroFrame(float) {}
// Filled in by the save-dance screen (frontend/save_screens).
void SaveDanceEnter() {}
void SaveDanceFrame(float) {}
// Filled in by the song chooser (frontend/free_play_intro).
void SongChooserEnter() {}
void SongChooserFrame(float) {}
// Filled in by the reset-progress screen (frontend/reset_confirm).
void ResetConfirmEnter() {}
void ResetConfirmFrame(float) {}
