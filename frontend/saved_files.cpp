/*
 * Turns the folder named in the settings file into checked names and paths for both kinds of saved
 * file, and tells the player when that fails. A scan goes through FilesToScan, which records the
 * folder in InstallFolder and has FindSavedFiles filter the listing. A save reads the settings
 * again in TypedNameSavePath before SaveUnderTypedName writes the bytes. Both routes rely on
 * IsSafeSaveName. The helpers at the end turn a click into an entry and move the list's sprites.
 */
#include "frontend/saved_files.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "frontend/save_name.h"
#include "platform/debug.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/scene_objects.h"
#include "shell/error_box.h"
#include "tables/frontend_tables.h"

char InstallFolder[256] = "";

namespace {

// Stands for no usable folder: FindSavedFiles compares against it, so a scan given
// GetInstallFolder's answer fails instead of looking into a folder of that name.
constexpr const char* NoFolder = "FAIL";
constexpr size_t ExtensionLength = 4;  // ".sav", ".dac"
// The longest folder whose saved files still fit a path field with a 16-character name.
constexpr size_t MaxFolderLength = SlotPathSize - 1 - 1 - TypedNameMaxLength - ExtensionLength;

char folderBuffer[256] = "";

// Bytes are taken as unsigned, so those of 0x80 and up, as in accented letters, pass; as signed
// chars they would be negative and count as below 0x20.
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
  // Comes last because it can create folders: a value refused by a test above leaves the disk as
  // it was.
  if (!plat::IsFolder(value.c_str()) && !plat::MakeFolders(value)) return "is no folder and cannot be made";
  return {};
}

std::string NoFolderText(const InstallFolderLookup& lookup) {
  const std::string file = plat::SettingsFilePath();
  if (!lookup.found) {
    return "The settings file \"" + file + "\" has no \"" + InstallFolderKey +
           "\" key, so saved games and dances cannot be listed or saved. Add a line \"" + InstallFolderKey +
           " = <folder>\" naming the folder to keep them in.";
  }
  return "The \"" + std::string(InstallFolderKey) + "\" key of the settings file \"" + file + "\" names \"" +
         lookup.folder + "\", which " + lookup.problem + ", so saved games and dances cannot be listed or saved.";
}

}  // namespace

InstallFolderLookup LookUpInstallFolder() {
  InstallFolderLookup lookup;
  lookup.found = plat::ReadSetting(InstallFolderKey, &lookup.folder);
  if (lookup.found) lookup.problem = FolderProblem(lookup.folder);
  return lookup;
}

bool TellIfNoInstallFolder(const InstallFolderLookup& lookup) {
  if (lookup.Usable()) return true;
  const std::string text = NoFolderText(lookup);
  // Each list refresh asks again (the load screen refreshes both lists at once): the player is
  // told once what to set, later asks leave a debug line.
  static std::string lastTold;
  // The text includes the value and its problem when the key is there, so a different bad value
  // opens a box again. A usable lookup does not clear lastTold.
  if (text != lastTold) {
    lastTold = text;
    plat::ShowMessageBox("Error", text.c_str(), plat::BoxIcon::None);
  } else {
    plat::DebugOutputf("CheckInstallKey -- %s", text.c_str());
  }
  return false;
}

bool CheckInstallKey() { return TellIfNoInstallFolder(LookUpInstallFolder()); }

// The answer points to a static buffer that the next successful call overwrites, so copy it to
// keep it. FolderProblem's length limit means the value is not cut here.
const char* GetInstallFolder() {
  const InstallFolderLookup lookup = LookUpInstallFolder();
  if (!lookup.Usable()) return NoFolder;
  std::snprintf(folderBuffer, sizeof folderBuffer, "%s", lookup.folder.c_str());
  return folderBuffer;
}

// The name need not end in a zero, as length says how much to take. Two dots in a row are refused
// anywhere, so "a..b.sav" fails too.
bool IsSafeSaveName(const char* name, size_t length) {
  if (!name || length == 0 || length >= static_cast<size_t>(SlotNameSize)) return false;
  const std::string text(name, length);
  if (text.find('\0') != std::string::npos || HasControl(text)) return false;
  if (text.find_first_of("/\\") != std::string::npos) return false;
  return text.find("..") == std::string::npos;
}

bool MakeSlotPath(const std::string& folder, const char* name, char out[SlotPathSize]) {
  const std::string path = folder + "\\" + name;
  if (path.size() >= static_cast<size_t>(SlotPathSize)) return false;
  std::memcpy(out, path.c_str(), path.size() + 1);
  return true;
}

