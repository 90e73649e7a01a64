// Stand-ins for the quiz, options, help, dancer chooser and video vault: each background paints
// the screen's controls, named, where the screen tests them (the answer boxes, the slider tracks,
// the six help areas, the ring's buttons); the highlights frame what they mark; the voice clips
// they play (under the media root). The names all come from the front end's tables; the boxes
// the screens keep in their own code are repeated here with the screens' numbers.
#include <algorithm>
#include <cmath>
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

constexpr Rgba Panel = {28, 28, 44, 255};
constexpr Rgba Edge = {200, 200, 220, 255};
constexpr Rgba Lit = {255, 225, 40, 255};

bool Write(const Target& target, const char* gamePath, const Picture& p) {
  return WritePicture(GameFilePath(target.root, gamePath), p);
}

bool Clip(const Target& target, const char* gamePath, double seconds) {
  return WriteToneWav(GameFilePath(target.mediaRoot, gamePath), seconds, ToneVoice);
}

// The button whose eleven pictures start at row first of a table, drawn over box.
bool Buttons(const Target& target, const ObjectDescriptor* table, int first, const PixelBox& box, const std::string& words) {
  const ObjectDescriptor& row = table[first];
  std::string path = row.fileName;
  path.resize(path.size() - std::strlen("0001.gym"));
  return WriteButtonPictures(target.root, path.c_str(), row.x, row.y, box, words);
}

// The top-right exit of the quiz and help (the options and the vault have theirs a few pixels
// away): its pictures are the song chooser's.
constexpr PixelBox SmallExitBox = {706, 769, 537, 564};

// ---- Quiz

constexpr PixelBox QuizAnswerBands[QuizAnswerCount] = {
    {73, 595, 335, 381}, {73, 595, 276, 321}, {73, 595, 214, 262}, {73, 595, 153, 199}};
constexpr PixelBox QuizNextBox = {645, 716, 146, 217};
constexpr PixelBox QuizStartBox = {354, 475, 181, 218};
constexpr PixelBox QuizWonAgainBox = {306, 533, 283, 318}, QuizWonExitBox = {369, 463, 202, 236};
constexpr PixelBox QuizLostAgainBox = {306, 533, 233, 269}, QuizLostExitBox = {369, 463, 162, 196};

// The questions' background: the question's panel, four answer boxes (their texts are printed
// from x 100, so each box's number stands left of that), the question number and the meter.
Picture QuizBackground() {
  Picture p = ScreenBackground("Quiz (zd_quiz)", {{SmallExitBox, "Exit"}, {{340, 450, 28, 56}, "Question"},
                                                  {{600, 760, 4, 22}, "Right answers"}});
  const PixelBox question = {70, 690, 386, 462};  // the lines at y 434, 414, 394
  FillBox(p, question, 0, 0, Panel);
  DrawFrame(p, question, 0, 0, 2, Edge);
  for (int k = 0; k < QuizAnswerCount; ++k) {
    const PixelBox& band = QuizAnswerBands[k];
    FillBox(p, band, 0, 0, Panel);
    DrawFrame(p, band, 0, 0, 2, Edge);
    DrawBox(p, {band.left, band.left + 22, band.top - 24, band.top}, 0, 0, std::to_string(k + 1));
  }
  return p;
}

// An answer's highlight (at (62, y), under the text): a frame round the answer's box and a light
// tint, so the answer stays readable.
Picture AnswerHighlight(const ObjectDescriptor& row, int answer, Rgba colour) {
  Picture p = ClearPicture(1024, 64);
  const PixelBox& band = QuizAnswerBands[answer];
  FillBox(p, band, row.x, row.y, {colour.r, colour.g, colour.b, 50});
  DrawFrame(p, band, row.x, row.y, 3, colour);
  return p;
}

Picture MeterArrow() {
  Picture p = ClearPicture(32, 32);
  for (int y = 0; y < 20; ++y)  // a triangle pointing down at the meter, its tip at the bottom
    FillBox(p, {16 - y / 2 - 1, 15 + y / 2 + 1, 4 + y, 4 + y}, 0, 0, {255, 255, 255, 255});
  return p;
}

