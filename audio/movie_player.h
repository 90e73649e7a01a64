// The full-window movie player: one movie in the game window, blocking until it ends or the
// player presses Esc.
#pragma once
#include <cstdint>

#include "audio/video_library.h"

struct WindowGLContext;

// Open only while PlayMovie runs.
extern BinkMovie* MovieHandle;
extern BinkBuffer* MovieBuffer;

// The bookkeeping of SleepMicroseconds, kept across calls.
extern int32_t SleepOwed;       // microseconds still to sleep
extern int32_t SleepOvershoot;  // microseconds slept beyond the last request (may be negative)

// Plays name (as given when nameAsIs is non-zero, else under the media root). 0 when the movie
// played or was skipped, 1 without a game window, 3 when the movie does not open, 4 when the
// window buffer does not open.
int PlayMovie(const char* name, int nameAsIs);
// Shows the current frame; 1 when more frames follow, 0 when it was the last.
int ShowNextMovieFrame(BinkMovie* movie, BinkBuffer* buffer);
// Sleeps about that long, carrying what cannot be slept in whole milliseconds, and the error of
// the previous sleep, into the next call.
void SleepMicroseconds(uint32_t microseconds);
// Closes MovieHandle and MovieBuffer when they are set. The dance state hands its song-movie
// context, which is not read.
void CloseMovie(WindowGLContext* context = nullptr);

// Test seam: called after each frame the player shows (null: none).
void SetMovieFrameHook(void (*hook)(const BinkMovie* movie));
