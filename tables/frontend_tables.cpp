// The front end's constant tables, one block per screen.
#include "tables/frontend_tables.h"

// ---- Menu buttons and flip-books

const char* const UiSoundNames[UiSoundCount] = {
    "General_Roll",       "General_Click",       "main_hub_Roll",       "main_hub_Click",
    "orbit_arrow_Click",  "orbit_arrow_roll",    "orbit_choose_button_Click",
    "orbit_locked_Click", "orbit_object_stop",   "orbit_rotate",        "orbit_portrait_Click",
    "orbit_portrait_roll", "quiz_answer_roll",   "quiz_correct_answer", "quiz_wrong_answer",
    "quiz_next_click",    "quiz_next_roll",      "quiz_you_win",        "quiz_you_lose",
};
