// The dancer chooser: seven candidates on the turning ring, a preview dancer of the front one's
// body, and Choose, which makes the front candidate the player's back-up dancer and goes to the hub.
#pragma once
#include <cstdint>

struct SceneObject;

extern int32_t ChooserSlots[7];   // the item at each ring place, place 0 the front
extern float ChooserAngles[8];    // radians; entry 7 is the front-place overlay
extern int32_t ChooserFrontItem;  // the front item when the ring last came to rest
extern int32_t ChooserHoverItem;  // the portrait under the cursor this frame, -1 none
extern uint32_t ChooserPortraits[7];
extern uint32_t ChooserRollPortraits[7];
extern uint32_t ChooserSelectedPortraits[7];
extern uint32_t ChooserBackdropTexture;

void DancerChooserEnter();
void DancerChooserFrame(float dt);
void DrawChooserRingItem(SceneObject* object);
void DrawChooserBackdrop(SceneObject* object);
void LoadChooserTextures();
// Test seam: the ring as at program start.
void ResetDancerChooserForTests();

// Sound triggers of the ring screens and the quiz.
void PlayPortraitClick();
void PlayQuizCorrect();
void PlayQuizWrong();
