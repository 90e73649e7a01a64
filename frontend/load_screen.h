// The load screen: saved games above, saved dances below; select, load (a game to the hub, a
// dance to free play, which replays it) or delete after a Yes/No confirmation.
#pragma once
#include <cstdint>

// 0 no confirmation, 1 delete the selected dance, 2 delete the selected game. The confirmation
// is no state of its own: the screen sets this and enters itself again.
extern int32_t LoadConfirm;
enum LoadConfirmValue : int32_t { LoadConfirmNone = 0, LoadConfirmDance = 1, LoadConfirmGame = 2 };
