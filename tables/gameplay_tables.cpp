// The gameplay subsystem's constant tables: moves, phrases, per-mode settings, lane pictures,
// meter pictures and the voice clip pools. Code builds its run-time tables from these.
#include "tables/gameplay_tables.h"

// Modes: Audition1, Audition2, Audition3, Concert1, Concert2, Concert3, KeepUp, FreePlay, Practice.
const float LaneSpeed[GameModeCount] = {150, 150, 160, 160, 170, 170, 170, 170, 150};
// Entries run in the mode order given above, and the same order holds in the other per-mode
// tables. The window narrows step by step from 48 in Audition1 to 15 in KeepUp; FreePlay shares
// KeepUp's 15 and Practice goes back to Audition1's 48. A const at namespace scope is private to
// its source file in C++ unless an earlier declaration says extern, so the include at the top has
// to stay before these definitions.
const float HitWindow[GameModeCount] = {48, 39, 35, 32, 26, 22, 15, 15, 48};
// The distance from one beat to the next along the lane. In Audition1 it is the lane speed times
// the beat length: 150 * 0.27273 = 40.909. The products are typed in, not computed, so a change to
// LaneSpeed or SecondsPerBeat does not reach this table.
const float BeatSpacing[GameModeCount] = {40.909f, 46.875f, 49.4845f, 44.4033f, 53.125f,
                                          41.123f, 44.353f,  44.353f,  49.4845f};
// A beat length belongs to the song that the mode plays, so it has to change with the song.
// Audition1 and Concert2 name the same song in SongOfMode and both have 0.27273, which is 60 /
// 220, or 220 beats a minute. Audition2's 0.3125 is 192 beats a minute.
const float SecondsPerBeat[GameModeCount] = {0.27273f, 0.3125f, 0.30928f, 0.2775f, 0.27273f,
                                             0.2419f,  0.2609f, 0.2609f,  0.30928f};
// Lowest phrase level for the mode, on the scale of the first number in each PhraseDefinitions
// row, which runs from 1 to 6. The entries equal those of StartPhraseLevel, so a mode starts at
// the bottom of its own range. FreePlay's 0 matches no phrase.
const int32_t MinPhraseLevel[GameModeCount] = {2, 3, 3, 3, 4, 4, 5, 0, 1};
// Highest phrase level, never below the mode's minimum. Audition2 and Audition3 have 3 in both
// tables, so their range is a single level, while KeepUp spans 5 to 6 and is the one mode whose
// range takes in the level 6 phrases.
const int32_t MaxPhraseLevel[GameModeCount] = {3, 3, 3, 4, 5, 5, 6, 0, 2};
// Free play builds no chart; its entry is never read.
const int32_t StartPhraseLevel[GameModeCount] = {2, 3, 3, 3, 4, 4, 5, 0, 1};