bool FindSavedFiles(const std::string& folder, const char* extension, std::vector<std::string>* names) {
  std::vector<std::string> all;
  names->clear();
  if (folder == NoFolder) return false;
  // A save cut short (the game killed while it wrote) leaves its temporary file: gone here.
  for (const std::string& name : plat::RemoveStaleTemporaries(folder.c_str(), extension))
    plat::DebugOutputf("FindSavedFiles -- removed %s, left by a save that was cut short", name.c_str());
  if (!plat::ListFolderFiles(folder.c_str(), &all)) return false;
  char scratch[SlotPathSize];
  for (const std::string& name : all) {
    if (name.size() <= ExtensionLength ||
        ::strcasecmp(name.c_str() + name.size() - ExtensionLength, extension) != 0)
      continue;
    if (!IsSafeSaveName(name.c_str(), name.size()) || !MakeSlotPath(folder, name.c_str(), scratch)) {
      plat::DebugOutputf("FindSavedFiles -- not listed, the name cannot be kept: %s", name.c_str());
      continue;
    }
    // Tested after the other checks, so the debug line appears only when one more listable file
    // exists.
    if (names->size() == static_cast<size_t>(SavedSlotCount)) {
      plat::DebugOutputf("FindSavedFiles -- only the first %d %s files are listed", SavedSlotCount, extension);
      break;
    }
    names->push_back(name);
  }
  return true;
}

bool FilesToScan(const std::string& folder, const char* extension, const char* cannotRead,
                 std::vector<std::string>* names) {
  // The search below uses this copy, not folder itself, so the listing and the slot paths
  // ScanGameFilesIn builds start from the same string.
  std::snprintf(InstallFolder, sizeof InstallFolder, "%s", folder.c_str());
  if (FindSavedFiles(InstallFolder, extension, names)) return true;
  plat::DebugOutput(cannotRead);
  return false;
}

bool ListedNameIsTypedName(const char* name) {
  const size_t length = std::strlen(name);
  // Without this the unsigned subtraction would wrap; the one-character name of a cleared game
  // slot ends here.
  if (length < ExtensionLength) return false;
  const size_t n = length - ExtensionLength;
  // Matched as the file layer matches names, so a name it would save over is a name that asks.
  return n == static_cast<size_t>(TypedNameLength) &&
         plat::SameFileName(std::string(name, n), std::string(TypedName, n));
}

std::string TypedNameSavePath(const char* extension, std::string* why) {
  const InstallFolderLookup lookup = LookUpInstallFolder();
  std::string problem;
  // The order matters: the length is known to be 1 to TypedNameMaxLength before IsSafeSaveName
  // reads that many characters of TypedName.
  if (!lookup.Usable()) problem = "no usable install folder is set";
  else if (TypedNameLength <= 0 || TypedNameLength > TypedNameMaxLength) problem = "no name is typed";
  else if (!IsSafeSaveName(TypedName, static_cast<size_t>(TypedNameLength))) problem = "the name cannot be a file's";
  if (!problem.empty()) {
    if (why) *why = problem;
    return {};
  }
  return lookup.folder + "\\" + std::string(TypedName, static_cast<size_t>(TypedNameLength)) + extension;
}

bool SaveUnderTypedName(const char* extension, const char* caption, const char* kind,
                        const std::vector<uint8_t>& bytes) {
  std::string why;
  const std::string path = TypedNameSavePath(extension, &why);
  // Stays empty when no path could be made; why then holds TypedNameSavePath's reason and the
  // message names no place.
  std::string where;
  if (!path.empty()) {
    int error = 0;
    if (plat::WriteFileAtomic(path.c_str(), bytes.data(), bytes.size(), &error)) return true;
    where = " in \"" + plat::ResolvePath(path) + "\"";  // the path as this system writes it
    why = plat::FileErrorText(error);
  }
  const std::string text =
      "The " + std::string(kind) + " could not be saved" + where + ": " + why + "; nothing was changed.";
  ShowErrorBox(-1, caption, text.c_str(), false);
  return false;
}

void TellLoadRefused(const char* caption, const char* kind, const char* path, const std::string& why) {
  const std::string text = "The saved " + std::string(kind) + " \"" + plat::ResolvePath(path) +
                           "\" cannot be loaded: " + why + "; nothing was changed.";
  plat::DebugOutputf("%s -- %s", caption, text.c_str());
  ShowErrorBox(-1, caption, text.c_str(), false);
}

// Lower rows give higher entries: with from 427, y 380 and scroll 2, 47 / 24 gives 1 and the entry
// is 3. Division toward zero lets a point up to 23 above from still name the first row. The entry
// may hold no file.
int ListRowEntry(int from, int y, int scroll) {
  const int entry = (from - y) / 24 + scroll;
  return entry >= 0 && entry < SavedSlotCount ? entry : -1;
}

void PlaceListMarker(int objectId, float y) {
  SceneObject* object = GetObject(objectId);
  if (!object || object->kind != KindSprite) return;
  PlacedObject* marker = static_cast<PlacedObject*>(object);
  marker->SetPosition(marker->position.x, y, marker->position.z);
}

// With 17 entries and scroll 5 the thumb sits 5 / 10 x 113 = 56.5 below top. A list that fits its
// rows returns early, which also keeps the divisor above zero.
void PlaceListThumb(int objectId, float top, int scroll, int count) {
  if (count <= ListRowsShown) return;
  const float y = top - (static_cast<float>(scroll) / static_cast<float>(count - ListRowsShown)) * 113.0f;
  PlaceListMarker(objectId, y);
}

std::string NameWithoutExtension(const char* name) {
  const size_t length = std::strlen(name);
  return std::string(name, length >= ExtensionLength ? length - ExtensionLength : 0);
}
