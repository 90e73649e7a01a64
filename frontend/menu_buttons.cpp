/*
 * Steps the two flip-books of the menu screens and triggers their sounds. Both keep their place in
 * MenuAnimation and time their steps by StateTime, so a frame must advance StateTime before it
 * updates them. A press runs from StartPressAnimation through one UpdatePressAnimation a frame to
 * SetGameState; meanwhile the screens check IsPressAnimationRunning and take no input. The
 * roll-over has no such end and holds its last picture while the cursor stays.
 */
#include "frontend/menu_buttons.h"

#include <string>

#include "audio/sound_manager.h"
#include "frontend/screen_objects.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"

int UiSoundIds[UiSoundCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t RollPlayed = 0;
int32_t QuizAnswerRollPlayed = 0;
int32_t QuizNextRollPlayed = 0;
int32_t LastHubButton = 0;

namespace {

void SetRangeVisible(int first, int last, bool visible) {
  for (int id = first; id <= last; ++id) {
    if (SceneObject* object = GetObject(id)) object->visible = visible ? 1 : 0;
  }
}

// A flip-book steps in a frame whose state time is strictly past its next-step time.
bool StepDue(float nextStep) { return StateTime > nextStep; }

// The effect plays unless it is playing already; the caller's flag says whether it was asked
// for during this hover, and is set either way.
void PlayOncePerHover(int sound, int channel, int32_t* flag) {
  const int id = UiSoundIds[sound];
  // The click sounds pass no flag, so only an effect that is still sounding holds them back.
  if (!IsSoundPlaying(id) && (flag == nullptr || *flag == 0)) PlaySound(id, channel, 0);
  if (flag) *flag = 1;
}

}  // namespace

void LoadUiSounds() {
  // A second call would ask for every effect again and overwrite the ids; TitleEnter makes the
  // call on its first entry only.
  for (int i = 0; i < UiSoundCount; ++i) {
    const std::string path = std::string(UiSoundFolder) + UiSoundNames[i] + ".wav";
    UiSoundIds[i] = LoadSound(0, path.c_str());
  }
}

void HideObjectRange(int first, int last) { SetRangeVisible(first, last, false); }
void ShowObjectRange(int first, int last) { SetRangeVisible(first, last, true); }

bool IsPressAnimationRunning() { return MenuAnimation.pressRunning; }

void StartPressAnimation(PressAnimation p) {
  SetHoverObject(nullptr);
  SetVisible(p.first, true);
  MenuAnimation.pressNextStep = StateTime + MenuStepTime;
  MenuAnimation.pressCurrent = p.first;
  MenuAnimation.pressNext = p.first + 1;
  MenuAnimation.pressLast = p.last;
  MenuAnimation.pendingState = p.nextState;
  MenuAnimation.pressRunning = true;
}

// For a range of 41 to 50 the first step hides 41 and shows 42. The step that hides 50 finds
// pressNext at 51, shows nothing and raises it to 52, past pressLast + 1, which ends the
// flip-book. The last picture thus gets a full step too.
void UpdatePressAnimation() {
  MenuAnimationRecord& m = MenuAnimation;
  if (!m.pressRunning || !StepDue(m.pressNextStep)) return;
  SetVisible(m.pressCurrent, false);
  if (m.pressNext <= m.pressLast) SetVisible(m.pressNext, true);
  // Counted from now and not from the old due time, so a slow frame delays the pictures instead of
  // skipping any.
  m.pressNextStep = StateTime + MenuStepTime;
  m.pressCurrent = m.pressNext;
  m.pressNext = m.pressNext + 1;
  if (m.pressNext > m.pressLast + 1) {
    m.pressRunning = false;
    // Comes last, as the state change resets this record.
    SetGameState(m.pendingState);
  }
}

void UpdateHoverAnimation(const ObjectRange* ranges, int item) {
  MenuAnimationRecord& m = MenuAnimation;
  if (item < 0 || ranges == nullptr) {
    m.hoverObjectId = -1;
    SetHoverObject(nullptr);
    return;
  }
  bool start = false;
  if (item != m.hoverItem) {
    m.hoverItem = item;
    start = true;
  } else if (m.hoverObjectId == -1) {
    // Leaving an item clears hoverObjectId but keeps hoverItem, so a return to the same item shows
    // up here and restarts its pictures.
    start = true;
  }
  if (start) {
    m.hoverObjectId = ranges[item].first;
    m.hoverNextStep = StateTime + MenuStepTime;
  } else if (m.hoverObjectId < ranges[item].last && StepDue(m.hoverNextStep)) {
    m.hoverObjectId += 1;
    m.hoverNextStep = StateTime + MenuStepTime;
  }
  SetHoverObject(GetObject(m.hoverObjectId));
}

void SetHoverObject(SceneObject* object) {
  MenuAnimationRecord& m = MenuAnimation;
  if (object == m.hoverObject) return;
  // The old roll-over picture is hidden only while it is still the object of the scene it was
  // shown in (never through a pointer into a deleted object).
  if (m.hoverObject && GetObject(m.hoverObjectKey) == m.hoverObject) m.hoverObject->visible = 0;
  if (object) object->visible = 1;
  m.hoverObject = object;
  // The id is kept beside the pointer because it could not be read from the object once the scene
  // has deleted it.
  m.hoverObjectKey = object ? object->id : -1;
}

void PlayRollOnNewButton(int button) {
  const int id = UiSoundIds[UiGeneralRoll];
  // Reads LastHubButton without setting it: the caller has to record the button afterwards, or the
  // sound would start again whenever it ends.
  if (!IsSoundPlaying(id) && button != LastHubButton) PlaySound(id, ChannelRollover, 0);
}
void PlayGeneralRoll() { PlayOncePerHover(UiGeneralRoll, ChannelRollover, &RollPlayed); }
void PlayGeneralClick() { PlayOncePerHover(UiGeneralClick, ChannelClick, nullptr); }
void PlayHubRoll() { PlayOncePerHover(UiHubRoll, ChannelRollover, &RollPlayed); }
void PlayHubClick() { PlayOncePerHover(UiHubClick, ChannelClick, nullptr); }
void PlayPortraitRoll() { PlayOncePerHover(UiPortraitRoll, ChannelRollover, &RollPlayed); }
void PlayQuizAnswerRoll() { PlayOncePerHover(UiQuizAnswerRoll, ChannelRollover, &QuizAnswerRollPlayed); }
void PlayQuizNextRoll() { PlayOncePerHover(UiQuizNextRoll, ChannelRollover, &QuizNextRollPlayed); }
void PlayArrowRoll() { PlayOncePerHover(UiArrowRoll, ChannelRollover, &RollPlayed); }

bool StepMenuFrame(float dt) {
  StateTime += dt;
  if (!IsPressAnimationRunning()) return false;
  UpdatePressAnimation();
  return true;
}

bool MouseInBox(int left, int right, int bottom, int top) {
  // Strict tests against the pixel before and after each inclusive range.
  return left - 1 < MouseX && MouseX < right + 1 && bottom - 1 < MouseY && MouseY < top + 1;
}
bool MouseInBox(const PixelBox& box) { return MouseInBox(box.left, box.right, box.bottom, box.top); }

int FindBoxItem(const PixelBox* boxes, int count) {
  for (int i = 0; i < count; ++i) {
    if (MouseInBox(boxes[i])) return i;
  }
  return -1;
}

ObjectRange ButtonRollRange(int first) { return ObjectRange{first, first}; }
PressAnimation ButtonPress(int first, int nextState) {
  // With first 40 and 11 pictures this gives 41 to 50; picture 40 is the roll-over one.
  return PressAnimation{first + 1, first + ButtonPictureCount - 1, nextState};
}
