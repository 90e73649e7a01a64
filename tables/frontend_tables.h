// Constant tables of the front end: the screens' object descriptor tables, hit boxes, flip-book
// and file lists, and the quiz's questions. Each screen's block is headed by its name.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/globals.h"
#include "tables/object_descriptor.h"

// A screen table names the game's callbacks (an object's update or draw) by their prototypes
// here, declared with the table that uses them; the screens define them.

// ---- Menu buttons and flip-books (shared by every menu screen)

// An inclusive run of scene object ids: one flip-book, or one button's pictures.
struct ObjectRange {
  int32_t first;
  int32_t last;
};

// A button's press flip-book and the state its end enters.
struct PressAnimation {
  int32_t first;
  int32_t last;
  int32_t nextState;  // GameState
};

// A screen box as the screens write it: inclusive ranges of whole pixels, y up. The cursor is in
// it when left <= MouseX <= right and bottom <= MouseY <= top.
struct PixelBox {
  int32_t left, right, bottom, top;
};

// A standard button has 11 pictures, <path>0001.gym to <path>0011.gym: the roll-over picture,
// then ten press pictures.
constexpr int ButtonPictureCount = 11;

// The 19 interface effects, loaded from UiSoundFolder + name + ".wav" in this order of index.
constexpr int UiSoundCount = 19;
constexpr const char* UiSoundFolder = "data//audio//SFX//";
extern const char* const UiSoundNames[UiSoundCount];
enum UiSound : int32_t {
  UiGeneralRoll = 0,
  UiGeneralClick = 1,
  UiHubRoll = 2,
  UiHubClick = 3,
  UiArrowClick = 4,
  UiArrowRoll = 5,
  UiChooseButtonClick = 6,
  UiLockedClick = 7,
  UiObjectStop = 8,
  UiRotate = 9,
  UiPortraitClick = 10,
  UiPortraitRoll = 11,
  UiQuizAnswerRoll = 12,
  UiQuizCorrectAnswer = 13,
  UiQuizWrongAnswer = 14,
  UiQuizNextClick = 15,
  UiQuizNextRoll = 16,
  UiQuizYouWin = 17,
  UiQuizYouLose = 18,
};

// ---- Save-name entry (save-game and save-dance screens)

// A key that types a character into the save name, in the order keys of one poll are taken.
struct NameKey {
  uint16_t scanCode;
  char character;
};
constexpr int NameKeyCount = 10 + 10 + 26 + 1;
extern const NameKey NameKeys[NameKeyCount];  // main-row digits, keypad digits, A to Z, space
constexpr uint16_t NameBackspaceKey = 0x0E;

// ---- Progress and saved games

// What follows from the chosen back-up dancer d (0 to 6): the back-up dancer's pack and the
// parity flags that pick scene tables and move banks.
struct DancerDerivationRow {
  int32_t backupCharacter;
  int32_t evenFlag;
  int32_t oddFlag;
};
extern const DancerDerivationRow DancerDerivation[7];

// The name of each mode in the saved-game list (modes 0 to 7).
constexpr int ModeNameCount = 8;
extern const char* const ModeNames[ModeNameCount];

// The settings key naming the folder of saved games and dances.
constexpr const char* InstallFolderKey = "InstallFolder";

// ---- Free-play songs (the song chooser's rows; a saved dance names one of them)

// One song of free play, by row of the song chooser from the bottom: its file in the music
// folder, its index into the free-play beat lengths, and the row's band (whole pixels, y up).
struct FreePlaySong {
  const char* file;
  int32_t index;
  int32_t bottom, top;
};
constexpr int FreePlaySongCount = 7;
extern const FreePlaySong FreePlaySongs[FreePlaySongCount];

// ---- Saved dances

// A .dac file: dancer (4), song name (256), count (4), 1000 recorded moves (8 each), then zeros
// to a fixed size that are skipped when read.
constexpr size_t DanceFileSongOffset = 4;
constexpr size_t DanceFileSongSize = 256;
constexpr size_t DanceFileCountOffset = 260;
constexpr size_t DanceFileEntriesOffset = 264;
constexpr size_t DanceFileHeaderSize = 8264;    // everything that is read
constexpr size_t DanceFileSize = 8000264;       // every saved dance has this size

