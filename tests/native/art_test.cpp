// Checks the shipped bitmaps and icons against what the programs rely on.
// The pet and the installer cut their windows to the picture: every pixel of
// a key colour (white for the dog, black elsewhere) is cut away.  A key pixel
// inside the shape punches a hole, and an antialiased rim that is almost the
// key colour shows as a fringe, so both are checked here, along with the flat
// areas the programs draw their text and buttons on.  The dialogs show each
// panel unscaled from its top-left corner and, at 96 DPI, only part of it:
// pet_msgbox 679 x 187, installer_panel 489 x 261, installer_msgbox 473 x 179
// pixels; coordinates below come from those windows under Wine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#ifndef RUFKIN_SOURCE_DIR
#error "RUFKIN_SOURCE_DIR must name the repository root"
#endif

namespace {

using Bytes = std::vector<unsigned char>;
using Rgb = std::uint32_t; // 0xRRGGBB

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kFur = 0xE8A85A;

std::string artPath(const std::string& name)
{
    return std::string(RUFKIN_SOURCE_DIR "/art/generated/") + name;
}

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t le(const Bytes& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

std::int32_t leSigned(const Bytes& b, std::size_t at)
{
    return static_cast<std::int32_t>(le(b, at, 4));
}

int red(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }
int green(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(Rgb c) { return static_cast<int>(c & 0xFF); }
int maxChannel(Rgb c) { return std::max({red(c), green(c), blue(c)}); }

struct Bitmap {
    std::string error; // empty when the file parsed
    std::uint32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // as stored; positive means bottom-up
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::vector<Rgb> pixels; // top-down, filled for 24-bit files only

    Rgb at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

Bitmap parseBitmap(const Bytes& b)
{
    Bitmap bmp;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        bmp.error = "not a BMP file";
        return bmp;
    }
    const std::uint32_t offset = le(b, 10, 4);
    bmp.headerSize = le(b, 14, 4);
    bmp.width = leSigned(b, 18);
    bmp.height = leSigned(b, 22);
    bmp.planes = static_cast<std::uint16_t>(le(b, 26, 2));
    bmp.bitCount = static_cast<std::uint16_t>(le(b, 28, 2));
    bmp.compression = le(b, 30, 4);
    if (bmp.bitCount != 24 || bmp.width <= 0 || bmp.height <= 0)
        return bmp;
    const std::size_t w = static_cast<std::size_t>(bmp.width);
    const std::size_t h = static_cast<std::size_t>(bmp.height);
    const std::size_t stride = (w * 3 + 3) & ~static_cast<std::size_t>(3);
    if (offset > b.size() || stride * h > b.size() - offset) {
        bmp.error = "pixel data runs past the end of the file";
        return bmp;
    }
    bmp.pixels.resize(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        const std::size_t row = offset + (h - 1 - y) * stride;
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t p = row + 3 * x;
            bmp.pixels[y * w + x] = (Rgb{b[p + 2]} << 16) | (Rgb{b[p + 1]} << 8) | b[p];
        }
    }
    return bmp;
}

Bitmap loadBitmap(const std::string& name)
{
    Bitmap bmp = parseBitmap(readFile(artPath(name)));
    if (bmp.error.empty() && bmp.pixels.empty())
        bmp.error = "not a 24-bit bottom-up bitmap";
    return bmp;
}

struct Rect {
    int x0, y0, x1, y1; // inclusive
};

template <typename Pred>
int countIn(const Bitmap& bmp, Rect r, Pred pred)
{
    int n = 0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            if (pred(bmp.at(x, y)))
                ++n;
    return n;
}

const int kDx[] = {-1, 1, 0, 0};
const int kDy[] = {0, 0, -1, 1};

// Marks every pixel 4-connected to (x, y) through pixels where pred holds.
template <typename Pred>
void flood(const Bitmap& bmp, int x, int y, Pred pred, std::vector<char>& seen)
{
    const auto index = [&](int px, int py) {
        return static_cast<std::size_t>(py) * static_cast<std::size_t>(bmp.width) +
               static_cast<std::size_t>(px);
    };
    if (seen[index(x, y)] || !pred(bmp.at(x, y)))
        return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    seen[index(x, y)] = 1;
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + kDx[d];
            const int ny = cy + kDy[d];
            if (nx < 0 || ny < 0 || nx >= bmp.width || ny >= bmp.height)
                continue;
            if (seen[index(nx, ny)] || !pred(bmp.at(nx, ny)))
                continue;
            seen[index(nx, ny)] = 1;
            stack.push_back({nx, ny});
        }
    }
}

