// Reading and working the controls of another process's dialog.
#pragma once

#include <windows.h>

#include <map>
#include <string>

// Visible buttons by control ID, with their captions.
using ButtonCaptions = std::map<int, std::string>;

std::string ControlText(HWND dialog, int controlId);
bool IsControlVisible(HWND dialog, int controlId);
ButtonCaptions VisibleButtons(HWND dialog);

// The control's rectangle in screen coordinates (empty if there is none).
RECT ControlRect(HWND dialog, int controlId);

// Posted, so a click that ends the dialog never blocks the caller.
bool PostClick(HWND dialog, int controlId);
// A key press sent where the dialog's keyboard focus is, through its
// message loop (so dialog keys such as Enter and Escape apply).
bool PostKey(HWND dialog, UINT virtualKey);
