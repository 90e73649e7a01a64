#include "tables/render_tables.h"

#define B LoaderBmp
#define T LoaderTga

const TexturePair ModelTexturePairs[ModelTexturePairCount] = {
    {B, "data/ceiling-tile.bmp"},   // 0
    {T, "data/Backgrou.tga"},       // 1
    {T, "data/elements.tga"},       // 2
    {T, "data/Midgrnd1.tga"},       // 3
    {T, "data/Midgrnd2.tga"},       // 4
    {B, "data/Screen1.bmp"},        // 5
    {B, "data/tetubou.bmp"},        // 6
    {B, "data/tile-1.bmp"},         // 7
    {B, "data/ceiling-tile.bmp"},   // 8
    {B, "data/black-girl-1.bmp"},   // 9
    {B, "data/asiangirlpants.bmp"}, // 10
    {B, "data/white-girl1.bmp"},    // 11
    {B, "data/latina-girl1.bmp"},   // 12
    {B, "data/asian-boy.bmp"},      // 13
    {B, "data/white-dude.bmp"},     // 14
    {B, "data/latino5.bmp"},        // 15
    {B, "data/back-up-dancer.bmp"}, // 16
    {B, "data/choreog1.bmp"},       // 17
    {B, "data/zelvblink0.bmp"},     // 18: the performer's face, eight pictures
    {B, "data/zelvblink1.bmp"},
    {B, "data/zelvblink1b.bmp"},
    {B, "data/zelvblink2.bmp"},
    {B, "data/zelvblink2b.bmp"},
    {B, "data/zelvblink3.bmp"},
    {B, "data/zelvblink4.bmp"},
    {B, "data/zelvblink5.bmp"},
    {B, "data/zelvblink0.bmp"},     // 26: the same eight again
    {B, "data/zelvblink1.bmp"},
    {B, "data/zelvblink1b.bmp"},
    {B, "data/zelvblink2.bmp"},
    {B, "data/zelvblink2b.bmp"},
    {B, "data/zelvblink3.bmp"},
    {B, "data/zelvblink4.bmp"},
    {B, "data/zelvblink5.bmp"},
    {B, "data/danceinst1.bmp"},     // 34
    {B, "data/env3.bmp"},           // 35
};

#undef B
#undef T

static const ModelFileName StageConcertFiles[] = {"data/Stage1-14.3ds"};
static const ModelFileName StageAuditionFiles[] = {"data/Kett-Stage05.3ds"};
static const ModelFileName StagePracticeFiles[] = {"data/practice08.3ds"};
static const ModelFileName LoiterMaleFiles[] = {"data/dancer/m-loiter_45.dan"};
static const ModelFileName LoiterFemaleFiles[] = {"data/dancer/loiter_45_f.dan"};
static const ModelFileName LoiterFiles[] = {"data/dancer/loiter_45.dan"};

// A row's list runs from its first pair to the end of the shared list.
#define PAIRS(first) &ModelTexturePairs[first], ModelTexturePairCount - (first)

const ModelEntry ModelTable[ModelTableSize] = {
    {0, nullptr, PAIRS(13)},                 // 0 free-play dancer, male back-up character
    {0, nullptr, PAIRS(9)},                  // 1 free-play dancer otherwise
    {0, nullptr, PAIRS(13)},                 // 2 back-up dancer, male skins
    {0, nullptr, PAIRS(9)},                  // 3 back-up dancer, female skins
    {1, StageConcertFiles, PAIRS(1)},        // 4 stage of the concerts and keep-up
    {1, StageAuditionFiles, PAIRS(8)},       // 5 stage of the auditions
    {1, StagePracticeFiles, PAIRS(0)},       // 6 stage of the practice studio
    {0, nullptr, PAIRS(16)},                 // 7 lead dancer of the concerts
    {0, nullptr, PAIRS(17)},                 // 8
    {1, LoiterMaleFiles, PAIRS(13)},         // 9 loiter dancers of the dancer chooser
    {1, LoiterFemaleFiles, PAIRS(9)},        // 10
    {1, LoiterFiles, PAIRS(12)},             // 11
    {0, nullptr, PAIRS(18)},                 // 12 lead dancer of keep-up on faster machines
    {0, nullptr, PAIRS(34)},                 // 13 lead dancer of the practice studio
    {0, nullptr, PAIRS(17)},                 // 14 lead dancer of the auditions
    {0, nullptr, PAIRS(26)},                 // 15 lead dancer of keep-up on slow machines
    {0, nullptr, nullptr, 0},                // 16
};

#undef PAIRS

const ModelEntry* ModelRow(int index) {
  if (index < 0 || index >= ModelTableSize) return nullptr;
  return &ModelTable[index];
}
