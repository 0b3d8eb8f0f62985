// Win32 side of a bitmap outline: reading pixels once and building the
// region from runs in one call.
#pragma once

#include <windows.h>

#include <vector>

#include "gdi.h"
#include "shape_runs.h"

namespace outline {

// All pixels of a bitmap, top row first, as 0x00BBGGRR (what a
// screen-compatible DC reports); empty when the bitmap can't be read.
std::vector<shape::Colour> ReadPixels(const CBitmap& bitmap, int width, int height);

// The union of the runs as one region (built in batches when very many).
BOOL CreateRunsRegion(CRgn& region, const std::vector<shape::Run>& runs);

}  // namespace outline
