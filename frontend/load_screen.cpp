/*
 * Shows the saved games and saved dances side by side and loads or deletes the selected one.
 * Selecting in one list clears the other, so at most one selection stands. The delete question is
 * no state of its own: Delete sets LoadConfirm and enters this same screen again, which then keeps
 * lists and selection until Yes or No answers. Both answers reset LoadConfirm and enter once more,
 * this time reading the lists afresh.
 */
#include "frontend/load_screen.h"

#include "audio/music_track.h"
#include "frontend/menu_buttons.h"
#include "frontend/saved_dances.h"
#include "frontend/saved_games.h"
#include "frontend/screen_objects.h"
#include "frontend/screens.h"
#include "platform/files.h"
#include "render/dancer_packs.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"

// Outlives a re-entry of the screen on purpose: LoadScreenEnter reads it to tell a pending
// question from a fresh visit.
int32_t LoadConfirm = LoadConfirmNone;

namespace {

// Used as indices into LoadScreenHoverRanges, so the order must match that table.
enum Item { ItemBack = 0, ItemLoad = 1, ItemDelete = 2, ItemYes = 3, ItemNo = 4 };

// The entry a row box names, or -1: inside the list and holding a file.
int GameRowEntry() {
  const int entry = ListRowEntry(LoadGameRowsFrom, MouseY, GameListScroll);
  // The range tests come first, so GameSlots is not read with -1 or an entry past the list.
  return entry >= 0 && entry < GameCount && GameSlots[entry].used == 1 ? entry : -1;
}
int DanceRowEntry() {
  const int entry = ListRowEntry(LoadDanceRowsFrom, MouseY, DanceListScroll);
  return entry >= 0 && entry < DanceCount && DanceSlots[entry].used == 1 ? entry : -1;
}

// Each list's thumb is shown only when the list has more entries than rows. It moves when its
// list scrolls; a screen entered again while a list is scrolled (for a question) keeps it there.
void ShowThumbs() {
  SetVisible(LoadGameThumb, GameCount > ListRowsShown);
  SetVisible(LoadDanceThumb, DanceCount > ListRowsShown);
  // At scroll 0 the thumb is left where the scene put it.
  if (GameListScroll != 0) PlaceListThumb(LoadGameThumb, 414.0f, GameListScroll, GameCount);
  if (DanceListScroll != 0) PlaceListThumb(LoadDanceThumb, 189.0f, DanceListScroll, DanceCount);
}

void StartFresh() {
  SelectedGame = SelectedDance = -1;
  GameListScroll = DanceListScroll = 0;
  LoadConfirm = LoadConfirmNone;
}

void RollOverPass(bool confirming) {
  int item = -1;
  // The outer test takes the whole column of Yes, and No is looked for only inside it. Between the
  // two buttons RollPlayed is therefore not cleared; the Load and Delete row below works the same
  // way.
  if (confirming && MouseX >= LoadBoxes.yes.left && MouseX <= LoadBoxes.yes.right) {
    if (MouseInBox(LoadBoxes.yes)) {
      item = ItemYes;
      PlayGeneralRoll();
    } else if (MouseInBox(LoadBoxes.no)) {
      item = ItemNo;
      PlayGeneralRoll();
    }
  } else if (!confirming && MouseInBox(LoadBoxes.backRoll)) {
    item = ItemBack;
    PlayGeneralRoll();
  } else if (!confirming && MouseY >= LoadBoxes.load.bottom && MouseY <= LoadBoxes.load.top) {
    if (MouseInBox(LoadBoxes.load)) {
      item = ItemLoad;
      PlayGeneralRoll();
    } else if (MouseInBox(LoadBoxes.remove)) {
      item = ItemDelete;
      PlayGeneralRoll();
    }
  } else if (!confirming && MouseX >= LoadBoxes.gameRows.left && MouseX <= LoadBoxes.gameRows.right) {
    // Rows play no sound and set no item; they report through HoverGame and HoverDance, which the
    // frame turns into the marker. The dance rows are reached only within the x range of the game
    // rows.
    if (MouseInBox(LoadBoxes.gameRows)) HoverGame = GameRowEntry();
    else if (MouseInBox(LoadBoxes.danceRows)) HoverDance = DanceRowEntry();
  } else {
    RollPlayed = 0;
  }
  UpdateHoverAnimation(LoadScreenHoverRanges, item);
}

// Yes: the selected file goes, the lists are read again and the screen starts afresh.
void ConfirmDelete() {
  PlayGeneralClick();
  if (LoadConfirm == LoadConfirmGame) {
    // The index is checked against the count once more before a file is removed.
    if (SelectedGame >= 0 && SelectedGame < GameCount) plat::RemoveFile(GameSlots[SelectedGame].path);
    RefreshGameList();
  } else {
    if (SelectedDance >= 0 && SelectedDance < DanceCount) plat::RemoveFile(DanceSlots[SelectedDance].path);
    RefreshDanceList();
  }
  // Only after the removal, since it clears the selection that named the file. It also ends the
  // question, so the entry after the press animation reads both lists again.
  StartFresh();
  ShowThumbs();
  StartPressAnimation(ButtonPress(LoadYesButton, StateLoadScreen));
}

void LoadSelected() {
  if (SelectedGame != -1) {
    PlayGeneralClick();
    SetVisible(2, false);
    LoadGame(SelectedGame);  // a game that cannot be read changes nothing; the hub follows anyway
    StopTrack();
    ReplayFlag = 0;
    StartPressAnimation(ButtonPress(LoadLoadButton, StateHub));
  } else if (SelectedDance != -1) {
    PlayGeneralClick();
    SetVisible(2, false);
    // On failure the function returns before the music stops or a press starts, so the screen
    // carries on with its selection intact.
    if (!LoadDance(SelectedDance, FreePlaySongName)) {
      // Nothing to replay: the player stays with the lists (the debug output says why).
      SetVisible(2, true);
      return;
    }
    StopTrack();
    ReplayFlag = 1;
    StartPressAnimation(ButtonPress(LoadLoadButton, StateFreePlay));
  }
}

void ClickPass(bool confirming) {
  if (confirming && MouseInBox(LoadBoxes.yes)) {
    ConfirmDelete();
  } else if (confirming && MouseInBox(LoadBoxes.no)) {
    PlayGeneralClick();
    // Cleared before the screen is entered again, so No also drops the selection and scrolls both
    // lists to the top.
    LoadConfirm = LoadConfirmNone;
    StartPressAnimation(ButtonPress(LoadNoButton, StateLoadScreen));
  } else if (confirming) {
    // While the question is shown only Yes and No answer.
  } else if (MouseInBox(LoadBoxes.backClick)) {
    PlayGeneralClick();
    StopTrack();
    StartPressAnimation(ButtonPress(LoadBackButton, LastNonLoadState));
  } else if (MouseInBox(LoadBoxes.load)) {
    LoadSelected();
  } else if (MouseInBox(LoadBoxes.remove)) {
    // With nothing selected LoadConfirm stays at none and the click is ignored, without a sound.
    if (SelectedGame != -1) LoadConfirm = LoadConfirmGame;
    else if (SelectedDance != -1) LoadConfirm = LoadConfirmDance;
    if (LoadConfirm != LoadConfirmNone) {
      PlayGeneralClick();
      StartPressAnimation(ButtonPress(LoadDeleteButton, StateLoadScreen));
    }
  } else if (MouseInBox(LoadBoxes.gameRows)) {
    const int entry = GameRowEntry();
    // A click on an empty row keeps the earlier selection.
    if (entry != -1) {
      SelectedGame = entry;
      SelectedDance = -1;
    }
  } else if (MouseInBox(LoadBoxes.danceRows)) {
    const int entry = DanceRowEntry();
    if (entry != -1) {
      SelectedDance = entry;
      SelectedGame = -1;
    }
  } else {
    // The old positions are kept so that a thumb moves only if its list did. Scroll runs from 0 to
    // count - ListRowsShown: with three entries more than rows, 0 to 3.
    const int games = GameListScroll, dances = DanceListScroll;
    if (IsVisible(LoadGameThumb) && MouseInBox(LoadBoxes.gameUp) && GameListScroll > 0) --GameListScroll;
    if (IsVisible(LoadGameThumb) && MouseInBox(LoadBoxes.gameDown) && GameListScroll < GameCount - ListRowsShown)
      ++GameListScroll;
    if (IsVisible(LoadDanceThumb) && MouseInBox(LoadBoxes.danceUp) && DanceListScroll > 0) --DanceListScroll;
    if (IsVisible(LoadDanceThumb) && MouseInBox(LoadBoxes.danceDown) &&
        DanceListScroll < DanceCount - ListRowsShown)
      ++DanceListScroll;
    // Also covers the step back to 0, which ShowThumbs leaves out.
    if (GameListScroll != games) PlaceListThumb(LoadGameThumb, 414.0f, GameListScroll, GameCount);
    if (DanceListScroll != dances) PlaceListThumb(LoadDanceThumb, 189.0f, DanceListScroll, DanceCount);
  }
}

}  // namespace

