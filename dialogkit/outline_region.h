// Win32 side of a bitmap outline: reading pixels once and building the
// region from runs in one call.
#pragma once

#include <windows.h>

#include <vector>

#include "gdi.h"
#include "shape_runs.h"

namespace outline {

// The runs of pixels that differ from `key` in the top-left width x height
// part of a bitmap, moved by (dx, dy). Pixels are compared as 0x00BBGGRR,
// what a screen-compatible DC reports. False when the bitmap can't be read.
bool ReadShapeRuns(const CBitmap& bitmap, int width, int height, shape::Colour key, int dx, int dy,
                   std::vector<shape::Run>& runs);

// The union of the runs as one region (built in batches when very many).
BOOL CreateRunsRegion(CRgn& region, const std::vector<shape::Run>& runs);

}  // namespace outline
