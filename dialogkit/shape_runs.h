// The outline of a bitmap as runs of non-key pixels, one pixel row high.
#pragma once

#include <cstdint>
#include <vector>

namespace shape {

// Colours as 0x00BBGGRR.
using Colour = std::uint32_t;

// A read-only view of W x H pixels, row after row, `stride` pixels apart.
struct PixelGrid {
    const Colour* pixels;
    int width;
    int height;
    int stride;
    Colour at(int x, int y) const { return pixels[static_cast<long>(y) * stride + x]; }
};

// Right and bottom are exclusive.
struct Run {
    int left, top, right, bottom;
    friend bool operator==(const Run& a, const Run& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

// Scans rows from the top, each from the left, and yields every maximal run
// of pixels that differ from `key` (exact 32-bit comparison), moved by
// (dx, dy), in the order found. Runs of different rows are never merged.
std::vector<Run> ComputeShapeRuns(const PixelGrid& grid, Colour key, int dx, int dy);

}  // namespace shape
