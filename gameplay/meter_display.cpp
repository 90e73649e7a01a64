/*
 * Switches pictures by changing only their y, so x and z keep the scene's values; an object that
 * is absent or no sprite is skipped.
 */
#include "gameplay/meter_display.h"

#include "render/scene_objects.h"

constexpr float MeterShownY = 0.0f;
constexpr float MeterParkedY = -260.0f;

void ShowMeterLevel(int n) {
  for (int i = 0; i < MeterLevels; ++i) {
    SceneObject* object = GetObject(FirstMeterObject + i);
    if (!object || object->kind != KindSprite) continue;
    PlacedObject* picture = static_cast<PlacedObject*>(object);
    picture->SetPosition(picture->position.x, i == n ? MeterShownY : MeterParkedY, picture->position.z);
  }
}
