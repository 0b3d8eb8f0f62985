/*
 * Reads the message box's text and icon control, and checks that the icon control shows a given
 * system icon by comparing screen pixels. StaticsOf runs SortStatic over the box's children to
 * find both controls. ShowsSystemIcon keeps calling ShowsSystemIconNow through WaitUntil. Each
 * attempt copies the control's screen rectangle into one DIB section. It then fills a second one
 * with the control's background, draws the system icon over it at the same size, and counts the
 * pixels whose colour bits differ.
 */
#include "system_message_box.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "gdi_handles.h"
#include "top_windows.h"
#include "wait_until.h"

namespace {
constexpr char kStaticClass[] = "Static";
constexpr std::uint32_t kColourBits = 0xFFFFFF;  // what the screen keeps of a pixel

// The static type is a field inside the style word, not a single flag, so it is masked with
// SS_TYPEMASK and compared whole.
bool IsIconStatic(HWND control)
{
    return ClassOf(control) == kStaticClass && (::GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

struct Statics {
    HWND text = nullptr;
    HWND icon = nullptr;
};

// EnumChildWindows also visits the children's own children. When several controls of one kind
// exist, the last one visited is kept. Returning TRUE lets the walk cover every child.
BOOL CALLBACK SortStatic(HWND child, LPARAM param)
{
    auto* found = reinterpret_cast<Statics*>(param);
    if (IsIconStatic(child))
        found->icon = child;
    else if (ClassOf(child) == kStaticClass)
        found->text = child;
    return TRUE;
}

// Either field stays null when the box has no control of that kind.
Statics StaticsOf(HWND box)
{
    Statics found;
    ::EnumChildWindows(box, &SortStatic, reinterpret_cast<LPARAM>(&found));
    return found;
}

// A top-down 32-bit picture whose pixels the test reads directly.
class Picture {
public:
    // The negative height makes rows run top-down, so pixel (x, y) is at index y * width + x and
    // index 0 is the top-left corner. The count is set even when creation fails, so callers must
    // check ok() first.
    Picture(int width, int height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (m_bitmap)
            m_pixels = static_cast<const std::uint32_t*>(bits);
        // The product is taken in size_t so that large sizes do not overflow int.
        m_count = static_cast<size_t>(width) * static_cast<size_t>(height);
    }
    HBITMAP bitmap() const { return m_bitmap.get(); }
    bool ok() const { return m_pixels != nullptr; }
    // There is no bounds check: `i` must be below count() and ok() must hold.
    std::uint32_t at(size_t i) const { return m_pixels[i]; }
    size_t count() const { return m_count; }

private:
    gdi::Bitmap m_bitmap;
    const std::uint32_t* m_pixels = nullptr;
    size_t m_count = 0;
};

// A DC from GetDC(nullptr) is released with ReleaseDC rather than deleted.
struct ScreenDcReleaser {
    void operator()(HDC dc) const { ::ReleaseDC(nullptr, dc); }
};
using ScreenDc = std::unique_ptr<std::remove_pointer_t<HDC>, ScreenDcReleaser>;
using Brush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, gdi::ObjectDeleter>;

// One look at the screen.
testing::AssertionResult ShowsSystemIconNow(HWND iconControl, LPCSTR systemIcon)
{
    RECT rect{};
    if (!::GetWindowRect(iconControl, &rect))
        return testing::AssertionFailure() << "no icon control";
    // The icon is loaded at exactly the control's window size, so drawing it involves no scaling
    // that could shift pixels.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // Shared: owned by the system, never destroyed.
    const HICON icon = static_cast<HICON>(
        ::LoadImageA(nullptr, systemIcon, IMAGE_ICON, width, height, LR_SHARED));
    Picture shown(width, height);
    Picture expected(width, height);
    const ScreenDc screen(::GetDC(nullptr));
    const gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    // Failures are checked together after all the setup; anything already created is freed by its
    // owner on return.
    if (!icon || !shown.ok() || !expected.ok() || !screen || !dc)
        return testing::AssertionFailure() << "cannot set up the comparison";
    {
        // The selection ends with the block, which frees the memory DC to take the second picture.
        const gdi::Selection selection(dc.get(), shown.bitmap());
        if (!selection.ok() || !::BitBlt(dc.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY))
            return testing::AssertionFailure() << "cannot read the screen";
    }
    {
        // The icon blended over the colour the control shows around it.
        const COLORREF background = RGB(GetBValue(shown.at(0)), GetGValue(shown.at(0)), GetRValue(shown.at(0)));
        const Brush brush(::CreateSolidBrush(background));
        const gdi::Selection selection(dc.get(), expected.bitmap());
        const RECT all{0, 0, width, height};
        // DI_NORMAL draws through the icon's mask, so its transparent parts keep the brush colour,
        // as on the screen.
        if (!brush || !selection.ok() || !::FillRect(dc.get(), &all, brush.get()) ||
            !::DrawIconEx(dc.get(), 0, 0, icon, width, height, 0, nullptr, DI_NORMAL))
            return testing::AssertionFailure() << "cannot draw the system icon";
    }
    ::GdiFlush();
    // Both pictures are read straight from DIB memory, which is why GdiFlush runs first to finish
    // any batched drawing.
    size_t differing = 0;
    for (size_t i = 0; i < shown.count(); ++i)
        differing += ((shown.at(i) ^ expected.at(i)) & kColourBits) != 0;
    if (differing == 0)
        return testing::AssertionSuccess();
    // The system icon is an integer resource id carried in a pointer, so it is printed as a
    // number.
    return testing::AssertionFailure() << differing << " of " << shown.count() << " pixels differ from system icon "
                                       << reinterpret_cast<std::uintptr_t>(systemIcon);
}

}  // namespace

std::string SystemMessageBoxText(HWND box)
{
    // An empty string when the box has no non-icon static control.
    const HWND text = StaticsOf(box).text;
    return text ? WindowText(text) : std::string();
}

HWND SystemMessageBoxIcon(HWND box) { return StaticsOf(box).icon; }

testing::AssertionResult ShowsSystemIcon(HWND iconControl, LPCSTR systemIcon)
{
    // WaitUntil always runs the condition at least once, so this initial failure is always
    // replaced. The result returned comes from the last look, along with its message.
    testing::AssertionResult last = testing::AssertionFailure();
    WaitUntil([&] {
        last = ShowsSystemIconNow(iconControl, systemIcon);
        return static_cast<bool>(last);
    });
    return last;
}
