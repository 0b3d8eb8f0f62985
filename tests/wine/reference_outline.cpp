/*
 * Builds a window region from a bitmap the slow way. Each row of the clipped top-left part is
 * scanned with GetPixel, and each run of pixels that differ from the key becomes a one-pixel-high
 * rectangle, moved by offset and ORed into the outline.
 */
#include "reference_outline.h"

#include <algorithm>

gdi::Region ReferenceOutline(HBITMAP bitmap, COLORREF key, SIZE clip, POINT offset)
{
    BITMAP info{};
    if (!::GetObjectA(bitmap, sizeof info, &info))
        return nullptr;
    const int width = std::min<int>(info.bmWidth, clip.cx);
    const int height = std::min<int>(info.bmHeight, clip.cy);

    gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    if (!dc)
        return nullptr;
    gdi::Selection selection(dc.get(), bitmap);
    gdi::Region outline = gdi::EmptyRegion();
    if (!selection.ok() || !outline)
        return nullptr;

    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            if (::GetPixel(dc.get(), x, y) == key) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < width && ::GetPixel(dc.get(), x, y) != key)
                ++x;
            // For example, a run covering x 2 to 4 on row 0 with offset (3,21) gives the rectangle
            // (5,21)-(8,22).
            gdi::Region run(::CreateRectRgn(left + offset.x, y + offset.y, x + offset.x, y + 1 + offset.y));
            if (!run || ::CombineRgn(outline.get(), outline.get(), run.get(), RGN_OR) == ERROR)
                return nullptr;
        }
    }
    return outline;
}
