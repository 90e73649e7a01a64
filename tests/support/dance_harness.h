// A dance without a window: lane symbols as bare screen sprites (no textures), the judge's
// sound, music and dancer calls recorded as text, and frames driven with scripted key presses.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace dancetest {

constexpr float FrameDt = 1.0f / 64.0f;  // exact in binary: pixel steps stay exact

// A fresh dance of the mode: empty scene with the meter pictures (19 to 29) and objects 32 and
// 33, move table built, lanes and chart reset, the pool of lane symbols made, the seams put in.
void Begin(int mode);
// Removes every scene object and puts the game's own seams back.
void End();

// Recorded judge effects, in order: "voice <id>", "cheer", "fadeout", "song <name>",
// "anim <slot> <JudgeResult> <JudgedMove>", "next <object> <move>".
std::vector<std::string>& Calls();
bool Called(const std::string& call);
int CountCalls(const std::string& prefix);

// Queues moves at the chart clock through the lane pool, as the scheduler does.
void QueueMoves(std::initializer_list<int> ids);

// One frame: these keys went down since the last poll, then the judge runs, then the keys are
// released as the next poll would see them.
void Frame(float dt, std::initializer_list<uint16_t> keys = {});
void Frame(float dt, const std::vector<uint16_t>& keys);
// Frames without keys until the judge has taken the slot (or the dance ended); false when it
// did not happen within maxFrames.
bool RunUntilJudged(int slot, int maxFrames = 100000);
// Frames in which every pending symbol is hit as it crosses the line (within tolerance px),
// until the dance leaves the dancing phase or maxFrames pass. Returns the frames run.
int AutoPlay(float tolerance, int maxFrames = 200000);
// The lane keys a perfect player presses in a frame of dt: those of every pending symbol that
// this frame's scroll brings within tolerance px of the target line.
std::vector<uint16_t> KeysDueThisFrame(float dt, float tolerance);

// Lane symbols bound to a slot.
std::vector<int> SymbolsOfSlot(int slot);  // indexes into LaneSprites
float SymbolY(int index);
void SetSymbolY(int index, float y);
bool SymbolVisible(int index);
int32_t SymbolTexture(int index);

float ObjectY(int id);
bool ObjectVisible(int id);

}  // namespace dancetest
