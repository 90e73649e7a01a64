// The preference file: the three volumes of the last run, and four bytes kept as they were.
#include "shell/preferences.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/files.h"

Preferences PreferenceRecord = {};
float MusicVolume = 100.0f;
float EffectsVolume = 100.0f;
float VoiceVolume = 100.0f;

namespace {

constexpr size_t kRecordSize = sizeof(Preferences);
constexpr float kDefaultVolume = 100.0f;

float FloatAt(const uint8_t* bytes) {
  const uint32_t bits = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                        static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void PutFloat(uint8_t* bytes, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// A volume the file does not hold whole, or one that is no number, is the default; the rest are
// kept within 0 to 100 so no channel ever starts silent by accident or beyond full.
float VolumeField(const uint8_t* record, size_t offset, size_t bytesRead) {
  if (bytesRead < offset + 4) return kDefaultVolume;
  const float value = FloatAt(record + offset);
  if (!std::isfinite(value)) return kDefaultVolume;
  return value < 0.0f ? 0.0f : value > 100.0f ? 100.0f : value;
}

}  // namespace

void SetDefaultPreferences() {
  PreferenceRecord.musicVolume = kDefaultVolume;
  PreferenceRecord.effectsVolume = kDefaultVolume;
  PreferenceRecord.voiceVolume = kDefaultVolume;
}

void DecodePreferences(const uint8_t* bytes, size_t size, Preferences* out) {
  uint8_t record[kRecordSize] = {};
  const size_t got = bytes ? (size < kRecordSize ? size : kRecordSize) : 0;
  if (got) std::memcpy(record, bytes, got);
  out->musicVolume = VolumeField(record, 0, got);
  out->effectsVolume = VolumeField(record, 4, got);
  out->voiceVolume = VolumeField(record, 8, got);
  // The four bytes that follow are written back as they were read (0 where the file ends).
  std::memcpy(out->reserved, record + 12, sizeof out->reserved);
}

void LoadPreferences() {
  FILE* file = plat::OpenFile(PreferenceFileName, "rb");
  if (file) {
    uint8_t record[kRecordSize] = {};
    const size_t got = std::fread(record, 1, kRecordSize, file);
    std::fclose(file);
    DecodePreferences(record, got, &PreferenceRecord);
  } else {
    SetDefaultPreferences();
  }
  MusicVolume = PreferenceRecord.musicVolume;
  EffectsVolume = PreferenceRecord.effectsVolume;
  VoiceVolume = PreferenceRecord.voiceVolume;
}

void SavePreferences() {
  PreferenceRecord.musicVolume = MusicVolume;
  PreferenceRecord.effectsVolume = EffectsVolume;
  PreferenceRecord.voiceVolume = VoiceVolume;
  uint8_t record[kRecordSize];
  PutFloat(record + 0, PreferenceRecord.musicVolume);
  PutFloat(record + 4, PreferenceRecord.effectsVolume);
  PutFloat(record + 8, PreferenceRecord.voiceVolume);
  std::memcpy(record + 12, PreferenceRecord.reserved, sizeof PreferenceRecord.reserved);
  // Written beside the old file and renamed over it: a failed write keeps the old volumes, and
  // a folder that cannot be written is skipped without a word.
  plat::WriteFileAtomic(PreferenceFileName, record, sizeof record);
}
