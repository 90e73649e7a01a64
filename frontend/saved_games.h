// Text of the saved-games list (load and save-game screens), drawn by the scene between its sprite layers.
#pragma once

void DrawGameList();
