// The toy's window as it starts: its look, its controls, its outline, and
// dragging it by the dog.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "controls.h"
#include "mouse_input.h"
#include "top_windows.h"
#include "toy_test.h"
#include "wait_until.h"
#include "window_region.h"

namespace {

// True when a and b differ by at most tolerance. With tolerance 3, 72 against 70 passes and 74
// against 70 fails.
bool NearlyEqual(LONG a, LONG b, LONG tolerance) { return std::labs(a - b) <= tolerance; }

using RufkinWindowTest = ToyTest;

TEST_F(RufkinWindowTest, StartsAsOneCaptionlessDogWithBarkShown)
{
    ChildProcess rufkin = toy::Start();
    ASSERT_TRUE(rufkin.started()) << rufkin.startFailure();
    const HWND dog = toy::WaitForDog(rufkin);
    ASSERT_NE(dog, nullptr);

    EXPECT_EQ(DialogsOf(rufkin.id()), std::vector<HWND>{dog});
    // The system adds these to every top-level dialog.
    constexpr DWORD kAddedBySystem = WS_CLIPSIBLINGS | DS_3DLOOK;
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongA(dog, GWL_STYLE)) & ~kAddedBySystem, toy::kDogStyle);

    EXPECT_EQ(ControlText(dog, toy::kBark), "BARK");
    EXPECT_TRUE(IsControlVisible(dog, toy::kBark));
    EXPECT_EQ(ControlText(dog, toy::kStop), "STOP");
    EXPECT_FALSE(IsControlVisible(dog, toy::kStop));
}

TEST_F(RufkinWindowTest, WindowIsCutToTheDogsOutline)
{
    ChildProcess rufkin = toy::Start();
    ASSERT_TRUE(rufkin.started()) << rufkin.startFailure();
    const HWND dog = toy::WaitForDog(rufkin);
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(HasOutlineOf(dog, toy::kDogBitmap, toy::kDogKey));
}

// True when `rect` lies wholly inside `region`, that is when rect minus region is empty. A failed
// region creation gives false, and so does a CombineRgn error.
bool RegionHolds(HRGN region, const RECT& rect)
{
    gdi::Region rest(::CreateRectRgnIndirect(&rect));
    return rest && ::CombineRgn(rest.get(), rest.get(), region, RGN_DIFF) == NULLREGION;
}

// A point of the dog, in window coordinates, with the region all around it
// and well away from `avoid`, nearest to the middle of the outline.
std::optional<POINT> GrabPoint(HRGN region, RECT avoid)
{
    // The point needs kMargin pixels of dog on every side, so the drag starts on solid dog rather
    // than an edge pixel. Scanning every kStep pixels cuts the region tests to a quarter.
    constexpr int kMargin = 6;
    constexpr int kStep = 2;
    ::InflateRect(&avoid, kMargin, kMargin);
    RECT box{};
    ::GetRgnBox(region, &box);
    // Distance is measured in city-block steps from the middle of the bounding box. For a box
    // 0..100 by 0..60 the middle is (50,30), and (54,28) is 6 away.
    const POINT middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    std::optional<POINT> best;
    long bestDistance = 0;
    for (int y = box.top; y < box.bottom; y += kStep)
        for (int x = box.left; x < box.right; x += kStep) {
            const long distance = std::labs(x - middle.x) + std::labs(y - middle.y);
            // Points no nearer than the best so far are skipped before the costly region test, so
            // ties keep the first point in scan order. The avoided rectangle is BARK grown by the
            // margin, so the press cannot land on the button.
            if ((best && distance >= bestDistance) || ::PtInRect(&avoid, POINT{x, y}) ||
                !RegionHolds(region, RECT{x - kMargin, y - kMargin, x + kMargin + 1, y + kMargin + 1}))
                continue;
            best = POINT{x, y};
            bestDistance = distance;
        }
    // Empty when no scanned point has a full margin of dog around it away from the button.
    return best;
}

TEST_F(RufkinWindowTest, DraggingTheDogMovesTheWindow)
{
    constexpr POINT kDelta{70, 45};
    constexpr LONG kTolerance = 3;

    ChildProcess rufkin = toy::Start();
    ASSERT_TRUE(rufkin.started()) << rufkin.startFailure();
    const HWND dog = toy::WaitForDog(rufkin);
    ASSERT_NE(dog, nullptr);

    RECT before{};
    ::GetWindowRect(dog, &before);
    RECT bark = ControlRect(dog, toy::kBark);
    ::OffsetRect(&bark, -before.left, -before.top);
    const gdi::Region region = WindowRegion(dog);
    ASSERT_TRUE(region);
    const std::optional<POINT> grab = GrabPoint(region.get(), bark);
    ASSERT_TRUE(grab) << "no part of the dog to hold";

    ::SetForegroundWindow(dog);
    // The grab point is turned back into screen coordinates for the mouse.
    const POINT from{before.left + grab->x, before.top + grab->y};
    ASSERT_TRUE(DragMouse(from, POINT{from.x + kDelta.x, from.y + kDelta.y}));

    RECT after{};
    const bool moved = WaitUntil([&] {
        ::GetWindowRect(dog, &after);
        return NearlyEqual(after.left - before.left, kDelta.x, kTolerance) &&
               NearlyEqual(after.top - before.top, kDelta.y, kTolerance);
    });
    EXPECT_TRUE(moved) << "held at (" << from.x << "," << from.y << "), the window moved by ("
                       << after.left - before.left << "," << after.top - before.top << ") for a drag of ("
                       << kDelta.x << "," << kDelta.y << ")";
    // The width must not change, because a drag moves the window without resizing it.
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_TRUE(rufkin.IsRunning());
}

}  // namespace
