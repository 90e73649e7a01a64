// The key library the game calls at start and exit. It is built in: nothing is ever loaded
// from the data folder. Its effect lies outside the game.
#pragma once

namespace plat {

// Stands in for loading the library and finding its export: always true.
bool LoadKeyLibrary();
void KeyKill(int code);
void FreeKeyLibrary();

}  // namespace plat
