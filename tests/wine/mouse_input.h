// Real mouse input from the driver, as a user's hand would give it.
#pragma once

#include <windows.h>

// Presses the left button at `from` (screen coordinates), moves to `to` in
// small steps and releases it there.
bool DragMouse(POINT from, POINT to);