// Per move: length in 0.75-s units, the three beats' keys (1 Up, 2 Down, 3 Left, 4 Right,
// 5 Space), and the root displacement dx, dz of banks 0, 1 and 2.
const MoveDefinition MoveDefinitions[DefinedMoveCount] = {
    {4.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-0.629f, 0.763f}, {-1.467f, -1.286f}, {-0.648f, 0.786f}}},  // 0
    {4.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-0.629f, 0.763f}, {-1.467f, -1.286f}, {-0.648f, 0.786f}}},  // 1
    {4.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-1.403f, 1.119f}, {12.490f, -0.054f}, {-1.445f, 1.153f}}},  // 2
    {2.0f, {{2, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0.007f, 21.941f}, {0.007f, 24.564f}, {0.007f, 22.603f}}},  // 3
    {4.0f, {{5, 0, 0}, {3, 0, 0}, {5, 0, 0}}, {{-14.909f, -7.048f}, {-16.691f, -7.891f}, {-15.358f, -7.261f}}},  // 4
    {4.0f, {{5, 0, 0}, {4, 0, 0}, {5, 0, 0}}, {{14.909f, -7.048f}, {16.691f, -7.891f}, {15.358f, -7.261f}}},  // 5
    {4.0f, {{2, 3, 4}, {2, 3, 4}, {2, 3, 4}}, {{-0.903f, 1.192f}, {0.935f, 6.025f}, {-0.930f, 1.228f}}},  // 6
    {2.0f, {{1, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {{1.309f, -39.713f}, {1.466f, -44.460f}, {1.349f, -40.910f}}},  // 7
    {2.0f, {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{3.468f, -43.543f}, {3.882f, -48.747f}, {3.572f, -44.855f}}},  // 8
    {2.0f, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {{1.367f, -41.116f}, {1.530f, -46.031f}, {1.408f, -42.356f}}},  // 9
    {5.0f, {{2, 3, 0}, {5, 0, 0}, {2, 3, 0}}, {{-2.120f, 1.209f}, {-0.064f, 0.158f}, {-2.183f, 1.245f}}},  // 10
    {5.0f, {{2, 4, 0}, {5, 0, 0}, {2, 4, 0}}, {{2.120f, 1.209f}, {2.243f, 2.837f}, {2.184f, 1.245f}}},  // 11
    {3.0f, {{3, 4, 0}, {0, 0, 0}, {0, 0, 0}}, {{-5.129f, 7.035f}, {-3.876f, 4.657f}, {-5.284f, 7.248f}}},  // 12
    {5.0f, {{2, 3, 0}, {2, 3, 0}, {5, 0, 0}}, {{-28.797f, 1.213f}, {-32.239f, 1.358f}, {-29.665f, 1.249f}}},  // 13
    {5.0f, {{2, 4, 0}, {2, 4, 0}, {5, 0, 0}}, {{28.797f, 1.213f}, {32.239f, 1.358f}, {29.665f, 1.250f}}},  // 14
    {3.0f, {{2, 3, 4}, {2, 3, 4}, {3, 0, 0}}, {{-4.673f, -2.655f}, {0.874f, -7.652f}, {-4.814f, -2.735f}}},  // 15
    {3.0f, {{2, 3, 4}, {2, 3, 4}, {4, 0, 0}}, {{4.673f, -2.655f}, {-0.874f, -7.652f}, {4.814f, -2.735f}}},  // 16
    {3.0f, {{2, 3, 4}, {3, 0, 0}, {0, 0, 0}}, {{-3.867f, 5.253f}, {-0.707f, -9.603f}, {-3.984f, 5.412f}}},  // 17
    {3.0f, {{2, 3, 4}, {4, 0, 0}, {0, 0, 0}}, {{3.867f, 5.253f}, {0.707f, -9.604f}, {3.984f, 5.412f}}},  // 18
    {5.0f, {{5, 0, 0}, {5, 0, 0}, {3, 0, 0}}, {{5.275f, -0.182f}, {3.652f, -1.140f}, {5.434f, -0.188f}}},  // 19
    {5.0f, {{5, 0, 0}, {5, 0, 0}, {4, 0, 0}}, {{-5.275f, -0.182f}, {-3.652f, -1.140f}, {-5.434f, -0.188f}}},  // 20
    {4.0f, {{3, 0, 0}, {3, 0, 0}, {5, 0, 0}}, {{0.000f, 0.000f}, {-5.153f, 3.110f}, {-4.742f, 2.861f}}},  // 21
    {4.0f, {{4, 0, 0}, {4, 0, 0}, {5, 0, 0}}, {{0.000f, 0.000f}, {5.153f, 3.110f}, {4.742f, 2.862f}}},  // 22
    {5.0f, {{2, 3, 0}, {2, 3, 0}, {2, 3, 0}}, {{0.001f, -0.021f}, {0.982f, 2.567f}, {0.904f, 2.362f}}},  // 23
    {5.0f, {{2, 4, 0}, {2, 4, 0}, {2, 4, 0}}, {{-0.001f, -0.021f}, {-0.982f, 2.567f}, {-0.904f, 2.362f}}},  // 24
    {5.0f, {{1, 3, 0}, {1, 3, 0}, {1, 3, 0}}, {{-0.001f, 0.034f}, {2.513f, 0.365f}, {-3.605f, -3.262f}}},  // 25
    {5.0f, {{1, 4, 0}, {1, 4, 0}, {1, 4, 0}}, {{0.000f, 0.000f}, {-2.513f, 0.365f}, {-2.313f, 0.336f}}},  // 26
    {5.0f, {{2, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{20.793f, -56.104f}, {23.289f, -62.798f}, {21.429f, -57.784f}}},  // 27
    {5.0f, {{2, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{-20.793f, -56.104f}, {-23.278f, -62.810f}, {-21.419f, -57.795f}}},  // 28
    {4.0f, {{1, 0, 0}, {1, 0, 0}, {3, 4, 0}}, {{3.325f, -9.221f}, {-2.315f, 4.490f}, {3.426f, -9.499f}}},  // 29
    {3.0f, {{1, 0, 0}, {3, 4, 0}, {0, 0, 0}}, {{-0.153f, -10.708f}, {-0.171f, -11.988f}, {-0.157f, -11.031f}}},  // 30
    {3.0f, {{1, 0, 0}, {1, 3, 0}, {0, 0, 0}}, {{6.840f, 0.581f}, {10.829f, -0.211f}, {7.046f, 0.598f}}},  // 31
    {3.0f, {{1, 0, 0}, {1, 4, 0}, {0, 0, 0}}, {{-6.840f, 0.581f}, {-10.829f, -0.211f}, {-7.046f, 0.598f}}},  // 32
    {5.0f, {{1, 3, 0}, {1, 3, 0}, {0, 0, 0}}, {{-10.516f, -10.567f}, {-8.754f, -15.178f}, {-10.833f, -10.885f}}},  // 33
    {5.0f, {{1, 4, 0}, {1, 4, 0}, {0, 0, 0}}, {{10.516f, -10.567f}, {8.754f, -15.178f}, {10.833f, -10.885f}}},  // 34
    {5.0f, {{2, 0, 0}, {3, 0, 0}, {0, 0, 0}}, {{-2.371f, -7.684f}, {-3.050f, -30.261f}, {-2.443f, -7.916f}}},  // 35
    {5.0f, {{2, 0, 0}, {4, 0, 0}, {0, 0, 0}}, {{2.371f, -7.684f}, {3.050f, -30.261f}, {2.443f, -7.916f}}},  // 36
    {4.0f, {{2, 0, 0}, {3, 0, 0}, {1, 0, 0}}, {{-0.788f, 2.236f}, {-0.344f, 2.819f}, {-0.812f, 2.304f}}},  // 37
    {4.0f, {{2, 0, 0}, {4, 0, 0}, {1, 0, 0}}, {{-3.896f, 4.533f}, {-4.362f, 5.075f}, {-4.014f, 4.670f}}},  // 38
    {4.0f, {{2, 4, 0}, {4, 0, 0}, {4, 0, 0}}, {{-1.735f, 3.931f}, {-0.580f, 4.913f}, {-1.787f, 4.049f}}},  // 39
    {4.0f, {{2, 3, 0}, {3, 0, 0}, {3, 0, 0}}, {{1.736f, 3.930f}, {0.580f, 4.913f}, {1.788f, 4.049f}}},  // 40
    {2.0f, {{5, 0, 0}, {3, 0, 0}, {3, 0, 0}}, {{4.373f, -4.485f}, {2.894f, -3.810f}, {4.504f, -4.620f}}},  // 41
    {2.0f, {{5, 0, 0}, {4, 0, 0}, {4, 0, 0}}, {{-4.389f, -4.463f}, {-2.894f, -3.811f}, {-4.521f, -4.598f}}},  // 42
    {2.0f, {{5, 0, 0}, {3, 0, 0}, {0, 0, 0}}, {{-2.189f, -3.134f}, {9.227f, -2.473f}, {-2.255f, -3.229f}}},  // 43
    {2.0f, {{5, 0, 0}, {4, 0, 0}, {0, 0, 0}}, {{2.189f, -3.134f}, {-9.227f, -2.474f}, {2.255f, -3.228f}}},  // 44
    {4.0f, {{1, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {{-0.030f, -1.921f}, {2.645f, -2.952f}, {-0.031f, -1.979f}}},  // 45
    {4.0f, {{1, 0, 0}, {1, 0, 0}, {4, 0, 0}}, {{0.030f, -1.921f}, {-2.645f, -2.952f}, {0.031f, -1.979f}}},  // 46
    {2.0f, {{2, 3, 0}, {2, 3, 0}, {0, 0, 0}}, {{-2.652f, 1.165f}, {-15.151f, 0.015f}, {-2.732f, 1.200f}}},  // 47
    {2.0f, {{2, 4, 0}, {2, 4, 0}, {0, 0, 0}}, {{2.716f, 1.151f}, {15.151f, 0.015f}, {2.798f, 1.185f}}},  // 48
    {2.0f, {{2, 3, 0}, {0, 0, 0}, {0, 0, 0}}, {{0.311f, 0.723f}, {1.215f, 11.135f}, {0.320f, 0.745f}}},  // 49
    {2.0f, {{2, 4, 0}, {0, 0, 0}, {0, 0, 0}}, {{0.911f, 1.052f}, {-8.698f, -11.719f}, {0.939f, 1.084f}}},  // 50
    {4.0f, {{2, 0, 0}, {3, 0, 0}, {3, 0, 0}}, {{90.498f, -24.691f}, {101.316f, -27.652f}, {93.227f, -25.435f}}},  // 51
    {10.0f, {{2, 3, 4}, {3, 0, 0}, {3, 0, 0}}, {{-14.663f, -10.035f}, {-14.885f, 5.458f}, {-15.105f, -10.338f}}},  // 52
    {10.0f, {{2, 3, 4}, {4, 0, 0}, {4, 0, 0}}, {{14.663f, -10.035f}, {14.885f, 5.459f}, {15.106f, -10.338f}}},  // 53
    {5.0f, {{3, 0, 0}, {3, 0, 0}, {3, 0, 0}}, {{-5.413f, -2.829f}, {-2.353f, -2.317f}, {-5.576f, -2.914f}}},  // 54
    {5.0f, {{4, 0, 0}, {4, 0, 0}, {4, 0, 0}}, {{5.412f, -2.828f}, {2.353f, -2.317f}, {5.575f, -2.914f}}},  // 55
    {5.0f, {{1, 0, 0}, {3, 0, 0}, {3, 0, 0}}, {{-0.360f, -0.470f}, {-0.090f, -4.872f}, {-0.371f, -0.484f}}},  // 56
    {5.0f, {{1, 0, 0}, {4, 0, 0}, {4, 0, 0}}, {{0.360f, -0.470f}, {0.090f, -4.872f}, {0.371f, -0.484f}}},  // 57
    {4.0f, {{2, 3, 0}, {2, 0, 0}, {2, 3, 0}}, {{-0.419f, -1.808f}, {-0.469f, -2.024f}, {-0.431f, -1.863f}}},  // 58
    {4.0f, {{2, 4, 0}, {2, 0, 0}, {2, 4, 0}}, {{0.419f, -1.808f}, {0.469f, -2.024f}, {0.432f, -1.862f}}},  // 59
    {2.0f, {{1, 0, 0}, {5, 0, 0}, {3, 0, 0}}, {{-63.428f, 10.374f}, {-71.009f, 11.614f}, {-65.340f, 10.687f}}},  // 60
    {2.0f, {{1, 0, 0}, {5, 0, 0}, {4, 0, 0}}, {{63.428f, 10.374f}, {71.009f, 11.614f}, {65.340f, 10.687f}}},  // 61
    {4.0f, {{2, 3, 0}, {5, 0, 0}, {5, 0, 0}}, {{-59.756f, 0.000f}, {-66.941f, 1.312f}, {-61.597f, 1.207f}}},  // 62
    {4.0f, {{2, 4, 0}, {5, 0, 0}, {5, 0, 0}}, {{59.794f, 1.172f}, {66.941f, 1.312f}, {61.597f, 1.207f}}},  // 63
    {5.0f, {{3, 0, 0}, {5, 0, 0}, {0, 0, 0}}, {{-100.549f, 12.336f}, {-103.343f, 9.045f}, {-103.581f, 12.708f}}},  // 64
    {5.0f, {{4, 0, 0}, {5, 0, 0}, {0, 0, 0}}, {{100.550f, 12.336f}, {103.343f, 9.046f}, {103.581f, 12.708f}}},  // 65
    {3.0f, {{2, 0, 0}, {2, 0, 0}, {2, 0, 0}}, {{7.913f, 95.200f}, {8.859f, 106.579f}, {8.152f, 98.070f}}},  // 66
    {7.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{14.648f, -8.608f}, {15.642f, -11.042f}, {-11.661f, -10.161f}}},  // 67
    {6.0667f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{4.629f, 7.712f}, {5.182f, 8.634f}, {4.768f, 7.945f}}},  // 68
    {8.2667f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-1.246f, -1.696f}, {-1.395f, -1.899f}, {-1.283f, -1.748f}}},  // 69
    {2.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-0.073f, 0.006f}, {-0.082f, 0.007f}, {-0.075f, 0.006f}}},  // 70
    {3.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0.075f, -0.001f}, {0.084f, -0.001f}, {0.077f, -0.001f}}},  // 71
    {5.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0.066f, -0.082f}, {0.090f, -0.028f}, {0.068f, -0.085f}}},  // 72
    {2.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{90.532f, 15.988f}, {101.353f, 17.000f}, {93.261f, 16.470f}}},  // 73
    {3.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{57.661f, 122.440f}, {64.553f, 137.075f}, {59.399f, 126.131f}}},  // 74
    {2.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-90.532f, 15.988f}, {-101.354f, 17.899f}, {-93.261f, 16.470f}}},  // 75
    {3.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-57.662f, 122.439f}, {-64.554f, 137.075f}, {-59.400f, 126.130f}}},  // 76
    {13.0f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-27.476f, 4.300f}, {-30.761f, 4.814f}, {-28.305f, 4.429f}}},  // 77
    {11.2f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-50.387f, 8.617f}, {-56.410f, 9.647f}, {-51.906f, 8.877f}}},  // 78
    {12.93333f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-34.531f, -9.953f}, {0.000f, 0.000f}, {-35.572f, -10.253f}}},  // 79
    {13.1333f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-28.211f, -2.423f}, {-31.583f, -2.713f}, {-29.062f, -2.496f}}},  // 80
    {6.7333f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{-4.449f, -36.047f}, {-4.981f, -40.356f}, {-4.583f, -37.134f}}},  // 81
    {12.9333f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{11.583f, 7.578f}, {12.967f, 8.484f}, {11.932f, 7.807f}}},  // 82
    {12.4666f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{32.416f, 50.912f}, {36.291f, 56.997f}, {33.393f, 52.446f}}},  // 83
    {10.4f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{11.968f, 27.332f}, {13.399f, 30.599f}, {12.329f, 28.156f}}},  // 84
    {11.333f, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{25.786f, 38.070f}, {28.868f, 42.620f}, {26.563f, 39.218f}}},  // 85
};

