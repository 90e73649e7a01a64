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

// ---- Save-name entry

const NameKey NameKeys[NameKeyCount] = {
    // Main-row 0, 1 to 9.
    {0x0B, '0'}, {0x02, '1'}, {0x03, '2'}, {0x04, '3'}, {0x05, '4'}, {0x06, '5'}, {0x07, '6'}, {0x08, '7'},
    {0x09, '8'}, {0x0A, '9'},
    // Keypad 0, 1 to 9.
    {0x52, '0'}, {0x4F, '1'}, {0x50, '2'}, {0x51, '3'}, {0x4B, '4'}, {0x4C, '5'}, {0x4D, '6'}, {0x47, '7'},
    {0x48, '8'}, {0x49, '9'},
    // The letter keys A to Z.
    {0x1E, 'A'}, {0x30, 'B'}, {0x2E, 'C'}, {0x20, 'D'}, {0x12, 'E'}, {0x21, 'F'}, {0x22, 'G'}, {0x23, 'H'},
    {0x17, 'I'}, {0x24, 'J'}, {0x25, 'K'}, {0x26, 'L'}, {0x32, 'M'}, {0x31, 'N'}, {0x18, 'O'}, {0x19, 'P'},
    {0x10, 'Q'}, {0x13, 'R'}, {0x1F, 'S'}, {0x14, 'T'}, {0x16, 'U'}, {0x2F, 'V'}, {0x11, 'W'}, {0x2D, 'X'},
    {0x15, 'Y'}, {0x2C, 'Z'},
    // The space bar.
    {0x39, ' '},
};

// ---- Progress and saved games

const DancerDerivationRow DancerDerivation[7] = {
    {0, 1, 0},  // 0
    {1, 0, 1},  // 1
    {0, 1, 0},  // 2
    {1, 0, 1},  // 3
    {0, 1, 0},  // 4
    {3, 0, 1},  // 5
    {1, 0, 0},  // 6: neither flag, until the dance sets the odd one
};

const char* const ModeNames[ModeNameCount] = {
    "Audition 1", "Audition 2", "Audition 3", "Concert 1", "Concert 2", "Concert 3", "Zelvane ", "FreePlay",
};

// ---- Free-play songs

const FreePlaySong FreePlaySongs[FreePlaySongCount] = {
    {"tideborne.kfa", 7, 71, 127},
    {"starwoven.kfa", 1, 128, 181},
    {"kett_vandryrmxinst.kfa", 6, 182, 236},
    {"kettwhirl.kfa", 2, 237, 291},
    {"velvix.kfa", 0, 292, 345},
    {"lumo_orvathclubmix.kfa", 5, 346, 401},
    {"lumora.kfa", 3, 402, 465},
};
