/*
 * Checks the scene's table of lights, the shared SceneLights array. Slot 0 is kept for the ambient
 * light and is not part of LightCount, while slots 1 to 8 take the other lights in the order they
 * are added. AddLight returns a pointer into the array, through which the tests set up the fades
 * that UpdateLightFades then advances. The table is global, so the fixture resets it before each
 * test.
 */
#include "render/lights.h"

#include <gtest/gtest.h>

namespace {

class Lights : public ::testing::Test {
 protected:
  void SetUp() override { ResetSceneLights(); }
};

TEST_F(Lights, AmbientTakesSlotZeroOnlyForColoursInRange) {
  EXPECT_EQ(SceneLights[0].state, LightFree);
  SceneLight* white = AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  ASSERT_EQ(white, &SceneLights[0]);
  EXPECT_EQ(white->state, LightInUse);
  EXPECT_EQ(LightCount, 0);
  EXPECT_FLOAT_EQ(white->color[0], 1);

  struct Case {
    float r, g, b, a;
    bool stored;
  } cases[] = {
      {1.2f, 0.5f, 0.5f, 1, false}, {0.5f, -0.1f, 0.5f, 1, false}, {0.5f, 0.5f, 1.01f, 1, false},
      {0, 0.25f, 1, 7, true},  // alpha is not tested
  };
  for (const Case& c : cases) {
    // White goes in first, so a refused colour is recognised by the ones it leaves in place; the
    // call returns slot 0 either way.
    AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, 0);
    SceneLight* slot = AddLight(LightAmbient, c.r, c.g, c.b, c.a, 0, 0, 0);
    ASSERT_EQ(slot, &SceneLights[0]);
    EXPECT_EQ(slot->state, LightInUse);
    EXPECT_FLOAT_EQ(slot->color[0], c.stored ? c.r : 1) << c.r;
    EXPECT_FLOAT_EQ(slot->color[1], c.stored ? c.g : 1);
    EXPECT_FLOAT_EQ(slot->color[3], c.stored ? c.a : 1);
  }
}

TEST_F(Lights, EightLightsThenRefused) {
  for (int i = 1; i <= 8; ++i) {
    // Odd slots are directional and even ones positional, so slot 8 must still be positional after
    // the refused calls below.
    SceneLight* light = AddLight(i % 2 ? LightDirectional : LightPositional, 0.5f, 0.5f, 0.5f, 1, i, 2, 3);
    ASSERT_EQ(light, &SceneLights[i]);
    EXPECT_EQ(LightCount, i);
    EXPECT_FLOAT_EQ(light->position[0], static_cast<float>(i));
  }
  EXPECT_EQ(AddLight(LightDirectional, 1, 1, 1, 1, 0, 0, 0), nullptr);
  EXPECT_EQ(AddLight(7, 1, 1, 1, 1, 0, 0, 0), nullptr);
  EXPECT_EQ(LightCount, 8);
  EXPECT_EQ(SceneLights[8].kind, LightPositional);
  EXPECT_FLOAT_EQ(SceneLights[8].color[0], 0.5f);
}

TEST_F(Lights, FadeReachesItsEndAndStops) {
  SceneLight* ambient = AddLight(LightAmbient, 0, 0, 0, 1, 0, 0, 0);
  ambient->fadeTimeLeft = 2.0f;
  for (float& rate : ambient->fadeRate) rate = 0.5f;
  ambient->fadeRate[3] = 0.0f;
  UpdateLightFades(0.5f);
  EXPECT_FLOAT_EQ(ambient->color[0], 0.25f);
  // Brings the colour to 0.75 with half a second left. The next frame counts only that half
  // second, 0.75 + 0.5 * 0.5 = 1, where its full length would give 2.25.
  UpdateLightFades(1.0f);
  // A last frame longer than the time left stops the fade exactly at its end.
  UpdateLightFades(3.0f);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(ambient->color[i], 1.0f);
  EXPECT_FLOAT_EQ(ambient->color[3], 1.0f);
  EXPECT_FLOAT_EQ(ambient->fadeTimeLeft, 0.0f);
  // The rates are still set, but with no time left they no longer change the colour.
  UpdateLightFades(1.0f);
  EXPECT_FLOAT_EQ(ambient->color[0], 1.0f);
}

TEST_F(Lights, FadesRunOnlyInSlotsInUse) {
  SceneLights[0].fadeTimeLeft = 1.0f;  // free: its fade waits
  SceneLights[0].fadeRate[0] = 1.0f;
  SceneLight* light = AddLight(LightDirectional, 0.2f, 0.2f, 0.2f, 1, 0, 1, 0);
  light->fadeTimeLeft = 1.0f;
  light->fadeRate[1] = -0.1f;
  UpdateLightFades(0.5f);
  EXPECT_FLOAT_EQ(SceneLights[0].color[0], 0.0f);
  // Half a second at -0.1 takes 0.2 down to 0.15; fades can darken as well as brighten.
  EXPECT_FLOAT_EQ(light->color[1], 0.15f);
}

}  // namespace
