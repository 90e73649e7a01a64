// Text of the typed save name, drawn by the scene between its sprite layers.
#pragma once

void DrawTypedName();