// Test names from the case's file ("pet_msgbox.bmp" -> "petmsgbox").
template <typename Case>
std::string fileName(const ::testing::TestParamInfo<Case>& param)
{
    std::string name = param.param.file;
    name = name.substr(0, name.find('.'));
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return name;
}

template <typename Case>
std::string whatName(const ::testing::TestParamInfo<Case>& param)
{
    return param.param.what;
}

// ---------------------------------------------------------------------------
// Every bitmap: the format LoadImage and the resource compiler take as-is.

struct BitmapFormatCase {
    const char* file;
    int width;
    int height;
};

// Failure messages name the file instead of dumping the case's bytes.
void PrintTo(const BitmapFormatCase& c, std::ostream* os) { *os << c.file; }

class ArtBitmapFormat : public ::testing::TestWithParam<BitmapFormatCase> {};

TEST_P(ArtBitmapFormat, IsUncompressed24BitBottomUpAtExpectedSize)
{
    const BitmapFormatCase& c = GetParam();
    const Bitmap bmp = parseBitmap(readFile(artPath(c.file)));
    ASSERT_EQ(bmp.error, "");
    EXPECT_EQ(bmp.headerSize, 40u) << "expected a plain BITMAPINFOHEADER";
    EXPECT_EQ(bmp.width, c.width);
    EXPECT_EQ(bmp.height, c.height) << "height must be positive (bottom-up)";
    EXPECT_EQ(bmp.planes, 1);
    EXPECT_EQ(bmp.bitCount, 24);
    EXPECT_EQ(bmp.compression, 0u) << "expected BI_RGB";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArtBitmapFormat,
    ::testing::Values(BitmapFormatCase{"dog.bmp", 200, 189},
                      BitmapFormatCase{"exclamation.bmp", 44, 37},
                      BitmapFormatCase{"pet_msgbox.bmp", 689, 226},
                      BitmapFormatCase{"installer_panel.bmp", 617, 369},
                      BitmapFormatCase{"installer_msgbox.bmp", 515, 213}),
    fileName<BitmapFormatCase>);

// ---------------------------------------------------------------------------
// Pictures a window is cut to.

struct CutoutCase {
    const char* file;
    Rgb key;
    // A shape pixel touching the key must be at least this far from it in
    // its most different channel, or the cut edge shows a fringe.
    int rimDistance;
    // Corners that lie outside the shape.
    bool topLeft, topRight, bottomLeft, bottomRight;
};

void PrintTo(const CutoutCase& c, std::ostream* os) { *os << c.file; }

int distance(Rgb a, Rgb b)
{
    return std::max({std::abs(red(a) - red(b)), std::abs(green(a) - green(b)),
                     std::abs(blue(a) - blue(b))});
}

class ArtCutout : public ::testing::TestWithParam<CutoutCase> {};

TEST_P(ArtCutout, CutAwayExactlyAtTheExpectedCorners)
{
    const CutoutCase& c = GetParam();
    const Bitmap bmp = loadBitmap(c.file);
    ASSERT_EQ(bmp.error, "");
    const int right = bmp.width - 1;
    const int bottom = bmp.height - 1;
    EXPECT_EQ(bmp.at(0, 0) == c.key, c.topLeft);
    EXPECT_EQ(bmp.at(right, 0) == c.key, c.topRight);
    EXPECT_EQ(bmp.at(0, bottom) == c.key, c.bottomLeft);
    EXPECT_EQ(bmp.at(right, bottom) == c.key, c.bottomRight);
}