bool QuizData(const Target& target) {
  const ObjectDescriptor* q = QuizScene;
  bool ok = Write(target, q[1].fileName, QuizBackground());
  for (int k = 0; k < QuizAnswerCount; ++k) {
    ok = Write(target, q[3 + 3 * k].fileName, AnswerHighlight(q[3 + 3 * k], k, Lit)) && ok;
    ok = Write(target, q[4 + 3 * k].fileName, AnswerHighlight(q[4 + 3 * k], k, {40, 210, 70, 255})) && ok;
    ok = Write(target, q[5 + 3 * k].fileName, AnswerHighlight(q[5 + 3 * k], k, {230, 50, 40, 255})) && ok;
  }
  // The messages are shown at (617, 256).
  ok = WritePlaceholderPicture(GameFilePath(target.root, q[15].fileName), 160, 64, "Right!") && ok;
  ok = WritePlaceholderPicture(GameFilePath(target.root, q[16].fileName), 160, 64, "Wrong") && ok;
  ok = WritePlaceholderPicture(GameFilePath(target.root, q[17].fileName), 160, 64, "Oh well") && ok;
  ok = Write(target, q[18].fileName, ButtonPicture(QuizNextBox, 617, 118, "Next", ButtonLook::Plain)) && ok;
  ok = Write(target, q[19].fileName, ButtonPicture(QuizNextBox, 617, 118, "Next", ButtonLook::Roll)) && ok;
  ok = Write(target, q[20].fileName, MeterArrow()) && ok;
  ok = Write(target, q[21].fileName,
             ScreenBackground("Quiz: 25 questions, 20 right answers win (zd_quiz_intro)",
                              {{QuizStartBox, "Start"}, {SmallExitBox, "Exit"}})) && ok;
  ok = Write(target, q[22].fileName,
             ScreenBackground("You won the quiz (zd_quiz_win)", {{QuizWonAgainBox, "Play again"}, {QuizWonExitBox, "Exit"}})) &&
       ok;
  ok = Write(target, q[23].fileName,
             ScreenBackground("You lost the quiz (zd_quiz_lose)", {{QuizLostAgainBox, "Play again"}, {QuizLostExitBox, "Exit"}})) &&
       ok;
  // Rows 24 to 34 are the shared exit; the big exit and play again as on the won screen.
  ok = Buttons(target, q, 35, QuizWonExitBox, "Exit") && ok;
  ok = Buttons(target, q, 46, QuizWonAgainBox, "Play again") && ok;
  ok = Buttons(target, q, 57, QuizStartBox, "Start") && ok;
  for (const char* clip : {QuizIntroClip, QuizFirstWinClip, QuizLaterWinClip}) ok = Clip(target, clip, 2.0) && ok;
  return ok;
}

// ---- Options

constexpr PixelBox OptionsExitBox = {706, 769, 542, 572};
constexpr int KnobLeft = 290, KnobRight = 680, KnobWidth = 24, KnobHeight = 48;

// Each slider: its name, its y band and its knob's y.
struct Slider {
  const char* name;
  int bottom, top, knobY;
};
constexpr Slider Sliders[3] = {{"Music", 416, 469, 420}, {"Effects", 309, 362, 313}, {"Voice", 209, 262, 213}};

// The sliders' tracks with their names left of them; the value is printed at x 704.
Picture OptionsBackground() {
  Picture p = ScreenBackground("Options (zd_options)", {{OptionsExitBox, "Exit"}});
  for (const Slider& s : Sliders) {
    DrawBox(p, {110, 270, s.bottom + 10, s.top - 10}, 0, 0, s.name);
    const int middle = s.knobY + KnobHeight / 2;
    const PixelBox groove = {KnobLeft, KnobRight + KnobWidth - 1, middle - 4, middle + 4};
    FillBox(p, groove, 0, 0, Panel);
    DrawFrame(p, groove, 0, 0, 1, Edge);
    for (int tick = 0; tick <= 10; ++tick) {
      const int x = KnobLeft + KnobWidth / 2 + (KnobRight - KnobLeft) * tick / 10;
      FillBox(p, {x, x + 1, middle - 12, middle - 6}, 0, 0, Edge);
    }
  }
  return p;
}

Picture Knob() {
  Picture p = ClearPicture(KnobWidth, KnobHeight);
  FillBox(p, {2, KnobWidth - 3, 2, KnobHeight - 3}, 0, 0, {225, 225, 235, 255});
  DrawFrame(p, {4, KnobWidth - 5, 4, KnobHeight - 5}, 0, 0, 2, {70, 70, 90, 255});
  FillBox(p, {KnobWidth / 2 - 1, KnobWidth / 2, 10, KnobHeight - 11}, 0, 0, {70, 70, 90, 255});
  return p;
}

bool OptionsData(const Target& target) {
  bool ok = Write(target, OptionsScene[1].fileName, OptionsBackground());
  ok = Write(target, OptionsScene[3].fileName, Knob()) && ok;
  return Clip(target, OptionsVoiceSample, 1.0) && ok;
}

// ---- Help

