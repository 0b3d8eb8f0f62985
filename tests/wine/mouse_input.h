// Real mouse input from the driver, as a user's hand would give it.
#pragma once

#include <windows.h>

// Presses the left button at `from` (screen coordinates), moves to `to` in
// small steps and releases it there.
bool DragMouse(POINT from, POINT to);

// Moves the pointer from `from` to `to` in small steps, as a hand does; a
// single jump is sometimes not noticed by the window it lands on.
bool MoveMouse(POINT from, POINT to);

// Presses and releases the left button at `at`.
bool ClickMouse(POINT at);
