// Saved games: the folder they live in (named by the installation's settings file), the list
// the load and save-game screens show, its drawing, and scan, name test, save and load.
// A saved game is the 76-byte progress record in "<install folder>\<name>.sav".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int SavedSlotCount = 1000;  // entries of each list
constexpr int SlotNameSize = 80;      // a listed file's name, extension included, with its zero
constexpr int SlotPathSize = 256;     // install folder + "\" + name, with its zero
constexpr int ListRowsShown = 7;      // rows a list shows at once

struct GameSlot {
  char name[SlotNameSize];  // the file's name, extension included
  char path[SlotPathSize];  // install folder + "\" + name
  int32_t used;             // 1 when the entry holds a file
  int32_t highestMode;      // the highest of modes 0 to 6 the file marks open
};

extern GameSlot GameSlots[SavedSlotCount];
extern int32_t GameCount;  // entries listed by the latest scan (entries 0 to GameCount - 1)
extern char InstallFolder[256];
// The list's view, shared by the load and save-game screens.
extern int32_t GameListScroll;
extern int32_t SelectedGame;  // entry chosen by a click, -1 none
extern int32_t HoverGame;     // entry under the cursor this frame, -1 none

// True when the settings file names a usable install folder. Otherwise the player is told which
// file and key to set (no program is ever started) and the answer is false.
bool CheckInstallKey();
// The install folder, or "FAIL" when the settings file names no usable one.
const char* GetInstallFolder();

void RefreshGameList();  // when CheckInstallKey(): ClearGameSlots and ScanGameFiles
void ClearGameSlots();
void ScanGameFiles();
bool GameNameExists();  // TypedName is the name of a listed saved game (case-sensitive)
// Writes Progress under the typed name, beside the old file and then over it. False (the old
// file whole, the player told in a non-fatal box) when it cannot be written.
bool SaveGame();
// Reads entry slot's file into Progress and derives the dancer. False, with a debug line and
// nothing changed, when the entry holds no readable saved game.
bool LoadGame(int slot);
void DrawGameList();
void DrawModeName(int mode, int y, int ignored);

// Shared by both lists of saved files.

// A name a file of the install folder may have: not empty, no separator, no control character,
// no "..", shorter than the list's name field.
bool IsSafeSaveName(const char* name, size_t length);
// Fills names with the install folder's regular files whose extension is `extension` (".sav",
// any case) and whose names are safe and fit the list's fields, sorted by name, at most
// SavedSlotCount (a debug line says when more were there). False when the folder cannot be read.
bool FindSavedFiles(const std::string& folder, const char* extension, std::vector<std::string>* names);
// "<folder>\<name>" into a slot's path field; false when it does not fit.
bool MakeSlotPath(const std::string& folder, const char* name, char out[SlotPathSize]);
// A listed name (extension included) is exactly the typed name.
bool ListedNameIsTypedName(const char* name);
// "<install folder>\<typed name><extension>", or empty when there is no usable folder or the
// typed name is not one a file may have.
std::string TypedNameSavePath(const char* extension);
// The entry index a list row names at y: (from - y) / 24 + scroll, toward zero; -1 when that
// index is outside the list.
int ListRowEntry(int from, int y, int scroll);
// Object 3 or 4 (a list's thumb) placed for a scroll of count entries: top - scroll/(count-7) x 113.
void PlaceListThumb(int objectId, float top, int scroll, int count);
// The name of entry `name` without its extension, for drawing and for the name field.
std::string NameWithoutExtension(const char* name);

// A list read again, its selection following the file it named: a confirmed delete always takes
// the file the player picked, and a file that is gone leaves nothing selected.
template <typename Slot>
void RescanKeepingSelection(const Slot* slots, const int32_t& count, int32_t& selected, void (*clear)(),
                            void (*scan)()) {
  const std::string picked = selected >= 0 && selected < count ? slots[selected].name : "";
  selected = -1;
  clear();
  scan();
  for (int i = 0; i < count && !picked.empty(); ++i)
    if (picked == slots[i].name) selected = i;
}
