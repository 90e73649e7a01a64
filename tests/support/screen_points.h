// Where a test puts the game's cursor (800 x 600 screen pixels, y up): the middle of a button's
// box, and the buttons whose boxes their screens keep in code rather than in a table.
#pragma once
#include "tables/frontend_tables.h"

namespace testsupport {

struct ScreenPoint {
  int x, y;
};
constexpr ScreenPoint Centre(const PixelBox& box) { return {(box.left + box.right) / 2, (box.bottom + box.top) / 2}; }

// The title's new game and load game on their slanted band; the dancer chooser's Choose and
// right arrow.
constexpr ScreenPoint TitleNewGamePoint = {110, 80};
constexpr ScreenPoint TitleLoadGamePoint = {332, 80};
constexpr ScreenPoint ChooserChoosePoint = {614, 42};
constexpr ScreenPoint ChooserRightArrowPoint = {686, 102};

}  // namespace testsupport
