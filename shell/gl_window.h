// The one full-screen window with its OpenGL context.
#pragma once
#include <cstdint>

extern uint32_t ScreenWidth;   // 800
extern uint32_t ScreenHeight;  // 600

bool CreateGLWindow(const char* title, int width, int height, int bits, int showCommand);
void KillGLWindow();
void ReSizeGLScene(int width, int height);
bool InitGL();
