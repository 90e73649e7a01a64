/*
 * Finds the install folder through the settings file, and keeps, lists and draws the saved games
 * in it. The folder checks, name tests, path building and row arithmetic are shared with the saved
 * dances. The folder setting is read anew on each request, and InstallFolder holds the result of
 * the latest scan or accepted save path. A refresh clears the slots, scans the folder and restores
 * the selection by name. Saving goes from the typed name to a checked path and an atomic write;
 * loading decodes into a local record before Progress is replaced.
 */
#include "frontend/saved_games.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "frontend/progress.h"
#include "frontend/save_name.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/dancer_packs.h"
#include "render/font.h"
#include "render/scene_objects.h"
#include "shell/error_box.h"
#include "tables/frontend_tables.h"

GameSlot GameSlots[SavedSlotCount];
int32_t GameCount = 0;
char InstallFolder[256] = "";
int32_t GameListScroll = 0;
int32_t SelectedGame = -1;
int32_t HoverGame = -1;

namespace {

// Returned in place of a folder. It cannot clash with a usable one, since FolderProblem demands a
// leading slash or backslash.
constexpr const char* NoFolder = "FAIL";
constexpr size_t ExtensionLength = 4;  // ".sav", ".dac"
// The longest folder whose saved files still fit a path field with a 16-character name.
constexpr size_t MaxFolderLength = SlotPathSize - 1 - 1 - TypedNameMaxLength - ExtensionLength;

char folderBuffer[256] = "";

// The bytes are taken as unsigned: with a signed char, those from 0x80 up would be negative and
// count as control characters.
bool HasControl(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// Why the settings value cannot be the install folder, or empty when it can (made when missing).
std::string FolderProblem(const std::string& value) {
  if (value.empty()) return "is empty";
  if (value.size() > MaxFolderLength) return "is too long";
  if (HasControl(value)) return "holds control characters";
  if (value[0] != '/' && value[0] != '\\') return "is not an absolute folder";
  if (value.find_first_not_of("/\\") == std::string::npos) return "is the root folder";
  if (!plat::IsFolder(value.c_str()) && !plat::MakeFolders(value)) return "is no folder and cannot be made";
  return {};
}

enum class FolderState { Usable, Missing, Unusable };

// Missing leaves *problem untouched; Unusable fills it with the reason.
FolderState ReadInstallFolder(std::string* value, std::string* problem) {
  if (!plat::ReadSetting(InstallFolderKey, value)) return FolderState::Missing;
  *problem = FolderProblem(*value);
  return problem->empty() ? FolderState::Usable : FolderState::Unusable;
}

// Gives the last positive entry among the first seven, not the number of them: 1, 0, 3, 0, 0, 0, 0
// yields 2. With none positive the answer is 0, the same as when mode 0 alone is open.
int HighestOpenMode(const std::vector<uint8_t>& bytes) {
  int highest = 0;
  for (int i = 0; i <= 6; ++i)
    if (ProgressIntAt(bytes.data(), bytes.size(), i) > 0) highest = i;
  return highest;
}

PlacedObject* ListMarker(int id) {
  SceneObject* object = GetObject(id);
  return object && object->kind == KindSprite ? static_cast<PlacedObject*>(object) : nullptr;
}

void SetMarkerY(int id, float y) {
  if (PlacedObject* marker = ListMarker(id)) marker->SetPosition(marker->position.x, y, marker->position.z);
}

}  // namespace

bool CheckInstallKey() {
  std::string value, problem;
  const FolderState state = ReadInstallFolder(&value, &problem);
  if (state == FolderState::Usable) return true;
  const std::string file = plat::SettingsFilePath();
  std::string text;
  if (state == FolderState::Missing) {
    text = "The settings file \"" + file + "\" has no \"" + InstallFolderKey +
           "\" key, so saved games and dances cannot be listed or saved. Add a line \"" + InstallFolderKey +
           " = <folder>\" naming the folder to keep them in.";
  } else {
    text = "The \"" + std::string(InstallFolderKey) + "\" key of the settings file \"" + file + "\" names \"" +
           value + "\", which " + problem + ", so saved games and dances cannot be listed or saved.";
  }
  // Each list refresh asks again (the load screen refreshes both lists at once): the player is
  // told once what to set, later asks leave a debug line.
  static std::string lastTold;
  // The whole text is compared, so a different value or reason brings up a new box, while the same
  // complaint repeated goes to the debug output.
  if (text != lastTold) {
    lastTold = text;
    plat::ShowMessageBox("Error", text.c_str(), plat::BoxIcon::None);
  } else {
    plat::DebugOutputf("CheckInstallKey -- %s", text.c_str());
  }
  return false;
}

// The result points into a shared buffer that the next successful call overwrites; the scans copy
// it to InstallFolder at once.
const char* GetInstallFolder() {
  std::string value, problem;
  if (ReadInstallFolder(&value, &problem) != FolderState::Usable) return NoFolder;
  std::snprintf(folderBuffer, sizeof folderBuffer, "%s", value.c_str());
  return folderBuffer;
}

// Takes an explicit length, so a zero byte inside the name is noticed rather than ending it early.
// Two dots in a row are refused anywhere, so "a..b" fails too.
bool IsSafeSaveName(const char* name, size_t length) {
  if (!name || length == 0 || length >= static_cast<size_t>(SlotNameSize)) return false;
  const std::string text(name, length);
  if (text.find('\0') != std::string::npos || HasControl(text)) return false;
  if (text.find_first_of("/\\") != std::string::npos) return false;
  return text.find("..") == std::string::npos;
}

// The length test leaves room for the terminator, which the copy includes. On failure out is not
// written.
bool MakeSlotPath(const std::string& folder, const char* name, char out[SlotPathSize]) {
  const std::string path = folder + "\\" + name;
  if (path.size() >= static_cast<size_t>(SlotPathSize)) return false;
  std::memcpy(out, path.c_str(), path.size() + 1);
  return true;
}

// extension must be exactly ExtensionLength characters, because that many are compared at the end
// of each name.
bool FindSavedFiles(const std::string& folder, const char* extension, std::vector<std::string>* names) {
  std::vector<std::string> all;
  names->clear();
  if (folder == NoFolder || !plat::ListFolderFiles(folder.c_str(), &all)) return false;
  char scratch[SlotPathSize];
  for (const std::string& name : all) {
    // A name that is nothing but the extension, such as ".sav", is passed over as it would leave
    // an empty title.
    if (name.size() <= ExtensionLength ||
        ::strcasecmp(name.c_str() + name.size() - ExtensionLength, extension) != 0)
      continue;
    // The path is built into scratch just to prove that it fits; this is why the scans can ignore
    // MakeSlotPath's result and copy names without truncation.
    if (!IsSafeSaveName(name.c_str(), name.size()) || !MakeSlotPath(folder, name.c_str(), scratch)) {
      plat::DebugOutputf("FindSavedFiles -- not listed, the name cannot be kept: %s", name.c_str());
      continue;
    }
    // Tested after a name has qualified, so exactly SavedSlotCount matching files produce no debug
    // line; the next one does.
    if (names->size() == static_cast<size_t>(SavedSlotCount)) {
      plat::DebugOutputf("FindSavedFiles -- only the first %d %s files are listed", SavedSlotCount, extension);
      break;
    }
    names->push_back(name);
  }
  return true;
}

// The lengths must agree before the characters are compared. "run1.sav" has 8 characters, so n is
// 4: "run1" matches, but "run" does not. The extension itself is not looked at.
bool ListedNameIsTypedName(const char* name) {
  const size_t length = std::strlen(name);
  if (length < ExtensionLength) return false;
  const size_t n = length - ExtensionLength;
  return n == static_cast<size_t>(TypedNameLength) && std::strncmp(name, TypedName, n) == 0;
}

// Reads the settings again rather than relying on the last scan, and updates InstallFolder once
// folder and name have both passed.
std::string TypedNameSavePath(const char* extension) {
  std::string value, problem;
  if (ReadInstallFolder(&value, &problem) != FolderState::Usable) return {};
  if (TypedNameLength <= 0 || TypedNameLength > TypedNameMaxLength) return {};
  if (!IsSafeSaveName(TypedName, static_cast<size_t>(TypedNameLength))) return {};
  std::snprintf(InstallFolder, sizeof InstallFolder, "%s", value.c_str());
  return value + "\\" + std::string(TypedName, static_cast<size_t>(TypedNameLength)) + extension;
}

int ListRowEntry(int from, int y, int scroll) {
  // With scroll 3, a y 50 below from gives 50 / 24 = 2, hence entry 5. The result may still be an
  // unused slot, so callers must test used.
  const int entry = (from - y) / 24 + scroll;
  return entry >= 0 && entry < SavedSlotCount ? entry : -1;
}

void PlaceListThumb(int objectId, float top, int scroll, int count) {
  // Leaves the thumb alone when all rows fit, which also prevents a division by zero at exactly
  // seven entries. For 17 entries, scroll 5 puts it 56.5 below top and scroll 10 the full 113.
  if (count <= ListRowsShown) return;
  const float y = top - (static_cast<float>(scroll) / static_cast<float>(count - ListRowsShown)) * 113.0f;
  SetMarkerY(objectId, y);
}

std::string NameWithoutExtension(const char* name) {
  const size_t length = std::strlen(name);
  // A name shorter than an extension, such as the "\n" of a cleared slot, gives an empty string
  // instead of a wrapped-around length.
  return std::string(name, length >= ExtensionLength ? length - ExtensionLength : 0);
}

void RefreshGameList() {
  if (CheckInstallKey()) RescanKeepingSelection(GameSlots, GameCount, SelectedGame, ClearGameSlots, ScanGameFiles);
}

void ClearGameSlots() {
  for (GameSlot& slot : GameSlots) {
    slot.used = 0;
    std::strcpy(slot.name, "\n");
    std::strcpy(slot.path, "\n");
    slot.highestMode = 0;
  }
}

// Like the dance scan, it relies on ClearGameSlots having run, since entries past the new count
// are not reset here. With no usable folder InstallFolder becomes "FAIL", which FindSavedFiles
// refuses, and the count stays 0.
void ScanGameFiles() {
  std::snprintf(InstallFolder, sizeof InstallFolder, "%s", GetInstallFolder());
  GameCount = 0;
  std::vector<std::string> names;
  if (!FindSavedFiles(InstallFolder, ".sav", &names)) {
    plat::DebugOutput("Could not iterate through folders (game)!");
    return;
  }
  for (const std::string& name : names) {
    GameSlot& slot = GameSlots[GameCount];
    std::snprintf(slot.name, sizeof slot.name, "%s", name.c_str());
    MakeSlotPath(InstallFolder, name.c_str(), slot.path);
    slot.used = 1;  // listed and counted even when it cannot be read
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
    // The file's length is not checked here, so a listed entry can still be refused by LoadGame.
    slot.highestMode = plat::ReadFileNoFollow(slot.path, &bytes, ProgressFileSize, &size) ? HighestOpenMode(bytes) : 0;
    ++GameCount;
  }
}

bool GameNameExists() {
  for (int i = 0; i < GameCount && i < SavedSlotCount; ++i)
    if (GameSlots[i].used == 1 && ListedNameIsTypedName(GameSlots[i].name)) return true;
  return false;
}

// An empty path means that the folder or the typed name was refused; the message then leaves out
// the "in ..." part.
bool SaveGame() {
  const std::string path = TypedNameSavePath(".sav");
  uint8_t bytes[ProgressFileSize];
  EncodeProgress(Progress, bytes);
  if (!path.empty() && plat::WriteFileAtomic(path.c_str(), bytes, sizeof bytes)) return true;
  const std::string text = "The game could not be saved" + (path.empty() ? std::string() : " in " + path) +
                           "; nothing was changed.";
  ShowErrorBox(-1, "SaveGame", text.c_str(), false);
  return false;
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
    plat::DebugOutputf("LoadGame -- cannot read %s", entry.path);
    return false;
  }
  // Decoding into a local record keeps the current Progress intact when the file is refused.
  ProgressRecord record;
  if (size != ProgressFileSize || !DecodeProgress(bytes.data(), bytes.size(), &record)) {
    plat::DebugOutputf("LoadGame -- %s is no saved game (%llu bytes or a dancer the game lacks); nothing loaded",
                       entry.path, static_cast<unsigned long long>(size));
    return false;
  }
  Progress = record;
  // The dancer must be taken from the new Progress before the flags are derived and the preview
  // model is checked.
  ChosenDancer = Progress.ChosenDancer;
  DeriveDancerFlags();
  LoadPreviewModelIfChanged();
  return true;
}

// A mode outside the name table prints nothing; the third argument has no effect.
void DrawModeName(int mode, int y, int) {
  if (mode >= 0 && mode < ModeNameCount) PrintString(520, y, ModeNames[mode], 1);
}

// Rows run down from 427 in steps of 23, as in the dance list, and markers 6 and 5 sit 8 below the
// text of the selected and hovered rows.
void DrawGameList() {
  int y = 427;
  for (int i = GameListScroll; i <= GameListScroll + ListRowsShown - 1; ++i) {
    if (i < 0 || i >= SavedSlotCount || GameSlots[i].used != 1) continue;
    PrintString(50, y, NameWithoutExtension(GameSlots[i].name).c_str(), 1);
    DrawModeName(GameSlots[i].highestMode, y, 1);
    if (i == SelectedGame) SetMarkerY(6, static_cast<float>(y - 8));
    if (i == HoverGame) SetMarkerY(5, static_cast<float>(y - 8));
    y -= 23;
  }
}
