// The system's own message box (MessageBox) shown by another process: its
// text, its icon, and whether that icon is a given system icon.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

// The box's message, from its one static control that is not an icon.
std::string SystemMessageBoxText(HWND box);

// The box's icon control; null when it shows none.
HWND SystemMessageBoxIcon(HWND box);

// Whether `iconControl` shows, pixel for pixel on the screen, the system
// icon `systemIcon` (IDI_EXCLAMATION, ...) at the control's size. A box just
// shown may not be painted yet: this looks again for the generous wait.
testing::AssertionResult ShowsSystemIcon(HWND iconControl, LPCSTR systemIcon);
