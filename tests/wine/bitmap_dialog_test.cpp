// The bitmap dialog's edge cases, end to end: a probe program sets up one
// CBitmapDialog per scenario; its outline, its painting, its colour answers
// for controls and dragging it are checked from outside.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "controls.h"
#include "dialog_probe/dialog_probe.h"
#include "gdi_handles.h"
#include "mouse_input.h"
#include "process.h"
#include "reference_outline.h"
#include "top_windows.h"
#include "toy.h"
#include "wait_until.h"
#include "window_region.h"

namespace {

// E2E_PROBE_DIR must be a string literal from the build, joined to the file name at compile time.
constexpr char kProbe[] = E2E_PROBE_DIR "\\dialog_probe.exe";
// Names a file that does not exist, so a reload from it fails.
constexpr char kMissingFile[] = E2E_SOURCE_DIR "\\art\\generated\\no-such-picture.bmp";

// The probe's dialog for one scenario, closed at the end as a user would.
class BitmapDialogTest : public testing::Test {
protected:
    // Null (with a failure) when the probe shows no dialog.
    HWND Show(const std::string& arguments)
    {
        // Replaces any earlier probe and starts a new process with the scenario's arguments.
        m_probe.emplace(kProbe, arguments, "");
        if (!m_probe->started()) {
            ADD_FAILURE() << m_probe->startFailure();
            return nullptr;
        }
        // Takes the probe process's first visible dialog; the filter accepts any window.
        m_dialog = WaitForVisibleDialog(m_probe->id(), [](HWND) { return true; });
        // EXPECT rather than ASSERT, because ASSERT_* only works in functions returning void. Each
        // caller asserts on the null instead.
        EXPECT_NE(m_dialog, nullptr) << "no dialog for: " << arguments;
        return m_dialog;
    }

    void TearDown() override
    {
        // With no dialog there is nothing to close, so teardown neither posts nor waits.
        if (!m_dialog)
            return;
        ::PostMessageA(m_dialog, WM_CLOSE, 0, 0);
        // The probe must exit with IDCANCEL once its dialog is closed like this.
        EXPECT_EQ(m_probe->WaitForExit(), std::optional<DWORD>(IDCANCEL));
    }

private:
    // Held in an optional so the process starts only when Show supplies the scenario's arguments.
    std::optional<ChildProcess> m_probe;
    HWND m_dialog = nullptr;
};

// Prints all 32 bits, high byte included, so a flagged key reaches the probe unchanged. For
// example, RGB(0x12, 0x34, 0x56) becomes "0x00563412". Sixteen chars hold the 11 needed.
std::string ColourArgument(COLORREF colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(colour));
    return text;
}

// `report` is the dialog's title: what the probe's setup calls returned.
struct OutlineCase {
    const char* name;
    std::string arguments;
    const char* report;
    // The key the expected outline is computed with; it matches the colour the scenario passes to
    // the probe.
    COLORREF key;
};
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.arguments; }

constexpr COLORREF kFur = RGB(0xE8, 0xA8, 0x5A);          // the dog's main colour
constexpr COLORREF kAbsent = RGB(0x12, 0x34, 0x56);       // in no pixel of the dog
constexpr COLORREF kFlaggedWhite = 0x01000000 | toy::kDogKey;  // white with a high byte: no pixel is that

// Each report lists the probe's setup calls and their results in order; reload-file, for instance,
// shows LoadBackground twice. The rekeyed cases each pass their key through ColourArgument.
const OutlineCase kOutlines[] = {
    {"Shaped", "shaped", "LoadBackground=1", toy::kDogKey},
    {"ClippedToTheClientArea", "shrunk", "LoadBackground=1", toy::kDogKey},
    {"ReloadedFromFile", std::string("reload-file ") + toy::kDogBitmap, "LoadBackground=1 LoadBackground=1",
     toy::kDogKey},
    {"CopiedFromFreedBitmap", "copied", "CopyBackground=1", toy::kDogKey},
    {"CopiedFromItself", "copied-from-itself", "LoadBackground=1 CopyBackground=1", toy::kDogKey},
    {"Borrowed", "borrowed", "", toy::kDogKey},
    {"RekeyedToTheFur", "rekeyed " + ColourArgument(kFur), "LoadBackground=1", kFur},
    {"RekeyedToAbsentColour", "rekeyed " + ColourArgument(kAbsent), "LoadBackground=1", kAbsent},
    {"RekeyedWithHighByte", "rekeyed " + ColourArgument(kFlaggedWhite), "LoadBackground=1", kFlaggedWhite},
};

