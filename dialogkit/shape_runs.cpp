/*
 * Splits each pixel row into maximal runs between key pixels.
 */
#include "shape_runs.h"

namespace shape {

std::vector<Run> ComputeShapeRuns(const PixelGrid& grid, Colour key, int dx, int dy)
{
    std::vector<Run> runs;
    if (grid.width <= 0 || grid.height <= 0)
        return runs;
    for (int y = 0; y < grid.height; ++y) {
        int start = 0;
        for (int x = 0; x < grid.width; ++x) {
            if (grid.at(x, y) != key)
                continue;
            // Example, width 5, row K A A K B: this yields run [1,3), and after the loop run
            // [4,5), each shifted by dx and dy.
            if (start != x)
                runs.push_back({start + dx, y + dy, x + dx, y + dy + 1});
            start = x + 1;
        }
        if (start != grid.width)
            runs.push_back({start + dx, y + dy, grid.width + dx, y + dy + 1});
    }
    return runs;
}

}  // namespace shape