// Phrase move numbers 0 to 94 (in which the phrase books were written) to move ids; 100 = no move.
const int32_t PhraseMoveMap[PhraseMoveNumberCount] = {
    0, 1, 2, 3, 4, 5, 6, 100, 7, 8, 9, 10, 11, 100, 100, 12,
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 100, 100,
    100, 100, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
    100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 41, 42, 43, 44, 45, 46,
    100, 100, 47, 48, 49, 50, 51, 100, 100, 100, 52, 53, 54, 55, 56, 57,
    100, 100, 58, 59, 60, 61, 100, 100, 62, 63, 64, 65, 100, 100, 66,
};

// Phrase n is row n - 1: level, move count, move ids in dance order. Phrase 124 holds the
// keep-up finale's first five moves and move 68; it is defined and never picked.
const PhraseDefinition PhraseDefinitions[DefinedPhraseCount] = {
    {1, 4, {55, 54, 55, 54}},  // 1
    {2, 6, {19, 55, 19, 55, 35, 55}},  // 2
    {3, 6, {54, 18, 30, 8, 54, 18}},  // 3
    {4, 6, {16, 25, 30, 8, 54, 18}},  // 4
    {5, 6, {6, 25, 42, 37, 24, 29}},  // 5
    {3, 5, {33, 55, 9, 33, 20}},  // 6
    {4, 5, {9, 34, 4, 61, 13}},  // 7
    {5, 4, {7, 31, 6, 56}},  // 8
    {3, 6, {4, 59, 7, 21, 5, 23}},  // 9
    {4, 4, {30, 52, 48, 29}},  // 10
    {5, 5, {54, 14, 56, 14, 45}},  // 11
    {1, 4, {19, 20, 19, 20}},  // 12
    {2, 5, {22, 25, 57, 19, 26}},  // 13
    {3, 6, {54, 18, 30, 16, 25, 30}},  // 14
    {4, 4, {7, 34, 25, 46}},  // 15
    {5, 6, {37, 24, 29, 6, 25, 42}},  // 16
    {1, 4, {13, 14, 13, 14}},  // 17
    {2, 5, {37, 24, 29, 34, 29}},  // 18
    {3, 6, {54, 18, 30, 16, 54, 8}},  // 19
    {4, 6, {21, 32, 23, 5, 27, 39}},  // 20
    {5, 6, {37, 24, 25, 42, 6, 29}},  // 21
    {3, 5, {45, 50, 9, 60, 4}},  // 22
    {4, 5, {9, 34, 25, 6, 56}},  // 23
    {5, 4, {57, 8, 4, 30}},  // 24
    {1, 4, {35, 36, 35, 36}},  // 25
    {2, 4, {8, 3, 66, 7}},  // 26
    {3, 6, {49, 5, 23, 32, 35, 36}},  // 27
    {4, 5, {49, 61, 38, 49, 26}},  // 28
    {5, 4, {25, 46, 7, 34}},  // 29
    {3, 5, {41, 11, 60, 24, 4}},  // 30
    {4, 5, {3, 14, 4, 53, 7}},  // 31
    {5, 4, {15, 12, 18, 29}},  // 32
    {1, 4, {33, 34, 33, 34}},  // 33
    {2, 5, {21, 5, 25, 34, 29}},  // 34
    {3, 5, {49, 5, 32, 35, 26}},  // 35
    {4, 5, {30, 17, 26, 54, 30}},  // 36
    {5, 6, {53, 23, 26, 31, 53, 23}},  // 37
    {2, 4, {3, 8, 60, 38}},  // 38
    {3, 4, {44, 22, 45, 54}},  // 39
    {4, 5, {57, 13, 55, 13, 26}},  // 40
    {5, 4, {29, 41, 7, 6}},  // 41
    {1, 4, {21, 22, 21, 22}},  // 42
    {2, 6, {58, 34, 25, 34, 4, 11}},  // 43
    {3, 5, {21, 5, 32, 35, 26}},  // 44
    {4, 4, {49, 40, 33, 26}},  // 45
    {5, 6, {30, 23, 26, 29, 47, 53}},  // 46
    {6, 5, {9, 12, 42, 31, 14}},  // 47
    {2, 5, {45, 14, 45, 14, 45}},  // 48
    {3, 6, {23, 44, 27, 42, 37, 22}},  // 49
    {4, 4, {37, 32, 11, 12}},  // 50
    {5, 5, {5, 13, 32, 13, 46}},  // 51
    {1, 4, {25, 26, 25, 26}},  // 52
    {2, 4, {49, 38, 51, 26}},  // 53
    {3, 4, {49, 42, 31, 36}},  // 54
    {4, 5, {29, 17, 40, 45, 30}},  // 55
    {5, 6, {30, 53, 23, 29, 23, 26}},  // 56
    {3, 5, {43, 53, 8, 39, 61}},  // 57
    {4, 6, {21, 5, 49, 42, 49, 20}},  // 58
    {5, 5, {29, 6, 65, 6, 7}},  // 59
    {3, 6, {54, 48, 7, 62, 55, 36}},  // 60
    {4, 4, {37, 29, 48, 30}},  // 61
    {5, 5, {56, 14, 43, 14, 60}},  // 62
    {1, 4, {4, 5, 4, 5}},  // 63
    {2, 5, {6, 29, 58, 55, 29}},  // 64
    {3, 6, {49, 44, 15, 5, 39, 26}},  // 65
    {4, 6, {9, 34, 25, 12, 27, 61}},  // 66
    {5, 4, {49, 61, 47, 26}},  // 67
    {6, 5, {8, 15, 32, 16, 66}},  // 68
    {3, 6, {19, 55, 52, 38, 35, 55}},  // 69
    {4, 5, {7, 53, 3, 14, 4}},  // 70
    {5, 5, {46, 13, 61, 13, 34}},  // 71
    {1, 4, {58, 59, 58, 59}},  // 72
    {2, 5, {50, 33, 57, 35, 55}},  // 73
    {3, 6, {49, 46, 23, 44, 49, 39}},  // 74
    {4, 4, {29, 57, 6, 7}},  // 75
    {5, 5, {6, 29, 58, 34, 29}},  // 76
    {6, 6, {30, 44, 47, 16, 7, 3}},  // 77
    {3, 6, {19, 32, 9, 7, 19, 32}},  // 78
    {3, 6, {58, 34, 25, 34, 7, 20}},  // 79
    {4, 4, {31, 48, 12, 46}},  // 80
    {6, 4, {49, 42, 8, 66}},  // 81
    {1, 4, {37, 38, 37, 38}},  // 82
    {2, 5, {36, 54, 20, 43, 36}},  // 83
    {3, 6, {49, 55, 15, 65, 47, 26}},  // 84
    {4, 5, {49, 34, 41, 50, 31}},  // 85
    {5, 5, {53, 17, 32, 52, 56}},  // 86
    {1, 4, {39, 40, 39, 40}},  // 87
    {2, 5, {29, 57, 62, 7, 6}},  // 88
    {3, 6, {49, 57, 15, 22, 33, 40}},  // 89
    {4, 6, {49, 34, 4, 50, 3, 6}},  // 90
    {5, 5, {29, 41, 59, 7, 6}},  // 91
    {6, 5, {4, 16, 47, 9, 66}},  // 92
    {3, 5, {55, 27, 55, 27, 57}},  // 93
    {4, 6, {9, 12, 19, 57, 8, 30}},  // 94
    {5, 4, {6, 29, 63, 29}},  // 95
    {1, 4, {56, 57, 56, 57}},  // 96
    {2, 5, {55, 7, 54, 55, 54}},  // 97
    {3, 4, {49, 42, 17, 44}},  // 98
    {4, 5, {46, 13, 32, 13, 55}},  // 99
    {5, 5, {29, 59, 41, 6, 7}},  // 100
    {3, 6, {19, 55, 35, 32, 27, 44}},  // 101
    {5, 5, {56, 14, 54, 14, 60}},  // 102
    {1, 4, {23, 24, 23, 24}},  // 103
    {2, 4, {15, 16, 15, 16}},  // 104
    {3, 6, {49, 44, 23, 34, 31, 50}},  // 105
    {4, 5, {61, 13, 57, 13, 46}},  // 106
    {5, 5, {7, 41, 59, 6, 29}},  // 107
    {2, 5, {64, 14, 33, 22, 9}},  // 108
    {3, 4, {4, 50, 30, 9}},  // 109
    {4, 5, {3, 31, 48, 25, 29}},  // 110
    {5, 4, {6, 29, 33, 29}},  // 111
    {6, 5, {15, 32, 43, 8, 3}},  // 112
    {2, 5, {33, 20, 33, 55, 9}},  // 113
    {3, 4, {55, 21, 3, 8}},  // 114
    {4, 5, {54, 14, 56, 14, 64}},  // 115
    {5, 4, {29, 60, 7, 6}},  // 116
    {3, 6, {4, 24, 7, 23, 55, 66}},  // 117
    {4, 6, {6, 33, 32, 10, 34, 29}},  // 118
    {5, 6, {25, 44, 15, 65, 65, 23}},  // 119
    {3, 5, {10, 57, 47, 55, 47}},  // 120
    {4, 6, {9, 34, 25, 12, 11, 60}},  // 121
    {5, 4, {26, 31, 6, 56}},  // 122
    {6, 5, {50, 41, 18, 43, 31}},  // 123
    {6, 6, {52, 34, 53, 48, 29, 68}},  // 124
};

