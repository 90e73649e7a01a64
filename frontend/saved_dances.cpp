/*
 * Lists the saved free-play dances and turns a recording into a .dac file of one fixed size and
 * back. A refresh empties the slots and scans a folder; the drawing, the name check and loading
 * then work on slot indexes, so a refresh can change what an index means. Loading decodes into a
 * separate SavedDance and touches the dance globals only once DecodeDance has accepted it, so a
 * refused file leaves the current dancer, song and recording as they were.
 */
#include "frontend/saved_dances.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "frontend/progress.h"
#include "frontend/saved_games.h"
#include "gameplay/move_table.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "render/dancer_packs.h"
#include "render/font.h"
#include "shell/globals.h"
#include "tables/frontend_tables.h"

DanceSlot DanceSlots[SavedSlotCount];
int32_t DanceCount = 0;
int32_t DanceListScroll = 0;
int32_t SelectedDance = -1;
int32_t HoverDance = -1;

namespace {

// Writes the low byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
void PutU32(uint8_t* at, uint32_t v) {
  for (int b = 0; b < 4; ++b) at[b] = static_cast<uint8_t>(v >> (8 * b));
}
uint32_t GetU32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}
// Copies the bits without converting them, so a stored NaN arrives as one and DecodeDance has to
// look for it.
float GetF32(const uint8_t* at) {
  const uint32_t bits = GetU32(at);
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
uint32_t F32Bits(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

bool IsFreePlaySong(const char* name) {
  for (const FreePlaySong& song : FreePlaySongs)
    if (std::strcmp(song.file, name) == 0) return true;
  return false;
}

// An unused slot is skipped without using up a row. From 427 the rows print at 427, 404, 381 and
// so on, and a marker is placed at 8 less than its row.
void DrawDanceRows(int firstY) {
  int y = firstY;
  for (int i = DanceListScroll; i <= DanceListScroll + ListRowsShown - 1; ++i) {
    if (i < 0 || i >= SavedSlotCount || DanceSlots[i].used != 1) continue;
    PrintString(50, y, NameWithoutExtension(DanceSlots[i].name).c_str(), 1);
    PrintString(520, y, "Free Play", 1);
    if (i == SelectedDance) PlaceListMarker(6, static_cast<float>(y - 8));
    if (i == HoverDance) PlaceListMarker(5, static_cast<float>(y - 8));
    if (HoverDance == -1 && HoverGame == -1) PlaceListMarker(5, 600.0f);  // out of sight above the screen
    y -= 23;
  }
}

void ScanDanceFilesIn(const std::string& folder) {
  // Zeroed first, so a folder that cannot be read leaves an empty list.
  DanceCount = 0;
  std::vector<std::string> names;
  if (!FilesToScan(folder, ".dac", "Could not iterate through files (DANCE)!", &names)) return;
  for (const std::string& name : names) {
    DanceSlot& slot = DanceSlots[DanceCount];
    std::snprintf(slot.name, sizeof slot.name, "%s", name.c_str());
    MakeSlotPath(InstallFolder, name.c_str(), slot.path);
    std::vector<uint8_t> probe;
    // A file that cannot be opened is not listed and takes no entry, so the list has no gaps.
    if (!plat::ReadFileNoFollow(slot.path, &probe, 0, nullptr)) {
      // The next file reuses this slot, and if there is none the slot must look as ClearDanceSlots
      // leaves it.
      std::strcpy(slot.name, "\n");
      std::strcpy(slot.path, "\n");
      continue;
    }
    slot.used = 1;
    ++DanceCount;
  }
}

}  // namespace

// All DanceRecordCapacity entries are written, also those past the count, so the file's size does
// not vary. The song field is copied whole, so songName must be readable for DanceFileSongSize
// bytes, not just up to its zero.
std::vector<uint8_t> EncodeDance(int32_t dancer, const char songName[256], const DanceRecordingData& recording) {
  std::vector<uint8_t> bytes(DanceFileSize, 0);
  PutU32(&bytes[0], static_cast<uint32_t>(dancer));
  std::memcpy(&bytes[DanceFileSongOffset], songName, DanceFileSongSize);
  PutU32(&bytes[DanceFileCountOffset], static_cast<uint32_t>(recording.count));
  for (int i = 0; i < DanceRecordCapacity; ++i) {
    uint8_t* at = &bytes[DanceFileEntriesOffset + static_cast<size_t>(i) * 8];
    PutU32(at, F32Bits(recording.entries[i].time));
    PutU32(at + 4, static_cast<uint32_t>(recording.entries[i].moveId));
  }
  return bytes;
}

// The result is written to out only after the last check, so out is unchanged on false; why may be
// null.
bool DecodeDance(const uint8_t* bytes, size_t size, uint64_t fileSize, SavedDance* out, std::string* why) {
  auto refuse = [why](const std::string& text) {
    if (why) *why = text;
    return false;
  };
  if (!bytes || !out) return refuse("nothing to read");
  if (fileSize != DanceFileSize || size < DanceFileHeaderSize)
    return refuse("its size is " + std::to_string(fileSize) + " bytes, not " + std::to_string(DanceFileSize));
  const int32_t dancer = static_cast<int32_t>(GetU32(bytes));
  if (dancer < 0 || dancer >= DancerChoiceCount) return refuse("dancer " + std::to_string(dancer) + " is none of the game's");
  const char* song = reinterpret_cast<const char*>(bytes + DanceFileSongOffset);
  // Must come before IsFreePlaySong, whose strcmp could otherwise run past the field looking for a
  // zero.
  if (std::memchr(song, 0, DanceFileSongSize) == nullptr) return refuse("the song name has no end");
  if (!IsFreePlaySong(song)) return refuse("the song is none of free play's");
  const int32_t count = static_cast<int32_t>(GetU32(bytes + DanceFileCountOffset));
  if (count < 0 || count > DanceRecordCapacity) return refuse("it holds " + std::to_string(count) + " moves");

  auto dance = std::make_unique<SavedDance>();  // 8 kB: not on the stack of a frame handler
  dance->dancer = dancer;
  std::memcpy(dance->songName, song, DanceFileSongSize);
  dance->recording.count = count;
  // Lets the first move have any finite time. With times 1.5, 1.5 and 1.2 the first two pass, as
  // equal times are allowed, and the third is refused.
  float previous = -INFINITY;
  for (int i = 0; i < DanceRecordCapacity; ++i) {
    const uint8_t* at = bytes + DanceFileEntriesOffset + static_cast<size_t>(i) * 8;
    DanceRecord& record = dance->recording.entries[i];
    record.time = GetF32(at);
    record.moveId = static_cast<int32_t>(GetU32(at + 4));
    if (i >= count) continue;  // past the count the entries carry no meaning
    std::string problem;
    // The finite test precedes the order test because a NaN compares false with everything and
    // would pass as being in order.
    if (record.moveId < 0 || record.moveId >= DefinedMoveCount) problem = "a move the game does not have";
    else if (!std::isfinite(record.time)) problem = "a time that is no number";
    else if (record.time < previous) problem = "a time before the one ahead of it";
    if (!problem.empty()) return refuse("move " + std::to_string(i) + " has " + problem);
    previous = record.time;
  }
  *out = *dance;
  return true;
}

void RefreshDanceList() {
  RefreshSavedList(DanceSlots, DanceCount, SelectedDance, ClearDanceSlots, ScanDanceFilesIn);
}

void ClearDanceSlots() {
  for (DanceSlot& slot : DanceSlots) {
    slot.used = 0;
    std::strcpy(slot.name, "\n");
    std::strcpy(slot.path, "\n");
  }
}

void ScanDanceFiles() { ScanDanceFilesIn(GetInstallFolder()); }

bool DanceNameExists() {
  for (int i = 0; i < DanceCount && i < SavedSlotCount; ++i)
    if (DanceSlots[i].used == 1 && ListedNameIsTypedName(DanceSlots[i].name)) return true;
  return false;
}

bool SaveDance() {
  // Works on a copy, so limiting the count does not alter the live recording. A count of -1 is
  // saved as 0 and one above the capacity as the capacity, both within the range DecodeDance
  // accepts.
  DanceRecordingData recording = DanceRecording;
  if (recording.count < 0) recording.count = 0;
  if (recording.count > DanceRecordCapacity) recording.count = DanceRecordCapacity;
  return SaveUnderTypedName(".dac", "SaveDance", "dance", EncodeDance(ChosenDancer, FreePlaySongName, recording));
}

bool LoadDance(int slot, char* songName) {
  bool loaded = false;
  if (slot >= 0 && slot < SavedSlotCount && DanceSlots[slot].used == 1) {
    const char* path = DanceSlots[slot].path;
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
    auto dance = std::make_unique<SavedDance>();
    std::string why;
    if (!plat::ReadFileNoFollow(path, &bytes, DanceFileHeaderSize, &size)) {
      TellLoadRefused("LoadDance", "dance", path, plat::FileErrorText(errno, false));
    } else if (!DecodeDance(bytes.data(), bytes.size(), size, dance.get(), &why)) {
      TellLoadRefused("LoadDance", "dance", path, why);
    } else {
      ChosenDancer = dance->dancer;
      // The caller may pass null; otherwise its buffer must hold DanceFileSongSize bytes, as the
      // whole field is copied.
      if (songName) std::memcpy(songName, dance->songName, DanceFileSongSize);
      DanceRecording = dance->recording;
      DeriveDancerFlags();
      Progress.ChosenDancer = ChosenDancer;
      LoadPreviewModelIfChanged();
      std::snprintf(FreePlaySongName, sizeof FreePlaySongName, "%s", dance->songName);
      // Loading a dance counts as having chosen a dancer.
      if (Progress.Unlocked[8] == 0) {
        Progress.Unlocked[0] = 1;
        Progress.Unlocked[8] = 1;
      }
      loaded = true;
    }
  } else {
    plat::DebugOutputf("LoadDance -- entry %d holds no saved dance", slot);
  }
  // Left to the end on every path, since path points into a slot that a refresh rewrites.
  RefreshDanceList();
  return loaded;
}

void DrawDanceList() { DrawDanceRows(427); }
// Starts 230 lower than DrawDanceList, which is ten rows of 23.
void DrawDanceListLower() { DrawDanceRows(197); }
