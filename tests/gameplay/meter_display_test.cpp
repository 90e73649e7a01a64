/*
 * Checks that showing a meter value brings its picture to height 0 and parks the others at -260.
 */
#include "gameplay/meter_display.h"

#include <gtest/gtest.h>

#include "gameplay/phrase_table.h"
#include "tests/support/dance_harness.h"

namespace {

TEST(MeterDisplayTest, ShowsOnlyThePictureOfTheValue) {
  dancetest::Begin(ModeAudition1);
  // The repeated 6 must stay shown; -1 matches no picture, so all are parked.
  const int values[] = {10, 0, 6, 6, 11, -1};
  for (int n : values) {
    ShowMeterLevel(n);
    for (int i = 0; i < MeterLevels; ++i)
      EXPECT_EQ(dancetest::ObjectY(FirstMeterObject + i), i == n ? 0.0f : -260.0f) << n << " " << i;
  }
  dancetest::End();
  ShowMeterLevel(5);  // no dance scene: nothing to move, nothing to crash
}

}  // namespace
