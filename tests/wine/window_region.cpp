/*
 * Checks that a window's region equals the outline ReferenceOutline builds from a bitmap, placed
 * at the window's client origin. On a mismatch, Describe summarises the window's region, the
 * outline and their XOR as kind, bounding box and rectangle count.
 */
#include "window_region.h"

#include "reference_outline.h"

namespace {
std::string Describe(HRGN region)
{
    RECT box{};
    // The kind is GetRgnBox's result, printed as its number.
    const int kind = ::GetRgnBox(region, &box);
    // With no buffer, GetRegionData returns the size it needs: a header, then the rectangles. That
    // size is 0 when the call fails, which gives 0 rects.
    const DWORD bytes = ::GetRegionData(region, 0, nullptr);
    const size_t rects = bytes > sizeof(RGNDATAHEADER) ? (bytes - sizeof(RGNDATAHEADER)) / sizeof(RECT) : 0;
    return "kind " + std::to_string(kind) + ", box (" + std::to_string(box.left) + "," + std::to_string(box.top) +
           ")-(" + std::to_string(box.right) + "," + std::to_string(box.bottom) + "), " + std::to_string(rects) +
           " rects";
}
}  // namespace

gdi::Region WindowRegion(HWND window)
{
    // GetWindowRgn copies into a region that already exists, and it returns ERROR when the window
    // has none.
    gdi::Region region = gdi::EmptyRegion();
    if (!region || ::GetWindowRgn(window, region.get()) == ERROR)
        return nullptr;
    return region;
}

gdi::Bitmap LoadBitmapFile(const char* path)
{
    // Loading as a DIB section keeps the file's own pixel format instead of converting it to the
    // display's.
    return gdi::Bitmap(static_cast<HBITMAP>(
        ::LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

testing::AssertionResult HasOutlineOf(HWND window, const char* bitmapFile, COLORREF key)
{
    const gdi::Bitmap bitmap = LoadBitmapFile(bitmapFile);
    if (!bitmap)
        return testing::AssertionFailure() << "cannot read " << bitmapFile;
    RECT windowRect{};
    RECT client{};
    POINT origin{0, 0};
    if (!::GetWindowRect(window, &windowRect) || !::GetClientRect(window, &client) ||
        !::ClientToScreen(window, &origin))
        return testing::AssertionFailure() << "no such window";
    // Window regions use window coordinates, so the outline is moved by the client origin's place
    // in the window. For a window at (100,100) whose client area starts at (103,125), the offset
    // is (3,25).
    const POINT offset{origin.x - windowRect.left, origin.y - windowRect.top};
    // GetClientRect starts at (0,0), so right and bottom are the client area's width and height.
    const gdi::Region expected = ReferenceOutline(bitmap.get(), key, SIZE{client.right, client.bottom}, offset);
    const gdi::Region actual = WindowRegion(window);
    // A missing window region is reported before any failure to build the outline.
    if (!actual)
        return testing::AssertionFailure() << "the window has no region";
    if (!expected)
        return testing::AssertionFailure() << "cannot build the outline of " << bitmapFile;
    if (::EqualRgn(actual.get(), expected.get()))
        return testing::AssertionSuccess();
    gdi::Region difference = gdi::EmptyRegion();
    ::CombineRgn(difference.get(), actual.get(), expected.get(), RGN_XOR);
    return testing::AssertionFailure() << "window region: " << Describe(actual.get())
                                       << "; outline of the bitmap: " << Describe(expected.get())
                                       << "; they differ in " << Describe(difference.get());
}
