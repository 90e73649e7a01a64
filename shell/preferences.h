// The preference file "TNZ Preference File": three volumes and four opaque bytes.
#pragma once
#include <cstddef>
#include <cstdint>

struct Preferences {
  float musicVolume;
  float effectsVolume;
  float voiceVolume;
  uint8_t reserved[4];  // kept as read, written back unchanged
};
static_assert(sizeof(Preferences) == 16, "the preference file is 16 bytes");

constexpr const char* PreferenceFileName = "TNZ Preference File";

extern Preferences PreferenceRecord;
// The live volumes of the sound manager, percent 0 to 100 (100 before the file is read).
extern float MusicVolume;
extern float EffectsVolume;
extern float VoiceVolume;

void LoadPreferences();
// The record from the first bytes of a preference file (size bytes, however many): a volume the
// bytes do not hold whole, or that is no number, is 100; the others are kept within 0 to 100.
void DecodePreferences(const uint8_t* bytes, size_t size, Preferences* out);
void SavePreferences();
void SetDefaultPreferences();