// ---- Loading screen

constexpr int LoadingSceneRows = 5;
extern const ObjectDescriptor LoadingScene[LoadingSceneRows];
// The loading picture stays for six frames; the seventh enters the title.
constexpr int LoadingFramesShown = 6;

// ---- Title screen

constexpr int TitleSceneRows = 133;
extern const ObjectDescriptor TitleScene[TitleSceneRows];
constexpr int TitlePictureObject = 1;
constexpr int TitleCursorObject = 2;
constexpr int TitleSecondLogoObject = 3;
constexpr int TitleFirstLogoObject = 4;
constexpr int TitleLoadingObject = 5;
constexpr int TitleFirstButtonObject = 6;
constexpr int TitleLastButtonObject = 132;

// Menu items: new game, load game, options, help (the four large items on the slanted band), quit.
enum TitleItem : int32_t { TitleNewGame = 0, TitleLoadGame = 1, TitleOptions = 2, TitleHelp = 3, TitleQuit = 4 };
constexpr int TitleItemCount = 5;
constexpr int TitleLargeItemCount = 4;
extern const ObjectRange TitleHoverRanges[TitleItemCount];
// New game's target is the dancer chooser; the title sends it to the reset confirmation instead
// once the hub was visited.
extern const PressAnimation TitlePressTable[TitleItemCount];

// A large item's slanted band: the cursor lies strictly within 18 pixels above or below the line
// and strictly between its ends.
struct MenuLine {
  float x0, y0, x1, y1;
};
extern const MenuLine TitleMenuLines[TitleLargeItemCount];
constexpr float TitleBandHalfHeight = 18.0f;
// Before the band tests: the cursor's x must lie in the item's column and y in the band's rows.
struct PixelSpan {
  int32_t first, last;  // inclusive
};
constexpr bool InSpan(int value, const PixelSpan& span) { return value >= span.first && value <= span.last; }
extern const PixelSpan TitleItemColumns[TitleLargeItemCount];
constexpr PixelSpan TitleBandRows = {31, 123};
constexpr PixelBox TitleQuitBox = {706, 769, 546, 572};

constexpr int TitleStartupFrames = 5;
constexpr float TitleLogoSeconds = 3.0f;
constexpr int TitleMovieCount = 2;
extern const char* const TitleLogoMovies[TitleMovieCount];   // before the partner logos
extern const char* const TitleIntroMovies[TitleMovieCount];  // after them, before the menu
// The menu music of the title, the hub and the way back from the song chooser.
constexpr const char* LobbyMusicTrack = "lumo_01_(Pux-2).kfa";

// ---- Hub

constexpr int HubSceneRows = 89;
extern const ObjectDescriptor HubScene[HubSceneRows];
constexpr int HubCursorObject = 2;
constexpr int HubFirstSideButtonObject = 12;
constexpr int HubLastSideButtonObject = 88;

// One mode button, appended by the hub for an open mode: 11 pictures <path>0001.gym to
// <path>0011.gym at (x, y), layer -1.
struct HubModeButton {
  int32_t mode;          // GameMode
  int32_t progressFlag;  // index into Progress.Unlocked: the mode is open when it is non-zero
  int32_t labelObject;   // the mode's label, hidden while the mode is closed
  float x, y;
  const char* path;
};
constexpr int HubModeButtonCount = 8;
extern const HubModeButton HubModeButtons[HubModeButtonCount];
// "<path><n as four digits>.gym" of picture n (1 to 11) of a button, into out.
void ButtonPictureName(const char* path, int n, char* out, int size);

// The mode column answers only once a back-up dancer was chosen, and only inside these columns.
constexpr PixelSpan HubColumn = {100, 326};
constexpr int HubDancerChosenFlag = 8;
// Leaving both the right part and the column clears the roll-over sound's flag.
constexpr PixelSpan HubRightPart = {503, 729};

