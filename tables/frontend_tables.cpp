// The front end's constant tables, one block per screen.
#include "tables/frontend_tables.h"

#include <cstdint>
#include <cstdio>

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

// The position of a name is its index, so entries may not be sorted or moved without changing what
// each number reads as. The seventh string ends in a space that is part of the text: it has 8
// characters, and a comparison with the word without the space fails. Practice has no name here.
// If the declared count grew without a new string, the extra entry would be a null pointer.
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

// ---- Loading screen

const ObjectDescriptor LoadingScene[5] = {
    /*   0 */ {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
    /*   1 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_loading.jpg"},
    /*   2 */ {0, KindSprite, 0, nullptr, nullptr, 466.0f, 59.0f, 0.0f, SpriteScreen, 3.09f, "data//dot1.bmp"},
    /*   3 */ {0, KindSprite, 0, nullptr, nullptr, 483.0f, 59.0f, 0.0f, SpriteScreen, 3.09f, "data//dot2.bmp"},
    /*   4 */ {0, KindSprite, 0, nullptr, nullptr, 501.0f, 59.0f, 0.0f, SpriteScreen, 3.09f, "data//dot3.bmp"},
};

// ---- Title screen

const ObjectDescriptor TitleScene[133] = {
    /*   0 */ {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
    /*   1 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_title.jpg"},
    /*   2 */ {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"},
    /*   3 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//quarn_logo.jpg"},
    /*   4 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//hovak_logo.jpg"},
    /*   5 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_loading.jpg"},
    /*   6 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0005.gym"},
    /*   7 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0006.gym"},
    /*   8 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0007.gym"},
    /*   9 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0008.gym"},
    /*  10 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0009.gym"},
    /*  11 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0010.gym"},
    /*  12 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0011.gym"},
    /*  13 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0012.gym"},
    /*  14 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0013.gym"},
    /*  15 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0014.gym"},
    /*  16 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0015.gym"},
    /*  17 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0016.gym"},
    /*  18 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0017.gym"},
    /*  19 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0018.gym"},
    /*  20 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0019.gym"},
    /*  21 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0020.gym"},
    /*  22 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0021.gym"},
    /*  23 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0022.gym"},
    /*  24 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0023.gym"},
    /*  25 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0024.gym"},
    /*  26 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0025.gym"},
    /*  27 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0026.gym"},
    /*  28 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0027.gym"},
    /*  29 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0028.gym"},
    /*  30 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0029.gym"},
    /*  31 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0030.gym"},
    /*  32 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0031.gym"},
    /*  33 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0032.gym"},
    /*  34 */ {0, KindSprite, 0, nullptr, nullptr, 1.0f, -47.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//new//new_game0033.gym"},
    /*  35 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0005.gym"},
    /*  36 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0006.gym"},
    /*  37 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0007.gym"},
    /*  38 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0008.gym"},
    /*  39 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0009.gym"},
    /*  40 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0010.gym"},
    /*  41 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0011.gym"},
    /*  42 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0012.gym"},
    /*  43 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0013.gym"},
    /*  44 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0014.gym"},
    /*  45 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0015.gym"},
    /*  46 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0016.gym"},
    /*  47 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0017.gym"},
    /*  48 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0018.gym"},
    /*  49 */ {0, KindSprite, 0, nullptr, nullptr, 215.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0019.gym"},
    /*  50 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0020.gym"},
    /*  51 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0021.gym"},
    /*  52 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0022.gym"},
    /*  53 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0023.gym"},
    /*  54 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0024.gym"},
    /*  55 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0025.gym"},
    /*  56 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0026.gym"},
    /*  57 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0027.gym"},
    /*  58 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0028.gym"},
    /*  59 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0029.gym"},
    /*  60 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0030.gym"},
    /*  61 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0031.gym"},
    /*  62 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0032.gym"},
    /*  63 */ {0, KindSprite, 0, nullptr, nullptr, 88.0f, -51.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//load//load_game0033.gym"},
    /*  64 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0005.gym"},
    /*  65 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0006.gym"},
    /*  66 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0007.gym"},
    /*  67 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0008.gym"},
    /*  68 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0009.gym"},
    /*  69 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0010.gym"},
    /*  70 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0011.gym"},
    /*  71 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0012.gym"},
    /*  72 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0013.gym"},
    /*  73 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0014.gym"},
    /*  74 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0015.gym"},
    /*  75 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0016.gym"},
    /*  76 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0017.gym"},
    /*  77 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0018.gym"},
    /*  78 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0019.gym"},
    /*  79 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0020.gym"},
    /*  80 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0021.gym"},
    /*  81 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0022.gym"},
    /*  82 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0023.gym"},
    /*  83 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0024.gym"},
    /*  84 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0025.gym"},
    /*  85 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0026.gym"},
    /*  86 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0027.gym"},
    /*  87 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0028.gym"},
    /*  88 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0029.gym"},
    /*  89 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0030.gym"},
    /*  90 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0031.gym"},
    /*  91 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0032.gym"},
    /*  92 */ {0, KindSprite, 0, nullptr, nullptr, 341.0f, -41.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//options//options0033.gym"},
    /*  93 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0005.gym"},
    /*  94 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0006.gym"},
    /*  95 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0007.gym"},
    /*  96 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0008.gym"},
    /*  97 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0009.gym"},
    /*  98 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0010.gym"},
    /*  99 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0011.gym"},
    /* 100 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0012.gym"},
    /* 101 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0013.gym"},
    /* 102 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0014.gym"},
    /* 103 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0015.gym"},
    /* 104 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0016.gym"},
    /* 105 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0017.gym"},
    /* 106 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0018.gym"},
    /* 107 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0019.gym"},
    /* 108 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0020.gym"},
    /* 109 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0021.gym"},
    /* 110 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0022.gym"},
    /* 111 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0023.gym"},
    /* 112 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0024.gym"},
    /* 113 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0025.gym"},
    /* 114 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0026.gym"},
    /* 115 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0027.gym"},
    /* 116 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0028.gym"},
    /* 117 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0029.gym"},
    /* 118 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0030.gym"},
    /* 119 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0031.gym"},
    /* 120 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0032.gym"},
    /* 121 */ {0, KindSprite, 0, nullptr, nullptr, 621.0f, -38.0f, -1.0f, SpriteScreen, 3.09f, "data//Hub//help//help0033.gym"},
    /* 122 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0001.gym"},
    /* 123 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0002.gym"},
    /* 124 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0003.gym"},
    /* 125 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0004.gym"},
    /* 126 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0005.gym"},
    /* 127 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0006.gym"},
    /* 128 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0007.gym"},
    /* 129 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0008.gym"},
    /* 130 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0009.gym"},
    /* 131 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0010.gym"},
    /* 132 */ {0, KindSprite, 0, nullptr, nullptr, 611.0f, 441.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0011.gym"},
};

// One row per title item, in the order new game, load, options, help, quit; both ends are objects
// of TitleScene and both belong to the range. The first four rows cover 15 pictures each: 6 to 20
// is new_game0005 to new_game0019, and 35 to 49 is load_game0005 to load_game0019. Quit has a
// single still picture, object 122, so its range starts and ends there. A row added to or removed
// from TitleScene shifts the numbers after it, here and in TitlePressTable.
const ObjectRange TitleHoverRanges[TitleItemCount] = {{6, 20}, {35, 49}, {64, 78}, {93, 107}, {122, 122}};
// Same item order as TitleHoverRanges, and each press range starts on the object right after the
// hover range ends: new game hovers over 6 to 20 and plays 21 to 34, which is new_game0020 to
// new_game0033, 14 pictures. Quit plays 123 to 132, ten pictures. The third value is the state the
// item leads to. The load pictures of the press part, 50 to 63, stand at x 88 in the scene while
// the hover part stands at x 215, so the two parts do not share a position.
const PressAnimation TitlePressTable[TitleItemCount] = {
    {21, 34, StateDancerChooser}, {50, 63, StateLoadScreen}, {79, 92, StateOptions},
    {108, 121, StateHelp},        {123, 132, StateQuitConfirm},
};
// Each row is two x, y pairs, not the x, x, y, y order of the hub and results boxes, so values
// cannot be copied between the tables unchanged. The first row runs from x 23 to 207 and from y 58
// to 105, which lies inside the first column span, 18 to 222; the other three lie inside their own
// spans in the same way. Only the four wide items have a row: quit, the fifth item of the two
// tables above, has none.
const MenuLine TitleMenuLines[TitleLargeItemCount] = {
    {23, 58, 207, 105}, {231, 53, 433, 105}, {471, 62, 633, 103}, {665, 62, 757, 90}};
// Help reaches to the right edge of the screen.
const PixelSpan TitleItemColumns[TitleLargeItemCount] = {{18, 222}, {224, 457}, {459, 647}, {649, INT32_MAX}};
// The doubled slashes in this and the other paths are two real characters, not an escape. Common
// file systems read them as one separator, but a text comparison with a path written with single
// slashes does not match, so keep one style wherever names are compared.
const char* const TitleLogoMovies[TitleMovieCount] = {"data//movies//qjxlogo_url.bik",
                                                      "data//movies//brandzelv720.bik"};
// Has the same declared length as TitleLogoMovies, TitleMovieCount, so the two lists grow
// together. A list left one string short still compiles and ends in a null pointer, which a loop
// over the count would then meet.
const char* const TitleIntroMovies[TitleMovieCount] = {"data//movies//fennisk.bik",
                                                       "data//movies//Zelvane_Intro.bik"};

// ---- Hub

const ObjectDescriptor HubScene[89] = {
    /*   0 */ {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
    /*   1 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_hub.jpg"},
    /*   2 */ {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"},
    /*   3 */ {0, KindSprite, 0, nullptr, nullptr, 800.0f, 300.0f, -1.0f, SpriteScreen, 3.09f, "data//free_play.tga"},
    /*   4 */ {0, KindSprite, 0, nullptr, nullptr, 93.0f, 112.0f, -1.0f, SpriteScreen, 3.09f, "data//keep_up.tga"},
    /*   5 */ {0, KindSprite, 0, nullptr, nullptr, 94.0f, 147.0f, -1.0f, SpriteScreen, 3.09f, "data//concert3.tga"},
    /*   6 */ {0, KindSprite, 0, nullptr, nullptr, 94.0f, 182.0f, -1.0f, SpriteScreen, 3.09f, "data//concert2.tga"},
    /*   7 */ {0, KindSprite, 0, nullptr, nullptr, 94.0f, 224.0f, -1.0f, SpriteScreen, 3.09f, "data//concert1.tga"},
    /*   8 */ {0, KindSprite, 0, nullptr, nullptr, 94.0f, 263.0f, -1.0f, SpriteScreen, 3.09f, "data//audition3.tga"},
    /*   9 */ {0, KindSprite, 0, nullptr, nullptr, 94.0f, 306.0f, -1.0f, SpriteScreen, 3.09f, "data//audition2.tga"},
    /*  10 */ {0, KindSprite, 0, nullptr, nullptr, 94.0f, 347.0f, -1.0f, SpriteScreen, 3.09f, "data//audition1.tga"},
    /*  11 */ {0, KindSprite, 0, nullptr, nullptr, 94.0f, 387.0f, -1.0f, SpriteScreen, 3.09f, "data//practice_studio.tga"},
    /*  12 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0001.gym"},
    /*  13 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0002.gym"},
    /*  14 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0003.gym"},
    /*  15 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0004.gym"},
    /*  16 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0005.gym"},
    /*  17 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0006.gym"},
    /*  18 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0007.gym"},
    /*  19 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0008.gym"},
    /*  20 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0009.gym"},
    /*  21 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0010.gym"},
    /*  22 */ {0, KindSprite, 0, nullptr, nullptr, 449.0f, 255.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//freeplay//freeplay0011.gym"},
    /*  23 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0001.gym"},
    /*  24 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0002.gym"},
    /*  25 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0003.gym"},
    /*  26 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0004.gym"},
    /*  27 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0005.gym"},
    /*  28 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0006.gym"},
    /*  29 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0007.gym"},
    /*  30 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0008.gym"},
    /*  31 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0009.gym"},
    /*  32 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0010.gym"},
    /*  33 */ {0, KindSprite, 0, nullptr, nullptr, 469.0f, 264.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//quiz//quiz0011.gym"},
    /*  34 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0001.gym"},
    /*  35 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0002.gym"},
    /*  36 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0003.gym"},
    /*  37 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0004.gym"},
    /*  38 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0005.gym"},
    /*  39 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0006.gym"},
    /*  40 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0007.gym"},
    /*  41 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0008.gym"},
    /*  42 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0009.gym"},
    /*  43 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0010.gym"},
    /*  44 */ {0, KindSprite, 0, nullptr, nullptr, 461.0f, 336.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//videovault//videovault0011.gym"},
    /*  45 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0001.gym"},
    /*  46 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0002.gym"},
    /*  47 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0003.gym"},
    /*  48 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0004.gym"},
    /*  49 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0005.gym"},
    /*  50 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0006.gym"},
    /*  51 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0007.gym"},
    /*  52 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0008.gym"},
    /*  53 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0009.gym"},
    /*  54 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0010.gym"},
    /*  55 */ {0, KindSprite, 0, nullptr, nullptr, 488.0f, 342.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//chooser_dancer//choose_dancer0011.gym"},
    /*  56 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0001.gym"},
    /*  57 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0002.gym"},
    /*  58 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0003.gym"},
    /*  59 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0004.gym"},
    /*  60 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0005.gym"},
    /*  61 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0006.gym"},
    /*  62 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0007.gym"},
    /*  63 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0008.gym"},
    /*  64 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0009.gym"},
    /*  65 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0010.gym"},
    /*  66 */ {0, KindSprite, 0, nullptr, nullptr, 610.0f, 438.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//quit0011.gym"},
    /*  67 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0001.gym"},
    /*  68 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0002.gym"},
    /*  69 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0003.gym"},
    /*  70 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0004.gym"},
    /*  71 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0005.gym"},
    /*  72 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0006.gym"},
    /*  73 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0007.gym"},
    /*  74 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0008.gym"},
    /*  75 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0009.gym"},
    /*  76 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0010.gym"},
    /*  77 */ {0, KindSprite, 0, nullptr, nullptr, 439.0f, 420.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//main_menu//main_menu0011.gym"},
    /*  78 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0001.gym"},
    /*  79 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0002.gym"},
    /*  80 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0003.gym"},
    /*  81 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0004.gym"},
    /*  82 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0005.gym"},
    /*  83 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0006.gym"},
    /*  84 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0007.gym"},
    /*  85 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0008.gym"},
    /*  86 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0009.gym"},
    /*  87 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0010.gym"},
    /*  88 */ {0, KindSprite, 0, nullptr, nullptr, 262.0f, 528.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//save_game//lobby_save_game0011.gym"},
};

// Each row holds the mode, a number, the HubScene object of the button's label, an x and y, and
// the start of a picture path. The object column runs backwards against the rows because the scene
// lists the labels from keep-up to practice: first audition is object 10, third concert object 5,
// practice object 11. The row order matters too, since the mode rows of HubButtons name a row
// here: practice uses 7, the first audition 0, keep-up 6. The paths stop before the number and
// extension, the form that ButtonPictureName completes.
const HubModeButton HubModeButtons[HubModeButtonCount] = {
    {ModeAudition1, 0, 10, 48, 336, "data//Lobby//audition//audition"},
    {ModeAudition2, 1, 9, 44, 293, "data//Lobby//audition2//audition"},
    {ModeAudition3, 2, 8, 50, 251, "data//Lobby//audition3//audition"},
    {ModeConcert1, 3, 7, 37, 212, "data//Lobby//concert//concert"},
    {ModeConcert2, 4, 6, 36, 171, "data//Lobby//concert2//concert"},
    {ModeConcert3, 5, 5, 44, 132, "data//Lobby//concert3//concert"},
    {ModeKeepUp, 6, 4, -1, 27, "data//Lobby//keepupwithzelv//keeupwithzlv"},
    {ModePractice, 8, 11, -37, 342, "data//Lobby//practicestudio//practicestudio"},
};

// Writes the path, the number in at least four digits and the extension into out. With the first
// audition's path and n 1 the result is data//Lobby//audition//audition0001.gym. size must be the
// real capacity of out in bytes and not negative, because it is converted to size_t. A name that
// does not fit is cut short but still ends in a zero byte, and since nothing is returned the
// caller is not told, so the buffer has to be large enough for the longest path plus nine
// characters.
void ButtonPictureName(const char* path, int n, char* out, int size) {
  // A null path is replaced by an empty prefix, because passing null for %s is undefined; with n 3
  // the result is then just 0003.gym. The padding is a minimum and not a limit: 11 gives 0011 as
  // the picture files are numbered, while 12345 would print all five digits and lengthen the name
  // by one. With size 0 snprintf writes nothing at all, not even the terminating zero.
  std::snprintf(out, static_cast<size_t>(size), "%s%04d.gym", path ? path : "", n);
}

// Mode buttons: the roll-over picture is the button's first object, the press flip-book the ten
// after it, all known only once the hub has appended the button.
const HubButton HubButtons[HubButtonCount] = {
    {1, {706, 769, 541, 574}, {706, 769, 541, 564}, 0, -1, 56, 57, 66, StateQuitConfirm, -1, 1},
    {2, {511, 654, 547, 568}, {511, 654, 547, 568}, 0, -1, 67, 68, 77, StateTitle, -1, 0},
    {3, {323, 460, 547, 568}, {323, 460, 547, 568}, 0, -1, 78, 79, 88, StateSaveGame, -1, 0},
    {4, {503, 729, 400, 420}, {503, 729, 400, 420}, 0, -1, 45, 46, 55, StateDancerChooser, -1, 1},
    {5, {503, 668, 358, 377}, {503, 668, 358, 377}, 0, -1, 34, 35, 44, StateVideoVault, -1, 1},
    {6, {503, 686, 316, 336}, {503, 686, 316, 336}, 0, -1, 23, 24, 33, StateQuiz, -1, 1},
    {7, {503, 639, 276, 297}, {503, 639, 276, 297}, 0, -1, 12, 13, 22, StateFreePlayIntro, ModeFreePlay, 1},
    {8, {100, 326, 400, 425}, {100, 326, 400, 425}, 1, 7, -1, -1, -1, StateDance, ModePractice, 0},
    {9, {100, 255, 354, 377}, {100, 255, 354, 377}, 1, 0, -1, -1, -1, StateDance, ModeAudition1, 0},
    {10, {100, 255, 312, 335}, {100, 255, 312, 335}, 1, 1, -1, -1, -1, StateDance, ModeAudition2, 0},
    {11, {100, 255, 272, 294}, {100, 255, 272, 294}, 1, 2, -1, -1, -1, StateDance, ModeAudition3, 0},
    {12, {100, 237, 231, 253}, {100, 237, 231, 253}, 1, 3, -1, -1, -1, StateDance, ModeConcert1, 0},
    {13, {100, 237, 195, 215}, {100, 237, 195, 215}, 1, 4, -1, -1, -1, StateDance, ModeConcert2, 0},
    {14, {100, 237, 157, 180}, {100, 237, 157, 180}, 1, 5, -1, -1, -1, StateDance, ModeConcert3, 0},
    {15, {100, 326, 119, 142}, {100, 326, 119, 142}, 1, 6, -1, -1, -1, StateDance, ModeKeepUp, 1},
    // Keep-up's extra box right of the column answers before a dancer is chosen, too.
    {15, {327, 417, 119, 142}, {327, 417, 119, 142}, 0, 6, -1, -1, -1, StateDance, ModeKeepUp, 0},
};

// ---- States that are never entered

const ObjectDescriptor IntroScreenScenes[IntroScreenCount][IntroScreenRows] = {
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_audition.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_audition2.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_audition3.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_Concert1.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_Concert2.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_Concert3.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_Zelvane.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_practice.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_dressing.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
    {{0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
     {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_configure.jpg"},
     {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"}},
};

// Row k goes with scene k of IntroScreenScenes: row 0 with zd_audition.jpg, row 6 with
// zd_Zelvane.jpg, row 9 with zd_configure.jpg. Insert or move a row in both tables together, or a
// state shows another state's picture. The last two rows have no voice clip and no mode, written
// as a null pointer and -1, so a reader has to test for both before it opens the clip or uses the
// mode as an index. The clip names mix capital and small letters, which matters on a file system
// that tells them apart.
const IntroScreen IntroScreens[IntroScreenCount] = {
    {StateAudition1Intro, "data//audio//zelvane//A1_new_in.wav", 0, ModeAudition1},
    {StateAudition2Intro, "data//audio//zelvane//A2_new_in.wav", 0, ModeAudition2},
    {StateAudition3Intro, "data//audio//zelvane//A3_new_in.wav", 0, ModeAudition3},
    {StateConcert1Intro, "data//audio//zelvane//C1_new_in.wav", 1, ModeConcert1},
    {StateConcert2Intro, "data//audio//zelvane//c2_new_in.wav", 1, ModeConcert2},
    {StateConcert3Intro, "data//audio//zelvane//c3_new_in.wav", 1, ModeConcert3},
    {StateKeepUpIntro, "data//audio//zelvane//zlv_new_in.wav", 1, ModeKeepUp},
    {StatePracticeIntro, "data//audio//zelvane//prac_new_in.wav", 0, ModePractice},
    {StateDressingRoom, nullptr, 0, -1},
    {StateConfigure, nullptr, 0, -1},
};

// ---- Quit confirmation and credits; reset confirmation

const ObjectDescriptor QuitConfirmScene[25] = {
    /*   0 */ {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
    /*   1 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_quit.jpg"},
    /*   2 */ {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"},
    /*   3 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0001.gym"},
    /*   4 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0002.gym"},
    /*   5 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0003.gym"},
    /*   6 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0004.gym"},
    /*   7 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0005.gym"},
    /*   8 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0006.gym"},
    /*   9 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0007.gym"},
    /*  10 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0008.gym"},
    /*  11 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0009.gym"},
    /*  12 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0010.gym"},
    /*  13 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0011.gym"},
    /*  14 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0001.gym"},
    /*  15 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0002.gym"},
    /*  16 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0003.gym"},
    /*  17 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0004.gym"},
    /*  18 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0005.gym"},
    /*  19 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0006.gym"},
    /*  20 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0007.gym"},
    /*  21 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0008.gym"},
    /*  22 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0009.gym"},
    /*  23 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0010.gym"},
    /*  24 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0011.gym"},
};

// Matches QuitConfirmScene row for row and differs only in the background picture of object 1. Yes
// is objects 3 to 13 and No is 14 to 24 in both, at the same positions, which is what lets one set
// of ranges, YesNoHoverRanges, fit either scene. A button picture added to one scene has to be
// added to the other at the same place.
const ObjectDescriptor ResetConfirmScene[25] = {
    /*   0 */ {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
    /*   1 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_reset.jpg"},
    /*   2 */ {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"},
    /*   3 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0001.gym"},
    /*   4 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0002.gym"},
    /*   5 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0003.gym"},
    /*   6 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0004.gym"},
    /*   7 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0005.gym"},
    /*   8 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0006.gym"},
    /*   9 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0007.gym"},
    /*  10 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0008.gym"},
    /*  11 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0009.gym"},
    /*  12 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0010.gym"},
    /*  13 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 288.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//Yes//Yes0011.gym"},
    /*  14 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0001.gym"},
    /*  15 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0002.gym"},
    /*  16 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0003.gym"},
    /*  17 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0004.gym"},
    /*  18 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0005.gym"},
    /*  19 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0006.gym"},
    /*  20 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0007.gym"},
    /*  21 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0008.gym"},
    /*  22 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0009.gym"},
    /*  23 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0010.gym"},
    /*  24 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 211.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//no//no0011.gym"},
};

// Yes first, then No. Each range is one object, the still picture numbered 0001 of its button:
// object 3 and object 14 in both QuitConfirmScene and ResetConfirmScene. The ten pictures after
// each one, 4 to 13 and 15 to 24, are numbered 0002 to 0011 and are left out, so that hovering
// does not run into the rest of the flip-book.
const ObjectRange YesNoHoverRanges[2] = {{3, 3}, {14, 14}};

// The six text pictures are stacked downwards in steps of 1024, from -1024 for the first to -6144
// for the sixth. As y grows up the screen and a picture is placed by its lower-left corner, they
// start below the visible area, with the first page on top. Moving them up by one shared amount
// keeps the text in one piece: page three, at -3072, has its lower edge at 0 after 3072 pixels.
// The cursor starts at 800, 600, the far corner, instead of the 400, 300 used by the other scenes.
const ObjectDescriptor CreditsScene[9] = {
    /*   0 */ {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
    /*   1 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_credits.jpg"},
    /*   2 */ {0, KindSprite, 0, nullptr, nullptr, 800.0f, 600.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"},
    /*   3 */ {0, KindSprite, 0, nullptr, nullptr, 257.0f, -1024.0f, -1.0f, SpriteScreen, 3.09f, "data//credit_text1.gym"},
    /*   4 */ {0, KindSprite, 0, nullptr, nullptr, 257.0f, -2048.0f, -1.0f, SpriteScreen, 3.09f, "data//credit_text2.gym"},
    /*   5 */ {0, KindSprite, 0, nullptr, nullptr, 257.0f, -3072.0f, -1.0f, SpriteScreen, 3.09f, "data//credit_text3.gym"},
    /*   6 */ {0, KindSprite, 0, nullptr, nullptr, 257.0f, -4096.0f, -1.0f, SpriteScreen, 3.09f, "data//credit_text4.gym"},
    /*   7 */ {0, KindSprite, 0, nullptr, nullptr, 257.0f, -5120.0f, -1.0f, SpriteScreen, 3.09f, "data//credit_text5.gym"},
    /*   8 */ {0, KindSprite, 0, nullptr, nullptr, 257.0f, -6144.0f, -1.0f, SpriteScreen, 3.09f, "data//credit_text6.gym"},
};

// ---- Results screen

const ObjectDescriptor ResultsScene[23] = {
    /*   0 */ {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
    /*   1 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_FreePlay.jpg"},
    /*   2 */ {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"},
    /*   3 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//ac_fail.jpg"},
    /*   4 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//ac_succeed.jpg"},
    /*   5 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//ku_succeed.jpg"},
    /*   6 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//ps_end.jpg"},
    /*   7 */ {0, KindSprite, 0, nullptr, nullptr, 283.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//practice_again_roll.GYM"},
    /*   8 */ {0, KindSprite, 0, nullptr, nullptr, 157.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//proceed_roll.GYM"},
    /*   9 */ {0, KindSprite, 0, nullptr, nullptr, 283.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//back_to_lobby_roll.GYM"},
    /*  10 */ {0, KindSprite, 0, nullptr, nullptr, 159.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//cont_to_fp_roll.GYM"},
    /*  11 */ {0, KindSprite, 0, nullptr, nullptr, 281.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//save_game_roll.GYM"},
    /*  12 */ {0, KindSprite, 0, nullptr, nullptr, 345.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//replay_roll.GYM"},
    /*  13 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//continue_roll.GYM"},
    /*  14 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//try_again_roll.GYM"},
    /*  15 */ {0, KindSprite, 0, nullptr, nullptr, 283.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//practice_again_click.GYM"},
    /*  16 */ {0, KindSprite, 0, nullptr, nullptr, 157.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//proceed_click.GYM"},
    /*  17 */ {0, KindSprite, 0, nullptr, nullptr, 281.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//back_to_lobby_click.GYM"},
    /*  18 */ {0, KindSprite, 0, nullptr, nullptr, 159.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//cont_to_fp_click.GYM"},
    /*  19 */ {0, KindSprite, 0, nullptr, nullptr, 281.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//save_game_click.GYM"},
    /*  20 */ {0, KindSprite, 0, nullptr, nullptr, 345.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//replay_click.GYM"},
    /*  21 */ {0, KindSprite, 0, nullptr, nullptr, 277.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//continue_click.GYM"},
    /*  22 */ {0, KindSprite, 0, nullptr, nullptr, 280.0f, 600.0f, -1.0f, SpriteScreen, 3.09f, "data//common//dance//try_again_click.GYM"},
};

namespace {
// A row gives the clickable box as x, x, y, y, then the roll-over and the click object of
// ResultsScene, the x and y for the picture, three flags, the mode, one more flag and the next
// state. The click object is the roll-over object plus 8: practice again is 7 and 15, back to
// lobby 9 and 17, proceed 8 and 16. The scene keeps these pictures at y 600, above the visible
// area, so the y in the row is the one that brings them into view. Proceed is the row that changes
// the mode, to the first audition.
const ResultsButton PracticeButtons[] = {
    {{302, 516, 315, 338}, 7, 15, 283, 311, 0, 0, 1, ResultsSameMode, 0, StateDance},
    {{308, 510, 248, 269}, 9, 17, 283, 243, 0, 0, 1, ResultsSameMode, 0, StateHub},
    {{248, 574, 183, 206}, 8, 16, 157, 179, 0, 0, 1, ModeAudition1, 1, StateDance},
};
// The rows run from the top of the screen to the bottom: try again, back to lobby, save game,
// replay. The first and the last both lead to StateDance in the same mode, so the state alone does
// not tell a new attempt from a replay; the flags after the picture position do, 0, 0, 1 against
// 1, 0, 0. The boxes leave gaps between them, for example y 295 to 316 between the first two,
// where no button is hit.
const ResultsButton FailedButtons[] = {
    {{335, 474, 317, 338}, 14, 22, 278, 311, 0, 0, 1, ResultsSameMode, 0, StateDance},
    {{308, 508, 271, 294}, 9, 17, 280, 266, 0, 0, 1, ResultsSameMode, 0, StateHub},
    {{337, 476, 226, 248}, 11, 19, 280, 220, 0, 0, 1, ResultsSameMode, 0, StateSaveGame},
    {{360, 451, 179, 202}, 12, 20, 344, 173, 1, 0, 0, ResultsSameMode, 0, StateDance},
};
// The set whose first button leads on to free play: objects 10 and 18, which no other set uses,
// with ModeFreePlay and StateFreePlayIntro. The first three rows have the middle flag set, as in
// PassedButtons, while it is 0 throughout the practice and failed sets. The replay row keeps the
// pattern it has in the other sets, with the first flag 1 and the next two 0.
const ResultsButton KeepUpButtons[] = {
    {{250, 575, 332, 355}, 10, 18, 159, 327, 0, 1, 1, ModeFreePlay, 0, StateFreePlayIntro},
    {{308, 508, 287, 309}, 9, 17, 281, 282, 0, 1, 1, ResultsSameMode, 0, StateHub},
    {{337, 476, 241, 264}, 11, 19, 281, 236, 0, 1, 1, ResultsSameMode, 0, StateSaveGame},
    {{360, 451, 195, 217}, 12, 20, 345, 190, 1, 0, 0, ResultsSameMode, 0, StateDance},
};
// The first row is the one place in the four sets that uses ResultsNextMode, so the dance it leads
// to is not in the mode just played; the other rows keep the mode. Each picture stands a little
// left of and below its box, because the picture is larger than the area that reacts: continue is
// drawn from 341, 321 while its box starts at 342, 326. Move the box and the picture position
// together.
const ResultsButton PassedButtons[] = {
    {{342, 468, 326, 349}, 13, 21, 341, 321, 0, 1, 1, ResultsNextMode, 0, StateDance},
    {{305, 508, 281, 303}, 9, 17, 280, 276, 0, 1, 1, ResultsSameMode, 0, StateHub},
    {{337, 476, 235, 256}, 11, 19, 280, 230, 0, 1, 1, ResultsSameMode, 0, StateSaveGame},
    {{360, 451, 194, 211}, 12, 20, 344, 184, 1, 0, 0, ResultsSameMode, 0, StateDance},
};
}  // namespace

// Each set names its full-screen picture as an object of ResultsScene, then its buttons and how
// many there are: 6 is ps_end.jpg, 3 is ac_fail.jpg, 5 is ku_succeed.jpg and 4 is ac_succeed.jpg.
// The counts are typed by hand because a pointer does not carry the length of its array. After
// adding or removing a button, correct the number here: too small a count drops the last button,
// too large a one reads past the array. The arrays have static storage, so the pointers stay valid
// for the whole run.
const ResultsButtonSet ResultsSets[ResultsSetCount] = {
    {6, PracticeButtons, 3},
    {3, FailedButtons, 4},
    {5, KeepUpButtons, 4},
    {4, PassedButtons, 4},
};

// ---- Free-play intro and song chooser

const ObjectDescriptor FreePlayIntroScene[3] = {
    /*   0 */ {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
    /*   1 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_Free_Play.jpg"},
    /*   2 */ {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"},
};

// Objects 3 and 4 are the click and roll-over pictures of a song line, 5 is the text, 6 to 16 the
// exit button and 17 to 27 the load-dance button. The three tables after this scene refer to those
// numbers, so a new row belongs at the end, or those tables must change with it. The background is
// zd_FreePlay.jpg, which is a different name from the zd_Free_Play.jpg of FreePlayIntroScene; the
// underscore is not a slip that can be evened out.
const ObjectDescriptor SongChooserScene[28] = {
    /*   0 */ {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},
    /*   1 */ {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, -1.0f, SpriteScreen, 3.09f, "data//zd_FreePlay.jpg"},
    /*   2 */ {0, KindSprite, 0, nullptr, nullptr, 400.0f, 300.0f, 0.0f, SpriteScreen, 3.09f, "data//cursor.tga"},
    /*   3 */ {0, KindSprite, 0, nullptr, nullptr, 192.0f, 402.0f, -1.0f, SpriteScreen, 3.09f, "data//choose_song_click.tga"},
    /*   4 */ {0, KindSprite, 0, nullptr, nullptr, 192.0f, 346.0f, -1.0f, SpriteScreen, 3.09f, "data//choose_song_roll.tga"},
    /*   5 */ {0, KindSprite, 0, nullptr, nullptr, 148.0f, 5.0f, -1.0f, SpriteScreen, 3.09f, "data//choose_song_txt.gym"},
    /*   6 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0001.gym"},
    /*   7 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0002.gym"},
    /*   8 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0003.gym"},
    /*   9 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0004.gym"},
    /*  10 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0005.gym"},
    /*  11 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0006.gym"},
    /*  12 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0007.gym"},
    /*  13 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0008.gym"},
    /*  14 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0009.gym"},
    /*  15 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0010.gym"},
    /*  16 */ {0, KindSprite, 0, nullptr, nullptr, 608.0f, 440.0f, -1.0f, SpriteScreen, 3.09f, "data//Lobby//exit//exit0011.gym"},
    /*  17 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0001.gym"},
    /*  18 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0002.gym"},
    /*  19 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0003.gym"},
    /*  20 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0004.gym"},
    /*  21 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0005.gym"},
    /*  22 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0006.gym"},
    /*  23 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0007.gym"},
    /*  24 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0008.gym"},
    /*  25 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0009.gym"},
    /*  26 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0010.gym"},
    /*  27 */ {0, KindSprite, 0, nullptr, nullptr, 557.0f, -30.0f, -1.0f, SpriteScreen, 3.09f, "data//Common//load_dance//load_dance0011.gym"},
};

// Exit, then load dance: the still picture of each button, exit0001 as object 6 and load_dance0001
// as object 17. The pictures after them belong to the press tables that follow, so neither range
// may be widened without overlapping those.
const ObjectRange SongChooserHoverRanges[2] = {{6, 6}, {17, 17}};
// Starts one object after the still picture 6 and ends at the last exit picture: objects 7 to 16
// are exit0002 to exit0011, ten pictures with both ends counted. The state is the one the button
// leads to, the hub.
const PressAnimation SongExitPress = {7, 16, StateHub};
// The load-dance counterpart of SongExitPress: objects 18 to 27, load_dance0002 to load_dance0011,
// again ten pictures. It leads to the same load screen as the title's load button. Object 17 is
// left out because it is the hover picture.
const PressAnimation SongLoadDancePress = {18, 27, StateLoadScreen};

// ---- Load screen, save-game and save-dance screens

// A screen picture, and the 11 pictures of a standard button at one place.
#define SAVED_FILES_SPRITE(x, y, z, file) \
  { 0, KindSprite, 0, nullptr, nullptr, x, y, z, SpriteScreen, 3.09f, file }
// Expands to eleven rows, so one use takes eleven object numbers: the exit button that starts at
// object 7 of the load screen fills 7 to 17, and the next entry is 18. The path must be a string
// literal, because the file name is made by joining neighbouring literals:
// data//Common//load//load and 0001.gym become one string. A pointer or a constant does not
// compile here. There is no comma after the last row; the place of use supplies it.
#define SAVED_FILES_BUTTON(path, x, y, z)                                                              \
  SAVED_FILES_SPRITE(x, y, z, path "0001.gym"), SAVED_FILES_SPRITE(x, y, z, path "0002.gym"),          \
      SAVED_FILES_SPRITE(x, y, z, path "0003.gym"), SAVED_FILES_SPRITE(x, y, z, path "0004.gym"),      \
      SAVED_FILES_SPRITE(x, y, z, path "0005.gym"), SAVED_FILES_SPRITE(x, y, z, path "0006.gym"),      \
      SAVED_FILES_SPRITE(x, y, z, path "0007.gym"), SAVED_FILES_SPRITE(x, y, z, path "0008.gym"),      \
      SAVED_FILES_SPRITE(x, y, z, path "0009.gym"), SAVED_FILES_SPRITE(x, y, z, path "0010.gym"),      \
      SAVED_FILES_SPRITE(x, y, z, path "0011.gym")
// Object 0 of the load and save scenes, written as a macro so that it can stand in the same brace
// lists as the picture rows. It has no file and a scale of 0. Plain integers are allowed for the
// float fields here, as in the picture macros, because a constant that a float holds exactly is
// not a narrowing conversion inside braces.
#define SAVED_FILES_CAMERA \
  { 0, KindCamera, 0, nullptr, nullptr, 0, 0, 0, 0, 0.0f, nullptr }

// A bare file name without a folder, unlike the picture paths of this table, so it cannot be
// opened from the game folder as it stands: whoever plays it has to supply the folder. The
// brackets, the hyphen and the capital K are all part of the name and have to match the file.
const char* const SavedFilesMusicTrack = "Kett_04_(Pux-13).kfa";

const ObjectDescriptor LoadScreenScene[LoadScreenRows] = {
    SAVED_FILES_CAMERA,                                                     // 0
    SAVED_FILES_SPRITE(0, 0, -1, "data//zd_load.jpg"),                      // 1 background
    SAVED_FILES_SPRITE(400, 300, 1, "data//cursor.tga"),                    // 2 cursor
    SAVED_FILES_SPRITE(745, 414, -1, "data//scroll.tga"),                   // 3 game list thumb
    SAVED_FILES_SPRITE(745, 176, -1, "data//scroll.tga"),                   // 4 dance list thumb
    SAVED_FILES_SPRITE(36, 600, -1, "data//load_and_save_list_high.tga"),   // 5 roll-over marker
    SAVED_FILES_SPRITE(36, 600, -1, "data//load_and_save_list_roll.tga"),   // 6 selection marker
    SAVED_FILES_BUTTON("data//Lobby//exit//exit", 610, 440, -1),            // 7-17 back
    SAVED_FILES_BUTTON("data//Common//load//load", 492, -1, -1),            // 18-28 load
    SAVED_FILES_BUTTON("data//Common//delete//delete", 561, -2, -1),        // 29-39 delete
    SAVED_FILES_SPRITE(0, 0, 0, "data//delete_dance.jpg"),                  // 40 confirm: a dance
    SAVED_FILES_SPRITE(0, 0, 0, "data//delete_game.jpg"),                   // 41 confirm: a game
    SAVED_FILES_BUTTON("data//Common//Yes//Yes", 280, 288, 0),              // 42-52 Yes
    SAVED_FILES_BUTTON("data//Common//no//no", 279, 211, 0),                // 53-63 No
    SAVED_FILES_SPRITE(0, 0, 0, "data//zd_loading.jpg"),                    // 64 loading picture
    SAVED_FILES_SPRITE(466, 59, 0, "data//dot1.bmp"),                       // 65-67 loading dots
    SAVED_FILES_SPRITE(483, 59, 0, "data//dot2.bmp"),
    SAVED_FILES_SPRITE(501, 59, 0, "data//dot3.bmp"),
};

// The order is back, load, delete, Yes, No, and each range is the still picture that opens an
// eleven-picture button: 7, 18, 29, 42 and 53. The ten objects after each one are its remaining
// pictures, for example 19 to 28 for load. This is not the order of LoadBoxes below, which begins
// with Yes and No, so an item number from one table does not select the matching entry of the
// other.
const ObjectRange LoadScreenHoverRanges[LoadScreenItemCount] = {{7, 7}, {18, 18}, {29, 29}, {42, 42}, {53, 53}};

// Filled by position, so the lines must keep the order of the fields in LoadScreenBoxes; each box
// is x from, x to, y from, y to. As y grows upwards, the up arrow of a list has the larger values:
// 433 to 449 against 281 to 304 for the game list. The back button reacts to the mouse from x 703
// but to a click only from 706, so a strip of three pixels lights up without being clickable. Both
// lists share the x range 37 to 739 and are told apart by height alone.
const LoadScreenBoxes LoadBoxes = {
    {363, 455, 326, 372},  // Yes
    {378, 442, 248, 294},  // No
    {703, 769, 548, 567},  // back, roll-over
    {706, 769, 548, 567},  // back, click
    {512, 605, 13, 49},    // load
    {622, 762, 13, 49},    // delete
    {37, 739, 287, 449},   // game rows
    {37, 739, 62, 224},    // dance rows
    {741, 764, 433, 449},  // game list up
    {741, 764, 281, 304},  // game list down
    {741, 764, 201, 229},  // dance list up
    {741, 764, 51, 74},    // dance list down
};

// Builds both save scenes, so that an object number means the same thing in each and one set of
// hover ranges fits the two. The count runs 7 single rows, three buttons of 11 up to object 39,
// the caret at 40, two confirm pictures at 41 and 42, and two more buttons up to 64, which makes
// 65 rows. The confirm pictures and their answers have z 0, the screen below them -1 and the
// cursor 1. Do not put a // comment inside the body: the line joins come first, and it would
// swallow the rest.
#define SAVE_SCREEN_ROWS(background, backX, overwrite, remove)                  \
  SAVED_FILES_CAMERA,                                                           \
      SAVED_FILES_SPRITE(0, 0, -1, background),                                 \
      SAVED_FILES_SPRITE(400, 300, 1, "data//cursor.tga"),                      \
      SAVED_FILES_SPRITE(745, 414, -1, "data//scroll.tga"),                     \
      SAVED_FILES_SPRITE(800, 176, -1, "data//scroll.tga"),                     \
      SAVED_FILES_SPRITE(36, 600, -1, "data//load_and_save_list_high.tga"),     \
      SAVED_FILES_SPRITE(36, 600, -1, "data//load_and_save_list_roll.tga"),     \
      SAVED_FILES_BUTTON("data//Lobby//exit//exit", backX, 440, -1),            \
      SAVED_FILES_BUTTON("data//Common//save//save", 483, 127, -1),             \
      SAVED_FILES_BUTTON("data//Common//delete//delete", 564, 127, -1),         \
      SAVED_FILES_SPRITE(36, 195, -1, "data//save_cursor.tga"),                 \
      SAVED_FILES_SPRITE(0, 0, 0, overwrite), SAVED_FILES_SPRITE(0, 0, 0, remove), \
      SAVED_FILES_BUTTON("data//Common//Yes//Yes", 280, 288, 0),                \
      SAVED_FILES_BUTTON("data//Common//no//no", 279, 211, 0)

// 0 camera, 1 background, 2 cursor, 3 list thumb, 4 an unused thumb at the right edge, 5 and 6
// the list markers, 7-17 back, 18-28 save, 29-39 delete, 40 caret, 41 overwrite picture, 42 delete
// picture, 43-53 Yes, 54-64 No.
const ObjectDescriptor SaveGameScene[SaveScreenRows] = {
    SAVE_SCREEN_ROWS("data//zd_savegame.jpg", 610, "data//save_over_game.jpg", "data//delete_game.jpg")};
// Differs from SaveGameScene in the four arguments and nowhere else: the background, the overwrite
// picture, the delete picture, and the back button, which stands two pixels further left, at 608
// instead of 610. The object numbers listed above for the save-game scene hold here as well.
const ObjectDescriptor SaveDanceScene[SaveScreenRows] = {
    SAVE_SCREEN_ROWS("data//zd_savedance.jpg", 608, "data//save_over_dance.jpg", "data//delete_dance.jpg")};

// Back, save, delete, Yes, No, valid for both save scenes. The first three numbers equal those of
// the load screen, but Yes and No are one higher, 43 and 54 against 42 and 53, because the save
// scenes have the caret as object 40 ahead of the two confirm pictures. The load and save tables
// can therefore not replace each other, although their buttons look alike.
const ObjectRange SaveScreenHoverRanges[SaveScreenItemCount] = {{7, 7}, {18, 18}, {29, 29}, {43, 43}, {54, 54}};

// Several boxes are halves of a test and mean little alone. Yes spans the whole width, 0 to 800,
// and needs the answers' column as well: a click at 400, 350 is in both, while one at 100, 350 is
// in the Yes box but outside the column. In the same way the button band gives the height and the
// delete and save boxes the place within it; at 610, 160 the band matches but neither button does.
// The lines are positional, so their order must follow the fields of SaveScreenBoxes.
const SaveScreenBoxes SaveGameBoxes = {
    {362, 456, 0, 600},    // the answers' column, roll-over
    {365, 465, 0, 600},    // the answers' column, click
    {0, 800, 326, 372},    // Yes (its height within the column)
    {377, 443, 248, 294},  // No
    {703, 769, 542, 572},  // back, roll-over
    {706, 769, 542, 572},  // back, click
    {0, 800, 142, 178},    // the button band
    {626, 764, 142, 178},  // delete
    {503, 593, 142, 178},  // save
    {37, 739, 287, 449},   // list rows
    {741, 764, 435, 450},  // up arrow
    {741, 764, 287, 301},  // down arrow
};
// The same twelve boxes in the same order as SaveGameBoxes, read from left to right and then down.
// The values differ in two places. The answers' column is 365 to 456 for both roll-over and click,
// and the button band, delete and save start at y 144 instead of 142, so a point at 550, 143 is on
// save in the save-game screen and on nothing here. The boxes shared by both screens, such as No,
// back and the list rows, have to be changed in both tables.
const SaveScreenBoxes SaveDanceBoxes = {
    {365, 456, 0, 600},   {365, 456, 0, 600},   {0, 800, 326, 372},   {377, 443, 248, 294},
    {703, 769, 542, 572}, {706, 769, 542, 572}, {0, 800, 144, 178},   {626, 764, 144, 178},
    {503, 593, 144, 178}, {37, 739, 287, 449},  {741, 764, 435, 450}, {741, 764, 287, 301},
};

#undef SAVE_SCREEN_ROWS
#undef SAVED_FILES_CAMERA
#undef SAVED_FILES_BUTTON
#undef SAVED_FILES_SPRITE

namespace {

// The same 3.09 that the rows before this point write out in full. Changing it alone alters the
// scenes built with ScreenSprite, from the quiz to the video vault, and leaves the title, hub,
// results, song, load and save scenes as they were.
constexpr float MenuSpriteScale = 3.09f;

// Makes row 0 of the quiz, options, help, chooser and vault scenes. The two overlay tables do not
// use it: they are appended to a scene that is already built, so their row 0 is a picture. Like
// the other helpers here it is constexpr, so a table made only of such rows is filled in as
// constant data before any code runs, and reading it during start-up does not depend on the order
// of initialisation.
constexpr ObjectDescriptor CameraRow() {
  // The fields are given by position: a number that LoiterRow uses for the model, the kind, a 0, a
  // null pointer, the draw callback, x, y, z, the sprite flag, the scale and the file. A field
  // added in the middle of ObjectDescriptor shifts the values in each helper and in each row
  // written out by hand, and where the types happen to agree the compiler does not object.
  return {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0, 0.0f, nullptr};
}
// A picture in screen pixels: lower-left corner at (x, y), z its layer.
constexpr ObjectDescriptor ScreenSprite(float x, float y, float z, const char* file) {
  // The whole numbers passed in, such as 617 or -1, are converted to float by the parameters
  // without loss. A position just past the 800 by 600 screen keeps a picture loaded but out of
  // sight: the quiz messages wait at y 600, above the top edge, and the overlay pictures at x 800,
  // beyond the right edge. The row stores only the pointer to the file name, so the text has to
  // outlive the table, as a string literal does.
  return {0, KindSprite, 0, nullptr, nullptr, x, y, z, SpriteScreen, MenuSpriteScale, file};
}
// A plain object that only its draw callback draws.
constexpr ObjectDescriptor PlainRow(DrawCallback draw) {
  // The row has no file and no scale, so the callback is the one thing in it that leads to a
  // picture, and a null one would leave nothing to draw. The same callback may serve many rows:
  // objects 6 to 13 of the chooser are identical, seven portraits and the overlay, and only their
  // place in the scene tells them apart. Reordering or inserting rows there therefore changes
  // which item each one stands for. The z of -10 is fixed for all of them.
  return {0, KindPlain, 0, nullptr, draw, 0.0f, 0.0f, -10.0f, 0, 0.0f, nullptr};
}
// Takes the model by number instead of by file name. The chooser uses it three times, with 9, 10
// and 11, as objects 3 to 5; the body numbers noted beside those rows, 0, 1 and 3, are a separate
// count and skip 2, so neither the model nor the object number can be computed from the body by a
// plain offset.
constexpr ObjectDescriptor LoiterRow(int model) {
  // The three dancers of the chooser get the same place, 0, -2, -7, and would stand inside one
  // another if they were shown together. The row has no SpriteScreen flag, so these values are not
  // the screen pixels that ScreenSprite takes, and a mouse box cannot be compared with them
  // directly.
  return {model, KindLoiterDancer, 0, nullptr, nullptr, 0.0f, -2.0f, -7.0f, 0, 0.0f, nullptr};
}

}  // namespace

// The quiz: answers, messages, Next and the meter under the text; intro, won and lost pictures and the four buttons over it.
const ObjectDescriptor QuizScene[QuizSceneRows] = {
    CameraRow(),  // 0
    ScreenSprite(0, 0, -1, "data//zd_quiz.jpg"),  // 1
    ScreenSprite(400, 300, 1, "data//cursor.tga"),  // 2
    ScreenSprite(62, 333, -1, "data//quiz_button_a_over.gym"),  // 3
    ScreenSprite(62, 333, -1, "data//quiz_button_a_right.gym"),  // 4
    ScreenSprite(62, 333, -1, "data//quiz_button_a_wrong.gym"),  // 5
    ScreenSprite(62, 273, -1, "data//quiz_button_b_over.gym"),  // 6
    ScreenSprite(62, 273, -1, "data//quiz_button_b_right.gym"),  // 7
    ScreenSprite(62, 273, -1, "data//quiz_button_b_wrong.gym"),  // 8
    ScreenSprite(62, 213, -1, "data//quiz_button_c_over.gym"),  // 9
    ScreenSprite(62, 213, -1, "data//quiz_button_c_right.gym"),  // 10
    ScreenSprite(62, 213, -1, "data//quiz_button_c_wrong.gym"),  // 11
    ScreenSprite(62, 151, -1, "data//quiz_button_d_over.gym"),  // 12
    ScreenSprite(62, 151, -1, "data//quiz_button_d_right.gym"),  // 13
    ScreenSprite(62, 151, -1, "data//quiz_button_d_wrong.gym"),  // 14
    ScreenSprite(617, 600, -1, "data//quiz_correct.tga"),  // 15
    ScreenSprite(617, 600, -1, "data//sorry.tga"),  // 16
    ScreenSprite(608, 600, -1, "data//ohwell.tga"),  // 17
    ScreenSprite(617, 118, -1, "data//next_button.tga"),  // 18
    ScreenSprite(617, 118, -1, "data//next_roll.tga"),  // 19
    ScreenSprite(713, 24, -1, "data//meter_arrow.tga"),  // 20
    ScreenSprite(0, 0, 0, "data//zd_quiz_intro.jpg"),  // 21
    ScreenSprite(0, 0, 0, "data//zd_quiz_win.jpg"),  // 22
    ScreenSprite(0, 0, 0, "data//zd_quiz_lose.jpg"),  // 23
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0001.gym"),  // 24
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0002.gym"),  // 25
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0003.gym"),  // 26
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0004.gym"),  // 27
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0005.gym"),  // 28
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0006.gym"),  // 29
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0007.gym"),  // 30
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0008.gym"),  // 31
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0009.gym"),  // 32
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0010.gym"),  // 33
    ScreenSprite(608, 428, 0, "data//Lobby//exit//exit0011.gym"),  // 34
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0001.gym"),  // 35
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0002.gym"),  // 36
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0003.gym"),  // 37
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0004.gym"),  // 38
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0005.gym"),  // 39
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0006.gym"),  // 40
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0007.gym"),  // 41
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0008.gym"),  // 42
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0009.gym"),  // 43
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0010.gym"),  // 44
    ScreenSprite(293, 99, 0, "data//Common//Quiz//exit_big0011.gym"),  // 45
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0001.gym"),  // 46
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0002.gym"),  // 47
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0003.gym"),  // 48
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0004.gym"),  // 49
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0005.gym"),  // 50
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0006.gym"),  // 51
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0007.gym"),  // 52
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0008.gym"),  // 53
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0009.gym"),  // 54
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0010.gym"),  // 55
    ScreenSprite(290, 237, 0, "data//Common//Quiz//play_again0011.gym"),  // 56
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0001.gym"),  // 57
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0002.gym"),  // 58
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0003.gym"),  // 59
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0004.gym"),  // 60
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0005.gym"),  // 61
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0006.gym"),  // 62
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0007.gym"),  // 63
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0008.gym"),  // 64
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0009.gym"),  // 65
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0010.gym"),  // 66
    ScreenSprite(292, 80, 0, "data//Common//Quiz//start0011.gym"),  // 67
};

// The options screen: background, cursor, the three knobs and the back button.
const ObjectDescriptor OptionsScene[OptionsSceneRows] = {
    CameraRow(),  // 0
    ScreenSprite(0, 0, -1, "data//zd_options.jpg"),  // 1
    ScreenSprite(400, 300, 1, "data//cursor.tga"),  // 2
    ScreenSprite(680, 420, -1, "data//slider.tga"),  // 3
    ScreenSprite(680, 313, -1, "data//slider.tga"),  // 4
    ScreenSprite(680, 213, -1, "data//slider.tga"),  // 5
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0001.gym"),  // 6
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0002.gym"),  // 7
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0003.gym"),  // 8
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0004.gym"),  // 9
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0005.gym"),  // 10
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0006.gym"),  // 11
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0007.gym"),  // 12
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0008.gym"),  // 13
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0009.gym"),  // 14
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0010.gym"),  // 15
    ScreenSprite(610, 440, -1, "data//Lobby//exit//exit0011.gym"),  // 16
};

// The options screen inside the dance's pause menu: appended to the dance scene, off screen until shown.
const ObjectDescriptor OptionsOverlay[OptionsOverlayRows] = {
    ScreenSprite(800, 0, 0, "data//zd_options.jpg"),  // 0
    ScreenSprite(800, 420, 0, "data//slider.tga"),  // 1
    ScreenSprite(800, 313, 0, "data//slider.tga"),  // 2
    ScreenSprite(800, 213, 0, "data//slider.tga"),  // 3
};

// The help screen: the dance screen's picture, six panels, six highlights and the back button.
const ObjectDescriptor HelpScene[HelpSceneRows] = {
    CameraRow(),  // 0
    ScreenSprite(0, 0, -1, "data//zd_help.jpg"),  // 1
    ScreenSprite(400, 300, 0, "data//cursor.tga"),  // 2
    ScreenSprite(0, 23, -1, "data//text1.tga"),  // 3
    ScreenSprite(0, 23, -1, "data//text3.tga"),  // 4
    ScreenSprite(0, 23, -1, "data//text4.tga"),  // 5
    ScreenSprite(0, 23, -1, "data//text5.tga"),  // 6
    ScreenSprite(0, 23, -1, "data//text6.tga"),  // 7
    ScreenSprite(0, 23, -1, "data//text7.tga"),  // 8
    ScreenSprite(133, 145, -1, "data//3_score_roll.tga"),  // 9
    ScreenSprite(171, 373, -1, "data//1_arrow_keys_roll.tga"),  // 10
    ScreenSprite(133, 107, -1, "data//4_meter_roll.tga"),  // 11
    ScreenSprite(133, 180, -1, "data//5_target_roll.tga"),  // 12
    ScreenSprite(498, 145, -1, "data//6_target_dancer_roll.tga"),  // 13
    ScreenSprite(322, 205, -1, "data//7_player_dancer_roll.tga"),  // 14
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0001.gym"),  // 15
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0002.gym"),  // 16
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0003.gym"),  // 17
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0004.gym"),  // 18
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0005.gym"),  // 19
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0006.gym"),  // 20
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0007.gym"),  // 21
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0008.gym"),  // 22
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0009.gym"),  // 23
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0010.gym"),  // 24
    ScreenSprite(608, 428, -1, "data//Lobby//exit//exit0011.gym"),  // 25
};

// The help screen inside the dance's pause menu: row k stands for object k + 2 of the help scene.
const ObjectDescriptor HelpOverlay[HelpOverlayRows] = {
    ScreenSprite(800, 0, 0, "data//zd_help.jpg"),  // 0
    ScreenSprite(800, 23, 0, "data//text1.tga"),  // 1
    ScreenSprite(800, 23, 0, "data//text3.tga"),  // 2
    ScreenSprite(800, 23, 0, "data//text4.tga"),  // 3
    ScreenSprite(800, 23, 0, "data//text5.tga"),  // 4
    ScreenSprite(800, 23, 0, "data//text6.tga"),  // 5
    ScreenSprite(800, 23, 0, "data//text7.tga"),  // 6
    ScreenSprite(800, 145, 0, "data//3_score_roll.tga"),  // 7
    ScreenSprite(800, 373, 0, "data//1_arrow_keys_roll.tga"),  // 8
    ScreenSprite(800, 107, 0, "data//4_meter_roll.tga"),  // 9
    ScreenSprite(800, 180, 0, "data//5_target_roll.tga"),  // 10
    ScreenSprite(800, 145, 0, "data//6_target_dancer_roll.tga"),  // 11
    ScreenSprite(800, 205, 0, "data//7_player_dancer_roll.tga"),  // 12
};

// The quiz's 99 questions, each with its four answers and the number of the right one.
const QuizQuestionText QuizQuestionTable[QuizQuestionCount] = {
    {"What is Zelvane's family name?",
     {"Dravik", "Orvath", "Lumora", "Kettwhirl"},
     1},
    {"Which song opens Zelvane's first album?",
     {"Tideborne", "Velvix", "Starwoven", "Lumora"},
     2},
    {"In which city did Zelvane grow up?",
     {"Harrowmere", "Port Selvin", "Ostrava Bay", "Kelmarsh"},
     3},
    {"What instrument did Zelvane learn first as a child?",
     {"Drums", "Violin", "Guitar", "Piano"},
     4},
    {"How old was Zelvane when she signed her first record deal?",
     {"Sixteen", "Nineteen", "Fourteen", "Twenty-two"},
     1},
    {"Which of these songs was Zelvane's first number one single?",
     {"Kettwhirl", "Tideborne", "Velvix", "Starwoven"},
     3},
    {"What colour was the dress Zelvane wore in the video for Lumora?",
     {"Silver", "Red", "Midnight blue", "Gold"},
     3},
    {"Zelvane's fans call themselves what?",
     {"The Tidefolk", "Velvixers", "Starweavers", "Dravikans"},
     2},
    {"Which dance move did Zelvane make famous in the video for Kettwhirl?",
     {"The Spin-Kick", "The Whirl", "The Lumo Slide", "The Tide Step"},
     2},
    {"What is the name of Zelvane's first world tour?",
     {"Starwoven Nights", "Velvix Live", "Tides of Light", "The Kett Tour"},
     3},
    {"Which club mix of Lumora did the Orvath brothers produce?",
     {"The Deep Mix", "The Orvath Club Mix", "The Sunrise Edit", "The Harbour Dub"},
     2},
    {"How many studio albums had Zelvane released by the time of the Starwoven tour?",
     {"One", "Two", "Three", "Four"},
     3},
    {"What is Zelvane's favourite food, according to her fan club?",
     {"Pancakes", "Sushi", "Lemon cake", "Fried noodles"},
     3},
    {"Which song did Zelvane write on a train journey between two concerts?",
     {"Tideborne", "Lumora", "Starwoven", "Velvix"},
     1},
    {"What pet does Zelvane keep on tour?",
     {"A parrot", "A grey cat", "A small terrier", "A tortoise"},
     3},
    {"Which award did Zelvane win for Starwoven?",
     {"Best Dance Single", "Best New Artist", "Best Video", "Song of the Year"},
     1},
    {"What is the name of Zelvane's choreographer?",
     {"Marek", "Sanne", "Tovin", "Ilsa"},
     4},
    {"Zelvane's first concert was held in a converted what?",
     {"Church", "Warehouse", "Cinema", "Ferry"},
     2},
    {"Which season does Zelvane say is her favourite for writing songs?",
     {"Spring", "Summer", "Autumn", "Winter"},
     4},
    {"What is the title of Zelvane's instrumental remix album?",
     {"Kett Vandryr", "Lumo Sessions", "Tides Undone", "Velvix Dub"},
     1},
    {"In the video for Tideborne, Zelvane dances on what?",
     {"A rooftop", "A beach at night", "A frozen lake", "A moving train"},
     2},
    {"Which language besides her own does Zelvane sing in on her second album?",
     {"Italian", "Portuguese", "Swedish", "Japanese"},
     3},
    {"How many dancers join Zelvane on stage in the Velvix show?",
     {"Four", "Six", "Eight", "Twelve"},
     2},
    {"What shape is the stage of the Starwoven Nights tour?",
     {"A star", "A circle", "A cross", "A long runway"},
     1},
    {"Which of these is NOT a Zelvane single?",
     {"Velvix", "Lumora", "Harborlight", "Tideborne"},
     3},
    {"What colour is Zelvane's hair on the cover of her first album?",
     {"Black", "Blonde", "Copper red", "Violet"},
     4},
    {"Zelvane once performed a concert for charity on what?",
     {"A lighthouse", "A glacier", "A cruise ship", "A mountain top"},
     3},
    {"What does the word Velvix mean, according to Zelvane?",
     {"Velvet sky", "A made-up word", "Her cat's name", "Dance fever"},
     2},
    {"Which of these songs has the fastest beat?",
     {"Lumora", "Velvix", "Starwoven", "Kettwhirl"},
     2},
    {"What does Zelvane do before every show, according to her crew?",
     {"Drinks tea with honey", "Sings scales", "Does yoga", "Calls her mother"},
     1},
    {"Where did Zelvane record her second album?",
     {"A farmhouse studio", "A houseboat", "A castle", "Her own flat"},
     1},
    {"Which talent show did Zelvane win before she became famous?",
     {"Starlight Search", "Voice of the Bay", "Rising Stars", "New Sounds"},
     3},
    {"What is Zelvane's lucky number?",
     {"Three", "Seven", "Nine", "Eleven"},
     2},
    {"How long is the longest Zelvane concert on record?",
     {"Two hours", "Three hours", "Four hours", "Ninety minutes"},
     2},
    {"Which of these auditions does a new dancer in Zelvane's troupe face first?",
     {"The keep-up test", "The concert test", "The first audition", "The practice studio"},
     3},
    {"What is the name of the stage where Zelvane's first concert in this game takes place?",
     {"The Harbour Hall", "The Glass Dome", "The Old Mill", "The Star Arena"},
     1},
    {"Which of Zelvane's songs was used in a film soundtrack?",
     {"Starwoven", "Kettwhirl", "Tideborne", "Lumora"},
     4},
    {"What sport did Zelvane play at school?",
     {"Netball", "Swimming", "Fencing", "Tennis"},
     3},
    {"Which of these is a sound you hear in Zelvane's song Tideborne?",
     {"Waves", "Church bells", "Birdsong", "Thunder"},
     1},
    {"Who directed Zelvane's first music video?",
     {"Her brother", "Her manager", "Her best friend", "Herself"},
     4},
    {"What is Zelvane's middle name?",
     {"Aurel", "Mirelle", "Sanna", "Ivette"},
     2},
    {"Which of these dance styles does Zelvane mix into her shows?",
     {"Tap", "Ballet", "Flamenco", "All three"},
     4},
    {"What did Zelvane study before music took over her life?",
     {"Medicine", "Architecture", "Law", "Marine biology"},
     4},
    {"How many keys does a dancer use to follow Zelvane's moves in this game?",
     {"Three", "Four", "Five", "Six"},
     3},
    {"What must the meter reach at the end of a dance for a dancer to pass?",
     {"Four", "Six", "Eight", "Ten"},
     2},
    {"Which song did Zelvane first sing live on national television?",
     {"Velvix", "Lumora", "Kettwhirl", "Starwoven"},
     2},
    {"What is the name of Zelvane's backing band?",
     {"The Tidewalkers", "The Lanterns", "The Night Ferries", "The Starlings"},
     3},
    {"Which city holds the record crowd for a Zelvane concert?",
     {"Port Selvin", "Harrowmere", "Kelmarsh", "Ostrava Bay"},
     4},
    {"What does Zelvane collect?",
     {"Snow globes", "Old maps", "Vinyl records", "Teacups"},
     1},
    {"What was Zelvane's job before she was discovered?",
     {"Waitress", "Dance teacher", "Bookshop clerk", "Ferry deckhand"},
     2},
    {"Which of these songs is a slow ballad?",
     {"Velvix", "Kettwhirl", "Tideborne", "Lumora"},
     3},
    {"What is written on the back of Zelvane's tour jacket?",
     {"Keep Up", "Dance On", "Stay Gold", "Move It"},
     1},
    {"In the game's keep-up mode, who leads the dance?",
     {"The instructor", "Zelvane herself", "The choreographer", "A rival dancer"},
     2},
    {"What does Zelvane call the final song of every concert?",
     {"The goodbye", "The homecoming", "The last light", "The encore"},
     3},
    {"Which of these animals appears on Zelvane's logo?",
     {"A swallow", "A fox", "A seahorse", "A butterfly"},
     1},
    {"How many songs are on Zelvane's first album?",
     {"Eight", "Ten", "Twelve", "Fourteen"},
     3},
    {"What is the name of Zelvane's manager?",
     {"Brin", "Osric", "Wenna", "Fenn"},
     4},
    {"Which song did Zelvane dedicate to her grandmother?",
     {"Lumora", "Tideborne", "Starwoven", "Velvix"},
     3},
    {"What type of shoes does Zelvane prefer to dance in?",
     {"High heels", "Trainers", "Ballet flats", "Boots"},
     2},
    {"Which instrument opens the song Starwoven?",
     {"A harp", "A synthesiser", "A cello", "A trumpet"},
     2},
    {"Zelvane's first demo tape was recorded where?",
     {"In a garage", "In a school hall", "In a bathroom", "In a church"},
     3},
    {"What is the title of Zelvane's autobiography?",
     {"Dance Before Dawn", "Tidewritten", "Keep Moving", "Lights and Lanes"},
     1},
    {"Which of these is Zelvane's favourite film genre?",
     {"Horror", "Musicals", "Science fiction", "Westerns"},
     3},
    {"How many costume changes are in the Starwoven Nights show?",
     {"Three", "Five", "Seven", "Nine"},
     3},
    {"Which of the game's modes lets a dancer invent their own moves to a song?",
     {"Practice", "Free play", "Concert", "Audition"},
     2},
    {"What is the name of the instructor who helps new dancers in this game?",
     {"The coach", "Miss Ilsa", "The instructor", "Madame Vey"},
     3},
    {"Zelvane's second album was named after what?",
     {"A street", "A boat", "A star", "A song by her father"},
     2},
    {"What time of day does Zelvane like to rehearse?",
     {"Early morning", "Midday", "Late afternoon", "Midnight"},
     4},
    {"Which of these festivals did Zelvane headline?",
     {"Harbour Lights", "Summer Tide", "Starfield", "All of them"},
     4},
    {"How does Zelvane warm up her voice?",
     {"Humming", "Lip trills", "Singing nursery rhymes", "Whistling"},
     2},
    {"What is Zelvane afraid of?",
     {"Spiders", "Heights", "Deep water", "The dark"},
     2},
    {"Which of these people is Zelvane's duet partner on Kett Vandryr?",
     {"Orvath", "Vandryr", "Kettel", "Nobody"},
     2},
    {"What colour are the arrows a dancer follows in the first audition?",
     {"All the same", "Each its own", "Black and white", "Only red"},
     2},
    {"Which song plays on the hub of this game?",
     {"Lumo", "Velvix", "Tideborne", "Kett"},
     1},
    {"Zelvane says the best advice she ever got was what?",
     {"Never stop", "Listen first", "Smile on stage", "Sleep more"},
     2},
    {"What does a dancer who fails too many moves see?",
     {"The meter drop", "Zelvane leave", "The lights go out", "The song speed up"},
     1},
    {"Which of these is Zelvane's star sign?",
     {"Gemini", "Leo", "Pisces", "Capricorn"},
     3},
    {"What did Zelvane name her first car?",
     {"Velvet", "Tidy", "Bluebell", "Rover"},
     3},
    {"How many concerts are there in this game before the keep-up mode?",
     {"One", "Two", "Three", "Four"},
     3},
    {"Which drink does Zelvane keep on stage?",
     {"Water", "Mint tea", "Orange juice", "Lemonade"},
     2},
    {"What does Zelvane do on her day off?",
     {"Sails", "Paints", "Bakes", "Sleeps all day"},
     1},
    {"Which of these songs did Zelvane write with her brother?",
     {"Kettwhirl", "Lumora", "Velvix", "Starwoven"},
     1},
    {"What is the name of Zelvane's home studio?",
     {"The Boathouse", "The Attic", "The Lantern Room", "The Cellar"},
     3},
    {"How many auditions must a new dancer pass to reach the concerts?",
     {"One", "Two", "Three", "Five"},
     3},
    {"What was unusual about Zelvane's first concert?",
     {"It rained inside", "The power failed", "It was in a ferry terminal", "Nobody came"},
     2},
    {"Which of these is the title of a Zelvane remix?",
     {"Lumo Orvath Club Mix", "Tide Club Mix", "Velvix Radio Mix", "Star Dub"},
     1},
    {"What does Zelvane say to open every show?",
     {"Hello, dancers!", "Are you ready to move?", "Let's light it up!", "Good evening!"},
     2},
    {"Which of these countries has Zelvane never toured?",
     {"None: she has toured them all", "The far north", "The islands", "The mountains"},
     1},
    {"What is Zelvane's favourite colour?",
     {"Teal", "Purple", "Orange", "Grey"},
     1},
    {"What does Zelvane keep in her pocket on stage?",
     {"A shell", "A coin", "A key", "A photo"},
     1},
    {"Which song's video was filmed in one single take?",
     {"Velvix", "Lumora", "Starwoven", "Tideborne"},
     4},
    {"How did Zelvane travel on her first tour?",
     {"By bicycle", "By van", "By boat", "By train"},
     2},
    {"Which of these hobbies does Zelvane share with her choreographer?",
     {"Rock climbing", "Chess", "Gardening", "Kite flying"},
     4},
    {"What is the name of the dancer chooser's ring in this game?",
     {"The carousel", "The wheel", "The circle", "The loop"},
     1},
    {"Which of these is a part of the dance screen shown on the help screen?",
     {"The score", "The meter", "The target line", "All of them"},
     4},
    {"What was Zelvane's first stage outfit made from?",
     {"Old curtains", "Sail cloth", "Paper", "Her mother's coat"},
     1},
    {"How many people worked on the Starwoven Nights tour crew?",
     {"About forty", "About eighty", "About two hundred", "About ten"},
     2},
    {"Which of these is Zelvane's most played song on the radio?",
     {"Velvix", "Starwoven", "Lumora", "Kettwhirl"},
     2},
    {"What does Zelvane hope every dancer takes home from her show?",
     {"A souvenir", "A smile", "Sore feet", "A new move"},
     4},
};
// A bare name like SavedFilesMusicTrack, without a folder, while the three clips after it are full
// paths from the game folder. The two kinds cannot be handed to the same open call without adding
// the folder to this one.
const char* const QuizMusicTrack = "kett_02_(Pux9).kfa";
// A full path below the game folder. The clip follows the naming of the introductions in
// IntroScreens, and the chooser and vault have clips of the same pattern, each kept beside the
// other strings of its screen.
const char* const QuizIntroClip = "data//audio//zelvane//quiz_new_in.wav";
// One of two clips for a won quiz, kept as two names so that the first win can sound different
// from later ones. This one comes from the instructor folder, the next from the zelvane folder, so
// the two do not share a path prefix.
const char* const QuizFirstWinClip = "data//audio//instructor//Instr_back02.wav";
// The partner of QuizFirstWinClip. The table holds no clip for a lost quiz; the loss has its own
// picture, object 23 of QuizScene, and a quiz_you_lose entry in UiSoundNames.
const char* const QuizLaterWinClip = "data//audio//zelvane//cormov31b.wav";
// Heights of the answers a to d, top to bottom, with no x limits of their own. Band k belongs to
// the three objects that start at 3 + 3k in QuizScene, in the order over, right, wrong: a mouse at
// y 300 is in band 1, so answer b and objects 6 to 8. Between the bands, for example at y 330, no
// answer is meant. The question table counts the right answer from 1 and these bands count from 0:
// a question marked 1 is answered by band 0.
const PixelSpan QuizAnswerBands[QuizAnswerCount] = {{335, 381}, {276, 321}, {214, 262}, {153, 199}};
// Mixes still pictures with flip-books, so a row may be one object or ten. The order is start, big
// exit and play again as stills (57, 35, 46), then the press pictures of start (58 to 67) and of
// play again (47 to 56), then the small exit still, 24. The rows are items by position and do not
// rise with the object numbers, so they must not be sorted. The press pictures of the two exit
// buttons, 36 to 45 and 25 to 34, have no row here.
const ObjectRange QuizHoverRanges[QuizHoverItemCount] = {{57, 57}, {35, 35}, {46, 46}, {58, 67}, {47, 56}, {24, 24}};

// Unlike the music tracks of the other screens this song is given with its whole path, although it
// is a file of the same .kfa kind. Shortening it to a bare name to match them would lose the
// folder.
const char* const OptionsPreviewSong = "data//audio//zelvane//lumo_01_(Pux-2).kfa";
// This file lies directly in data//audio, while the song before it and the voice sample after it
// lie in the zelvane folder below that. A change of the voice folder therefore leaves this path
// alone.
const char* const OptionsCheerSample = "data//audio//cheer.wav";
// One of three sounds kept for the options screen, a song, a cheer and a voice, where the
// preference record has three volumes named music, effects and voice. A replacement has to stay a
// spoken clip for the comparison by ear to make sense.
const char* const OptionsVoiceSample = "data//audio//zelvane//WrgMov17.wav";
// Heights of the three sliders from top to bottom, each 53 pixels from end to end and starting 4
// below the y of its knob: 416 for the knob at 420, 309 for 313, 209 for 213. Band k belongs to
// object 3 + k of OptionsScene and to row 1 + k of OptionsOverlay, so y 330 means band 1, object 4
// or overlay row 2. The knobs have the same heights in both tables; moving one means changing the
// scene, the overlay and this band.
const PixelSpan OptionsSliderBands[3] = {{416, 469}, {309, 362}, {209, 262}};

// The help picture's areas, in the order they are tested.
const HelpArea HelpAreas[HelpAreaCount] = {
    {136, 243, 147, 171, 4, 9, 133.0f, 1, "data//audio//instructor//instr_help04.wav"},
    {169, 235, 371, 438, 3, 10, 171.0f, 3, "data//audio//instructor//instr_help02.wav"},
    {136, 239, 113, 135, 5, 11, 133.0f, 4, "data//audio//instructor//instr_help05.wav"},
    {140, 238, 204, 275, 6, 12, 133.0f, 5, "data//audio//instructor//instr_help03.wav"},
    {501, 621, 176, 365, 7, 13, 498.0f, 6, "data//audio//instructor//instr_help06.wav"},
    {332, 433, 204, 376, 8, 14, 322.0f, 7, "data//audio//instructor//instr_help07.wav"},
};

// The dancer chooser: backdrop, cursor, three loiter dancers, the ring's seven portraits and its
// front-place overlay, and the loading picture with its dots.
const ObjectDescriptor ChooserScene[ChooserSceneRows] = {
    CameraRow(),  // 0
    PlainRow(DrawChooserBackdrop),  // 1
    ScreenSprite(400, 300, 0, "data//cursor.tga"),  // 2
    LoiterRow(9),   // body 0: "data/dancer/m-loiter_45.dan"  // 3
    LoiterRow(10),  // body 1: "data/dancer/loiter_45_f.dan"  // 4
    LoiterRow(11),  // body 3: "data/dancer/loiter_45.dan"  // 5
    PlainRow(DrawChooserRingItem),  // 6
    PlainRow(DrawChooserRingItem),  // 7
    PlainRow(DrawChooserRingItem),  // 8
    PlainRow(DrawChooserRingItem),  // 9
    PlainRow(DrawChooserRingItem),  // 10
    PlainRow(DrawChooserRingItem),  // 11
    PlainRow(DrawChooserRingItem),  // 12
    PlainRow(DrawChooserRingItem),  // 13
    ScreenSprite(0, 0, 0, "data//zd_loading.jpg"),  // 14
    ScreenSprite(466, 59, 0, "data//dot1.bmp"),  // 15
    ScreenSprite(483, 59, 0, "data//dot2.bmp"),  // 16
    ScreenSprite(501, 59, 0, "data//dot3.bmp"),  // 17
};

// Sets the order of the ring items for the chooser. The three picture lists after it follow the
// same order, so index 3 is irvette in each of the four. Adding or moving a dancer means the same
// change in all four lists, since nothing ties them together except the position.
const char* const PortraitNames[ChooserItemCount] = {"roff", "sunna", "bex", "irvette", "talvo", "dorrin", "quilla"};
// The normal portraits, in the order of PortraitNames. The names are written out instead of being
// built from PortraitNames, so renaming a dancer there does not change which file is loaded here.
const char* const ChooserPortraitFiles[ChooserItemCount] = {
    "data//roff.gym",
    "data//sunna.gym",
    "data//bex.gym",
    "data//irvette.gym",
    "data//talvo.gym",
    "data//dorrin.gym",
    "data//quilla.gym"};
// The roll-over versions, index for index with ChooserPortraitFiles: entry 2 is bex in both. A
// missing entry would still compile and leave a null pointer at the end, and one in the wrong
// place would make a portrait change into another dancer under the mouse.
const char* const ChooserRollPortraitFiles[ChooserItemCount] = {
    "data//roff_roll.gym",
    "data//sunna_roll.gym",
    "data//bex_roll.gym",
    "data//irvette_roll.gym",
    "data//talvo_roll.gym",
    "data//dorrin_roll.gym",
    "data//quilla_roll.gym"};
// The third version of each portrait, for the selected dancer, again in the order of
// PortraitNames. Here too the index is the ring item and not the place on the ring: the items move
// from place to place as the ring turns, while their index stays.
const char* const ChooserSelectedPortraitFiles[ChooserItemCount] = {
    "data//roff_selected.gym",
    "data//sunna_selected.gym",
    "data//bex_selected.gym",
    "data//irvette_selected.gym",
    "data//talvo_selected.gym",
    "data//dorrin_selected.gym",
    "data//quilla_selected.gym"};
// The pictures of the front-place overlay: nothing highlighted, the Choose button, the left arrow,
// the right arrow. ChooserBoxes has Choose, right, left at 0, 1 and 2, so the arrows are in the
// opposite order there, and a box index cannot be used here, not even with 1 added: the right
// arrow, box 1, would give entry 2, which is the left arrow.
const char* const ChooserOverlayFiles[4] = {"data//choose_no_selection.tga", "data//choose_button_roll.tga",
                                             "data//l_arrow_roll.tga", "data//r_arrow_roll.tga"};
// Kept as a name of its own because the backdrop row in ChooserScene, object 1, has only a draw
// callback and no file. The other backgrounds of this table are named in their scene rows, so
// changing this picture means coming here and not to the scene.
const char* const ChooserBackdropFile = "data//zd_dancer.jpg";
// Not the same film as the title's intro: that one is Zelvane_Intro.bik, this one has CG in its
// name. Both lie in the movies folder and are easily taken for each other when files are replaced.
const char* const ChooserIntroMovie = "data//movies//Zelvane_CG_Intro.bik";
// A bare name without a folder. VaultMusicTrack has the same letters with a capital L, so on a
// file system that ignores case the two screens share one file, while on one that does not they
// need two files or the same spelling.
const char* const ChooserMusicTrack = "lumo_02_(Pux-4).kfa";
// The chooser's spoken introduction, as a full path, so unlike the track name above it needs no
// folder added. It is separate from the intro movie, so either can be changed without the other.
const char* const ChooserIntroClip = "data//audio//zelvane//chodn_new_in.wav";
// Each row is a box (x, x, y, y), what it is, the place on the ring and the turn it asks for. The
// ring has seven items and place 0, the front, has no row. The turn takes the shorter way round:
// places 1 to 3 turn by 1 to 3, while place 4 turns by 4 - 7 = -3, place 5 by -2 and place 6 by
// -1. Another number of items needs new turns. Place 6 is listed before place 5. ChooserClickOrder
// refers to these rows by index, so a row inserted here shifts that list.
const RingBox ChooserBoxes[ChooserBoxCount] = {
    {{558, 671, 27, 58}, RingMainButton, 0, 0},  // Choose
    {{663, 710, 75, 129}, RingRightArrow, 0, 1},
    {{474, 520, 75, 129}, RingLeftArrow, 0, -1},
    {{67, 214, 121, 232}, RingPlace, 1, 1},
    {{54, 135, 360, 415}, RingPlace, 2, 2},
    {{218, 275, 470, 510}, RingPlace, 3, 3},
    {{393, 445, 498, 532}, RingPlace, 4, -3},
    {{680, 774, 318, 384}, RingPlace, 6, -1},
    {{562, 623, 456, 495}, RingPlace, 5, -2},
};
// Places 1, 2, 3, 4, 6, 5, the right and left arrows, Choose.
const int32_t ChooserClickOrder[ChooserBoxCount] = {3, 4, 5, 6, 7, 8, 1, 2, 0};

// The video vault: backdrop, cursor, the ring's nine thumbnails and its front-place overlay, and
// the exit button.
const ObjectDescriptor VaultScene[VaultSceneRows] = {
    CameraRow(),  // 0
    PlainRow(DrawVaultBackdrop),  // 1
    ScreenSprite(400, 300, 0, "data//cursor.tga"),  // 2
    PlainRow(DrawVaultRingItem),  // 3
    PlainRow(DrawVaultRingItem),  // 4
    PlainRow(DrawVaultRingItem),  // 5
    PlainRow(DrawVaultRingItem),  // 6
    PlainRow(DrawVaultRingItem),  // 7
    PlainRow(DrawVaultRingItem),  // 8
    PlainRow(DrawVaultRingItem),  // 9
    PlainRow(DrawVaultRingItem),  // 10
    PlainRow(DrawVaultRingItem),  // 11
    PlainRow(DrawVaultRingItem),  // 12
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0001.gym"),  // 13
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0002.gym"),  // 14
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0003.gym"),  // 15
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0004.gym"),  // 16
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0005.gym"),  // 17
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0006.gym"),  // 18
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0007.gym"),  // 19
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0008.gym"),  // 20
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0009.gym"),  // 21
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0010.gym"),  // 22
    ScreenSprite(620, 444, -1, "data//Lobby//exit//exit0011.gym"),  // 23
};

// Index k is the thumbnail video k + 1, so entry 0 is video1. The two lists after it and
// VaultMovies use the same index, which makes four lists that have to be changed together when an
// item is added, removed or moved.
const char* const VaultThumbnailFiles[VaultItemCount] = {
    "data//video1.gym",
    "data//video2.gym",
    "data//video3.gym",
    "data//video4.gym",
    "data//video5.gym",
    "data//video6.gym",
    "data//video7.gym",
    "data//video8.gym",
    "data//video9.gym"};
// The roll-over thumbnails, index for index with VaultThumbnailFiles: entry 4 is video5 in both.
// The suffix comes after the number, so a name cannot be made by adding text to the end of the
// normal file name; it goes in before the extension.
const char* const VaultRollThumbnailFiles[VaultItemCount] = {
    "data//video1_roll.gym",
    "data//video2_roll.gym",
    "data//video3_roll.gym",
    "data//video4_roll.gym",
    "data//video5_roll.gym",
    "data//video6_roll.gym",
    "data//video7_roll.gym",
    "data//video8_roll.gym",
    "data//video9_roll.gym"};
// The selected versions of the same nine thumbnails. Each item thus has three pictures, and they
// differ only in the suffix, none, _roll or _selected. An entry out of step shows as a thumbnail
// that turns into another video when it is selected.
const char* const VaultSelectedThumbnailFiles[VaultItemCount] = {
    "data//video1_selected.gym",
    "data//video2_selected.gym",
    "data//video3_selected.gym",
    "data//video4_selected.gym",
    "data//video5_selected.gym",
    "data//video6_selected.gym",
    "data//video7_selected.gym",
    "data//video8_selected.gym",
    "data//video9_selected.gym"};
// The film for each thumbnail, by the same index, and the numbers do not agree: video1 opens
// Zelvane_VV03, video4 opens Zelvane_VV01 and video6 opens Zelvane_VV02, with the two concert
// films at indexes 6 and 7 and VV07 last. The order is the link between picture and film, so
// sorting the list by name would make most thumbnails start the wrong film.
const char* const VaultMovies[VaultItemCount] = {
    "data//movies//Zelvane_VV03.bik",
    "data//movies//Zelvane_VV04.bik",
    "data//movies//Zelvane_VV06.bik",
    "data//movies//Zelvane_VV01.bik",
    "data//movies//Zelvane_VV05.bik",
    "data//movies//Zelvane_VV02.bik",
    "data//movies//Zelvane_Concert1.bik",
    "data//movies//Zelvane_Concert2.bik",
    "data//movies//Zelvane_VV07.bik"};
// One picture for whichever item is locked, not a list by item, so locked places look alike. It is
// a .tga while the thumbnails it stands in for are .gym files, so code that loads either has to
// cope with both kinds.
const char* const VaultLockedFile = "data//locked.tga";
// The selected form of the locked picture. Locked items have these two pictures only; there is no
// roll-over form as there is for the open thumbnails, so a locked item has no third picture to
// change to under the mouse.
const char* const VaultLockedSelectedFile = "data//locked_selected.tga";
// As with the chooser, object 1 of VaultScene is a row with a draw callback and no file, so the
// backdrop is named here instead of in the scene.
const char* const VaultBackdropFile = "data//zd_vault.jpg";
// Same order as ChooserOverlayFiles: nothing highlighted, the main button, left arrow, right
// arrow. The two arrow pictures are the very files the chooser uses, so redrawing one changes both
// screens. The exit button has no entry, since it has its own objects, 13 to 23 of VaultScene. The
// exit is row 3 of VaultBoxes while entry 3 here is the right arrow, so a box index does not
// select an overlay.
const char* const VaultOverlayFiles[4] = {"data//video_no_selection.gym", "data//view_video_roll.gym",
                                          "data//l_arrow_roll.tga", "data//r_arrow_roll.tga"};
// A bare name without a folder, as for the chooser, and the same name but for the capital L.
// Change both if the two screens are meant to keep the same music.
const char* const VaultMusicTrack = "Lumo_02_(Pux-4).kfa";
// The vault's spoken introduction, a full path in the same folder as the quiz and chooser
// introductions. The short prefix is what tells these files apart: vv here, chodn for the chooser,
// quiz for the quiz.
const char* const VaultIntroClip = "data//audio//zelvane//vv_new_in.wav";
// Built like ChooserBoxes, but for nine items and with an exit row. The shorter way round now
// reaches four steps: places 1 to 4 turn by their own number, place 5 by 5 - 9 = -4, place 6 by
// -3, place 7 by -2 and place 8 by -1. The exit is row 3, so the places start at row 4 and not at
// row 3 as in the chooser, and VaultClickOrder counts accordingly. The arrow boxes end at y 120
// here and at 129 there, so the rows cannot be shared.
const RingBox VaultBoxes[VaultBoxCount] = {
    {{558, 671, 27, 58}, RingMainButton, 0, 0},  // Play
    {{663, 710, 75, 120}, RingRightArrow, 0, 1},
    {{474, 520, 75, 120}, RingLeftArrow, 0, -1},
    {{715, 776, 553, 574}, RingExit, 0, 0},
    {{143, 293, 65, 170}, RingPlace, 1, 1},
    {{13, 117, 229, 302}, RingPlace, 2, 2},
    {{101, 174, 349, 400}, RingPlace, 3, 3},
    {{237, 294, 407, 445}, RingPlace, 4, 4},
    {{683, 789, 221, 303}, RingPlace, 8, -1},
    {{626, 699, 349, 400}, RingPlace, 7, -2},
    {{507, 562, 407, 446}, RingPlace, 6, -3},
    {{372, 426, 425, 460}, RingPlace, 5, -4},
};
// Places 1, 2, 3, 4, 8, 7, 6, 5, the right and left arrows, Play, the exit.
const int32_t VaultClickOrder[VaultBoxCount] = {4, 5, 6, 7, 8, 9, 10, 11, 1, 2, 0, 3};
