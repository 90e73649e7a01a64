// Stand-ins for the quiz, options, help, dancer chooser and video vault: every picture of their
// scene tables and file lists, labelled with the screen and the file's name, and the voice clips
// they play (under the media root). The names all come from the front end's tables.
#include <cstring>
#include <string>

#include "tables/frontend_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

struct Size {
  int width, height;
};

bool EndsWithJpeg(const char* file) {
  const size_t n = std::strlen(file);
  return n > 4 && (std::strcmp(file + n - 4, ".jpg") == 0 || std::strcmp(file + n - 4, ".JPG") == 0);
}

bool Picture(const Target& target, const char* screen, const char* file, Size size) {
  return WritePlaceholderPicture(JoinPath(target.root, file), size.width, size.height,
                                 std::string(screen) + " " + BaseName(file));
}

// Every sprite of a scene table; a JPEG fills the screen, the rest take the size the screen gives
// the row (so the picture covers the button's box).
template <class SizeOf>
bool ScenePictures(const Target& target, const char* screen, const ObjectDescriptor* table, int rows,
                   SizeOf sizeOf) {
  bool ok = true;
  for (int id = 0; id < rows; ++id) {
    const ObjectDescriptor& row = table[id];
    if (row.kind != KindSprite || !row.fileName) continue;
    const Size size = EndsWithJpeg(row.fileName) ? Size{800, 600} : sizeOf(id);
    ok = Picture(target, screen, row.fileName, size) && ok;
  }
  return ok;
}

bool Clip(const Target& target, const char* gamePath, double seconds) {
  return WriteToneWav(GameFilePath(target.mediaRoot, gamePath), seconds, ToneVoice);
}

bool QuizData(const Target& target) {
  bool ok = ScenePictures(target, "quiz", QuizScene, QuizSceneRows, [](int id) -> Size {
    if (id == 2) return {32, 32};                 // cursor
    if (id >= 3 && id <= 14) return {512, 64};    // answer pictures
    if (id >= 15 && id <= 17) return {160, 64};   // messages
    if (id == 18 || id == 19) return {128, 128};  // Next
    if (id == 20) return {32, 32};                // meter arrow
    if (id >= 46 && id <= 56) return {256, 128};  // play again
    return {256, 256};                            // exit, big exit, start
  });
  for (const char* clip : {QuizIntroClip, QuizFirstWinClip, QuizLaterWinClip}) ok = Clip(target, clip, 2.0) && ok;
  return ok;
}

bool OptionsData(const Target& target) {
  bool ok = ScenePictures(target, "options", OptionsScene, OptionsSceneRows, [](int id) -> Size {
    if (id == 2) return {32, 32};
    if (id >= 3 && id <= 5) return {24, 48};  // knobs
    return {256, 256};                         // back
  });
  return Clip(target, OptionsVoiceSample, 1.0) && ok;
}

bool HelpData(const Target& target) {
  bool ok = ScenePictures(target, "help", HelpScene, HelpSceneRows, [](int id) -> Size {
    if (id == 2) return {32, 32};
    if (id >= 3 && id <= 8) return {800, 96};  // panels along the bottom
    for (const HelpArea& area : HelpAreas) {
      if (area.highlightObject == id) return {area.right - area.left + 8, area.top - area.bottom + 8};
    }
    return {256, 256};  // back
  });
  for (const HelpArea& area : HelpAreas) ok = Clip(target, area.clip, 2.5) && ok;
  return ok;
}

bool ChooserData(const Target& target) {
  bool ok = ScenePictures(target, "chooser", ChooserScene, ChooserSceneRows, [](int id) -> Size {
    if (id == 14) return {800, 600};
    return {16, 16};  // cursor, dots
  });
  for (int i = 0; i < ChooserItemCount; ++i) {
    ok = Picture(target, "chooser", ChooserPortraitFiles[i], {128, 128}) && ok;
    ok = Picture(target, "chooser", ChooserRollPortraitFiles[i], {128, 128}) && ok;
    ok = Picture(target, "chooser", ChooserSelectedPortraitFiles[i], {256, 128}) && ok;
  }
  for (const char* file : ChooserOverlayFiles) ok = Picture(target, "chooser", file, {256, 128}) && ok;
  ok = Picture(target, "chooser", ChooserBackdropFile, {512, 512}) && ok;
  return Clip(target, ChooserIntroClip, 2.0) && ok;
}

bool VaultData(const Target& target) {
  bool ok = ScenePictures(target, "vault", VaultScene, VaultSceneRows, [](int id) -> Size {
    if (id == 2) return {32, 32};
    return {256, 128};  // exit
  });
  for (int i = 0; i < VaultItemCount; ++i) {
    ok = Picture(target, "vault", VaultThumbnailFiles[i], {128, 128}) && ok;
    ok = Picture(target, "vault", VaultRollThumbnailFiles[i], {128, 128}) && ok;
    ok = Picture(target, "vault", VaultSelectedThumbnailFiles[i], {256, 128}) && ok;
  }
  ok = Picture(target, "vault", VaultLockedFile, {128, 128}) && ok;
  ok = Picture(target, "vault", VaultLockedSelectedFile, {256, 128}) && ok;
  for (const char* file : VaultOverlayFiles) ok = Picture(target, "vault", file, {256, 128}) && ok;
  ok = Picture(target, "vault", VaultBackdropFile, {512, 512}) && ok;
  return Clip(target, VaultIntroClip, 2.0) && ok;
}

}  // namespace

bool WriteSideScreensData(const Target& target) {
  bool ok = QuizData(target);
  ok = OptionsData(target) && ok;
  ok = HelpData(target) && ok;
  ok = ChooserData(target) && ok;
  ok = VaultData(target) && ok;
  return ok;
}

}  // namespace makedata