// The hub's buttons in the order they are tested; the first that holds the cursor wins.
struct HubButton {
  int32_t number;        // LastHubButton of the button (1 to 15)
  PixelBox click;        // the box a click must hit
  PixelBox roll;         // the box of the roll-over
  uint8_t inColumn;      // tested only while the mode column answers and holds the cursor
  int32_t modeButton;    // index into HubModeButtons; -1 for a side button
  int32_t rollObject;    // side buttons: the roll-over picture
  int32_t pressFirst;    // side buttons: the press flip-book
  int32_t pressLast;
  int32_t nextState;     // GameState entered at the end of the flip-book
  int32_t gameMode;      // GameMode set by the click; -1 leaves it
  uint8_t stopsMusic;
};
constexpr int HubButtonCount = 16;
extern const HubButton HubButtons[HubButtonCount];

// ---- States that are never entered: seven mode intros, the practice intro, two placeholders

constexpr int IntroScreenCount = 10;
constexpr int IntroScreenRows = 3;
extern const ObjectDescriptor IntroScreenScenes[IntroScreenCount][IntroScreenRows];
struct IntroScreen {
  int32_t state;          // GameState
  const char* voiceClip;  // under the media root; null for the placeholders
  uint8_t crowd;          // the crowd cheer loops from the start
  int32_t mode;           // GameMode the dance starts in; -1 for the placeholders
};
extern const IntroScreen IntroScreens[IntroScreenCount];
// The placeholders' way out: a click in the bottom-right corner.
constexpr int PlaceholderCornerLeft = 619;
constexpr int PlaceholderCornerTop = 95;
constexpr const char* CrowdCheerClip = "data//audio//cheer.wav";

// ---- Quit confirmation and credits; reset confirmation (the same Yes and No pictures)

constexpr int YesNoSceneRows = 25;
extern const ObjectDescriptor QuitConfirmScene[YesNoSceneRows];
extern const ObjectDescriptor ResetConfirmScene[YesNoSceneRows];
enum YesNoItem : int32_t { YesItem = 0, NoItem = 1 };
extern const ObjectRange YesNoHoverRanges[2];
constexpr ObjectRange YesPressRange = {4, 13};
constexpr ObjectRange NoPressRange = {15, 24};
constexpr int YesNoFirstButtonObject = 3;
constexpr int YesNoLastButtonObject = 24;
struct YesNoBoxes {
  PixelBox yes, no;
};
constexpr YesNoBoxes QuitConfirmBoxes = {{362, 456, 326, 372}, {377, 443, 248, 294}};
constexpr YesNoBoxes ResetConfirmBoxes = {{362, 455, 326, 372}, {378, 444, 248, 294}};

constexpr int CreditsSceneRows = 9;
extern const ObjectDescriptor CreditsScene[CreditsSceneRows];
constexpr int CreditsFirstPicture = 3;
constexpr int CreditsLastPicture = 8;
constexpr float CreditsRollSpeed = 70.0f;  // pixels per second, upwards
constexpr int CreditsStillFrames = 3;      // frames whose time does not count
constexpr float CreditsFadeTime = 95.0f;
constexpr float CreditsEndTime = 102.0f;
constexpr const char* CreditsMovie = "data//movies//Zelvane_Exit.bik";
constexpr const char* CreditsTrack = "kett_vandryrmxinst.kfa";

// ---- Results screen

constexpr int ResultsSceneRows = 23;
extern const ObjectDescriptor ResultsScene[ResultsSceneRows];
constexpr int ResultsCursorObject = 2;
constexpr int ResultsFirstButtonPicture = 7;
constexpr int ResultsLastButtonPicture = 22;
constexpr float ResultsOffScreenY = 600.0f;  // where the pictures not in use wait

enum ResultsSetIndex : int32_t {
  ResultsPracticeSet = 0,
  ResultsFailedSet = 1,
  ResultsKeepUpSet = 2,
  ResultsPassedSet = 3,
  ResultsSetCount = 4
};
// What a button does to the mode before its state is entered.
enum ResultsModeChange : int32_t {
  ResultsSameMode = -1,
  ResultsNextMode = -2,  // the next mode of the ladder; offered only below keep-up
};
struct ResultsButton {
  PixelBox box;
  int32_t rollPicture, pressPicture;
  float x, y;              // where both pictures show
  int32_t replayFlag;      // ReplayFlag afterwards (1: the replay)
  uint8_t clearsPassed;    // DancePassed = 0
  uint8_t releasesClips;   // the dance's voice clips are released (all but the replay)
  int32_t modeChange;      // ResultsSameMode, ResultsNextMode or the GameMode set
  uint8_t opensAudition1;  // Progress.Unlocked[0] = 1
  int32_t nextState;       // GameState
};
struct ResultsButtonSet {
  int32_t background;  // object id
  const ResultsButton* buttons;
  int32_t count;
};
extern const ResultsButtonSet ResultsSets[ResultsSetCount];
constexpr const char* ResultsFirstPassClip = "data//audio//instructor//Instr_back02.wav";
constexpr const char* ResultsPassAgainClip = "data//audio//instructor//Instr_pos01a_nopass.wav";

