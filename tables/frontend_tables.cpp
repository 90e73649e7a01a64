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

const ObjectRange TitleHoverRanges[TitleItemCount] = {{6, 20}, {35, 49}, {64, 78}, {93, 107}, {122, 122}};
const PressAnimation TitlePressTable[TitleItemCount] = {
    {21, 34, StateDancerChooser}, {50, 63, StateLoadScreen}, {79, 92, StateOptions},
    {108, 121, StateHelp},        {123, 132, StateQuitConfirm},
};
const MenuLine TitleMenuLines[TitleLargeItemCount] = {
    {23, 58, 207, 105}, {231, 53, 433, 105}, {471, 62, 633, 103}, {665, 62, 757, 90}};
// Help reaches to the right edge of the screen.
const PixelSpan TitleItemColumns[TitleLargeItemCount] = {{18, 222}, {224, 457}, {459, 647}, {649, INT32_MAX}};
const char* const TitleLogoMovies[TitleMovieCount] = {"data//movies//qjxlogo_url.bik",
                                                      "data//movies//brandzelv720.bik"};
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

void ButtonPictureName(const char* path, int n, char* out, int size) {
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

const ObjectRange YesNoHoverRanges[2] = {{3, 3}, {14, 14}};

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
const ResultsButton PracticeButtons[] = {
    {{302, 516, 315, 338}, 7, 15, 283, 311, 0, 0, 1, ResultsSameMode, 0, StateDance},
    {{308, 510, 248, 269}, 9, 17, 283, 243, 0, 0, 1, ResultsSameMode, 0, StateHub},
    {{248, 574, 183, 206}, 8, 16, 157, 179, 0, 0, 1, ModeAudition1, 1, StateDance},
};
const ResultsButton FailedButtons[] = {
    {{335, 474, 317, 338}, 14, 22, 278, 311, 0, 0, 1, ResultsSameMode, 0, StateDance},
    {{308, 508, 271, 294}, 9, 17, 280, 266, 0, 0, 1, ResultsSameMode, 0, StateHub},
    {{337, 476, 226, 248}, 11, 19, 280, 220, 0, 0, 1, ResultsSameMode, 0, StateSaveGame},
    {{360, 451, 179, 202}, 12, 20, 344, 173, 1, 0, 0, ResultsSameMode, 0, StateDance},
};
const ResultsButton KeepUpButtons[] = {
    {{250, 575, 332, 355}, 10, 18, 159, 327, 0, 1, 1, ModeFreePlay, 0, StateFreePlayIntro},
    {{308, 508, 287, 309}, 9, 17, 281, 282, 0, 1, 1, ResultsSameMode, 0, StateHub},
    {{337, 476, 241, 264}, 11, 19, 281, 236, 0, 1, 1, ResultsSameMode, 0, StateSaveGame},
    {{360, 451, 195, 217}, 12, 20, 345, 190, 1, 0, 0, ResultsSameMode, 0, StateDance},
};
const ResultsButton PassedButtons[] = {
    {{342, 468, 326, 349}, 13, 21, 341, 321, 0, 1, 1, ResultsNextMode, 0, StateDance},
    {{305, 508, 281, 303}, 9, 17, 280, 276, 0, 1, 1, ResultsSameMode, 0, StateHub},
    {{337, 476, 235, 256}, 11, 19, 280, 230, 0, 1, 1, ResultsSameMode, 0, StateSaveGame},
    {{360, 451, 194, 211}, 12, 20, 344, 184, 1, 0, 0, ResultsSameMode, 0, StateDance},
};
}  // namespace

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

const ObjectRange SongChooserHoverRanges[2] = {{6, 6}, {17, 17}};
const PressAnimation SongExitPress = {7, 16, StateHub};
const PressAnimation SongLoadDancePress = {18, 27, StateLoadScreen};

// ---- Load screen, save-game and save-dance screens

// A screen picture, and the 11 pictures of a standard button at one place.
#define SAVED_FILES_SPRITE(x, y, z, file) \
  { 0, KindSprite, 0, nullptr, nullptr, x, y, z, SpriteScreen, 3.09f, file }
#define SAVED_FILES_BUTTON(path, x, y, z)                                                              \
  SAVED_FILES_SPRITE(x, y, z, path "0001.gym"), SAVED_FILES_SPRITE(x, y, z, path "0002.gym"),          \
      SAVED_FILES_SPRITE(x, y, z, path "0003.gym"), SAVED_FILES_SPRITE(x, y, z, path "0004.gym"),      \
      SAVED_FILES_SPRITE(x, y, z, path "0005.gym"), SAVED_FILES_SPRITE(x, y, z, path "0006.gym"),      \
      SAVED_FILES_SPRITE(x, y, z, path "0007.gym"), SAVED_FILES_SPRITE(x, y, z, path "0008.gym"),      \
      SAVED_FILES_SPRITE(x, y, z, path "0009.gym"), SAVED_FILES_SPRITE(x, y, z, path "0010.gym"),      \
      SAVED_FILES_SPRITE(x, y, z, path "0011.gym")
#define SAVED_FILES_CAMERA \
  { 0, KindCamera, 0, nullptr, nullptr, 0, 0, 0, 0, 0.0f, nullptr }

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

const ObjectRange LoadScreenHoverRanges[LoadScreenItemCount] = {{7, 7}, {18, 18}, {29, 29}, {42, 42}, {53, 53}};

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
const ObjectDescriptor SaveDanceScene[SaveScreenRows] = {
    SAVE_SCREEN_ROWS("data//zd_savedance.jpg", 608, "data//save_over_dance.jpg", "data//delete_dance.jpg")};

const ObjectRange SaveScreenHoverRanges[SaveScreenItemCount] = {{7, 7}, {18, 18}, {29, 29}, {43, 43}, {54, 54}};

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
const SaveScreenBoxes SaveDanceBoxes = {
    {365, 456, 0, 600},   {365, 456, 0, 600},   {0, 800, 326, 372},   {377, 443, 248, 294},
    {703, 769, 542, 572}, {706, 769, 542, 572}, {0, 800, 144, 178},   {626, 764, 144, 178},
    {503, 593, 144, 178}, {37, 739, 287, 449},  {741, 764, 435, 450}, {741, 764, 287, 301},
};

#undef SAVE_SCREEN_ROWS
#undef SAVED_FILES_CAMERA
#undef SAVED_FILES_BUTTON
#undef SAVED_FILES_SPRITE
