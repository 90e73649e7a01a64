// Saved games: the list the load and save-game screens show (of the install folder, see
// saved_files.h), its drawing, and scan, name test, save and load.
// A saved game is the 76-byte progress record in "<install folder>\<name>.sav".
#pragma once
#include <cstdint>
#include <string>

#include "frontend/saved_files.h"

struct GameSlot {
  char name[SlotNameSize];  // the file's name, extension included
  char path[SlotPathSize];  // install folder + "\" + name
  int32_t used;             // 1 when the entry holds a file
  int32_t highestMode;      // the highest of modes 0 to 6 the file marks open
};

extern GameSlot GameSlots[SavedSlotCount];
extern int32_t GameCount;  // entries listed by the latest scan (entries 0 to GameCount - 1)
// The list's view, shared by the load and save-game screens.
extern int32_t GameListScroll;
extern int32_t SelectedGame;  // entry chosen by a click, -1 none
extern int32_t HoverGame;     // entry under the cursor this frame, -1 none

// The settings file read once: when it names a usable folder, ClearGameSlots and a scan of that
// folder (as CheckInstallKey() then ScanGameFiles()); otherwise the player is told and the list
// keeps what it had.
void RefreshGameList();
void ClearGameSlots();
void ScanGameFiles();
// TypedName is the name of a listed saved game, letter case ignored as the file layer ignores it.
bool GameNameExists();
// Writes Progress under the typed name, beside the old file and then over it. False (the old
// file whole, the player told in a non-fatal box) when it cannot be written.
bool SaveGame();
// Reads entry slot's file into Progress and derives the dancer. False and nothing changed when
// the entry holds no saved game; a listed file that cannot be read or is no saved game (size,
// dancer) is named to the player with the reason in a non-fatal box.
bool LoadGame(int slot);
void DrawGameList();
void DrawModeName(int mode, int y, int ignored);
