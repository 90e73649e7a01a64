#include "platform/settings.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace plat {

namespace {

std::string settingsFile;  // empty: kSettingsFileName in the working directory
unsigned generation = 0;

std::string Trim(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(space);
  return text.substr(first, last - first + 1);
}

// A '#' at the start of a line, or after a blank, starts a comment; one inside a word (a
// folder named "disc#2") does not.
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '#') continue;
    if (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t') return line.substr(0, i);
  }
  return line;
}

}  // namespace

bool ReadSetting(const char* key, std::string* value) {
  if (!key || !value) return false;
  const std::string wanted = Trim(key);
  if (wanted.empty()) return false;
  const std::string path = settingsFile.empty() ? kSettingsFileName : settingsFile;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;

  std::string content;
  char chunk[4096];
  size_t got;
  // Far more than an installation's few lines; a runaway file is not read to its end.
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && content.size() < (1u << 20)) {
    content.append(chunk, got);
  }
  std::fclose(file);
  if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) content.erase(0, 3);  // a UTF-8 mark from an editor

  bool found = false;
  std::string result;
  size_t pos = 0;
  while (pos < content.size()) {
    size_t end = content.find('\n', pos);
    if (end == std::string::npos) end = content.size();
    std::string line = StripComment(content.substr(pos, end - pos));
    pos = end + 1;
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    if (::strcasecmp(Trim(line.substr(0, equals)).c_str(), wanted.c_str()) != 0) continue;
    result = Trim(line.substr(equals + 1));  // a later line of the same key wins
    found = true;
  }
  if (found) *value = result;
  return found;
}

void SetSettingsFile(const std::string& path) {
  settingsFile = path;
  ++generation;
}

unsigned SettingsGeneration() { return generation; }

std::string MissingSettingNote(const char* key) {
  std::string value;
  if (ReadSetting(key, &value)) return {};
  const std::string path = SettingsFilePath();
  const std::string name = "\"" + std::string(key ? key : "") + "\"";
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "There is no settings file \"" + path + "\" in " + WorkingFolder() + " to set " + name;
  std::fclose(file);
  return "The settings file \"" + path + "\" has no " + name + " key";
}

std::string WorkingFolder() {
  char folder[4096];
  if (!::getcwd(folder, sizeof folder)) return "the working folder";
  return folder;
}

std::string SettingsFilePath() { return settingsFile.empty() ? kSettingsFileName : settingsFile; }

}  // namespace plat