// Lane order is up, down, left, right, space, and the lane tables below keep to it, so reordering
// one means reordering them all. The key codes in MoveDefinitions follow the same order but start
// at 1, because 0 there means no key: code 3, Left, is lane 2 here.
const char* const LaneHitTextureFiles[LaneCount] = {
    "data\\button-u-g.tga", "data\\button-d-g.tga", "data\\button-l-g.tga",
    "data\\button-r-g.tga", "data\\button-sp-g.tga"};
// The first index is the result of LanePendingSetOfMode (0 yellow, 1 blue, 2 orange) and the
// second is the lane. A new row here needs a matching return value in that function, or it is not
// picked through it.
const char* const LanePendingTextureFiles[LanePendingSetCount][LaneCount] = {
    {"data\\button-u-y.tga", "data\\button-d-y.tga", "data\\button-l-y.tga",
     "data\\button-r-y.tga", "data\\button-sp-y.tga"},
    {"data\\button-u-b.tga", "data\\button-d-b.tga", "data\\button-l-b.tga",
     "data\\button-r-b.tga", "data\\button-sp-b.tga"},
    {"data\\button-u-o.tga", "data\\button-d-o.tga", "data\\button-l-o.tga",
     "data\\button-r-o.tga", "data\\button-sp-o.tga"}};
const char* const LaneMissedTextureFiles[LaneCount] = {
    "data\\button-u-r.tga", "data\\button-d-r.tga", "data\\button-l-r.tga",
    "data\\button-r-r.tga", "data\\button-sp-r.tga"};

// Picks the row of LanePendingTextureFiles for a mode. The result is 0, 1 or 2 for any int, so it
// is a usable row index even for a mode outside the table: a negative mode gives 0 and one past
// Practice gives 1.
int LanePendingSetOfMode(int mode) {
  // This leans on the auditions being the first three modes. A mode inserted ahead of
  // ModeAudition3 would turn yellow without any change here.
  if (mode <= ModeAudition3) return 0;  // yellow for the auditions
  // Practice comes last in the mode order, after the concerts, so it needs a test of its own
  // before the catch-all return below, which would make it blue.
  if (mode == ModePractice) return 2;   // orange in the practice studio
  return 1;                             // blue for the concerts, keep-up and free play
}

// Up, down and space share the middle column at 57, with left at 11 and right at 102. Free play
// has a column table of its own, KeyIconX, with slightly different values (55, 9, 101), so moving
// the symbols in one scene leaves the other as it is.
const float LaneSymbolX[LaneCount] = {57, 57, 11, 102, 57};
// DirectInput key codes for the up, down, left and right arrows and the space bar, in lane order.
// FreePlayComposeKeys starts with the same five codes and then adds two more keys that count as
// space.
const uint16_t LaneKeys[LaneCount] = {200, 208, 203, 205, 57};

// The list runs downwards: index i holds the picture for meter value 10 - i, so index 0 is meter10
// and index 10 is meter0. Rows 19 to 29 of DanceSceneLayout hold the same pictures in the same
// order, so meter value 7 is index 3 here and row 22 there.
const char* const MeterPictureFiles[MeterPictureCount] = {
    "data//meter10.tga", "data//meter9.tga", "data//meter8.tga", "data//meter7.tga",
    "data//meter6.tga",  "data//meter5.tga", "data//meter4.tga", "data//meter3.tga",
    "data//meter2.tga",  "data//meter1.tga", "data//meter0.tga"};