TEST_P(ArtCutout, ShapeIsOnePieceWithoutHoles)
{
    const CutoutCase& c = GetParam();
    const Bitmap bmp = loadBitmap(c.file);
    ASSERT_EQ(bmp.error, "");
    const Rgb key = c.key;
    const auto isKey = [key](Rgb p) { return p == key; };
    const auto isShape = [key](Rgb p) { return p != key; };

    // Key pixels not reachable from the border would be holes in the window.
    std::vector<char> outside(bmp.pixels.size(), 0);
    for (int x = 0; x < bmp.width; ++x) {
        flood(bmp, x, 0, isKey, outside);
        flood(bmp, x, bmp.height - 1, isKey, outside);
    }
    for (int y = 0; y < bmp.height; ++y) {
        flood(bmp, 0, y, isKey, outside);
        flood(bmp, bmp.width - 1, y, isKey, outside);
    }
    int holes = 0;
    for (std::size_t i = 0; i < bmp.pixels.size(); ++i)
        if (bmp.pixels[i] == key && !outside[i])
            ++holes;
    EXPECT_EQ(holes, 0) << "key-coloured pixels enclosed by the shape";

    // Stray islands would become separate bits of window.
    std::vector<char> shape(bmp.pixels.size(), 0);
    const auto first = std::find_if(bmp.pixels.begin(), bmp.pixels.end(), isShape);
    ASSERT_NE(first, bmp.pixels.end()) << "picture is all key colour";
    const int start = static_cast<int>(first - bmp.pixels.begin());
    flood(bmp, start % bmp.width, start / bmp.width, isShape, shape);
    int islands = 0;
    for (std::size_t i = 0; i < bmp.pixels.size(); ++i)
        if (bmp.pixels[i] != key && !shape[i])
            ++islands;
    EXPECT_EQ(islands, 0) << "shape pixels not connected to the main shape";
}

TEST_P(ArtCutout, RimIsClearlyNotKeyColour)
{
    const CutoutCase& c = GetParam();
    const Bitmap bmp = loadBitmap(c.file);
    ASSERT_EQ(bmp.error, "");
    int fringe = 0;
    std::string example;
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            const Rgb p = bmp.at(x, y);
            if (p == c.key || distance(p, c.key) >= c.rimDistance)
                continue;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + kDx[d];
                const int ny = y + kDy[d];
                if (nx >= 0 && ny >= 0 && nx < bmp.width && ny < bmp.height &&
                    bmp.at(nx, ny) == c.key) {
                    if (fringe++ == 0)
                        example = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
                    break;
                }
            }
        }
    }
    EXPECT_EQ(fringe, 0) << "near-key pixels on the cut edge, first at " << example;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArtCutout,
    ::testing::Values(CutoutCase{"dog.bmp", kWhite, 0x1F, true, true, true, true},
                      CutoutCase{"pet_msgbox.bmp", kBlack, 0x30, false, true, true, true},
                      CutoutCase{"installer_panel.bmp", kBlack, 0x30, true, false, true, false}),
    fileName<CutoutCase>);

// ---------------------------------------------------------------------------
// Where each picture must (or must not) have its key colour.

struct RegionCase {
    const char* what;
    const char* file;
    Rect area;
    Rgb colour;
    double minShare; // share of the area's pixels that are exactly `colour`
    double maxShare;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.file; }

