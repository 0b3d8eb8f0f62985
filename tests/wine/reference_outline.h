// The slow, plainly right construction of a bitmap's outline, to check the
// programs' fast one against: one GetPixel per pixel and one CombineRgn per
// run.  Shared with the benchmarks.
#pragma once

#include <windows.h>

#include "gdi_handles.h"

// The union of every horizontal run of pixels that differ from `key`,
// within the top-left `clip` part of `bitmap` (cut to the bitmap's size),
// moved by `offset`.  Null when GDI fails.
gdi::Region ReferenceOutline(HBITMAP bitmap, COLORREF key, SIZE clip, POINT offset);
