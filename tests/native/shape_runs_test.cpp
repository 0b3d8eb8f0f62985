// Outline runs from ASCII pixel grids: '#' is a pixel of the picture, '.' the key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shape_runs.h"

namespace {

// Parse maps '.' to kKey and every other character to kInk, so the ink value only needs to differ
// from the key.
constexpr shape::Colour kKey = 0xFFFFFF;
constexpr shape::Colour kInk = 0x2A3B4C;

struct Grid {
    std::vector<shape::Colour> pixels;
    int width = 0;
    int height = 0;
    // The stride equals the width because Parse packs rows with no padding.
    shape::PixelGrid view() const { return {pixels.data(), width, height, width}; }
};

// Takes the width from the first row and assumes every row has that length; pixels are stored
// row-major. An empty list gives a 0 x 0 grid.
Grid Parse(const std::vector<std::string>& rows)
{
    Grid grid;
    grid.height = static_cast<int>(rows.size());
    grid.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const std::string& row : rows)
        for (char c : row)
            grid.pixels.push_back(c == '.' ? kKey : kInk);
    return grid;
}

struct Case {
    const char* name;
    std::vector<std::string> rows;
    // Every run is moved by (dx, dy).
    int dx, dy;
    // Runs read as left, top, right, bottom with right and bottom exclusive. For example, "..##"
    // on row 0 gives {2, 0, 4, 1}.
    std::vector<shape::Run> expected;
};

class ShapeRunsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ShapeRunsTest, YieldsMaximalRunsInScanOrder)
{
    const Case& c = GetParam();
    const Grid grid = Parse(c.rows);
    // In OffsetMovesEveryRun, the '#' at column 1 of row 0 with offset (3, 7) becomes {4, 7, 5,
    // 8}.
    EXPECT_EQ(shape::ComputeShapeRuns(grid.view(), kKey, c.dx, c.dy), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ShapeRunsTest,
    ::testing::Values(
        Case{"AllKeyRowYieldsNothing", {"....", "...."}, 0, 0, {}},
        Case{"RowWithoutKeyIsOneRun", {"####"}, 0, 0, {{0, 0, 4, 1}}},
        Case{"LeadingKeyOnlyMovesStart", {"..##"}, 0, 0, {{2, 0, 4, 1}}},
        Case{"RunToRightEdgeClosedAtRowEnd", {"#.##"}, 0, 0, {{0, 0, 1, 1}, {2, 0, 4, 1}}},
        Case{"SinglePixelBetweenKeys", {".#."}, 0, 0, {{1, 0, 2, 1}}},
        Case{"TrailingKeyClosesRun", {"##.."}, 0, 0, {{0, 0, 2, 1}}},
        Case{"RowsNeverMerge", {"##", "##"}, 0, 0, {{0, 0, 2, 1}, {0, 1, 2, 2}}},
        Case{"OffsetMovesEveryRun", {".#.#", "#..."}, 3, 7, {{4, 7, 5, 8}, {6, 7, 7, 8}, {3, 8, 4, 9}}},
        Case{"ScanOrderIsRowsThenColumns", {"#.#", ".#."}, 0, 0, {{0, 0, 1, 1}, {2, 0, 3, 1}, {1, 1, 2, 2}}}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// Each size is either zero or negative, and must yield no runs even though the buffer holds one
// ink pixel.
TEST(ShapeRuns, EmptyOrNegativeSizeYieldsNothing)
{
    const std::vector<shape::Colour> one{kInk};
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {-1, 1}, {1, -3}})
        EXPECT_TRUE(shape::ComputeShapeRuns({one.data(), w, h, 1}, kKey, 0, 0).empty()) << w << "x" << h;
}

TEST(ShapeRuns, KeyWithHighByteMatchesNoPixel)
{
    const Grid grid = Parse({"....", "...."});
    // No pixel equals a key carrying a high byte, so every pixel counts as picture: one full-width
    // run per row.
    const auto runs = shape::ComputeShapeRuns(grid.view(), kKey | 0x01000000, 0, 0);
    EXPECT_EQ(runs, (std::vector<shape::Run>{{0, 0, 4, 1}, {0, 1, 4, 2}}));
}

TEST(ShapeRuns, ScansOnlyTheGivenPartOfAWiderBitmap)
{
    // The client area is narrower and shorter than the bitmap: the view keeps
    // the bitmap's stride but covers only the top-left 2 x 1 pixels.
    const Grid grid = Parse({"#.##", "####"});
    const shape::PixelGrid clipped{grid.pixels.data(), 2, 1, grid.width};
    // Only row 0's first two pixels, '#' then '.', are scanned, giving the single run {0, 0, 1,
    // 1}. The "##" beyond column 1 and the whole second row are ignored.
    EXPECT_EQ(shape::ComputeShapeRuns(clipped, kKey, 0, 0), (std::vector<shape::Run>{{0, 0, 1, 1}}));
}

}  // namespace
