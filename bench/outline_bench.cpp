// Times the two ways of building a window outline from a bitmap, side by
// side in one run: one GetPixel per pixel and one CombineRgn per run (the
// reference), against reads of a few rows at a time and one ExtCreateRegion
// call (what the dialogs do). Prints the figures and their ratio; asserts nothing.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gdi.h"
#include "outline_region.h"
#include "reference_outline.h"
#include "shape_runs.h"

namespace {

constexpr int kRounds = 20;

struct Picture {
    const char* file;
    COLORREF key;
};

double Now()
{
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    ::QueryPerformanceCounter(&counter);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// The dialogs' construction, as CBitmapDialog does it, into `region`.
bool FastOutline(const CBitmap& bitmap, const BITMAP& info, COLORREF key, CRgn& region)
{
    std::vector<shape::Run> runs;
    return outline::ReadShapeRuns(bitmap, info.bmWidth, info.bmHeight, key, 0, 0, runs) &&
           outline::CreateRunsRegion(region, runs);
}

bool Measure(const Picture& picture)
{
    const std::string path = std::string(BENCH_ART_DIR "\\") + picture.file;
    CBitmap bitmap;
    bitmap.Attach(::LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    BITMAP info{};
    if (!bitmap.GetSafeHandle() || !bitmap.GetBitmap(&info)) {
        std::printf("%s: cannot load %s\n", picture.file, path.c_str());
        return false;
    }
    const SIZE whole{info.bmWidth, info.bmHeight};

    double referenceMs = 0;
    double fastMs = 0;
    bool equal = true;
    for (int round = 0; round < kRounds; ++round) {
        const double t0 = Now();
        gdi::Region reference = ReferenceOutline(bitmap, picture.key, whole, POINT{0, 0});
        const double t1 = Now();
        CRgn fast;
        const bool built = FastOutline(bitmap, info, picture.key, fast);
        const double t2 = Now();
        referenceMs += t1 - t0;
        fastMs += t2 - t1;
        equal = equal && reference && built && ::EqualRgn(reference.get(), fast);
    }
    std::printf("%-22s %4ldx%-4ld  per pixel + per run: %8.3f ms   banded reads + one region: %7.3f ms   ratio %5.1fx   %s\n",
                picture.file, info.bmWidth, info.bmHeight, referenceMs / kRounds, fastMs / kRounds,
                referenceMs / fastMs, equal ? "same region" : "REGIONS DIFFER");
    return equal;
}

}  // namespace

int main()
{
    std::printf("Outline construction, mean of %d rounds each\n", kRounds);
    bool ok = true;
    for (const Picture& picture : {Picture{"dog.bmp", RGB(255, 255, 255)}, Picture{"pet_msgbox.bmp", RGB(0, 0, 0)}})
        ok = Measure(picture) && ok;
    return ok ? 0 : 1;
}