// ---- Free-play intro and song chooser

constexpr int FreePlayIntroSceneRows = 3;
extern const ObjectDescriptor FreePlayIntroScene[FreePlayIntroSceneRows];
constexpr const char* FreePlayIntroClip = "data//audio//zelvane//FP_new_in.wav";

constexpr int SongChooserSceneRows = 28;
extern const ObjectDescriptor SongChooserScene[SongChooserSceneRows];
constexpr int SongPressPicture = 3;
constexpr int SongRollPicture = 4;
constexpr float SongPictureHiddenY = -100.0f;
constexpr int SongChooserFirstButtonObject = 6;
constexpr int SongChooserLastButtonObject = 27;
constexpr PixelSpan SongColumn = {193, 647};
enum SongChooserItem : int32_t { SongExitItem = 0, SongLoadDanceItem = 1 };
extern const ObjectRange SongChooserHoverRanges[2];
// The exit's click box reaches two pixels further left than its roll-over box.
constexpr PixelBox SongExitRollBox = {703, 769, 542, 572};
constexpr PixelBox SongExitClickBox = {701, 769, 542, 572};
constexpr PixelBox SongLoadDanceBox = {611, 764, 31, 54};
extern const PressAnimation SongExitPress;
extern const PressAnimation SongLoadDancePress;
// Played when the load screen is opened from the song chooser.
constexpr const char* LoadDanceTrack = "Kett_04_(Pux-13).kfa";

// ---- Load screen

constexpr int LoadScreenRows = 68;
extern const ObjectDescriptor LoadScreenScene[LoadScreenRows];
// The music of the load and save screens, in the music folder.
extern const char* const SavedFilesMusicTrack;

// Object ids of the load screen.
enum LoadScreenObject : int32_t {
  LoadGameThumb = 3,
  LoadDanceThumb = 4,
  ListHoverMarker = 5,     // the row under the cursor (load and save screens)
  ListSelectionMarker = 6, // the row chosen (load and save screens)
  LoadBackButton = 7,
  LoadLoadButton = 18,
  LoadDeleteButton = 29,
  LoadDeleteDancePicture = 40,
  LoadDeleteGamePicture = 41,
  LoadYesButton = 42,
  LoadNoButton = 53,
  LoadLoadingPicture = 64,
  LoadFirstDot = 65,
};
constexpr int LoadScreenItemCount = 5;  // back, load, delete, Yes, No
extern const ObjectRange LoadScreenHoverRanges[LoadScreenItemCount];

struct LoadScreenBoxes {
  PixelBox yes, no;
  PixelBox backRoll, backClick;
  PixelBox load, remove;
  PixelBox gameRows, danceRows;
  PixelBox gameUp, gameDown, danceUp, danceDown;
};
extern const LoadScreenBoxes LoadBoxes;
// The rows of each list as the cursor names them: entry = (from - y) / 24 + the list's scroll.
constexpr int LoadGameRowsFrom = 450;
constexpr int LoadDanceRowsFrom = 220;

// ---- Save-game and save-dance screens

constexpr int SaveScreenRows = 65;
extern const ObjectDescriptor SaveGameScene[SaveScreenRows];
extern const ObjectDescriptor SaveDanceScene[SaveScreenRows];

enum SaveScreenObject : int32_t {
  SaveListThumb = 3,
  SaveBackButton = 7,
  SaveSaveButton = 18,
  SaveDeleteButton = 29,
  SaveCaret = 40,
  SaveOverwritePicture = 41,
  SaveDeletePicture = 42,
  SaveYesButton = 43,
  SaveNoButton = 54,
};
constexpr int SaveScreenItemCount = 5;  // back, save, delete, Yes, No
extern const ObjectRange SaveScreenHoverRanges[SaveScreenItemCount];

