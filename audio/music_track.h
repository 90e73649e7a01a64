// Music tracks and the music clock: at most one track is loaded at a time, always playing on
// ChannelMusic; the clock is the playback time of that track.
#pragma once

extern char TrackName[256];
extern unsigned char TrackLoaded;
extern int TrackSoundId;  // from LoadSoundLocal (1000 or more); -1 for none
constexpr const char* MusicFolder = "data//audio//music//";

void SelectTrack(const char* name);
void PlayTrack(const char* name);
void PlayTrackMuted(const char* name);
int StartTrack(bool muted);
void StopTrack();
void PauseResumeTrack();
void GetTrackName(char* out);  // out: 256 characters
// Seconds of the track heard so far: 0 with no track; stands still while paused; 0 after a stop.
double GetMusicTime();

// Test seam: forget the track (the sound itself is killed by the sound manager's reset).
void ResetMusicTrackForTests();
