#include "outline_region.h"

#include <algorithm>

#include "dc.h"

namespace outline {

namespace {
// Rectangles per ExtCreateRegion call; keeps each call's buffer modest.
constexpr size_t kRectsPerBatch = 4000;
constexpr WORD kTrueColourBits = 32;

// A DIB pixel is 0x00RRGGBB in memory order; a COLORREF is 0x00BBGGRR.
shape::Colour ToColorRef(std::uint32_t dibPixel)
{
    return RGB((dibPixel >> 16) & 0xFF, (dibPixel >> 8) & 0xFF, dibPixel & 0xFF);
}

BOOL CreateBatchRegion(CRgn& region, const shape::Run* first, size_t count)
{
    std::vector<BYTE> buffer(sizeof(RGNDATAHEADER) + count * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(count);
    data->rdh.nRgnSize = static_cast<DWORD>(count * sizeof(RECT));
    RECT bounds{0, 0, 0, 0};
    auto* rects = reinterpret_cast<RECT*>(data->Buffer);
    for (size_t i = 0; i < count; ++i) {
        rects[i] = RECT{first[i].left, first[i].top, first[i].right, first[i].bottom};
        ::UnionRect(&bounds, &bounds, &rects[i]);
    }
    data->rdh.rcBound = bounds;
    return region.CreateFromData(data, static_cast<DWORD>(buffer.size()));
}
}  // namespace

std::vector<shape::Colour> ReadPixels(const CBitmap& bitmap, int width, int height)
{
    std::vector<shape::Colour> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (pixels.empty())
        return pixels;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kTrueColourBits;
    info.bmiHeader.biCompression = BI_RGB;
    CDC screen;
    if (!screen.CreateCompatibleDC(nullptr) ||
        ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) != height)
        return {};
    std::transform(pixels.begin(), pixels.end(), pixels.begin(), ToColorRef);
    return pixels;
}

BOOL CreateRunsRegion(CRgn& region, const std::vector<shape::Run>& runs)
{
    if (runs.empty())
        return region.CreateRectRgn(0, 0, 0, 0);
    size_t done = std::min(runs.size(), kRectsPerBatch);
    if (!CreateBatchRegion(region, runs.data(), done))
        return FALSE;
    while (done < runs.size()) {
        const size_t count = std::min(runs.size() - done, kRectsPerBatch);
        CRgn batch;
        if (!CreateBatchRegion(batch, runs.data() + done, count) || region.CombineRgn(&region, &batch, RGN_OR) == ERROR)
            return FALSE;
        done += count;
    }
    return TRUE;
}

}  // namespace outline