// The two screens' boxes differ in a few pixels.
struct SaveScreenBoxes {
  PixelBox answerRoll, answerClick;  // the Yes/No column: an x range over the whole height
  PixelBox yes, no;                  // within the column (Yes: its height only)
  PixelBox backRoll, backClick;
  PixelBox band;                     // the save and delete buttons' row
  PixelBox remove, save;             // within the band
  PixelBox rows;
  PixelBox up, down;
};
extern const SaveScreenBoxes SaveGameBoxes;
extern const SaveScreenBoxes SaveDanceBoxes;
constexpr int SaveRowsFrom = 450;

// ---- Quiz ----
constexpr int QuizSceneRows = 68;
extern const ObjectDescriptor QuizScene[QuizSceneRows];
constexpr int QuizQuestionCount = 99;
constexpr int QuizAnswerCount = 4;
// One trivia question as written; the quiz copies it into its own row on every new game.
struct QuizQuestionText {
  const char* question;
  const char* answers[QuizAnswerCount];
  int32_t correct;  // 1 to 4
};
extern const QuizQuestionText QuizQuestionTable[QuizQuestionCount];
extern const char* const QuizMusicTrack;       // in the music folder
extern const char* const QuizIntroClip;        // the performer's spoken welcome
extern const char* const QuizFirstWinClip;     // the instructor, on the first win
extern const char* const QuizLaterWinClip;     // the performer, on every later win
// The boxes of the quiz's sub-screens. The small exit answers in the intro and the questions.
constexpr PixelBox QuizSmallExitBox = {703, 769, 537, 564};
constexpr PixelBox QuizStartBox = {354, 475, 181, 218};
constexpr PixelBox QuizWonPlayAgainBox = {306, 533, 283, 318};
constexpr PixelBox QuizWonBigExitBox = {369, 463, 202, 236};
constexpr PixelBox QuizLostPlayAgainBox = {306, 533, 233, 269};
constexpr PixelBox QuizLostBigExitBox = {369, 463, 162, 196};
constexpr PixelBox QuizNextBox = {645, 716, 146, 217};
// The answers: one column, four bands (answers 1 to 4 from the top), inclusive whole pixels.
constexpr PixelSpan QuizAnswerColumn = {73, 595};
extern const PixelSpan QuizAnswerBands[QuizAnswerCount];
// The roll-over and press flip-books, by the quiz's hover item.
enum QuizHoverItem : int32_t { QuizHoverNone = -1, QuizHoverStartRoll, QuizHoverBigExitRoll, QuizHoverPlayAgainRoll,
                               QuizHoverStartPress, QuizHoverPlayAgainPress, QuizHoverSmallExitRoll, QuizHoverItemCount };
extern const ObjectRange QuizHoverRanges[QuizHoverItemCount];
// The exits' press flip-books into the hub.
constexpr PressAnimation QuizSmallExitPress = {25, 34, StateHub};
constexpr PressAnimation QuizBigExitPress = {36, 45, StateHub};

// ---- Options and help: the back button, in their own state and inside the dance's pause menu

// In the state the back button has a roll-over picture and a press flip-book into the title; in
// the pause menu the dance scene's back picture moves to pauseBackY, and back returns to the menu.
struct PauseOverlayBack {
  int32_t pauseState;  // the PauseMenuState in which the screen runs inside the pause menu
  PixelBox roll, click;
  ObjectRange rollRange;
  PressAnimation press;
  float pauseBackY;
};

// ---- Options ----
constexpr int OptionsSceneRows = 17;
extern const ObjectDescriptor OptionsScene[OptionsSceneRows];
constexpr int OptionsOverlayRows = 4;
extern const ObjectDescriptor OptionsOverlay[OptionsOverlayRows];
extern const char* const OptionsPreviewSong;   // the song preview inside the pause menu
extern const char* const OptionsCheerSample;   // the looping effects sample
extern const char* const OptionsVoiceSample;   // played when the voice slider is let go
constexpr PauseOverlayBack OptionsBack = {PauseOptions, {703, 769, 542, 572}, {706, 769, 542, 572}, {6, 6},
                                          {7, 16, StateTitle}, 440.0f};