class ArtRegion : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ArtRegion, HoldsExpectedShareOfColour)
{
    const RegionCase& c = GetParam();
    const Bitmap bmp = loadBitmap(c.file);
    ASSERT_EQ(bmp.error, "");
    const Rgb colour = c.colour;
    const int n = countIn(bmp, c.area, [colour](Rgb p) { return p == colour; });
    const int total = (c.area.x1 - c.area.x0 + 1) * (c.area.y1 - c.area.y0 + 1);
    EXPECT_GE(n, c.minShare * total) << n << " of " << total;
    EXPECT_LE(n, c.maxShare * total) << n << " of " << total;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArtRegion,
    ::testing::Values(
        // A dog-sized figure, solid where BARK sits on its chest at both the
        // usual and a larger dialog-unit scale.
        RegionCase{"DogIsDrawn", "dog.bmp", {0, 0, 199, 188}, kWhite, 0.2, 0.8},
        RegionCase{"DogUnderBarkButton", "dog.bmp", {70, 115, 120, 145}, kWhite, 0, 0},
        RegionCase{"DogUnderLargeBarkButton", "dog.bmp", {98, 148, 152, 172}, kWhite, 0, 0},
        // Within the shown 679 x 187, left of x = 569 is the panel; right of
        // it the dog stands out over black, a real stretch of dog and not just
        // the panel's edge.  Beyond what the window shows is all cut away, so
        // neither panel nor dog is clipped by the window's edge.
        RegionCase{"PetPanelHasNoBlack", "pet_msgbox.bmp", {0, 0, 568, 186}, kBlack, 0, 0},
        RegionCase{"PetDogPastThePanel", "pet_msgbox.bmp", {569, 0, 678, 186}, kBlack, 0.2, 0.9},
        RegionCase{"PetBelowShown", "pet_msgbox.bmp", {0, 187, 688, 225}, kBlack, 1, 1},
        RegionCase{"PetRightOfShown", "pet_msgbox.bmp", {679, 0, 688, 225}, kBlack, 1, 1},
        // The strip is cut away except where the padlock pokes into it near the top.
        RegionCase{"InstallerStrip", "installer_panel.bmp", {0, 0, 13, 368}, kBlack, 0.75, 0.97},
        RegionCase{"InstallerStripAbovePadlock", "installer_panel.bmp", {0, 0, 13, 15}, kBlack, 1, 1},
        RegionCase{"InstallerStripBelowPadlock", "installer_panel.bmp", {0, 100, 13, 368}, kBlack, 1, 1},
        RegionCase{"InstallerPanelHasNoBlack", "installer_panel.bmp", {14, 0, 616, 368}, kBlack, 0, 0},
        // The dog sits left of the group box, below the padlock, in view.
        RegionCase{"InstallerDogInLeftColumn", "installer_panel.bmp", {15, 92, 80, 260}, kFur, 0.02, 0.5},
        RegionCase{"InstallerMsgboxHasNoBlack", "installer_msgbox.bmp", {0, 0, 514, 212}, kBlack, 0, 0}),
    whatName<RegionCase>);

// ---------------------------------------------------------------------------
// Areas the programs paint on stay one flat colour, so text and buttons
// never sit on top of a drawing.

struct PlainCase {
    const char* what;
    const char* file;
    Rect area;
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.file; }

class ArtPlainArea : public ::testing::TestWithParam<PlainCase> {};

TEST_P(ArtPlainArea, IsOneFlatLightColour)
{
    const PlainCase& c = GetParam();
    const Bitmap bmp = loadBitmap(c.file);
    ASSERT_EQ(bmp.error, "");
    const Rgb first = bmp.at(c.area.x0, c.area.y0);
    EXPECT_EQ(countIn(bmp, c.area, [first](Rgb p) { return p != first; }), 0);
    EXPECT_GE(red(first) + green(first) + blue(first), 3 * 0xD8) << "panel should be light";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArtPlainArea,
    ::testing::Values(PlainCase{"PetText", "pet_msgbox.bmp", {91, 26, 531, 137}},
                      PlainCase{"PetPicture", "pet_msgbox.bmp", {54, 65, 97, 101}},
                      PlainCase{"PetButtons", "pet_msgbox.bmp", {12, 133, 341, 172}},
                      // Group box, check box and buttons.
                      PlainCase{"InstallerControls", "installer_panel.bmp", {81, 63, 478, 250}},
                      // Shown only by a larger window (higher DPI): no drawing
                      // there can be cut in two at 96 DPI.
                      PlainCase{"InstallerRightOfShown", "installer_panel.bmp", {489, 63, 616, 368}},
                      PlainCase{"InstallerBelowShown", "installer_panel.bmp", {15, 261, 616, 368}},
                      PlainCase{"InstallerMsgGroupBox", "installer_msgbox.bmp", {39, 28, 443, 136}},
                      PlainCase{"InstallerMsgButtons", "installer_msgbox.bmp", {202, 148, 440, 167}}),
    whatName<PlainCase>);

