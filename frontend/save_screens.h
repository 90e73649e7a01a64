// The save-game and save-dance screens: the files of their kind, a typed name with a blinking
// caret, save (asking before it overwrites a listed name), delete (asking first) and back.
#pragma once
#include <cstdint>

// 0 no confirmation, 1 overwrite the file of the typed name, 2 delete the selected entry. As on
// the load screen, a question is shown by entering the screen again with this set.
extern int32_t SaveGameConfirm;
extern int32_t SaveDanceConfirm;
enum SaveConfirmValue : int32_t { SaveConfirmNone = 0, SaveConfirmOverwrite = 1, SaveConfirmDelete = 2 };