class BitmapDialogOutlineTest : public BitmapDialogTest, public testing::WithParamInterface<OutlineCase> {};

TEST_P(BitmapDialogOutlineTest, WindowIsCutToTheBackgroundsNonKeyPixels)
{
    const HWND dialog = Show(GetParam().arguments);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), GetParam().report);
    // HasOutlineOf compares the window's region with the outline of the dog bitmap under this
    // case's key.
    EXPECT_TRUE(HasOutlineOf(dialog, toy::kDogBitmap, GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(BitmapDialog, BitmapDialogOutlineTest, testing::ValuesIn(kOutlines),
                         [](const testing::TestParamInfo<OutlineCase>& tested) { return tested.param.name; });

// A window region is in window coordinates from (0, 0), so the whole rectangle is built at window
// size rather than screen position. A window with no region counts as a failure here.
testing::AssertionResult HasWholeRectangle(HWND window)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const gdi::Region whole(::CreateRectRgn(0, 0, rect.right - rect.left, rect.bottom - rect.top));
    const gdi::Region actual = WindowRegion(window);
    if (!actual)
        return testing::AssertionFailure() << "the window has no region";
    RECT box{};
    ::GetRgnBox(actual.get(), &box);
    // The failure message puts the region's bounding box next to the window size to show which
    // side differs.
    if (!::EqualRgn(actual.get(), whole.get()))
        return testing::AssertionFailure() << "region box (" << box.left << "," << box.top << ")-(" << box.right
                                           << "," << box.bottom << "), window " << rect.right - rect.left << "x"
                                           << rect.bottom - rect.top;
    return testing::AssertionSuccess();
}

struct RectangleCase {
    const char* name;
    std::string arguments;
    const char* report;
};
void PrintTo(const RectangleCase& c, std::ostream* os) { *os << c.arguments; }

// Each scenario must end with the full rectangle: never shaped, a failed first load, a failed
// reload or file after shaping (reported LoadBackground=0), or a release.
const RectangleCase kRectangles[] = {
    {"UnshapedAgain", "unshaped-again", "LoadBackground=1"},
    {"MissingBitmapThenShaped", "missing-bitmap", "LoadBackground=0"},
    {"ShapedThenMissingBitmap", "reload-missing", "LoadBackground=1 LoadBackground=0"},
    {"ShapedThenMissingFile", std::string("reload-file ") + kMissingFile, "LoadBackground=1 LoadBackground=0"},
    {"ShapedThenReleased", "released", "LoadBackground=1"},
};

class BitmapDialogRectangleTest : public BitmapDialogTest, public testing::WithParamInterface<RectangleCase> {};

TEST_P(BitmapDialogRectangleTest, WindowGetsItsWholeRectangle)
{
    const HWND dialog = Show(GetParam().arguments);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), GetParam().report);
    EXPECT_TRUE(HasWholeRectangle(dialog));
}

INSTANTIATE_TEST_SUITE_P(BitmapDialog, BitmapDialogRectangleTest, testing::ValuesIn(kRectangles),
                         [](const testing::TestParamInfo<RectangleCase>& tested) { return tested.param.name; });

