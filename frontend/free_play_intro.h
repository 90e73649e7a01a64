// The way into free play: the performer's spoken introduction, then the seven-song chooser.
#pragma once
#include <cstdint>

#include "tables/frontend_tables.h"

// A song row was clicked; free play starts in the next frame, so its press picture shows once.
extern uint8_t SongPicked;

// The song row whose band holds the cursor, or null (outside the column, or above or below the rows).
const FreePlaySong* SongRowUnderCursor();