// ---------------------------------------------------------------------------
// Edge lines that bound the shown part of a panel are whole there, not cut
// off by the window or broken by a drawing.

struct EdgeCase {
    const char* what;
    const char* file;
    Rect line;
    int insideX, insideY; // a point of plain panel
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.file; }

class ArtEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ArtEdge, IsOneUnbrokenLineDarkerThanThePanel)
{
    const EdgeCase& c = GetParam();
    const Bitmap bmp = loadBitmap(c.file);
    ASSERT_EQ(bmp.error, "");
    const Rgb line = bmp.at(c.line.x0, c.line.y0);
    const Rgb panel = bmp.at(c.insideX, c.insideY);
    EXPECT_EQ(countIn(bmp, c.line, [line](Rgb p) { return p != line; }), 0);
    EXPECT_LT(red(line) + green(line) + blue(line), red(panel) + green(panel) + blue(panel));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArtEdge,
    ::testing::Values(
        // The dog covers the panel's right edge; the other three show whole.
        EdgeCase{"PetTop", "pet_msgbox.bmp", {0, 0, 568, 0}, 91, 26},
        EdgeCase{"PetLeft", "pet_msgbox.bmp", {0, 0, 0, 186}, 91, 26},
        EdgeCase{"PetBottom", "pet_msgbox.bmp", {0, 186, 568, 186}, 91, 26},
        // Only top and left: the window's right and bottom move with the DPI.
        EdgeCase{"InstallerTop", "installer_panel.bmp", {14, 0, 616, 0}, 100, 100},
        EdgeCase{"InstallerLeftBelowPadlock", "installer_panel.bmp", {14, 92, 14, 368}, 100, 100},
        // A rectangular window: the line runs round exactly the shown part.
        EdgeCase{"InstallerMsgTop", "installer_msgbox.bmp", {0, 0, 472, 0}, 100, 100},
        EdgeCase{"InstallerMsgBottom", "installer_msgbox.bmp", {0, 178, 472, 178}, 100, 100},
        EdgeCase{"InstallerMsgLeft", "installer_msgbox.bmp", {0, 0, 0, 178}, 100, 100},
        EdgeCase{"InstallerMsgRight", "installer_msgbox.bmp", {472, 0, 472, 178}, 100, 100}),
    whatName<EdgeCase>);

TEST(ArtExclamation, BackgroundMatchesThePanelItSitsOn)
{
    const Bitmap mark = loadBitmap("exclamation.bmp");
    const Bitmap panel = loadBitmap("pet_msgbox.bmp");
    ASSERT_EQ(mark.error, "");
    ASSERT_EQ(panel.error, "");
    const Rgb under = panel.at(54, 65); // where the picture control sits
    for (const int x : {0, mark.width - 1})
        for (const int y : {0, mark.height - 1})
            EXPECT_EQ(mark.at(x, y), under) << "corner " << x << "," << y;
    EXPECT_LT(maxChannel(mark.at(mark.width / 2, mark.height * 2 / 3)), 0x80)
        << "the mark should be dark in the middle";
}

// ---------------------------------------------------------------------------
// Icons: a container the shell and LoadImage read, with the AND mask the
// right way round (corners transparent, middle opaque).

struct IconImage {
    int size;
    int bitCount;
};

