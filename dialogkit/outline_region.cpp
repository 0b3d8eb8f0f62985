#include "outline_region.h"

#include <algorithm>

#include "dc.h"

namespace outline {

namespace {
// Rectangles per ExtCreateRegion call; keeps each call's buffer modest.
constexpr size_t kRectsPerBatch = 4000;
constexpr WORD kTrueColourBits = 32;
constexpr int kRowsPerBand = 32;

// A DIB pixel is 0x00RRGGBB in memory order; a COLORREF is 0x00BBGGRR.
shape::Colour ToColorRef(std::uint32_t dibPixel)
{
    return RGB((dibPixel >> 16) & 0xFF, (dibPixel >> 8) & 0xFF, dibPixel & 0xFF);
}

// Rows with the same runs as the row above become one taller band: the same
// region in fewer rectangles, which the region code unites one by one.
std::vector<RECT> MergeRepeatedRows(const std::vector<shape::Run>& runs)
{
    std::vector<RECT> rects;
    rects.reserve(runs.size());
    size_t previousRow = 0;  // index in `rects` of the previous row's first band
    size_t row = 0;
    while (row < runs.size()) {
        size_t rowEnd = row;
        while (rowEnd < runs.size() && runs[rowEnd].top == runs[row].top)
            ++rowEnd;
        const size_t count = rowEnd - row;
        const bool repeats = rects.size() - previousRow == count && rects.back().bottom == runs[row].top &&
                             std::equal(runs.begin() + static_cast<long>(row), runs.begin() + static_cast<long>(rowEnd),
                                        rects.begin() + static_cast<long>(previousRow),
                                        [](const shape::Run& run, const RECT& rect) {
                                            return run.left == rect.left && run.right == rect.right;
                                        });
        if (repeats) {
            for (size_t i = previousRow; i < rects.size(); ++i)
                rects[i].bottom = runs[row].bottom;
        } else {
            previousRow = rects.size();
            for (size_t i = row; i < rowEnd; ++i)
                rects.push_back(RECT{runs[i].left, runs[i].top, runs[i].right, runs[i].bottom});
        }
        row = rowEnd;
    }
    return rects;
}

BOOL CreateBatchRegion(CRgn& region, const RECT* first, size_t count)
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
        rects[i] = first[i];
        ::UnionRect(&bounds, &bounds, &rects[i]);
    }
    data->rdh.rcBound = bounds;
    return region.CreateFromData(data, static_cast<DWORD>(buffer.size()));
}
}  // namespace

bool ReadShapeRuns(const CBitmap& bitmap, int width, int height, shape::Colour key, int dx, int dy,
                   std::vector<shape::Run>& runs)
{
    runs.clear();
    BITMAP info{};
    if (!bitmap.GetBitmap(&info))
        return false;
    if (width <= 0 || height <= 0)
        return true;
    // The bitmap's rows are read a band at a time into one small buffer, so
    // the memory stays warm instead of touching a whole picture's worth.
    const int stride = info.bmWidth;
    std::vector<shape::Colour> band(static_cast<size_t>(stride) * kRowsPerBand);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = stride;
    format.bmiHeader.biHeight = -info.bmHeight;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = kTrueColourBits;
    format.bmiHeader.biCompression = BI_RGB;
    CDC screen;
    if (!screen.CreateCompatibleDC(nullptr))
        return false;
    for (int top = 0; top < height; top += kRowsPerBand) {
        const int rows = std::min(kRowsPerBand, height - top);
        // Scan lines count from the bottom even for a top-down request.
        const UINT firstScan = static_cast<UINT>(info.bmHeight - top - rows);
        if (::GetDIBits(screen, bitmap, firstScan, static_cast<UINT>(rows), band.data(), &format, DIB_RGB_COLORS) !=
            rows)
            return false;
        const auto end = band.begin() + static_cast<long>(rows) * stride;
        std::transform(band.begin(), end, band.begin(), ToColorRef);
        const std::vector<shape::Run> bandRuns =
            shape::ComputeShapeRuns(shape::PixelGrid{band.data(), width, rows, stride}, key, dx, dy + top);
        runs.insert(runs.end(), bandRuns.begin(), bandRuns.end());
    }
    return true;
}

BOOL CreateRunsRegion(CRgn& region, const std::vector<shape::Run>& runs)
{
    const std::vector<RECT> rects = MergeRepeatedRows(runs);
    if (rects.empty())
        return region.CreateRectRgn(0, 0, 0, 0);
    size_t done = std::min(rects.size(), kRectsPerBatch);
    if (!CreateBatchRegion(region, rects.data(), done))
        return FALSE;
    while (done < rects.size()) {
        const size_t count = std::min(rects.size() - done, kRectsPerBatch);
        CRgn batch;
        if (!CreateBatchRegion(batch, rects.data() + done, count) || region.CombineRgn(&region, &batch, RGN_OR) == ERROR)
            return FALSE;
        done += count;
    }
    return TRUE;
}

}  // namespace outline