constexpr PixelBox HelpExitBox = {706, 769, 536, 564};
// By area (1 to 6): its name, and what its panel explains.
const char* const HelpAreaNames[HelpAreaCount] = {"Score", "Arrow keys", "Meter", "Target line", "Lead dancer", "Your dancer"};
const char* const HelpAreaTexts[HelpAreaCount] = {
    "Score: every move danced right adds to it",
    "Arrow keys and space: press a symbol's key as it crosses the target line",
    "Meter: rises with every move danced right, falls with every miss; end at 6 or more to pass",
    "Target line: hit the key while the symbol lies on it",
    "Lead dancer: dances the moves the symbols show",
    "Your dancer: dances the moves you hit",
};

Picture HelpBackground() {
  std::vector<Hotspot> controls = {{HelpExitBox, "Exit"}};
  for (int i = 0; i < HelpAreaCount; ++i) {
    const HelpArea& a = HelpAreas[i];
    controls.push_back({{a.left, a.right, a.bottom, a.top}, HelpAreaNames[i]});
  }
  return ScreenBackground("Help: point at a part of the dance screen (zd_help)", controls);
}

// A highlight: a frame round its area, clear inside, standing at (highlight x, the row's y).
Picture HelpHighlight(const HelpArea& a, float y) {
  // The frame lies just outside the area, but never left of or below the picture's corner.
  const int x = static_cast<int>(a.highlightX), bottom = static_cast<int>(y);
  const PixelBox box = {std::max(a.left, x + 3), a.right, std::max(a.bottom, bottom + 3), a.top};
  Picture p = ClearPicture(a.right + 5 - static_cast<int>(a.highlightX), a.top + 5 - static_cast<int>(y));
  DrawFrame(p, box, a.highlightX, y, 3, Lit);
  return p;
}

bool HelpData(const Target& target) {
  bool ok = Write(target, HelpScene[1].fileName, HelpBackground());
  for (int i = 0; i < HelpAreaCount; ++i) {
    const HelpArea& a = HelpAreas[i];
    // The panel stands at (0, 23), below every area.
    ok = WritePlaceholderPicture(GameFilePath(target.root, HelpScene[a.panelObject].fileName), 800, 86, HelpAreaTexts[i]) &&
         ok;
    ok = Write(target, HelpScene[a.highlightObject].fileName, HelpHighlight(a, HelpScene[a.highlightObject].y)) && ok;
    ok = Clip(target, a.clip, 2.5) && ok;
  }
  return ok;
}

// ---- The ring screens: the dancer chooser and the video vault

// Both draw with a perspective of 45 degrees over a 4:3 window from the camera at rest, so a
// point (X, Y, Z) of the world shows at x = 400 + 400 X / (-Z tan 22.5 * 4/3), y = 300 + 300 Y /
// (-Z tan 22.5). A quad at depth Z from (x0, y0) to (x1, y1) carries its texture with (0, 0) at
// its lower left; this maps screen boxes to the texels that show there.
struct RingQuad {
  double x0, y0, x1, y1, z;
  int width, height;  // of the texture
};

PixelBox TexelsOf(const RingQuad& q, const PixelBox& screen) {
  const double halfH = -q.z * std::tan(22.5 * 3.14159265358979 / 180.0), halfW = halfH * 4.0 / 3.0;
  auto u = [&](int sx) { return ((sx - 400.0) / 400.0 * halfW - q.x0) / (q.x1 - q.x0) * q.width; };
  auto v = [&](int sy) { return ((sy - 300.0) / 300.0 * halfH - q.y0) / (q.y1 - q.y0) * q.height; };
  return {static_cast<int>(std::lround(u(screen.left))), static_cast<int>(std::lround(u(screen.right))),
          static_cast<int>(std::lround(v(screen.bottom))), static_cast<int>(std::lround(v(screen.top)))};
}

// The backdrop's quad, 20 behind the ring's centre at z -10; only its lower left shows.
constexpr RingQuad Backdrop = {-16.5, -12.5, 26.5, 30.5, -30.0, 512, 512};
// The front place's large quad (the selected picture and the overlays) at angle 0.355 of a ring
// whose height is base - drop cos a.
RingQuad FrontQuad(double base, double drop, int width, int height) {
  const double a = 0.355, x = 4 * std::sin(a), y = base - drop * std::cos(a), z = 5 * std::cos(a) - 10;
  return {x - 0.9, y - 0.75, x + 2.3, y + 0.85, z, width, height};
}
const RingQuad ChooserFront = FrontQuad(1.5, 2.95, 256, 128);
const RingQuad VaultFront = FrontQuad(0.75, 2.2, 256, 128);

// Where the front picture's name stands: above the buttons, left of the screen's edge.
constexpr PixelBox FrontNameBox = {474, 790, 140, 236};

struct RingButtons {
  PixelBox action, right, left;
  const char* actionName;
};
constexpr RingButtons ChooserButtons = {{558, 671, 27, 58}, {663, 710, 75, 129}, {474, 520, 75, 129}, "Choose"};
constexpr RingButtons VaultButtons = {{558, 671, 27, 58}, {663, 710, 75, 120}, {474, 520, 75, 120}, "Play"};
constexpr PixelBox VaultExitBox = {715, 776, 553, 574};