// The sliders' y bands (inclusive): music, effects, voice.
extern const PixelSpan OptionsSliderBands[3];

// ---- Help ----
constexpr int HelpSceneRows = 26;
extern const ObjectDescriptor HelpScene[HelpSceneRows];
constexpr int HelpOverlayRows = 13;
extern const ObjectDescriptor HelpOverlay[HelpOverlayRows];
constexpr int HelpAreaCount = 6;
// One area of the help picture: its pixel box (inclusive), panel and highlight objects.
struct HelpArea {
  int32_t left, right, bottom, top;
  int32_t panelObject;
  int32_t highlightObject;
  float highlightX;
  int32_t topic;
  const char* clip;  // the instructor explains the area
};
extern const HelpArea HelpAreas[HelpAreaCount];
constexpr PauseOverlayBack HelpBack = {PauseHelp, {703, 769, 537, 564}, {706, 769, 536, 564}, {15, 15},
                                       {16, 25, StateTitle}, 428.0f};

// ---- Ring screens (the dancer chooser and the video vault)

// What a box of a ring screen is; the buttons' kinds are their RingHoverButton numbers.
enum RingBoxKind : int32_t { RingMainButton = 1, RingRightArrow = 2, RingLeftArrow = 3, RingExit = 4, RingPlace = 5 };
struct RingBox {
  PixelBox box;
  int32_t kind;   // RingBoxKind
  int32_t place;  // RingPlace: the ring place whose item the box shows
  int32_t turn;   // places a click turns the ring; 0 for the main button and the exit
};

// ---- Dancer chooser ----
constexpr int ChooserSceneRows = 18;
void DrawChooserBackdrop(SceneObject* object);
void DrawChooserRingItem(SceneObject* object);
extern const ObjectDescriptor ChooserScene[ChooserSceneRows];
constexpr int ChooserItemCount = 7;
extern const char* const PortraitNames[ChooserItemCount];
extern const char* const ChooserPortraitFiles[ChooserItemCount];
extern const char* const ChooserRollPortraitFiles[ChooserItemCount];
extern const char* const ChooserSelectedPortraitFiles[ChooserItemCount];
extern const char* const ChooserOverlayFiles[4];  // no selection, Choose, left arrow, right arrow
extern const char* const ChooserBackdropFile;
extern const char* const ChooserIntroMovie;       // relative to the working directory
extern const char* const ChooserMusicTrack;
extern const char* const ChooserIntroClip;
// Choose, the arrows and six ring places, in the order of the roll-over tests; the click tests
// take them in ChooserClickOrder (indices into ChooserBoxes).
constexpr int ChooserBoxCount = 9;
extern const RingBox ChooserBoxes[ChooserBoxCount];
extern const int32_t ChooserClickOrder[ChooserBoxCount];

// ---- Video vault ----
constexpr int VaultSceneRows = 24;
void DrawVaultBackdrop(SceneObject* object);
void DrawVaultRingItem(SceneObject* object);
extern const ObjectDescriptor VaultScene[VaultSceneRows];
constexpr int VaultItemCount = 9;
extern const char* const VaultThumbnailFiles[VaultItemCount];
extern const char* const VaultRollThumbnailFiles[VaultItemCount];
extern const char* const VaultSelectedThumbnailFiles[VaultItemCount];
extern const char* const VaultMovies[VaultItemCount];  // under the media root
extern const char* const VaultLockedFile;
extern const char* const VaultLockedSelectedFile;
extern const char* const VaultBackdropFile;
extern const char* const VaultOverlayFiles[4];  // no selection, Play, left arrow, right arrow
extern const char* const VaultMusicTrack;
extern const char* const VaultIntroClip;
// Play, the arrows, the exit and eight ring places, in the order of the roll-over tests; the click
// tests take them in VaultClickOrder (indices into VaultBoxes).
constexpr int VaultBoxCount = 12;
extern const RingBox VaultBoxes[VaultBoxCount];
extern const int32_t VaultClickOrder[VaultBoxCount];
constexpr ObjectRange VaultExitRollRange = {13, 13};
constexpr PressAnimation VaultExitPress = {14, 23, StateHub};