void LoadScreenEnter() {
  LoadSceneObjects(LoadScreenScene, LoadScreenRows);
  StopTrack();
  PlayTrack(SavedFilesMusicTrack);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  // Ranges include both ends and rely on consecutive ids: the last button's first picture plus
  // ButtonPictureCount - 1 is its last one.
  HideObjectRange(LoadBackButton, LoadDeleteButton + ButtonPictureCount - 1);
  HideObjectRange(LoadLoadingPicture, LoadFirstDot + 2);
  LoadingDotIds[0] = LoadFirstDot;
  HideObjectRange(LoadDeleteDancePicture, LoadNoButton + ButtonPictureCount - 1);
  // With a question pending this is skipped; clearing the selection here would leave Yes with
  // nothing to delete.
  if (LoadConfirm == LoadConfirmNone) {
    RefreshGameList();
    RefreshDanceList();
    GameListScroll = DanceListScroll = 0;
    SelectedGame = SelectedDance = -1;
  }
  // Also while a question is shown, the thumbs stay as the lists have them.
  ShowThumbs();
  HoverGame = HoverDance = -1;
}

void LoadScreenFrame(float dt) {
  // While a press animation runs nothing below is reached, so a second click cannot start another
  // action.
  if (StepMenuFrame(dt)) return;
  SetVisible(LoadDeleteDancePicture, LoadConfirm == LoadConfirmDance);
  SetVisible(LoadDeleteGamePicture, LoadConfirm == LoadConfirmGame);
  // Cleared before the passes, which set them only on a hit. A frame with a click leaves both at
  // -1 and so hides the marker.
  HoverGame = HoverDance = -1;
  UpdateCursor();
  const bool confirming = LoadConfirm == LoadConfirmDance || LoadConfirm == LoadConfirmGame;
  if (MouseButtonPressed(0)) {
    ClickPass(confirming);
  } else {
    RollOverPass(confirming);
  }
  SetVisible(ListHoverMarker, HoverGame != -1 || HoverDance != -1);
}
