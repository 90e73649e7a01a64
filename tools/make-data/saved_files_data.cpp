// Stand-ins for the load screen and the two save screens: every picture their descriptor tables
// name, sized so the pictures cover the boxes the screens test, with the picture's name as its
// label. Names come from the front end's tables, so a row added there gets its picture here.
#include <cstring>
#include <string>

#include "tables/frontend_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

struct PictureSize {
  const char* nameStart;  // the picture's name without its folders begins with this
  int width, height;
};

// By picture (a button's eleven pictures share one size); anything not listed is full-screen.
const PictureSize Sizes[] = {
    {"cursor", 32, 32},
    {"scroll", 16, 32},
    {"load_and_save_list_", 704, 24},
    {"save_cursor", 12, 20},
    {"dot", 12, 12},
    {"exit", 160, 128},    // back: reaches x 769, y 572 from (608, 440)
    {"load0", 128, 64},    // load: x 512-605, y 13-49 from (492, -1)
    {"save0", 128, 64},    // save: x 503-593, y 142-178 from (483, 127)
    {"delete0", 208, 64},  // delete: to x 764 from (561, -2) and (564, 127)
    {"Yes", 192, 96},      // Yes: x 362-465, y 326-372 from (280, 288)
    {"no0", 192, 96},      // No: x 377-443, y 248-294 from (279, 211)
};

std::string FileName(const std::string& gamePath) {
  const size_t slash = gamePath.find_last_of("/\\");
  return slash == std::string::npos ? gamePath : gamePath.substr(slash + 1);
}

bool ScenePictures(const Target& target, const ObjectDescriptor* table, int rows) {
  bool ok = true;
  for (int i = 0; i < rows; ++i) {
    const ObjectDescriptor& row = table[i];
    if (row.kind != KindSprite || !row.fileName || row.scale == 0.0f) continue;
    const std::string name = FileName(row.fileName);
    int width = 800, height = 600;
    for (const PictureSize& size : Sizes) {
      if (name.compare(0, std::strlen(size.nameStart), size.nameStart) == 0) {
        width = size.width;
        height = size.height;
        break;
      }
    }
    ok = WritePlaceholderPicture(GameFilePath(target.root, row.fileName), width, height, BaseName(row.fileName)) && ok;
  }
  return ok;
}

}  // namespace

bool WriteSavedFilesData(const Target& target) {
  bool ok = ScenePictures(target, LoadScreenScene, LoadScreenRows);
  ok = ScenePictures(target, SaveGameScene, SaveScreenRows) && ok;
  ok = ScenePictures(target, SaveDanceScene, SaveScreenRows) && ok;
  return ok;
}

}  // namespace makedata
