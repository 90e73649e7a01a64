/*
 * Runs the save-game and save-dance screens through one set of functions; a SaveScreen record
 * gives each its own globals, boxes and list calls. Entering loads the scene and, unless a
 * question is pending, resets the list's view. Each frame advances the caret's clock and, once no
 * press animation is playing, takes typing and handles either a click or the roll-over. A delete
 * or overwrite first stores its question in the confirm global and presses back into the same
 * screen, whose next visit accepts only Yes or No.
 */
#include "frontend/save_screens.h"

#include <string>

#include "audio/music_track.h"
#include "frontend/menu_buttons.h"
#include "frontend/save_name.h"
#include "frontend/saved_dances.h"
#include "frontend/saved_games.h"
#include "frontend/screen_objects.h"
#include "frontend/screens.h"
#include "platform/files.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"

int32_t SaveGameConfirm = SaveConfirmNone;
int32_t SaveDanceConfirm = SaveConfirmNone;

namespace {

enum Item { ItemBack = 0, ItemSave = 1, ItemDelete = 2, ItemYes = 3, ItemNo = 4 };

// What differs between the two screens: the list, the file kind and the screen's own state.
struct SaveScreen {
  const ObjectDescriptor* scene;
  const SaveScreenBoxes& boxes;
  int32_t state;
  int32_t& confirm;
  float& blink;
  int32_t& scroll;
  int32_t& selected;
  int32_t& hover;
  const int32_t& count;
  const char* (*entryName)(int entry);
  const char* (*entryPath)(int entry);
  bool (*entryUsed)(int entry);
  void (*refresh)();
  bool (*nameExists)();
  bool (*save)();
  bool refreshOnEveryEntry;  // the save-dance screen reads its list again on every entry
  bool clearsBothLists;      // a delete on the save-game screen also forgets the dance list's view
};

const char* GameName(int i) { return GameSlots[i].name; }
const char* GamePath(int i) { return GameSlots[i].path; }
bool GameUsed(int i) { return GameSlots[i].used == 1; }
const char* DanceName(int i) { return DanceSlots[i].name; }
const char* DancePath(int i) { return DanceSlots[i].path; }
bool DanceUsed(int i) { return DanceSlots[i].used == 1; }

// Fields are matched by position, and neighbours such as scroll, selected and hover share a type,
// so a swapped pair would still compile.
SaveScreen gameScreen{SaveGameScene, SaveGameBoxes, StateSaveGame, SaveGameConfirm, SaveGameBlink,
                      GameListScroll, SelectedGame, HoverGame, GameCount, GameName, GamePath, GameUsed,
                      RefreshGameList, GameNameExists, SaveGame, false, true};
SaveScreen danceScreen{SaveDanceScene, SaveDanceBoxes, StateSaveDance, SaveDanceConfirm, SaveDanceBlink,
                       DanceListScroll, SelectedDance, HoverDance, DanceCount, DanceName, DancePath, DanceUsed,
                       RefreshDanceList, DanceNameExists, SaveDance, true, false};

// Yields the list index at the cursor's height, or -1 for a row past the count or an unused slot,
// so callers test only for -1. The cursor's x is theirs to check.
int RowEntry(const SaveScreen& s) {
  const int entry = ListRowEntry(SaveRowsFrom, MouseY, s.scroll);
  return entry >= 0 && entry < s.count && s.entryUsed(entry) ? entry : -1;
}

bool InColumn(const PixelBox& column) { return MouseX >= column.left && MouseX <= column.right; }
bool InYes(const SaveScreen& s) { return MouseY >= s.boxes.yes.bottom && MouseY <= s.boxes.yes.top; }
bool InBand(const SaveScreen& s) { return MouseY >= s.boxes.band.bottom && MouseY <= s.boxes.band.top; }

// A list that fits on one page has no thumb, and ClickPass ignores the scroll arrows while it is
// hidden.
void ShowThumb(const SaveScreen& s) {
  SetVisible(SaveListThumb, s.count > ListRowsShown);
  if (s.scroll != 0) PlaceListThumb(SaveListThumb, 414.0f, s.scroll, s.count);
}

void Enter(SaveScreen& s) {
  LoadSceneObjects(s.scene, SaveScreenRows);
  StopTrack();
  PlayTrack(SavedFilesMusicTrack);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  HideObjectRange(SaveBackButton, SaveDeleteButton + ButtonPictureCount - 1);
  HideObjectRange(SaveOverwritePicture, SaveNoButton + ButtonPictureCount - 1);
  if (s.refreshOnEveryEntry) s.refresh();
  // While a question is pending the selection and scroll are left alone, because a Yes to delete
  // still uses the selected index.
  if (s.confirm == SaveConfirmNone) {
    if (!s.refreshOnEveryEntry) s.refresh();
    s.scroll = 0;
    s.selected = -1;
    // Back from a question (No, or a save that failed) the name is kept; a player coming from
    // another screen starts with an empty one.
    if (PreviousState != s.state) ClearTypedName();
  }
  ShowThumb(s);
  s.hover = -1;
}

// After a delete or an overwrite the list is read again and its view starts afresh.
void StartListAfresh(SaveScreen& s) {
  // An index from before the refresh may name another file afterwards, so the selection is dropped
  // instead of carried over.
  s.refresh();
  s.selected = -1;
  s.scroll = 0;
  if (s.clearsBothLists) {
    SelectedDance = -1;
    DanceListScroll = 0;
  }
  ShowThumb(s);
  s.confirm = SaveConfirmNone;
}

void RollOverPass(SaveScreen& s, bool confirming) {
  int item = -1;
  const bool free = !confirming;
  if (confirming && InColumn(s.boxes.answerRoll)) {
    if (InYes(s)) {
      item = ItemYes;
      PlayGeneralRoll();
    } else if (MouseInBox(s.boxes.no)) {
      item = ItemNo;
      PlayGeneralRoll();
    } else {
      RollPlayed = 0;
    }
  } else if (free && MouseInBox(s.boxes.backRoll)) {
    item = ItemBack;
    PlayGeneralRoll();
  } else if (free && InBand(s)) {
    // The same conditions as in ClickPass: delete needs a selection and save a name of at least
    // one character, so a button that would ignore a click does not light up.
    if (MouseInBox(s.boxes.remove) && s.selected != -1) {
      item = ItemDelete;
      PlayGeneralRoll();
    } else if (MouseInBox(s.boxes.save) && TypedNameLength != 0) {
      item = ItemSave;
      PlayGeneralRoll();
    } else {
      RollPlayed = 0;
    }
  } else if (free && MouseX >= s.boxes.rows.left && MouseX <= s.boxes.rows.right) {
    if (MouseInBox(s.boxes.rows)) {
      const int entry = RowEntry(s);
      if (entry != -1) s.hover = entry;
    } else {
      RollPlayed = 0;
    }
  } else {
    RollPlayed = 0;
  }
  UpdateHoverAnimation(SaveScreenHoverRanges, item);
}

// The first matching branch takes the click, and confirming splits the chain in two: with a
// question up only the first three branches can match, otherwise only the later ones.
void ClickPass(SaveScreen& s, bool confirming) {
  const bool free = !confirming;
  const bool inColumn = confirming && InColumn(s.boxes.answerClick);
  if (inColumn && InYes(s) && s.confirm == SaveConfirmDelete) {
    PlayGeneralClick();
    // The path is looked up before StartListAfresh rebuilds the slots. With no valid selection
    // nothing is removed, yet the question is still closed.
    if (s.selected >= 0 && s.selected < s.count) plat::RemoveFile(s.entryPath(s.selected));
    StartListAfresh(s);
    StartPressAnimation(ButtonPress(SaveYesButton, s.state));
  } else if (inColumn && InYes(s) && s.confirm == SaveConfirmOverwrite) {
    PlayGeneralClick();
    // Saved before the list is read again, so that the new reading can include the written file.
    const bool saved = s.save();
    StartListAfresh(s);
    // A save that failed has told the player; the screen comes back instead of the hub.
    StartPressAnimation(ButtonPress(SaveYesButton, saved ? StateHub : s.state));
  } else if (inColumn && MouseInBox(s.boxes.no)) {
    PlayGeneralClick();
    s.confirm = SaveConfirmNone;
    StartPressAnimation(ButtonPress(SaveNoButton, s.state));
  } else if (free && MouseInBox(s.boxes.backClick)) {
    PlayGeneralClick();
    StartPressAnimation(ButtonPress(SaveBackButton, StateHub));
  } else if (free && InBand(s) && MouseInBox(s.boxes.remove) && s.selected != -1) {
    PlayGeneralClick();
    // Clicking a row had copied its name here; emptying it means the screen comes back with no
    // name after Yes and after No alike.
    ClearTypedName();
    s.confirm = SaveConfirmDelete;
    StartPressAnimation(ButtonPress(SaveDeleteButton, s.state));
  } else if (free && InBand(s) && MouseInBox(s.boxes.save) && TypedNameLength != 0) {
    PlayGeneralClick();
    if (s.nameExists()) {
      s.confirm = SaveConfirmOverwrite;
      StartPressAnimation(ButtonPress(SaveSaveButton, s.state));
    } else if (s.save()) {
      StartPressAnimation(ButtonPress(SaveSaveButton, StateHub));
    }
    // A failed save has told the player and leaves the screen as it is, name and all.
  } else if (free && MouseInBox(s.boxes.rows)) {
    const int entry = RowEntry(s);
    if (entry != -1) {
      // A selected row serves both buttons: delete uses the index, save uses the name copied
      // below, without its extension and cut to 16 characters.
      s.selected = entry;
      const std::string name = NameWithoutExtension(s.entryName(entry));
      SetTypedName(name.c_str(), static_cast<int>(name.size()));
    }
  } else if (free && IsVisible(SaveListThumb) && (MouseInBox(s.boxes.up) || MouseInBox(s.boxes.down))) {
    const int before = s.scroll;
    if (MouseInBox(s.boxes.up) && s.scroll > 0) --s.scroll;
    // The last scroll position still fills the page: with ListRowsShown + 2 entries the scroll
    // runs from 0 to 2.
    if (MouseInBox(s.boxes.down) && s.scroll < s.count - ListRowsShown) ++s.scroll;
    if (s.scroll != before) PlaceListThumb(SaveListThumb, 414.0f, s.scroll, s.count);
  }
}

void Frame(SaveScreen& s, float dt) {
  s.blink += dt;  // the caret's clock runs also while a flip-book plays
  if (StepMenuFrame(dt)) return;
  s.hover = -1;
  SetVisible(SaveOverwritePicture, s.confirm == SaveConfirmOverwrite);
  SetVisible(SaveDeletePicture, s.confirm == SaveConfirmDelete);
  // Placed before the typing below, so a character typed in this frame moves the caret one frame
  // later.
  UpdateCaret(&s.blink);
  const bool confirming = s.confirm == SaveConfirmOverwrite || s.confirm == SaveConfirmDelete;
  // While a question is shown the name stays as it was asked about.
  if (!confirming) EditTypedName();
  UpdateCursor();
  if (MouseButtonPressed(0)) {
    ClickPass(s, confirming);
  } else {
    RollOverPass(s, confirming);
  }
  // A frame with a click skips the roll-over pass, so hover is still -1 and the marker is hidden
  // for that frame.
  SetVisible(ListHoverMarker, s.hover != -1);
}

}  // namespace

void SaveGameEnter() { Enter(gameScreen); }
void SaveGameFrame(float dt) { Frame(gameScreen, dt); }
void SaveDanceEnter() { Enter(danceScreen); }
void SaveDanceFrame(float dt) { Frame(danceScreen, dt); }