// Twenty clips, a number that VoicePools repeats by hand. The numbers in the file names have gaps
// and some carry a letter, so a name cannot be built from an index; this goes for several of the
// lists below too.
static const char* const StarPraisePaths[] = {
    "data//audio//zelvane//GenMov02a.wav",
    "data//audio//zelvane//GenMov03.wav",
    "data//audio//zelvane//GenMov05.wav",
    "data//audio//zelvane//GenMov07.wav",
    "data//audio//zelvane//GenMov08.wav",
    "data//audio//zelvane//GenMov09.wav",
    "data//audio//zelvane//GenMov10a.wav",
    "data//audio//zelvane//GenMov11.wav",
    "data//audio//zelvane//GenMov12.wav",
    "data//audio//zelvane//GenMov14.wav",
    "data//audio//zelvane//GenMov19.wav",
    "data//audio//zelvane//GenMov26.wav",
    "data//audio//zelvane//GenMov27.wav",
    "data//audio//zelvane//GenMov28.wav",
    "data//audio//zelvane//GenMov30.wav",
    "data//audio//zelvane//GenMov31a.wav",
    "data//audio//zelvane//GenMov32.wav",
    "data//audio//zelvane//GenMov37.wav",
    "data//audio//zelvane//GenMov38.wav",
    "data//audio//zelvane//GenMov40.wav",
};
// Thirty-two clips. KeepUp praise is a pool apart from the star's general praise above, and the
// two lists share no clip.
static const char* const StarKeepUpPraisePaths[] = {
    "data//audio//zelvane//CorMov01.wav",
    "data//audio//zelvane//CorMov02.wav",
    "data//audio//zelvane//CorMov03a.wav",
    "data//audio//zelvane//CorMov04.wav",
    "data//audio//zelvane//CorMov07a.wav",
    "data//audio//zelvane//CorMov09a.wav",
    "data//audio//zelvane//CorMov10.wav",
    "data//audio//zelvane//CorMov17.wav",
    "data//audio//zelvane//CorMov18a.wav",
    "data//audio//zelvane//CorMov19a.wav",
    "data//audio//zelvane//CorMov22.wav",
    "data//audio//zelvane//CorMov23a.wav",
    "data//audio//zelvane//CorMov24.wav",
    "data//audio//zelvane//CorMov25a.wav",
    "data//audio//zelvane//CorMov26.wav",
    "data//audio//zelvane//CorMov28a.wav",
    "data//audio//zelvane//CorMov29a.wav",
    "data//audio//zelvane//CorMov30.wav",
    "data//audio//zelvane//CorMov31a.wav",
    "data//audio//zelvane//CorMov34.wav",
    "data//audio//zelvane//CorMov35a.wav",
    "data//audio//zelvane//CorMov36.wav",
    "data//audio//zelvane//CorMov38a.wav",
    "data//audio//zelvane//CorMov41.wav",
    "data//audio//zelvane//CorMov43.wav",
    "data//audio//zelvane//CorMov46.wav",
    "data//audio//zelvane//CorMov47.wav",
    "data//audio//zelvane//CorMov48a.wav",
    "data//audio//zelvane//CorMov49.wav",
    "data//audio//zelvane//CorMov52.wav",
    "data//audio//zelvane//CorMov53.wav",
    "data//audio//zelvane//CorMov55.wav",
};
// Thirty-eight clips, the longest of the voice lists. The star's other two lists are both praise,
// so this is the one source of criticism in that voice.
static const char* const StarKeepUpCriticismPaths[] = {
    "data//audio//zelvane//WrgMov01a.wav",
    "data//audio//zelvane//WrgMov02a.wav",
    "data//audio//zelvane//WrgMov03.wav",
    "data//audio//zelvane//WrgMov04a.wav",
    "data//audio//zelvane//WrgMov05a.wav",
    "data//audio//zelvane//WrgMov06.wav",
    "data//audio//zelvane//WrgMov07.wav",
    "data//audio//zelvane//WrgMov08.wav",
    "data//audio//zelvane//WrgMov09a.wav",
    "data//audio//zelvane//WrgMov10.wav",
    "data//audio//zelvane//WrgMov12.wav",
    "data//audio//zelvane//WrgMov13.wav",
    "data//audio//zelvane//WrgMov15.wav",
    "data//audio//zelvane//WrgMov16.wav",
    "data//audio//zelvane//WrgMov17.wav",
    "data//audio//zelvane//WrgMov18.wav",
    "data//audio//zelvane//WrgMov22.wav",
    "data//audio//zelvane//WrgMov24.wav",
    "data//audio//zelvane//WrgMov25.wav",
    "data//audio//zelvane//WrgMov27.wav",
    "data//audio//zelvane//WrgMov29.wav",
    "data//audio//zelvane//WrgMov31.wav",
    "data//audio//zelvane//WrgMov32.wav",
    "data//audio//zelvane//WrgMov33.wav",
    "data//audio//zelvane//WrgMov35.wav",
    "data//audio//zelvane//WrgMov36.wav",
    "data//audio//zelvane//WrgMov38.wav",
    "data//audio//zelvane//WrgMov40.wav",
    "data//audio//zelvane//WrgMov41.wav",
    "data//audio//zelvane//WrgMov42a.wav",
    "data//audio//zelvane//WrgMov43.wav",
    "data//audio//zelvane//WrgMov45.wav",
    "data//audio//zelvane//WrgMov46.wav",
    "data//audio//zelvane//WrgMov47a.wav",
    "data//audio//zelvane//WrgMov48.wav",
    "data//audio//zelvane//WrgMov49.wav",
    "data//audio//zelvane//WrgMov50.wav",
    "data//audio//zelvane//WrgMov51a.wav",
};
// Fourteen clips: number 03 is absent from the run 01 to 15, which is why this pool's count is one
// less than the criticism pool's.
static const char* const ChoreographerPraisePaths[] = {
    "data//audio//Choreographer//Chore_corr_01.wav",
    "data//audio//Choreographer//Chore_corr_02.wav",
    "data//audio//Choreographer//Chore_corr_04.wav",
    "data//audio//Choreographer//Chore_corr_05a.wav",
    "data//audio//Choreographer//Chore_corr_06b.wav",
    "data//audio//Choreographer//Chore_corr_07.wav",
    "data//audio//Choreographer//Chore_corr_08.wav",
    "data//audio//Choreographer//Chore_corr_09.wav",
    "data//audio//Choreographer//Chore_corr_10a.wav",
    "data//audio//Choreographer//Chore_corr_11b.wav",
    "data//audio//Choreographer//Chore_corr_12a.wav",
    "data//audio//Choreographer//Chore_corr_13a.wav",
    "data//audio//Choreographer//Chore_corr_14.wav",
    "data//audio//Choreographer//Chore_corr_15.wav",
};
// Fifteen clips, numbered 01 to 15 without a gap, though some names carry an "a" and so have to be
// spelled out.
static const char* const ChoreographerCriticismPaths[] = {
    "data//audio//Choreographer//Chore_wrng_01a.wav",
    "data//audio//Choreographer//Chore_wrng_02a.wav",
    "data//audio//Choreographer//Chore_wrng_03.wav",
    "data//audio//Choreographer//Chore_wrng_04.wav",
    "data//audio//Choreographer//Chore_wrng_05a.wav",
    "data//audio//Choreographer//Chore_wrng_06a.wav",
    "data//audio//Choreographer//Chore_wrng_07.wav",
    "data//audio//Choreographer//Chore_wrng_08a.wav",
    "data//audio//Choreographer//Chore_wrng_09a.wav",
    "data//audio//Choreographer//Chore_wrng_10.wav",
    "data//audio//Choreographer//Chore_wrng_11.wav",
    "data//audio//Choreographer//Chore_wrng_12a.wav",
    "data//audio//Choreographer//Chore_wrng_13a.wav",
    "data//audio//Choreographer//Chore_wrng_14.wav",
    "data//audio//Choreographer//Chore_wrng_15a.wav",
};
// Five clips for a rise in level, against six for a drop in the next list, so a random index has
// to be drawn from the pool's own count and not from a shared one.
static const char* const InstructorLevelUpPaths[] = {
    "data//audio//instructor//instr_pos01a.wav",
    "data//audio//instructor//instr_pos02.wav",
    "data//audio//instructor//instr_pos03.wav",
    "data//audio//instructor//instr_pos04.wav",
    "data//audio//instructor//instr_pos05.wav",
};
// Six clips. When one is added or removed, the 6 in this list's VoicePools row has to change as
// well.
static const char* const InstructorLevelDownPaths[] = {
    "data//audio//instructor//instr_neg01.wav",
    "data//audio//instructor//instr_neg02.wav",
    "data//audio//instructor//instr_neg03.wav",
    "data//audio//instructor//instr_neg04.wav",
    "data//audio//instructor//instr_neg05.wav",
    "data//audio//instructor//instr_neg06.wav",
};
// Fifteen clips for praise during play. They are separate from the level-up list above, so a
// correct move and a rise in level draw on different recordings.
static const char* const InstructorPraisePaths[] = {
    "data//audio//instructor//instr_corr01.wav",
    "data//audio//instructor//instr_corr02.wav",
    "data//audio//instructor//instr_corr03.wav",
    "data//audio//instructor//instr_corr04.wav",
    "data//audio//instructor//instr_corr05.wav",
    "data//audio//instructor//instr_corr06.wav",
    "data//audio//instructor//instr_corr07.wav",
    "data//audio//instructor//instr_corr08.wav",
    "data//audio//instructor//instr_corr09.wav",
    "data//audio//instructor//instr_corr10.wav",
    "data//audio//instructor//instr_corr11.wav",
    "data//audio//instructor//instr_corr12.wav",
    "data//audio//instructor//instr_corr13a.wav",
    "data//audio//instructor//instr_corr14.wav",
    "data//audio//instructor//instr_corr15.wav",
};
// Fifteen clips, the same number as the instructor's praise. That is a coincidence of the lists,
// not a rule: each pool carries its own count.
static const char* const InstructorCriticismPaths[] = {
    "data//audio//instructor//instr_wrng01.wav",
    "data//audio//instructor//instr_wrng02.wav",
    "data//audio//instructor//instr_wrng03.wav",
    "data//audio//instructor//instr_wrng04.wav",
    "data//audio//instructor//instr_wrng05.wav",
    "data//audio//instructor//instr_wrng06a.wav",
    "data//audio//instructor//instr_wrng07.wav",
    "data//audio//instructor//instr_wrng08a.wav",
    "data//audio//instructor//instr_wrng09.wav",
    "data//audio//instructor//instr_wrng10.wav",
    "data//audio//instructor//instr_wrng11.wav",
    "data//audio//instructor//instr_wrng12.wav",
    "data//audio//instructor//instr_wrng13.wav",
    "data//audio//instructor//instr_wrng14.wav",
    "data//audio//instructor//instr_wrng15.wav",
};

// Ties each clip list to its speaker and its length. The lengths are typed in and the compiler
// does not compare them with the arrays: one that is too large lets a reader run off the end of
// the list, and one that is too small leaves the last clips unheard. A pool is known by its place
// here, so new rows belong at the end. The path pointers refer to static arrays and stay valid for
// the whole run.
const VoicePool VoicePools[VoicePoolCount] = {
    {VoiceStar, 20, StarPraisePaths},  // star, general praise
    {VoiceStar, 32, StarKeepUpPraisePaths},  // star, keep-up praise
    {VoiceStar, 38, StarKeepUpCriticismPaths},  // star, keep-up criticism
    {VoiceChoreographer, 14, ChoreographerPraisePaths},  // choreographer, praise
    {VoiceChoreographer, 15, ChoreographerCriticismPaths},  // choreographer, criticism
    {VoiceInstructor, 5, InstructorLevelUpPaths},  // instructor, level up
    {VoiceInstructor, 6, InstructorLevelDownPaths},  // instructor, level down
    {VoiceInstructor, 15, InstructorPraisePaths},  // instructor, praise
    {VoiceInstructor, 15, InstructorCriticismPaths},  // instructor, criticism
};

// Four instructor clips for the practice introduction. They stand outside VoicePools, so they have
// no speaker or count beside them and a reader has to use PracticeIntroClipCount.
const char* const PracticeIntroClipFiles[PracticeIntroClipCount] = {
    "data//audio//instructor//instr_beg01a.wav", "data//audio//instructor//instr_beg02.wav",
    "data//audio//instructor//instr_beg03.wav", "data//audio//instructor//instr_beg04.wav"};

// Indexed by mode. KeepUp (6) and FreePlay (7) are null, so a reader has to test the entry before
// using it as a path. The third audition and the third concert use the names Aud and Con where a
// pattern would give A3 and C3, so the names cannot be formed from the mode.
const char* const OutroClipFiles[9] = {
    "data//audio//zelvane//A1_new_out.wav",  "data//audio//zelvane//A2_new_out.wav",
    "data//audio//zelvane//Aud_new_out.wav", "data//audio//zelvane//C1_new_out.wav",
    "data//audio//zelvane//C2_new_out.wav",  "data//audio//zelvane//Con_new_out.wav",
    nullptr,
    nullptr,
    "data//audio//zelvane//Prac_new_out.wav"};