// A frame added after the outline was built: the next rebuild keeps all of
// the frame and puts the picture inside it.
TEST_F(BitmapDialogTest, FramedOutlineKeepsTheFrame)
{
    // "framed" must end with a frame; the positive top offset below checks one was added.
    const HWND dialog = Show("framed");
    ASSERT_NE(dialog, nullptr);
    RECT window{};
    RECT client{};
    POINT origin{0, 0};
    ASSERT_TRUE(::GetWindowRect(dialog, &window) && ::GetClientRect(dialog, &client) &&
                ::ClientToScreen(dialog, &origin));
    // The client origin relative to the window origin: the frame's thickness on the left and top.
    const POINT offset{origin.x - window.left, origin.y - window.top};
    ASSERT_GT(offset.y, 0) << "no frame was added";

    const gdi::Bitmap dog = LoadBitmapFile(toy::kDogBitmap);
    ASSERT_TRUE(dog);
    // The expected region is the whole window minus the client rectangle, plus the picture outline
    // shifted by the frame offset.
    gdi::Region expected(::CreateRectRgn(0, 0, window.right - window.left, window.bottom - window.top));
    const gdi::Region inner(::CreateRectRgn(offset.x, offset.y, offset.x + client.right, offset.y + client.bottom));
    // The reference outline is limited to the client size and moved into window coordinates by
    // `offset`.
    const gdi::Region picture = ReferenceOutline(dog.get(), toy::kDogKey, SIZE{client.right, client.bottom}, offset);
    ASSERT_TRUE(expected && inner && picture);
    ::CombineRgn(expected.get(), expected.get(), inner.get(), RGN_DIFF);
    ::CombineRgn(expected.get(), expected.get(), picture.get(), RGN_OR);

    const gdi::Region actual = WindowRegion(dialog);
    ASSERT_TRUE(actual) << "the window has no region";
    EXPECT_TRUE(::EqualRgn(actual.get(), expected.get()));
}

// True when subtracting the region from `rect` leaves nothing, meaning the region covers the whole
// rectangle. Returns false if the rectangle region cannot be created.
bool RegionHolds(HRGN region, const RECT& rect)
{
    gdi::Region rest(::CreateRectRgnIndirect(&rect));
    return rest && ::CombineRgn(rest.get(), rest.get(), region, RGN_DIFF) == NULLREGION;
}

// EnumChildWindows callback: collects each control's screen rectangle into the vector passed
// through `param`. Returning TRUE continues the enumeration.
BOOL CALLBACK CollectChildRect(HWND child, LPARAM param)
{
    RECT rect{};
    ::GetWindowRect(child, &rect);
    reinterpret_cast<std::vector<RECT>*>(param)->push_back(rect);
    return TRUE;
}

// A point of the window (in screen coordinates) from which the window's own
// visible pixels, away from every control, reach `span` further on.
std::optional<POINT> OpenPoint(HWND window, POINT span)
{
    // Keeps the chosen points this far inside the visible area, away from edges and controls.
    constexpr int kMargin = 4;
    // Tests every third pixel in each direction.
    constexpr int kStep = 3;
    RECT windowRect{};
    ::GetWindowRect(window, &windowRect);
    gdi::Region open = WindowRegion(window);
    if (!open)
        return std::nullopt;
    ::OffsetRgn(open.get(), windowRect.left, windowRect.top);
    // The region was moved to screen coordinates above, so it can be cut by the controls' screen
    // rectangles.
    std::vector<RECT> children;
    ::EnumChildWindows(window, &CollectChildRect, reinterpret_cast<LPARAM>(&children));
    for (const RECT& child : children) {
        const gdi::Region covered(::CreateRectRgnIndirect(&child));
        ::CombineRgn(open.get(), open.get(), covered.get(), RGN_DIFF);
    }
    RECT box{};
    ::GetRgnBox(open.get(), &box);
    // Scans the bounding box row by row and returns the first fit. The tested rectangle spans from
    // the start point to start + span, grown by the margin, with +1 for exclusive edges. For
    // example, span {30, 20} at (100, 50) tests (96, 46)-(135, 75).
    for (int y = box.top; y < box.bottom; y += kStep)
        for (int x = box.left; x < box.right; x += kStep)
            if (RegionHolds(open.get(), RECT{x - kMargin, y - kMargin, x + span.x + kMargin + 1,
                                             y + span.y + kMargin + 1}))
                return POINT{x, y};
    return std::nullopt;
}

