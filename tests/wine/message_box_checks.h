// What every message box of the toy shows, checked on a live box.
#pragma once

#include <windows.h>

#include <string>

#include "controls.h"

// Non-fatal checks: the box is topmost, shows `text` and a picture, has
// exactly the visible `buttons`, and is cut to its panel's outline.
void ExpectToyMessageBox(HWND box, const std::string& text, const ButtonCaptions& buttons);
