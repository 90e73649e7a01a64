// Text of the three volume percentages, drawn by the scene between its sprite layers.
#pragma once

void DrawVolumeValues();