// Indexed by mode like OutroClipFiles, but with one null entry, FreePlay (7). KeepUp has an intro
// here and no outro in the table above, so finding one of the two does not mean that the other
// exists.
const char* const IntroClipFiles[9] = {
    "data//audio//zelvane//A1_new_in.wav",  "data//audio//zelvane//A2_new_in.wav",
    "data//audio//zelvane//A3_new_in.wav",  "data//audio//zelvane//C1_new_in.wav",
    "data//audio//zelvane//C2_new_in.wav",  "data//audio//zelvane//C3_new_in.wav",
    "data//audio//zelvane//zlv_new_in.wav", nullptr,
    "data//audio//zelvane//prac_new_in.wav"};

// A single path, not a per-mode entry: KeepUp's slot in OutroClipFiles is null.
const char* const FinaleClipFile = "data//audio//zelvane//Zlv_new_out.wav";
// Like the names in SongOfMode, this has no "data//" prefix, unlike the clip and picture paths, so
// it needs the same handling as the other song names.
const char* const FinaleSongFile = "Kett_03_(Pux-10).kfa";

// Each row is a move id and a time in seconds. Read from the bottom up, the last five rows are
// phrase 124's first five moves, each starting when the one before it ends. Move 52 starts at 0
// and lasts 10 units of 0.75 s, so 34 starts at 7.5; its 5 units put 53 at 11.25, then 48 comes at
// 18.75 and 29 at 20.25. Changing the length of one of these moves in MoveDefinitions means
// retyping the times that follow it.
const FinaleInsertion FinaleInsertions[FinaleMoveCount] = {
    {29, 10.5f}, {29, 20.25f}, {48, 18.75f}, {53, 11.25f}, {34, 7.5f}, {52, 0.0f}};

// --- Free play (StateFreePlay) ---

const float FreePlayBeatLengths[FreePlayBeatCount] = {0.2727f, 0.3125f, 0.3093f, 0.3226f, 0.2727f,
                                                      0.2419f, 0.2609f, 0.2775f, 0.3093f};

namespace {

// Builds a free play screen picture from the four values that differ between pictures. Model 0 and
// the null update and draw callbacks are the same for all of them. Being constexpr, it lets the
// scene tables be built at compile time, with no start-up code to run first.
constexpr ObjectDescriptor FreePlaySprite(float x, float y, float z, const char* file) {
  // The values are matched to the descriptor's fields by position, so a field added or moved in
  // ObjectDescriptor shifts the meaning of this list and of the written-out rows in the scene
  // macro. 3.09 is the same scale that the dance scene's screen pictures use.
  return ObjectDescriptor{0, KindSprite, 0, nullptr, nullptr, x, y, z, SpriteScreen, 3.09f, file};
}

// The key icons' column by key (up, down, left, right, space) and their pictures.
constexpr float KeyIconX[5] = {55.0f, 55.0f, 9.0f, 101.0f, 55.0f};
// These are the pictures of LaneHitTextureFiles in the same order, written with forward slashes.
// The two lists are separate, so a renamed picture has to be changed in both.
constexpr const char* KeyIconFiles[5] = {"data//button-u-g.tga", "data//button-d-g.tga", "data//button-l-g.tga",
                                         "data//button-r-g.tga", "data//button-sp-g.tga"};
// The key, 0 to 4, decides the column and the picture; the height starts at 600 for every icon.
// The scene calls this for all five keys three times over, which gives three full sets in rows 8
// to 22, so one key can be on screen up to three times at once. Key k of set s is row 8 + 5 * s +
// k: right (3) in the second set is row 16.
constexpr ObjectDescriptor KeyIcon(int key) { return FreePlaySprite(KeyIconX[key], 600.0f, 0.0f, KeyIconFiles[key]); }

// Left edges of the four tab columns, 40 apart. Tabs 1 to 4 and tabs 5 to 8 reuse them at two
// heights. FreePlayTabBoxes repeats the same edges for the mouse, so the pictures and the boxes
// have to move together.
constexpr float TabX[4] = {2.0f, 42.0f, 82.0f, 122.0f};

}  // namespace

// The two tables differ only in row 3's skins (the male and the female ModelEntry rows).
#define FREE_PLAY_SCENE_ROWS(dancerModel)                                                                     \
  {                                                                                                           \
    {0, KindCamera, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteWorld, 0.0f, nullptr},                      \
        {0, KindPlain, 0, nullptr, DrawDanceFloor, 0.0f, 0.0f, -6.0f, SpriteWorld, 0.0f, nullptr},           \
        {0, KindEmitter, 0, FreePlayParticleDriver, nullptr, 0.0f, 5.0f, -16.0f, SpriteWorld, 0.0f, nullptr}, \
        {dancerModel, KindFreePlayDancer, 0, nullptr, nullptr, 0.0f, -2.0f, -6.0f, SpriteWorld, 0.0f, nullptr}, \
        FreePlaySprite(0.0f, -150.0f, 0.0f, "data//fp_left_top_elements.gym"),                               \
        FreePlaySprite(800.0f, 600.0f, 0.0f, "data//fp_end_overlay.tga"),                                    \
        FreePlaySprite(800.0f, 600.0f, 0.0f, "data//really.tga"),                                            \
        FreePlaySprite(800.0f, 600.0f, 1.0f, "data//cursor.tga"),                                            \
        KeyIcon(0), KeyIcon(1), KeyIcon(2), KeyIcon(3), KeyIcon(4),                                           \
        KeyIcon(0), KeyIcon(1), KeyIcon(2), KeyIcon(3), KeyIcon(4),                                           \
        KeyIcon(0), KeyIcon(1), KeyIcon(2), KeyIcon(3), KeyIcon(4),                                           \
        FreePlaySprite(0.0f, 600.0f, 0.0f, "data//fp_correct.tga"),                                          \
        FreePlaySprite(0.0f, 600.0f, 0.0f, "data//no_such_move.tga"),                                        \
        FreePlaySprite(0.0f, 161.0f, 0.0f, "data//fp_alpha.tga"),                                            \
        FreePlaySprite(333.0f, 600.0f, 0.0f, "data//replay_roll.tga"),                                       \
        FreePlaySprite(333.0f, 600.0f, 0.0f, "data//replay_click.tga"),                                      \
        FreePlaySprite(272.0f, 600.0f, 0.0f, "data//save_dance_roll.tga"),                                   \
        FreePlaySprite(272.0f, 600.0f, 0.0f, "data//save_dance_click.tga"),                                  \
        FreePlaySprite(273.0f, 600.0f, 0.0f, "data//load_dance_roll.tga"),                                   \
        FreePlaySprite(273.0f, 600.0f, 0.0f, "data//load_dance_click.tga"),                                  \
        FreePlaySprite(271.0f, 600.0f, 0.0f, "data//back_to_lobby_roll.tga"),                                \
        FreePlaySprite(271.0f, 600.0f, 0.0f, "data//back_to_lobby_click.tga"),                               \
        FreePlaySprite(140.0f, 600.0f, 0.0f, "data//Common//Dance//return_to_freeplay_roll.gym"),            \
        FreePlaySprite(140.0f, 600.0f, 0.0f, "data//Common//Dance//return_to_freeplay_click.gym"),           \
        FreePlaySprite(0.0f, 88.0f, -1.0f, "data//sideBar1.tga"),                                            \
        FreePlaySprite(0.0f, 88.0f, -1.0f, "data//sideBar2.tga"),                                            \
        FreePlaySprite(0.0f, 88.0f, -1.0f, "data//sideBar3.tga"),                                            \
        FreePlaySprite(0.0f, 88.0f, -1.0f, "data//sideBar4.tga"),                                            \
        FreePlaySprite(0.0f, 88.0f, -1.0f, "data//sideBar5.tga"),                                            \
        FreePlaySprite(0.0f, 88.0f, -1.0f, "data//sideBar6.tga"),                                            \
        FreePlaySprite(0.0f, 88.0f, -1.0f, "data//sideBar7.tga"),                                            \
        FreePlaySprite(0.0f, 88.0f, -1.0f, "data//sideBar8.tga"),                                            \
        FreePlaySprite(TabX[0], 542.0f, -1.0f, "data//tab1-rl.tga"),                                         \
        FreePlaySprite(TabX[1], 542.0f, -1.0f, "data//tab2-rl.tga"),                                         \
        FreePlaySprite(TabX[2], 542.0f, -1.0f, "data//tab3-rl.tga"),                                         \
        FreePlaySprite(TabX[3], 542.0f, -1.0f, "data//tab4-rl.tga"),                                         \
        FreePlaySprite(TabX[0], 525.0f, -1.0f, "data//tab5-rl.tga"),                                         \
        FreePlaySprite(TabX[1], 525.0f, -1.0f, "data//tab6-rl.tga"),                                         \
        FreePlaySprite(TabX[2], 525.0f, -1.0f, "data//tab7-rl.tga"),                                         \
        FreePlaySprite(TabX[3], 525.0f, -1.0f, "data//tab8-rl.tga"),                                         \
        FreePlaySprite(0.0f, 0.0f, 0.0f, "data//zd_loading.jpg"),                                            \
        FreePlaySprite(466.0f, 59.0f, 0.0f, "data//dot1.bmp"),                                               \
        FreePlaySprite(483.0f, 59.0f, 0.0f, "data//dot2.bmp"),                                               \
        FreePlaySprite(501.0f, 59.0f, 0.0f, "data//dot3.bmp"),                                               \
  }

