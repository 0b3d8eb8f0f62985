// The application icon of a main dialog: set on the window, and painted in
// the middle of the client area while the window is minimised.
#pragma once

#include "afxwin.h"

void SetAppIcon(CWnd& dialog, HICON icon);

// Paints the icon when the window is minimised; false (nothing painted) otherwise.
bool PaintMinimisedIcon(CWnd& dialog, HICON icon);
