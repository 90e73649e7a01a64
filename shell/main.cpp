/*
 * Starts the program by handing the command line to WinMain.
 */
#include "shell/app.h"

int main(int argc, char** argv) { return WinMain(argc, argv); }
