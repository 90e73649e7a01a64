// Changes to the chart of a running dance: the beat-grid snap of the opening phrase, the bonus
// (filler) moves, the keep-up finale and the clamp of the phrase level.
#pragma once
#include <cstdint>

extern int32_t FillerMove;  // id of the filler inserted last

void ResyncChartToBeat();  // moves ChartCursor onto the next beat of the music clock
void InsertFillerMove();   // a bonus move at JudgeSlot; the lanes stand still for its length
void ScheduleFinale();     // the six keep-up finale moves at the chart's end
void ClampPhraseLevel();   // PhraseLevel into the mode's range
