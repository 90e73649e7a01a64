// The installation's settings, in place of the registry: a file "tanzora.cfg" in the working
// directory with "key = value" lines ('#' at the start of a line or after a blank starts a
// comment; keys ignore case; blanks around keys and values are dropped; a later line of the
// same key wins). Keys used by the game:
//   InstallFolder  the folder of saved games and saved dances
//   MediaRoot      the folder under which movies, dancer models, clips and songs are also found
#pragma once
#include <string>

namespace plat {

constexpr const char* kSettingsFileName = "tanzora.cfg";

// The value of a key; false (and *value untouched) when the file or the key is missing.
bool ReadSetting(const char* key, std::string* value);
// The settings file read now, as a player would look for it (the default name unless a test chose another).
std::string SettingsFilePath();
// Why a key has no value, in a sentence for a box: "The settings file "tanzora.cfg" has no
// "MediaRoot" key" (or that there is no settings file in the working folder); empty when the key
// is there.
std::string MissingSettingNote(const char* key);
// The folder the game's relative paths (data/, the settings file) count from.
std::string WorkingFolder();
// Test seam: read another settings file (empty: back to the default name).
void SetSettingsFile(const std::string& path);
// Changes whenever SetSettingsFile is called, so a value read once can tell that it is stale.
unsigned SettingsGeneration();

}  // namespace plat
