// The video vault: nine movies on the turning ring, unlocked as the player opens the modes,
// passes the keep-up mode and wins the quiz (or all at once by the hub's hidden key sequence).
#pragma once
#include <cstdint>

struct SceneObject;

extern int32_t VaultSlots[9];   // the item at each ring place, place 0 the front
extern float VaultAngles[10];   // radians; entry 9 is the front-place overlay
extern int32_t VaultHoverItem;  // the thumbnail under the cursor this frame, -1 none
extern uint32_t VaultThumbnails[9];
extern uint32_t VaultRollThumbnails[9];
extern uint32_t VaultSelectedThumbnails[9];
extern uint32_t VaultLockedTexture;
extern uint32_t VaultLockedSelectedTexture;
extern uint32_t VaultBackdropTexture;

void VideoVaultEnter();
void VideoVaultFrame(float dt);
void DrawVaultRingItem(SceneObject* object);
void DrawVaultBackdrop(SceneObject* object);
void LoadVaultTextures();
// 1 when the item's movie may be played, else 0 (also for an item outside 0 to 8).
int IsVaultItemUnlocked(int item);
// Test seam: the ring as at program start.
void ResetVideoVaultForTests();
