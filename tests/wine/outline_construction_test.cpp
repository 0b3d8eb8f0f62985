// The programs build their outlines the fast way (pixels read once, one
// region call); on the real bitmaps it must give exactly the region of the
// slow reference construction, clipping and offset included.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>

#include "outline_region.h"
#include "reference_outline.h"
#include "shape_runs.h"
#include "window_region.h"

namespace {

constexpr char kArt[] = E2E_SOURCE_DIR "\\art\\generated\\";
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr SIZE kWhole{INT_MAX, INT_MAX};

struct OutlineCase {
    const char* name;
    const char* file;
    COLORREF key;
    SIZE clip;
    POINT offset;
};
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

const OutlineCase kCases[] = {
    {"Dog", "dog.bmp", kWhite, kWhole, {0, 0}},
    // As in the toy's window under Wine: the client area is narrower than the dog.
    {"DogCutToClientArea", "dog.bmp", kWhite, {198, 236}, {0, 0}},
    {"DogCutBothWaysAndMoved", "dog.bmp", kWhite, {150, 100}, {3, 21}},
    {"PetMessageBox", "pet_msgbox.bmp", kBlack, kWhole, {0, 0}},
    {"InstallerPanel", "installer_panel.bmp", kBlack, kWhole, {0, 0}},
    {"InstallerPanelMoved", "installer_panel.bmp", kBlack, kWhole, {-4, 9}},
};

class OutlineConstructionTest : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineConstructionTest, FastConstructionEqualsReference)
{
    const OutlineCase& c = GetParam();
    const std::string path = std::string(kArt) + c.file;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Attach(LoadBitmapFile(path.c_str()).release())) << path;
    BITMAP info{};
    ASSERT_TRUE(bitmap.GetBitmap(&info));

    const gdi::Region reference = ReferenceOutline(bitmap, c.key, c.clip, c.offset);
    ASSERT_TRUE(reference);
    // Guards against both constructions going wrong the same trivial way
    // (nothing, or the whole rectangle).
    RECT box{};
    EXPECT_EQ(::GetRgnBox(reference.get(), &box), COMPLEXREGION);

    std::vector<shape::Run> runs;
    ASSERT_TRUE(outline::ReadShapeRuns(bitmap, std::min<int>(info.bmWidth, c.clip.cx),
                                       std::min<int>(info.bmHeight, c.clip.cy), c.key, c.offset.x, c.offset.y, runs));
    CRgn fast;
    ASSERT_TRUE(outline::CreateRunsRegion(fast, runs));
    EXPECT_TRUE(::EqualRgn(fast, reference.get()));
}

INSTANTIATE_TEST_SUITE_P(RealBitmaps, OutlineConstructionTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OutlineCase>& tested) { return tested.param.name; });

}  // namespace
