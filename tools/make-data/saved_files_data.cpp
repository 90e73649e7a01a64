// Stand-ins for the load screen and the two save screens: each background paints the screen's
// lists, scroll arrows, name field and buttons, named, where the screen's boxes lie; the button
// pictures carry the button's words over the same box; the list markers frame a row and leave
// its text readable; the questions (delete, overwrite) paint their Yes and No. Names come from
// the front end's tables, so a row added there gets its picture here.
#include <cstring>
#include <string>
#include <vector>

#include "tables/frontend_tables.h"
#include "tools/make-data/make_data.h"
#include "tools/make-data/pictures.h"
#include "tools/make-data/screen_pictures.h"
#include "tools/make-data/sounds.h"

namespace makedata {
namespace {

constexpr Rgba ListFill = {28, 28, 44, 255};
constexpr Rgba ListEdge = {200, 200, 220, 255};
constexpr Rgba Lit = {255, 225, 40, 255};

// A list of saved files: a dark panel (the list's text is printed over it), its name on a tab
// above, its scroll arrows and the thumb's track at the right.
void PaintList(Picture& p, const PixelBox& rows, const PixelBox& up, const PixelBox& down, const std::string& name) {
  FillBox(p, rows, 0, 0, ListFill);
  DrawFrame(p, rows, 0, 0, 2, ListEdge);
  DrawBox(p, {rows.left, rows.left + 190, rows.top + 3, rows.top + 23}, 0, 0, name);
  FillBox(p, {up.left, up.right, down.top + 1, up.bottom - 1}, 0, 0, {60, 60, 80, 255});
  DrawBox(p, up, 0, 0, "Up");
  DrawBox(p, down, 0, 0, "Dn");
}

// The name field of a save screen: the typed name is printed at (38, 198), the caret at y 195.
void PaintNameField(Picture& p) {
  const PixelBox field = {32, 290, 190, 222};
  FillBox(p, field, 0, 0, ListFill);
  DrawFrame(p, field, 0, 0, 2, ListEdge);
  DrawBox(p, {field.left, field.left + 150, field.top + 3, field.top + 23}, 0, 0, "Type a name");
}

Picture LoadBackground() {
  const LoadScreenBoxes& b = LoadBoxes;
  Picture p = ScreenBackground("Load a game or a dance (zd_load)",
                               {{b.backClick, "Exit"}, {b.load, "Load"}, {b.remove, "Delete"}});
  PaintList(p, b.gameRows, b.gameUp, b.gameDown, "Saved games");
  PaintList(p, b.danceRows, b.danceUp, b.danceDown, "Saved dances");
  return p;
}

Picture SaveBackground(const SaveScreenBoxes& b, const std::string& title, const std::string& list) {
  Picture p = ScreenBackground(title, {{b.backClick, "Exit"}, {{b.save.left, b.save.right, b.band.bottom, b.band.top}, "Save"},
                                       {{b.remove.left, b.remove.right, b.band.bottom, b.band.top}, "Delete"}});
  PaintList(p, b.rows, b.up, b.down, list);
  PaintNameField(p);
  return p;
}

// A question over the whole screen: its words in the title strip, Yes and No where they answer.
Picture Question(const std::string& words, const PixelBox& yes, const PixelBox& no) {
  return ScreenBackground(words, {{yes, "Yes"}, {no, "No"}});
}

// The row markers (704 x 24 at x 36, moved onto a row): the row under the cursor is framed, the
// chosen row framed and lightly lit.
Picture ListMarker(bool chosen) {
  Picture p = ClearPicture(704, 24);
  const PixelBox row = {2, 701, 2, 21};  // the picture stands at (0, 0) here
  if (chosen) FillBox(p, row, 0, 0, {255, 255, 255, 60});
  DrawFrame(p, row, 0, 0, 2, chosen ? Rgba{255, 255, 255, 255} : Lit);
  return p;
}

// The list's thumb and the name field's caret.
Picture Thumb() {
  Picture p = ClearPicture(16, 32);
  FillBox(p, {2, 13, 1, 30}, 0, 0, {210, 210, 230, 255});
  DrawFrame(p, {4, 11, 3, 28}, 0, 0, 1, {90, 90, 110, 255});
  return p;
}

Picture Caret() {
  Picture p = ClearPicture(12, 20);
  FillBox(p, {1, 3, 0, 19}, 0, 0, {255, 255, 255, 255});
  return p;
}

bool Write(const Target& target, const char* gamePath, const Picture& p) {
  return WritePicture(GameFilePath(target.root, gamePath), p);
}

bool Buttons(const Target& target, const ObjectDescriptor* table, int first, const PixelBox& box, const std::string& words) {
  const ObjectDescriptor& row = table[first];
  std::string path = row.fileName;
  path.resize(path.size() - std::strlen("0001.gym"));  // the button's path without its number
  return WriteButtonPictures(target.root, path.c_str(), row.x, row.y, box, words);
}

// The pictures every one of these screens shares with the others: the markers, the thumb, Yes
// and No (first written by the confirmations), the back button (by the song chooser).
bool SharedPictures(const Target& target, const ObjectDescriptor* table) {
  bool ok = Write(target, table[ListHoverMarker].fileName, ListMarker(false));
  ok = Write(target, table[ListSelectionMarker].fileName, ListMarker(true)) && ok;
  ok = Write(target, table[LoadGameThumb].fileName, Thumb()) && ok;
  return ok;
}

}  // namespace

bool WriteSavedFilesData(const Target& target) {
  const ObjectDescriptor* load = LoadScreenScene;
  bool ok = Write(target, load[1].fileName, LoadBackground());
  ok = SharedPictures(target, load) && ok;
  ok = Buttons(target, load, LoadLoadButton, LoadBoxes.load, "Load") && ok;
  ok = Buttons(target, load, LoadDeleteButton, LoadBoxes.remove, "Delete") && ok;
  ok = Write(target, load[LoadDeleteDancePicture].fileName,
             Question("Delete this saved dance? (delete_dance)", LoadBoxes.yes, LoadBoxes.no)) && ok;
  ok = Write(target, load[LoadDeleteGamePicture].fileName,
             Question("Delete this saved game? (delete_game)", LoadBoxes.yes, LoadBoxes.no)) && ok;

  struct SaveScreen {
    const ObjectDescriptor* table;
    const SaveScreenBoxes* boxes;
    const char* title;
    const char* list;
    const char* overwrite;
  };
  const SaveScreen saves[] = {
      {SaveGameScene, &SaveGameBoxes, "Save the game (zd_savegame)", "Saved games", "Overwrite this saved game? (save_over_game)"},
      {SaveDanceScene, &SaveDanceBoxes, "Save the dance (zd_savedance)", "Saved dances",
       "Overwrite this saved dance? (save_over_dance)"},
  };
  for (const SaveScreen& s : saves) {
    const SaveScreenBoxes& b = *s.boxes;
    const PixelBox yes = {b.answerClick.left, b.answerRoll.right, b.yes.bottom, b.yes.top};
    ok = Write(target, s.table[1].fileName, SaveBackground(b, s.title, s.list)) && ok;
    ok = SharedPictures(target, s.table) && ok;
    ok = Write(target, s.table[SaveCaret].fileName, Caret()) && ok;
    ok = Buttons(target, s.table, SaveSaveButton, {b.save.left, b.save.right, b.band.bottom, b.band.top}, "Save") && ok;
    ok = Write(target, s.table[SaveOverwritePicture].fileName, Question(s.overwrite, yes, b.no)) && ok;
  }
  // Every other picture of these screens (the delete button and the questions of the save
  // screens, Yes, No, back, the loading picture and dots) is the load screen's or another
  // screen's, written above or before.
  return ok;
}

}  // namespace makedata
