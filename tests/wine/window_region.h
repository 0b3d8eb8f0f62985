// The region another process gave its window, and the outline its bitmap
// says it should have.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "gdi_handles.h"

// A copy of the window's region in window coordinates; null if it has none.
gdi::Region WindowRegion(HWND window);

// A bitmap file as a DIB section; null if it can't be read.
gdi::Bitmap LoadBitmapFile(const char* path);

// Whether the window's region is exactly the pixels of the bitmap file that
// differ from `key`, drawn at the client area's origin and cut to its size.
testing::AssertionResult HasOutlineOf(HWND window, const char* bitmapFile, COLORREF key);
