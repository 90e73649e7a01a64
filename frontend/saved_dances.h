// Saved dances: a free-play recording with its dancer and song in "<install folder>\<name>.dac"
// (a fixed 8,000,264 bytes), the list the load and save-dance screens show, its drawing, and
// scan, name test, save and load.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/saved_files.h"
#include "gameplay/dance_recording.h"

struct DanceSlot {
  char name[SlotNameSize];  // the file's name, extension included
  char path[SlotPathSize];  // install folder + "\" + name
  int32_t used;             // 1 when the entry holds a file
};

extern DanceSlot DanceSlots[SavedSlotCount];
extern int32_t DanceCount;  // entries listed by the latest scan (entries 0 to DanceCount - 1)
extern int32_t DanceListScroll;
extern int32_t SelectedDance;  // entry chosen by a click, -1 none
extern int32_t HoverDance;     // entry under the cursor this frame, -1 none

// As RefreshGameList: the settings file read once, then ClearDanceSlots and a scan of its folder.
void RefreshDanceList();
void ClearDanceSlots();
void ScanDanceFiles();
// TypedName is the name of a listed saved dance, letter case ignored as the file layer ignores it.
bool DanceNameExists();
// Writes ChosenDancer, FreePlaySongName and DanceRecording under the typed name, beside the old
// file and then over it. False (the old file whole, the player told) when it cannot be written.
bool SaveDance();
// Reads entry slot's file: the dancer (derived as for a loaded game), the song into songName
// and FreePlaySongName, the recording; then rescans the list. A file that is no saved dance
// (size, dancer, song, count, move ids, times) or cannot be read loads nothing and is named to
// the player with the reason in a non-fatal box: false.
bool LoadDance(int slot, char* songName);
void DrawDanceList();       // rows from y 427, the save-dance screen
void DrawDanceListLower();  // rows from y 197, the load screen

// What a .dac file holds.
struct SavedDance {
  int32_t dancer;
  char songName[256];
  DanceRecordingData recording;
};
// The whole file of a dance, 8,000,264 bytes.
std::vector<uint8_t> EncodeDance(int32_t dancer, const char songName[256], const DanceRecordingData& recording);
// Checks and reads the first 8,264 bytes of a file of fileSize bytes; false (why says what is
// wrong, *out untouched) unless it is a saved dance the game can play.
bool DecodeDance(const uint8_t* bytes, size_t size, uint64_t fileSize, SavedDance* out, std::string* why);
