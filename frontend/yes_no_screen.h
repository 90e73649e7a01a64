// The two Yes-or-No screens (quit confirmation, reset confirmation) share one frame pattern;
// each says what its buttons do.
#pragma once

#include "tables/frontend_tables.h"

// One frame of a Yes-or-No screen with these boxes: the press flip-book, the cursor, then either
// the roll-over or the click pass. onNo and onYes run at a click, before their flip-book starts,
// and give the state the flip-book enters.
void YesNoFrame(float dt, const YesNoBoxes& boxes, int (*onNo)(), int (*onYes)());
// Builds the scene with its pictures hidden, under white light.
void YesNoEnter(const ObjectDescriptor* scene);
