// Constant tables of the front end: the screens' object descriptor tables, hit boxes, flip-book
// and file lists, and the quiz's questions. Each screen's block is headed by its name.
#pragma once
#include <cstdint>

#include "shell/globals.h"
#include "tables/object_descriptor.h"

// A screen table names the game's callbacks (an object's update or draw) by their prototypes
// here, declared with the table that uses them; the screens define them.
