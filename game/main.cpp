/*
 * Hands the main program to the window backend, whose result becomes the exit status.
 */
#include "game/MainProgram.h"
#include "platform/window/WindowMain.h"

int main(int argc, char** argv) { return xuhopsi::runInWindow(argc, argv, xuhopsi::mainProgram); }