// The first index is the dancer's model row, 0 or 1. Other tables refer to rows by number, as
// FreePlayPauseButtons does with 26 to 34, so inserting a row shifts all later numbers. Rows 8 to
// 22 are key icons, 36 to 43 the side bars, 44 to 51 the tab pictures and 52 the loading picture.
// If the list were shorter than FreePlaySceneRows, the compiler would fill the rest with zeros
// without an error.
const ObjectDescriptor FreePlayScene[2][FreePlaySceneRows] = {FREE_PLAY_SCENE_ROWS(0), FREE_PLAY_SCENE_ROWS(1)};
#undef FREE_PLAY_SCENE_ROWS

// Each box is x from and to, then y from and to. After it come two FreePlayScene rows, the roll
// picture and the click picture, each with its own height; the x stays in the scene row.
// SaveDance, for example, uses row 28 at 263 and row 29 at 276, both with x 272. The scene starts
// these pictures at y 600. ReturnToComposing has -1 for its click row, so that number has to be
// tested before it is used as an index. No two boxes share a y, so their order does not affect
// which one is hit.
const FreePlayPauseButton FreePlayPauseButtons[FreePlayPauseButtonCount] = {
    {FreePlaySaveDance, {321, 476, 269, 292}, 28, 263.0f, 29, 276.0f},
    {FreePlayLoadDance, {322, 475, 227, 251}, 30, 222.0f, 31, 230.0f},
    {FreePlayBackToHub, {298, 501, 185, 207}, 32, 178.0f, 33, 184.0f},
    {FreePlayReplay, {350, 440, 309, 332}, 26, 303.0f, 27, 321.0f},
    {FreePlayReturnToComposing, {281, 517, 349, 374}, 34, 332.0f, -1, 0.0f},
};

// Tab i, counted from 0, goes with scene row 44 + i: box 5 spans x 42 to 80 and y 526 to 542, and
// row 49 draws tab6 at 42, 525. A box starts one pixel above its picture's y, and the upper and
// lower boxes do not overlap because one ends at 542 and the other begins at 543.
const PixelBox FreePlayTabBoxes[FreePlayTabCount] = {
    {2, 40, 543, 559},  {42, 80, 543, 559},  {82, 120, 543, 559},  {122, 160, 543, 559},
    {2, 40, 526, 542},  {42, 80, 526, 542},  {82, 120, 526, 542},  {122, 160, 526, 542},
};

// Main-row digits 1 to 8 are DirectInput 2 to 9; the keypad's 1 to 8 sit at 79, 80, 81, 75, 76,
// 77, 71, 72.
const uint16_t FreePlayTabKeys[FreePlayTabCount][2] = {{2, 79}, {3, 80}, {4, 81}, {5, 75},
                                                       {6, 76}, {7, 77}, {8, 71}, {9, 72}};

// Up, Down, Left, Right, Space, Return and keypad Enter; the last two count as Space.
const uint16_t FreePlayComposeKeys[FreePlayComposeKeyCount] = {200, 208, 203, 205, 57, 28, 156};
// Runs parallel to FreePlayComposeKeys: entry i is the icon for key i. Space, Return and keypad
// Enter all give 4, so they show the same picture. The value is an argument for KeyIcon, that is,
// a place within one set of five icons and not a scene row.
const int32_t FreePlayComposeKeyIcon[FreePlayComposeKeyCount] = {0, 1, 2, 3, 4, 4, 4};

const char* const DanceFloorTextureFile = "data//dance.tga";

// Four colours of four parts on a scale of 0 to 1, with the last part 1 in each row. The
// odd-looking fractions are byte values divided by 255: 0.08235 is 21 / 255 and 0.0588 is 15 /
// 255.
const float DiscoColours[4][4] = {{1.0f, 0.0f, 0.0f, 1.0f},
                                  {0.08235f, 0.0588f, 0.576f, 1.0f},
                                  {0.964f, 0.808f, 0.051f, 1.0f},
                                  {0.925f, 0.396f, 0.145f, 1.0f}};

// ---- The dance state: its scene tables and per-mode settings ----

namespace {

// The song for each mode by number. Audition1 and Concert2 share one, which is why their beat
// lengths agree. FreePlay is null because this table gives it no fixed song.
constexpr const char* SongOfMode[9] = {
    "velvix.kfa", "starwoven.kfa", "tideborne.kfa", "lumora.kfa", "velvix.kfa", "lumo_orvathclubmix.kfa",
    "kett_vandryrmxinst.kfa", nullptr, "kettwhirl.kfa"};
// MakeDanceSceneSet copies these into row 7 of each table. The null at FreePlay does not get
// there, because DanceModeOfPlace leaves mode 7 out.
constexpr const char* LoadingPictureOfMode[9] = {
    "data//zd_audition.jpg", "data//zd_audition2.jpg", "data//zd_audition3.jpg",
    "data//zd_concert1.jpg", "data//zd_concert2.jpg",  "data//zd_concert3.jpg",
    "data//zd_zelvane.jpg",  nullptr,                  "data//zd_practice.jpg"};
// The target line's picture by mode, copied into row 18. Audition2, Audition3 and Concert1 share
// target3, so editing that one file changes three modes. FreePlay's null is not copied, for the
// same reason as above.
constexpr const char* TargetPictureOfMode[9] = {
    "data//target2.gym", "data//target3.gym", "data//target3.gym", "data//target3.gym", "data//target4.gym",
    "data//target5.gym", "data//target6.gym", nullptr,             "data//target1.gym"};

}  // namespace

// An array cannot be initialised from another array, so the nine names are copied one at a time
// from SongOfMode, whose own name is visible in this file only. Entry 7, FreePlay, stays null, and
// a reader has to expect that.
const char* const DanceSongFiles[9] = {SongOfMode[0], SongOfMode[1], SongOfMode[2], SongOfMode[3], SongOfMode[4],
                                       SongOfMode[5], SongOfMode[6], SongOfMode[7], SongOfMode[8]};