struct DragCase {
    const char* name;
    const char* scenario;
    bool moves;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.scenario; }

const DragCase kDrags[] = {
    {"DragAnywhere", "shaped", true},
    {"NoDrag", "no-drag", false},
};

class BitmapDialogDragTest : public BitmapDialogTest, public testing::WithParamInterface<DragCase> {};

TEST_P(BitmapDialogDragTest, PressAndMoveOnTheClientMovesTheWindowOnlyWhenAsked)
{
    // Short enough to end on the dialog itself when the window stays.
    constexpr POINT kDelta{30, 20};
    // Pixels of slack allowed between the window's movement and the drag distance on each axis.
    constexpr LONG kTolerance = 3;

    const HWND dialog = Show(GetParam().scenario);
    ASSERT_NE(dialog, nullptr);
    RECT before{};
    ::GetWindowRect(dialog, &before);
    // With a span of kDelta, both the press point and the release point lie on the dialog's own
    // pixels.
    const std::optional<POINT> from = OpenPoint(dialog, kDelta);
    ASSERT_TRUE(from) << "no open part of the picture to hold";

    ::SetForegroundWindow(dialog);
    // Presses at `from`, moves by kDelta and releases; the test stops if the mouse input cannot be
    // sent.
    ASSERT_TRUE(DragMouse(*from, POINT{from->x + kDelta.x, from->y + kDelta.y}));

    // The press ends either in the system's moving of the window or on the
    // dialog, which then says so in its title.
    RECT after{};
    // Captures `after` by reference, so it judges whatever rectangle the wait loop read last.
    const auto movedByDelta = [&] {
        return std::labs(after.left - before.left - kDelta.x) <= kTolerance &&
               std::labs(after.top - before.top - kDelta.y) <= kTolerance;
    };
    // Polls until the window has moved by kDelta or the probe's title says the release reached the
    // dialog. The failure message reports the movement last seen.
    ASSERT_TRUE(WaitUntil([&] {
        ::GetWindowRect(dialog, &after);
        return movedByDelta() || WindowText(dialog) == PROBE_RELEASED_TITLE;
    })) << "the window moved by (" << after.left - before.left << "," << after.top - before.top << ")";
    EXPECT_EQ(movedByDelta(), GetParam().moves);
    if (!GetParam().moves) {
        // When no move is wanted, the window must stay exactly where it was, with no tolerance.
        EXPECT_TRUE(::EqualRect(&after, &before));
    }
}

INSTANTIATE_TEST_SUITE_P(BitmapDialog, BitmapDialogDragTest, testing::ValuesIn(kDrags),
                         [](const testing::TestParamInfo<DragCase>& tested) { return tested.param.name; });

// The probe's title: per control and kind of request, "hollow" (null brush,
// transparent background) or "base" (the plain dialog's answer).
struct ColourCase {
    const char* name;
    const char* scenario;
    const char* answers;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.scenario; }

const ColourCase kColourAnswers[] = {
    // Buttons such as check boxes ask as statics too, and become see-through
    // alike; a trackbar paints its own background from the base answer.
    {"ClearStatics", "clear-statics",
     "static/STATIC=hollow static/BTN=base static/EDIT=base "
     "trackbar/STATIC=base trackbar/BTN=base trackbar/EDIT=base "
     "button/STATIC=hollow button/BTN=base button/EDIT=base"},
    {"OpaqueStatics", "opaque-statics",
     "static/STATIC=base static/BTN=base static/EDIT=base "
     "trackbar/STATIC=base trackbar/BTN=base trackbar/EDIT=base "
     "button/STATIC=base button/BTN=base button/EDIT=base"},
};

