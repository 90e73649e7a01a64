// What saved games (.sav) and saved dances (.dac) share: the install folder that the
// installation's settings file names, the folder's listing, the names a saved file may have, the
// path of the typed name, and the pieces both kinds of list use on screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int SavedSlotCount = 1000;  // entries of each list
constexpr int SlotNameSize = 80;      // a listed file's name, extension included, with its zero
constexpr int SlotPathSize = 256;     // install folder + "\" + name, with its zero
constexpr int ListRowsShown = 7;      // rows a list shows at once

// The install folder as the latest scan of either list read it.
extern char InstallFolder[256];

// One reading of the settings file: the install folder's value and whether it can be used.
struct InstallFolderLookup {
  bool found = false;   // the settings file has the key
  std::string folder;   // its value
  std::string problem;  // why the value cannot be the folder; empty when it can (made when missing)
  bool Usable() const { return found && problem.empty(); }
};
InstallFolderLookup LookUpInstallFolder();
// True when the lookup names a usable folder. Otherwise the player is told which file and key to
// set (no program is ever started; a text already told leaves a debug line) and the answer is false.
bool TellIfNoInstallFolder(const InstallFolderLookup& lookup);
// True when the settings file names a usable install folder; as TellIfNoInstallFolder otherwise.
bool CheckInstallKey();
// The install folder, or "FAIL" when the settings file names no usable one.
const char* GetInstallFolder();

// A name a file of the install folder may have: not empty, no separator, no control character,
// no "..", shorter than the list's name field.
bool IsSafeSaveName(const char* name, size_t length);
// Fills names with the folder's regular files whose extension is `extension` (".sav", any case)
// and whose names are safe and fit the list's fields, sorted by name, at most SavedSlotCount (a
// debug line says when more were there). False when the folder cannot be read. First the
// temporary files that saves of this kind cut short left behind are removed.
bool FindSavedFiles(const std::string& folder, const char* extension, std::vector<std::string>* names);
// The start of a scan of either list: InstallFolder = folder, then FindSavedFiles; when the
// folder cannot be read, the list's own debug line `cannotRead` and false.
bool FilesToScan(const std::string& folder, const char* extension, const char* cannotRead,
                 std::vector<std::string>* names);
// "<folder>\<name>" into a slot's path field; false when it does not fit.
bool MakeSlotPath(const std::string& folder, const char* name, char out[SlotPathSize]);
// A listed name (extension included) is the typed name, letter case ignored as the file layer
// ignores it (plat::SameFileName): saving under the typed name would write over that file.
bool ListedNameIsTypedName(const char* name);
// "<install folder>\<typed name><extension>" from one reading of the settings file, or empty
// (and *why says what is missing) when there is no usable folder or the typed name is not one a
// file may have.
std::string TypedNameSavePath(const char* extension, std::string* why);
// Writes bytes under the typed name with `extension` (beside the old file, then over it). When
// that fails the player is told in a non-fatal box captioned `caption`: "The <kind> could not be
// saved in "<path as written here>": <why>; nothing was changed." False then, the old file whole.
bool SaveUnderTypedName(const char* extension, const char* caption, const char* kind,
                        const std::vector<uint8_t>& bytes);
// A listed file the game will not load: the player is told in a non-fatal box captioned
// `caption`, "The saved <kind> "<path as written here>" cannot be loaded: <why>; nothing was
// changed.", and a debug line says the same.
void TellLoadRefused(const char* caption, const char* kind, const char* path, const std::string& why);

// The entry index a list row names at y: (from - y) / 24 + scroll, toward zero; -1 when that
// index is outside the list.
int ListRowEntry(int from, int y, int scroll);
// Moves a list's marker or thumb (a sprite of the screen) to y, keeping its x.
void PlaceListMarker(int objectId, float y);
// Object 3 or 4 (a list's thumb) placed for a scroll of count entries: top - scroll/(count-7) x 113.
void PlaceListThumb(int objectId, float top, int scroll, int count);
// The name of entry `name` without its extension, for drawing and for the name field.
std::string NameWithoutExtension(const char* name);

// A list read again (`rescan` clears and fills it), its selection following the file it named: a
// confirmed delete always takes the file the player picked, and a file that is gone leaves
// nothing selected.
template <typename Slot, typename Rescan>
void RescanKeepingSelection(const Slot* slots, const int32_t& count, int32_t& selected, Rescan rescan) {
  const std::string picked = selected >= 0 && selected < count ? slots[selected].name : "";
  selected = -1;
  rescan();
  for (int i = 0; i < count && !picked.empty(); ++i)
    if (picked == slots[i].name) selected = i;
}

// A list refresh: the settings file read once; when it names a usable folder the list is emptied
// (clear) and filled from that folder (scanIn), its selection following its file; otherwise the
// player is told and the list keeps what it had.
template <typename Slot, typename Clear, typename ScanIn>
void RefreshSavedList(const Slot* slots, const int32_t& count, int32_t& selected, Clear clear, ScanIn scanIn) {
  const InstallFolderLookup lookup = LookUpInstallFolder();
  if (!TellIfNoInstallFolder(lookup)) return;
  RescanKeepingSelection(slots, count, selected, [&] {
    clear();
    scanIn(lookup.folder);
  });
}