Picture RingBackdrop(const std::string& title, const RingButtons& b, bool exit) {
  Picture p = MakeLabelPicture(Backdrop.width, Backdrop.height, "");
  DrawBox(p, TexelsOf(Backdrop, {200, 600, 545, 590}), 0, 0, title);
  DrawBox(p, TexelsOf(Backdrop, b.action), 0, 0, b.actionName);
  DrawBox(p, TexelsOf(Backdrop, b.right), 0, 0, ">");
  DrawBox(p, TexelsOf(Backdrop, b.left), 0, 0, "<");
  // The exit's box is too low for readable letters at the backdrop's texels: its name is painted
  // a little larger round it.
  if (exit) {
    const PixelBox& e = VaultExitBox;
    DrawBox(p, TexelsOf(Backdrop, {e.left - 10, e.right + 10, e.bottom - 10, e.top + 14}), 0, 0, "Exit");
  }
  return p;
}

// A picture of the front place: clear where the buttons lie (they show through from the
// backdrop), its words over the part of the quad that is on screen.
Picture FrontPicture(const RingQuad& q, const std::string& words, ButtonLook look) {
  Picture p = ClearPicture(q.width, q.height);
  if (!words.empty()) DrawBox(p, TexelsOf(q, FrontNameBox), 0, 0, words, look);
  return p;
}

// A button's roll-over at the front place: the button's words, lit, over its box.
Picture FrontButton(const RingQuad& q, const PixelBox& box, const std::string& words) {
  Picture p = ClearPicture(q.width, q.height);
  DrawBox(p, TexelsOf(q, box), 0, 0, words, ButtonLook::Roll);
  return p;
}

bool Square(const Target& target, const char* file, const std::string& words, ButtonLook look) {
  static const uint8_t LitEdge[3] = {255, 225, 40};
  const Picture p = look == ButtonLook::Roll ? MakeShadedLabelPicture(128, 128, words, 0.3f, LitEdge)
                                             : MakeLabelPicture(128, 128, words);
  return Write(target, file, p);
}

bool Overlays(const Target& target, const char* const files[4], const RingQuad& q, const RingButtons& b) {
  bool ok = Write(target, files[0], FrontPicture(q, "turning", ButtonLook::Plain));
  ok = Write(target, files[1], FrontButton(q, b.action, b.actionName)) && ok;
  ok = Write(target, files[2], FrontButton(q, b.left, "<")) && ok;
  ok = Write(target, files[3], FrontButton(q, b.right, ">")) && ok;
  return ok;
}

bool ChooserData(const Target& target) {
  bool ok = Write(target, ChooserBackdropFile, RingBackdrop("Choose your dancer (zd_dancer)", ChooserButtons, false));
  for (int i = 0; i < ChooserItemCount; ++i) {
    const std::string name = PortraitNames[i];
    ok = Square(target, ChooserPortraitFiles[i], name, ButtonLook::Plain) && ok;
    ok = Square(target, ChooserRollPortraitFiles[i], name, ButtonLook::Roll) && ok;
    ok = Write(target, ChooserSelectedPortraitFiles[i], FrontPicture(ChooserFront, name, ButtonLook::Plain)) && ok;
  }
  ok = Overlays(target, ChooserOverlayFiles, ChooserFront, ChooserButtons) && ok;
  // The scene's own sprites: the cursor, the loading picture and dots are the menus'.
  return Clip(target, ChooserIntroClip, 2.0) && ok;
}

bool VaultData(const Target& target) {
  bool ok = Write(target, VaultBackdropFile, RingBackdrop("Video vault (zd_vault)", VaultButtons, true));
  for (int i = 0; i < VaultItemCount; ++i) {
    const std::string name = "Video " + std::to_string(i + 1);
    ok = Square(target, VaultThumbnailFiles[i], name, ButtonLook::Plain) && ok;
    ok = Square(target, VaultRollThumbnailFiles[i], name, ButtonLook::Roll) && ok;
    ok = Write(target, VaultSelectedThumbnailFiles[i], FrontPicture(VaultFront, name, ButtonLook::Plain)) && ok;
  }
  ok = Square(target, VaultLockedFile, "Locked", ButtonLook::Plain) && ok;
  ok = Write(target, VaultLockedSelectedFile, FrontPicture(VaultFront, "Locked", ButtonLook::Plain)) && ok;
  ok = Overlays(target, VaultOverlayFiles, VaultFront, VaultButtons) && ok;
  // The exit's pictures (rows 13 to 23) are the song chooser's.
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