class BitmapDialogColourTest : public BitmapDialogTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(BitmapDialogColourTest, OnlyStaticRequestsOfNonTrackbarsAreSeeThrough)
{
    const HWND dialog = Show(GetParam().scenario);
    ASSERT_NE(dialog, nullptr);
    // The whole answer string is compared at once, so one wrong control or request kind fails the
    // case.
    EXPECT_EQ(WindowText(dialog), GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(BitmapDialog, BitmapDialogColourTest, testing::ValuesIn(kColourAnswers),
                         [](const testing::TestParamInfo<ColourCase>& tested) { return tested.param.name; });

// Screen pixels: what the display shows where the probe painted.
class ScreenDc {
public:
    // A device context for the whole screen. The destructor releases it, and copying is deleted so
    // it is released only once.
    ScreenDc() : m_dc(::GetDC(nullptr)) {}
    ~ScreenDc() { ::ReleaseDC(nullptr, m_dc); }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    // Reads what the display shows, so any window covering the point changes the result.
    COLORREF PixelAt(POINT at) const { return ::GetPixel(m_dc, at.x, at.y); }

private:
    HDC m_dc;
};

// Selects the bitmap into a memory DC to read one pixel. Returns CLR_INVALID when the selection
// fails, which can never equal a screen colour.
COLORREF BitmapPixel(HBITMAP bitmap, POINT at)
{
    const gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    const gdi::Selection selection(dc.get(), bitmap);
    return selection.ok() ? ::GetPixel(dc.get(), at.x, at.y) : CLR_INVALID;
}

// StaticMiddle is the centre of the probe's text control; OpenPoint is a spot of the dialog clear
// of every control.
enum class Spot { StaticMiddle, OpenPoint };
enum class Paint { Picture, Face };

struct PaintCase {
    const char* name;
    const char* scenario;
    Spot spot;
    Paint paint;
};
void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.scenario; }

const PaintCase kPaints[] = {
    {"BackgroundIsThePicture", "shaped", Spot::OpenPoint, Paint::Picture},
    {"SeeThroughStaticShowsThePicture", "clear-statics", Spot::StaticMiddle, Paint::Picture},
    {"OpaqueStaticShowsTheFace", "opaque-statics", Spot::StaticMiddle, Paint::Face},
    {"NoBackgroundShowsTheFace", "missing-bitmap", Spot::OpenPoint, Paint::Face},
};

class BitmapDialogPaintTest : public BitmapDialogTest, public testing::WithParamInterface<PaintCase> {};

TEST_P(BitmapDialogPaintTest, ScreenShowsWhatTheDialogPainted)
{
    const HWND dialog = Show(GetParam().scenario);
    ASSERT_NE(dialog, nullptr);
    std::optional<POINT> at;
    if (GetParam().spot == Spot::OpenPoint) {
        // A zero span asks for any single point that has the margin clear around it.
        at = OpenPoint(dialog, POINT{0, 0});
    } else {
        const RECT text = ControlRect(dialog, IDC_PROBE_TEXT);
        // The midpoint is used as a screen point, as OpenPoint's result is, and converted to
        // client coordinates below.
        at = POINT{(text.left + text.right) / 2, (text.top + text.bottom) / 2};
    }
    ASSERT_TRUE(at) << "no open point";
    POINT client = *at;
    ::ScreenToClient(dialog, &client);

    const gdi::Bitmap dog = LoadBitmapFile(toy::kDogBitmap);
    ASSERT_TRUE(dog);
    const COLORREF expected =
        GetParam().paint == Paint::Picture ? BitmapPixel(dog.get(), client) : ::GetSysColor(COLOR_3DFACE);
    const ScreenDc screen;
    COLORREF shown = CLR_INVALID;
    // Retries because painting can lag behind the dialog becoming visible. `shown` keeps the last
    // reading for the failure message.
    EXPECT_TRUE(WaitUntil([&] { return (shown = screen.PixelAt(*at)) == expected; }))
        << "at client (" << client.x << "," << client.y << ") the screen shows " << ColourArgument(shown)
        << ", not " << ColourArgument(expected);
}

INSTANTIATE_TEST_SUITE_P(BitmapDialog, BitmapDialogPaintTest, testing::ValuesIn(kPaints),
                         [](const testing::TestParamInfo<PaintCase>& tested) { return tested.param.name; });

}  // namespace