// By mode: 3 for the auditions, 1 for the concerts, 2 for KeepUp and Practice, and 0 for FreePlay.
// These are not the model numbers that MakeDanceSceneSet writes into the lead's row, which are 14,
// 7, 12, 13 and 15, so the two must not be swapped.
const int32_t DanceLeadCharacters[9] = {3, 3, 3, 1, 1, 1, 2, 0, 2};
namespace {

// The scene's rows that are the same in every table (the pictures by mode, tier and parity are
// filled in by DanceSceneTable below).
constexpr ObjectDescriptor Row(int32_t kind, float x, float y, float z, int32_t mode, float scale,
                               const char* file, UpdateCallback update = nullptr, DrawCallback draw = nullptr,
                               int32_t model = 0) {
  // Puts the arguments into the descriptor's field order. The parameters are ordered differently
  // on purpose of use: the callbacks and the model come last with defaults, so that a plain
  // picture row can leave them out.
  return ObjectDescriptor{model, kind, 0, update, draw, x, y, z, mode, scale, file};
}
// Plain numbers standing in for the ObjectKind values. A change to the enum does not reach them,
// so both have to be kept equal by hand, or rows turn into objects of another kind.
constexpr int32_t Camera = 0, Plain = 1, Stage = 5, Sprite = 6, Lead = 12, Backup = 13;  // ObjectKind
// The countdown pictures do not use it: they stand among the dancers at z -10 with a scale of 5.
constexpr float S = 3.09f;  // every screen picture's scale word

// The position in this list is the row's identity. MakeDanceSceneSet overwrites rows 1 to 4, 7, 17
// to 29 and 38 by number, and PauseMenuBoxes points at 34 to 37, so a row can be added without
// other edits only at the end. Rows 7, 17, 18 and 38 have no picture here and get one for each
// table. The eleven meter rows have to stay together at 19 to 29, because a loop moves them as a
// block.
constexpr ObjectDescriptor DanceSceneLayout[DanceSceneRows] = {
    Row(Camera, 0, 0, 0, 0, 0, nullptr),
    Row(Plain, 0, -2, -10, 0, 0, nullptr, nullptr, DrawPracticeQuad),
    Row(Stage, 0, -2, -10, 0, 0, nullptr),
    Row(Lead, 2.5f, -2, -8, 0, 0, nullptr),
    Row(Backup, -1.2f, -2, -8, 0, 0, nullptr),
    Row(Sprite, 608, 440, 1, 1, S, "data//Lobby//exit//exit0001.gym"),
    Row(Sprite, 800, 600, 1, 1, S, "data//cursor.tga"),
    Row(Sprite, 0, 0, 1, 1, S, nullptr),  // the mode's loading picture
    Row(Sprite, 18, 6, 1, 1, S, "data//intro_loading0.tga"),
    Row(Sprite, 18, 6, 1, 1, S, "data//intro_loading1.tga"),
    Row(Sprite, 18, 6, 1, 1, S, "data//intro_loading2.tga"),
    Row(Sprite, 18, 6, 1, 1, S, "data//intro_loading3.tga"),
    Row(Sprite, 222, 462, -1, 1, S, "data//perfect.tga"),
    Row(Sprite, 0.5f, 1, -10, 0, 5, "data//countdown_3.tga", UpdatePopEffect),
    Row(Sprite, 0.5f, 1, -10, 0, 5, "data//countdown_2.tga", UpdatePopEffect),
    Row(Sprite, 0.5f, 1, -10, 0, 5, "data//countdown_1.tga", UpdatePopEffect),
    Row(Sprite, 0.5f, 1, -10, 0, 5, "data//countdown_GO.tga", UpdatePopEffect),
    Row(Sprite, 0, 0, -1, 1, S, nullptr),  // left translucency, by tier
    Row(Sprite, 0, 0, 0, 1, S, nullptr),   // the mode's target line
    Row(Sprite, 0, 0, 0, 1, S, "data//meter10.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter9.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter8.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter7.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter6.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter5.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter4.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter3.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter2.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter1.tga"),
    Row(Sprite, 0, 0, 0, 1, S, "data//meter0.tga"),
    Row(Sprite, 800, 600, 0, 1, S, "data//esc_overlay.tga"),
    Row(Sprite, 222, 0, -1, 1, S, "data//bonus_dance.tga"),
    Row(Sprite, 222, 462, -1, 1, S, "data//stylin.tga"),
    Row(Sprite, 222, 462, -1, 1, S, "data//you_did_it.tga"),
    Row(Sprite, 121, 600, 0, 1, S, "data//common//dance//return_to_dance_roll.GYM"),
    Row(Sprite, 119, 600, 0, 1, S, "data//common//dance//exit_dance_roll.GYM"),
    Row(Sprite, 192, 600, 0, 1, S, "data//common//dance//options_roll.GYM"),
    Row(Sprite, 223, 600, 0, 1, S, "data//common//dance//help_roll.GYM"),
    Row(Sprite, 0, 512, -1, 1, S, nullptr),  // upper left translucency, by tier
    Row(Sprite, 0, 472, 0, 1, S, "data//target_top.gym"),
};

// Eight modes have a dance scene, so tables are packed by place and mode 7, FreePlay, is skipped:
// place 7 is mode 8, Practice. DanceSceneTableFor holds the reverse mapping, and the two have to
// agree.
constexpr int DanceModeOfPlace[8] = {0, 1, 2, 3, 4, 5, 6, 8};

// C++ functions cannot return a bare array. Wrapping the tables in a struct lets MakeDanceSceneSet
// build them all and return them by value at compile time.
struct DanceSceneSet {
  ObjectDescriptor tables[DanceSceneTablesPerSet][DanceSceneRows];
};

// Table k of a set: the shared layout with the rows that vary by mode, parity and tier.
constexpr DanceSceneSet MakeDanceSceneSet(bool slow) {
  // The empty braces zero the whole set first. Before C++20 a constexpr function may not leave a
  // local variable uninitialised, so they have to stay.
  DanceSceneSet set{};
  // The k range is two runs of the eight places: 0 to 7 for the even tables and 8 onwards for the
  // odd ones. Table 11, for example, is place 3, so mode 3 (Concert1), and odd.
  for (int k = 0; k < DanceSceneTablesPerSet; ++k) {
    const int mode = DanceModeOfPlace[k % 8];
    const bool even = k < 8;
    // A pointer into the set being built, not a copy, so the assignments below land in the
    // returned value.
    ObjectDescriptor* t = set.tables[k];
    // The shared rows have to be copied before the changes below, as the copy would wipe them out.
    // Whatever is not assigned afterwards keeps its layout value.
    for (int r = 0; r < DanceSceneRows; ++r) t[r] = DanceSceneLayout[r];
    // The comma joins both assignments into the one statement that the if controls. In odd tables
    // the row with DrawPracticeQuad goes to z -1000 and is not removed, since dropping it would
    // renumber all later rows. This happens for every mode, not just Practice.
    if (!even) t[1].y = 0, t[1].z = -1000;
    // When both flags are false the mode is 6 (KeepUp) or 8 (Practice), because 7 does not occur
    // in DanceModeOfPlace. The conditions below rely on that.
    const bool audition = mode <= 2, concert = mode >= 3 && mode <= 5;
    // Stage model 5 for the auditions, 6 for Practice and 4 for what remains, so KeepUp dances on
    // the same stage model as the concerts.
    t[2].model = audition ? 5 : (mode == 8 ? 6 : 4);
    // The layout already has -10 here, so the line matters for KeepUp and Practice, whose stage
    // moves to z 0. The dancers' rows keep their own z of -8.
    t[2].z = audition || concert ? -10.0f : 0.0f;
    // The lead's model: 14 in auditions, 7 in concerts, 13 in Practice. KeepUp is the one mode
    // where the set matters, with 15 in the slow set and 12 in the fast one.
    t[3].model = audition ? 14 : concert ? 7 : mode == 6 ? (slow ? 15 : 12) : 13;
    // The backup dancer's model depends on the half of the set alone: 2 in tables 0 to 7 and 3
    // from table 8 on, whatever the mode.
    t[4].model = even ? 2 : 3;
    t[7].fileName = LoadingPictureOfMode[mode];
    // Rows 17 and 38 are the lower and upper parts of the left translucency, so they get the same
    // x in one statement and cannot drift apart. The slow set's .tga pictures sit at 154 and the
    // fast set's .gym pictures at 0, so x and the file names have to change together.
    t[17].x = t[38].x = slow ? 154.0f : 0.0f;
    t[17].fileName = slow ? "data//left_translucency.tga" : "data//left_translucency.gym";
    t[38].fileName = slow ? "data//left_translucency_top.tga" : "data//left_translucency_top.gym";
    t[18].fileName = TargetPictureOfMode[mode];
    // The condition reads as (even && audition) ? -256 : 0. Table 1, an even Audition2, has its
    // eleven meter pictures at y -256, while table 9, the odd table for the same mode, has them at
    // 0, as do all concert tables. The else value repeats the layout's own.
    for (int r = 19; r <= 29; ++r) t[r].y = even && audition ? -256.0f : 0.0f;
  }
  return set;
}

// constexpr makes the compiler run the builder, so the tables are ready before any start-up code
// that might ask for them. It also turns an index outside the tables or the layout into a compile
// error. This is set 0 of DanceSceneTable.
constexpr DanceSceneSet SlowDanceScenes = MakeDanceSceneSet(true);
constexpr DanceSceneSet FastDanceScenes = MakeDanceSceneSet(false);

}  // namespace

// Returns the first of DanceSceneRows rows, or null when set or k is out of range. The rows are
// constant and last for the whole run, so the caller can keep the pointer and has nothing to free.
const ObjectDescriptor* DanceSceneTable(int set, int k) {
  // Checked once for both sets, before either is indexed, since the returns below use k as it
  // comes.
  if (k < 0 || k >= DanceSceneTablesPerSet) return nullptr;
  if (set == 0) return SlowDanceScenes.tables[k];
  if (set == 1) return FastDanceScenes.tables[k];
  return nullptr;
}

// Turns a mode, a parity flag and a tier into set and k. Mode 3 with the flag set and tier 2 gives
// set 1, table 3; Practice (8) with a zero flag and tier 0 gives set 0, table 7 + 8 = 15. Callers
// have to handle null, which comes back for FreePlay and for modes outside 0 to 8.
const ObjectDescriptor* DanceSceneTableFor(int mode, int evenDancerFlag, uint32_t tier) {
  // Mode 7 has to be turned away here. Left to go on, it would become place 7, which is Practice's
  // table, and the wrong scene would be returned in place of null.
  if (mode < 0 || mode > 8 || mode == 7) return nullptr;  // free play has a scene of its own
  // The reverse of DanceModeOfPlace: modes 0 to 6 are their own place and Practice closes the gap
  // that FreePlay leaves.
  const int place = mode == 8 ? 7 : mode;
  // Tier 0 alone takes the slow set; every other tier takes the fast one. Any nonzero flag picks
  // the even half, and 8 is the number of places in a half, so it has to follow the length of
  // DanceModeOfPlace.
  return DanceSceneTable(tier == 0 ? 0 : 1, place + (evenDancerFlag ? 0 : 8));
}

// Each row has the box's x from and to and y from and to, then the DanceSceneLayout row of its
// roll picture and that picture's position. Resume covers x 353 to 589 and y 316 to 338 and uses
// row 34 at 342, 311, just outside the box's corner. The layout starts rows 34 to 37 at y 600 with
// other x values, so both coordinates come from here, unlike free play's buttons. The y ranges do
// not overlap, so at most one box holds the pointer.
const PauseMenuBox PauseMenuBoxes[PauseMenuBoxCount] = {
    {PauseBoxResume, 353, 589, 316, 338, 34, 342, 311},
    {PauseBoxHub, 390, 544, 272, 293, 35, 340, 266},
    {PauseBoxOptions, 420, 529, 226, 248, 36, 413, 220},
    {PauseBoxHelp, 445, 506, 181, 202, 37, 444, 174},
};
