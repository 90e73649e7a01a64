/*
 * Keeps the name being typed, its length and the caret in step. Editing and replacing both hold to
 * the same buffer rule: end marks fill the places after the name, so PrintString can be given the
 * buffer as it is.
 */
#include "frontend/save_name.h"

#include <cstring>

#include "render/font.h"
#include "render/scene_objects.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"

char TypedName[TypedNameSize + 1] = {0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A,
                                     0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0};
int32_t TypedNameLength = 0;
float SaveGameBlink = 0.0f;
float SaveDanceBlink = 0.0f;

void ClearTypedName() {
  std::memset(TypedName, TypedNameEndMark, TypedNameSize);
  TypedName[TypedNameSize] = 0;
  TypedNameLength = 0;
}

void SetTypedName(const char* text, int length) {
  // The buffer is wiped before text is read, so text must not point into TypedName.
  ClearTypedName();
  if (!text || length <= 0) return;
  if (length > TypedNameMaxLength) length = TypedNameMaxLength;
  for (int i = 0; i < length && text[i] != 0; ++i) {
    TypedName[i] = text[i];
    TypedNameLength = i + 1;
  }
}

void EditTypedName() {
  for (const NameKey& key : NameKeys) {
    // The length is tested again for each key, so the keys of one poll cannot pass 16 together.
    if (TypedNameLength < TypedNameMaxLength && KeyPressed(key.scanCode)) {
      TypedName[TypedNameLength] = key.character;
      TypedName[TypedNameLength + 1] = TypedNameEndMark;
      TypedNameLength += 1;
    }
  }
  if (KeyPressed(NameBackspaceKey) && TypedNameLength > 0) {
    TypedNameLength -= 1;
    TypedName[TypedNameLength] = TypedNameEndMark;
  }
}

void DrawTypedName() {
  if (TypedNameLength != 0) PrintString(38, 198, TypedName, 1);
}

void UpdateCaret(float* blinkClock) {
  SceneObject* object = GetObject(CaretObjectId);
  PlacedObject* caret = object && object->kind == KindSprite ? static_cast<PlacedObject*>(object) : nullptr;
  // An empty name puts the caret at 36, five characters at 36 + 13 * 5 = 101.
  if (caret) caret->SetPosition(36.0f + 13.0f * static_cast<float>(TypedNameLength), caret->position.y, caret->position.z);
  if (*blinkClock > CaretBlinkSeconds) {
    *blinkClock = 0.0f;
    if (caret) caret->visible = caret->visible ? 0 : 1;
  }
}