struct IconCase {
    const char* file;
    std::vector<IconImage> images;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.file; }

class ArtIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(ArtIcon, HoldsExpectedImagesWithUsableMasks)
{
    const IconCase& c = GetParam();
    const Bytes b = readFile(artPath(c.file));
    ASSERT_GE(b.size(), 6u);
    EXPECT_EQ(le(b, 0, 2), 0u);
    EXPECT_EQ(le(b, 2, 2), 1u) << "type must be icon";
    ASSERT_EQ(le(b, 4, 2), c.images.size());
    ASSERT_GE(b.size(), 6 + 16 * c.images.size());

    for (std::size_t k = 0; k < c.images.size(); ++k) {
        const IconImage& want = c.images[k];
        SCOPED_TRACE("image " + std::to_string(k));
        const std::size_t entry = 6 + 16 * k;
        EXPECT_EQ(b[entry], want.size);
        EXPECT_EQ(b[entry + 1], want.size);
        EXPECT_EQ(b[entry + 2], 0) << "0 = 256 or more colours";
        EXPECT_EQ(le(b, entry + 4, 2), 1u);
        EXPECT_EQ(static_cast<int>(le(b, entry + 6, 2)), want.bitCount);
        const std::size_t bytes = le(b, entry + 8, 4);
        const std::size_t at = le(b, entry + 12, 4);
        ASSERT_LE(at, b.size());
        ASSERT_LE(bytes, b.size() - at);

        const std::size_t n = static_cast<std::size_t>(want.size);
        const std::size_t bpp = static_cast<std::size_t>(want.bitCount);
        const std::size_t palette = bpp == 8 ? 256 * 4 : 0;
        const std::size_t xorStride = (n * bpp / 8 + 3) & ~static_cast<std::size_t>(3);
        const std::size_t andStride = ((n + 31) / 32) * 4;
        ASSERT_GE(bytes, 40 + palette + (xorStride + andStride) * n);
        EXPECT_EQ(le(b, at, 4), 40u);
        EXPECT_EQ(leSigned(b, at + 4), want.size);
        EXPECT_EQ(leSigned(b, at + 8), 2 * want.size) << "height covers colour and mask";
        EXPECT_EQ(le(b, at + 12, 2), 1u);
        EXPECT_EQ(static_cast<int>(le(b, at + 14, 2)), want.bitCount);
        EXPECT_EQ(le(b, at + 16, 4), 0u);

        // Rows are bottom-up; (x, y) counted from the top.
        const std::size_t xorAt = at + 40 + palette;
        const std::size_t andAt = xorAt + xorStride * n;
        const auto transparent = [&](std::size_t x, std::size_t y) {
            return (b[andAt + (n - 1 - y) * andStride + x / 8] & (0x80 >> (x % 8))) != 0;
        };
        const auto colour = [&](std::size_t x, std::size_t y) -> Rgb {
            const std::size_t row = xorAt + (n - 1 - y) * xorStride;
            std::size_t p = row + 3 * x;
            if (bpp == 8)
                p = at + 40 + 4 * std::size_t{b[row + x]};
            return (Rgb{b[p + 2]} << 16) | (Rgb{b[p + 1]} << 8) | b[p];
        };
        EXPECT_TRUE(transparent(0, 0));
        EXPECT_TRUE(transparent(n - 1, n - 1));
        EXPECT_FALSE(transparent(n / 2, n / 2));
        // A masked pixel must be black in the colour image, or it is XORed
        // onto whatever lies behind the icon.
        int tinted = 0;
        for (std::size_t y = 0; y < n; ++y)
            for (std::size_t x = 0; x < n; ++x)
                if (transparent(x, y) && colour(x, y) != kBlack)
                    ++tinted;
        EXPECT_EQ(tinted, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArtIcon,
    ::testing::Values(IconCase{"pet.ico", {{64, 24}}},
                      IconCase{"installer.ico", {{32, 8}, {16, 8}}}),
    fileName<IconCase>);

} // namespace
