/*
 * Keeps the table of saved games and moves the progress record between memory and disk. A refresh
 * empties the table, then ScanGameFilesIn fills it from the front and peeks into each file for the
 * mode shown beside its name. Loading and drawing trust an entry's used flag rather than
 * GameCount, so the flags have to be cleared before a new scan.
 */
#include "frontend/saved_games.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/progress.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "render/dancer_packs.h"
#include "render/font.h"
#include "tables/frontend_tables.h"

GameSlot GameSlots[SavedSlotCount];
int32_t GameCount = 0;
int32_t GameListScroll = 0;
int32_t SelectedGame = -1;
int32_t HoverGame = -1;

namespace {

// The last open mode wins even with gaps: values 1, 0, 1 for modes 0 to 2 and zeros after give 2.
// No open mode also gives 0.
int HighestOpenMode(const std::vector<uint8_t>& bytes) {
  int highest = 0;
  for (int i = 0; i <= 6; ++i)
    if (ProgressIntAt(bytes.data(), bytes.size(), i) > 0) highest = i;
  return highest;
}

void ScanGameFilesIn(const std::string& folder) {
  GameCount = 0;
  std::vector<std::string> names;
  if (!FilesToScan(folder, ".sav", "Could not iterate through folders (game)!", &names)) return;
  for (const std::string& name : names) {
    GameSlot& slot = GameSlots[GameCount];
    std::snprintf(slot.name, sizeof slot.name, "%s", name.c_str());
    // The result can be ignored: FindSavedFiles has already dropped names whose path does not fit,
    // and it returns no more names than there are slots.
    MakeSlotPath(InstallFolder, name.c_str(), slot.path);
    slot.used = 1;  // listed and counted even when it cannot be read
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
    slot.highestMode = plat::ReadFileNoFollow(slot.path, &bytes, ProgressFileSize, &size) ? HighestOpenMode(bytes) : 0;
    ++GameCount;
  }
}

}  // namespace

void RefreshGameList() { RefreshSavedList(GameSlots, GameCount, SelectedGame, ClearGameSlots, ScanGameFilesIn); }

void ClearGameSlots() {
  for (GameSlot& slot : GameSlots) {
    slot.used = 0;
    std::strcpy(slot.name, "\n");
    std::strcpy(slot.path, "\n");
    slot.highestMode = 0;
  }
}

// Does not empty the slots: after a shorter listing, entries past the new GameCount stay marked
// used unless ClearGameSlots ran first.
void ScanGameFiles() { ScanGameFilesIn(GetInstallFolder()); }

bool GameNameExists() {
  for (int i = 0; i < GameCount && i < SavedSlotCount; ++i)
    if (GameSlots[i].used == 1 && ListedNameIsTypedName(GameSlots[i].name)) return true;
  return false;
}

bool SaveGame() {
  std::vector<uint8_t> bytes(ProgressFileSize);
  EncodeProgress(Progress, bytes.data());
  return SaveUnderTypedName(".sav", "SaveGame", "game", bytes);
}

bool LoadGame(int slot) {
  if (slot < 0 || slot >= SavedSlotCount || GameSlots[slot].used != 1) {
    plat::DebugOutputf("LoadGame -- entry %d holds no saved game", slot);
    return false;
  }
  const GameSlot& entry = GameSlots[slot];
  std::vector<uint8_t> bytes;
  uint64_t size = 0;
  // One byte more than a saved game, so that a longer file is told apart.
  if (!plat::ReadFileNoFollow(entry.path, &bytes, ProgressFileSize + 1, &size)) {
    TellLoadRefused("LoadGame", "game", entry.path, plat::FileErrorText(errno, false));
    return false;
  }
  // Decoded into a local record, so Progress and the dancer stay as they were until every check
  // has passed.
  ProgressRecord record;
  if (size != ProgressFileSize) {
    TellLoadRefused("LoadGame", "game", entry.path,
                    "its size is " + std::to_string(size) + " bytes, not " + std::to_string(ProgressFileSize));
    return false;
  }
  if (!DecodeProgress(bytes.data(), bytes.size(), &record)) {
    // The size is already known to be right, so the refusal is put down to the dancer, the
    // record's last integer.
    const int32_t dancer = ProgressIntAt(bytes.data(), bytes.size(), ProgressIntCount - 1);
    TellLoadRefused("LoadGame", "game", entry.path, "dancer " + std::to_string(dancer) + " is none of the game's");
    return false;
  }
  Progress = record;
  ChosenDancer = Progress.ChosenDancer;
  DeriveDancerFlags();
  LoadPreviewModelIfChanged();
  return true;
}

void DrawModeName(int mode, int y, int) {
  if (mode >= 0 && mode < ModeNameCount) PrintString(520, y, ModeNames[mode], 1);
}

void DrawGameList() {
  int y = 427;
  for (int i = GameListScroll; i <= GameListScroll + ListRowsShown - 1; ++i) {
    // An entry without a file takes no row, as y moves down only after a drawn name. A selected
    // entry scrolled out of view leaves its marker where it was.
    if (i < 0 || i >= SavedSlotCount || GameSlots[i].used != 1) continue;
    PrintString(50, y, NameWithoutExtension(GameSlots[i].name).c_str(), 1);
    DrawModeName(GameSlots[i].highestMode, y, 1);
    if (i == SelectedGame) PlaceListMarker(6, static_cast<float>(y - 8));
    if (i == HoverGame) PlaceListMarker(5, static_cast<float>(y - 8));
    y -= 23;
  }
}
