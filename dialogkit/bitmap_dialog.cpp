/*
 * Keeps one background bitmap, owned or borrowed, paints the client area with it and cuts the
 * window to its non-key pixels. Each background change first releases the old bitmap; a successful
 * change then calls RebuildShape, which does nothing until the window exists and otherwise applies
 * either the plain rectangle or the bitmap outline. The outline joins the non-client frame with
 * runs read from the part of the bitmap inside the client area. Flags turn on dragging by any
 * point and see-through static controls.
 */
#include "bitmap_dialog.h"

#include <cstring>

#include "outline_region.h"
#include "shape_runs.h"

namespace {
constexpr char kTrackbarClass[] = "msctls_trackbar32";
// The buffer gets one character beyond this count and starts zeroed, so the name read is always
// terminated.
constexpr int kClassNameChars = 255;

// A bitmap of the source's size and format with its pixels; null on failure.
std::unique_ptr<CBitmap> CopyOf(CBitmap* source)
{
    BITMAP info{};
    if (!source || !source->GetBitmap(&info))
        return nullptr;
    CDC sourceDC;
    if (!sourceDC.CreateCompatibleDC(nullptr))
        return nullptr;
    // The source is selected before the copy is created, because a compatible bitmap made from a
    // fresh memory DC would be monochrome.
    const auto sourceSelection = sourceDC.Select(*source);
    auto copy = std::make_unique<CBitmap>();
    if (!copy->CreateCompatibleBitmap(&sourceDC, info.bmWidth, info.bmHeight))
        return nullptr;
    CDC copyDC;
    if (!copyDC.CreateCompatibleDC(nullptr))
        return nullptr;
    const auto copySelection = copyDC.Select(*copy);
    copyDC.BitBlt(0, 0, info.bmWidth, info.bmHeight, &sourceDC, 0, 0, SRCCOPY);
    return copy;
}
}  // namespace

BEGIN_MESSAGE_MAP(CBitmapDialog, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CBitmapDialog::CBitmapDialog(UINT templateId, CWnd* parent, const BackgroundSource& source)
    : CDialog(templateId, parent), m_hHollowBrush(static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)))
{
    // With no window yet, RebuildShape returns at once; the outline is first computed by a later
    // rebuild.
    UseFirstSource(source);
}

CBitmapDialog::CBitmapDialog(LPCSTR templateName, CWnd* parent, const BackgroundSource& source)
    : CDialog(templateName, parent), m_hHollowBrush(static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)))
{
    UseFirstSource(source);
}

CBitmapDialog::CBitmapDialog(const BackgroundSource& source)
    : m_hHollowBrush(static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)))
{
    UseFirstSource(source);
}

void CBitmapDialog::UseFirstSource(const BackgroundSource& source)
{
    if (source.name)
        LoadBackground(source.name, nullptr);
    else if (source.id != 0)
        LoadBackground(source.id);
    else if (source.bitmap)
        UseBackground(source.bitmap);
}

// A null bitmap (a failed load or copy) leaves the dialog without background;
// its outline then changes at the next rebuild.
BOOL CBitmapDialog::TakeOwnedBackground(std::unique_ptr<CBitmap> bitmap)
{
    ReleaseBackground();
    if (!bitmap)
        return FALSE;
    // m_pBackground points into m_ownedBackground, so the two are set together here and cleared
    // together in ReleaseBackground.
    m_ownedBackground = std::move(bitmap);
    m_pBackground = m_ownedBackground.get();
    m_bHasBackground = TRUE;
    RebuildShape();
    return TRUE;
}

// MAKEINTRESOURCEA turns the number into a name pointer, so numbers and names take the same
// loading path.
BOOL CBitmapDialog::LoadBackground(UINT bitmapId) { return LoadBackground(MAKEINTRESOURCEA(bitmapId), nullptr); }

BOOL CBitmapDialog::LoadBackground(LPCSTR bitmapName, LPCSTR filePath)
{
    if (bitmapName) {
        auto bitmap = std::make_unique<CBitmap>();
        // A failed resource load becomes a null bitmap, which TakeOwnedBackground turns into no
        // background and FALSE.
        if (!bitmap->LoadBitmap(bitmapName))
            bitmap.reset();
        return TakeOwnedBackground(std::move(bitmap));
    }
    CBitmap loaded;  // only copied from, then freed
    // A missing path or a failed load still drops the old background, through
    // TakeOwnedBackground(nullptr).
    if (!filePath ||
        !loaded.Attach(::LoadImageA(nullptr, filePath, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADFROMFILE)))
        return TakeOwnedBackground(nullptr);
    return CopyBackground(&loaded);
}

// The copy is made before the previous background goes, so a dialog may
// copy its own background.
BOOL CBitmapDialog::CopyBackground(CBitmap* source) { return TakeOwnedBackground(CopyOf(source)); }

void CBitmapDialog::UseBackground(CBitmap* bitmap)
{
    ReleaseBackground();
    m_pBackground = bitmap;
    // A null borrowed bitmap counts as no background, so erasing falls back to the dialog's
    // default.
    m_bHasBackground = bitmap != nullptr;
    RebuildShape();
}

void CBitmapDialog::ReleaseBackground()
{
    m_ownedBackground.reset();
    m_bHasBackground = FALSE;
    m_pBackground = nullptr;
}

void CBitmapDialog::UseShapedLook(UINT bitmapId, COLORREF key)
{
    // Loading first means both later calls rebuild with the new bitmap; the outline is computed
    // twice, and the last pass uses the right key.
    LoadBackground(bitmapId);
    EnableShape(TRUE);
    SetShapeKeyColor(key);
    m_bClearStatics = TRUE;
    m_bDragAnywhere = TRUE;
}

void CBitmapDialog::EnableShape(BOOL enable)
{
    m_bShaped = enable;
    RebuildShape();
}

void CBitmapDialog::SetShapeKeyColor(COLORREF key)
{
    m_crShapeKey = key;
    RebuildShape();
}

void CBitmapDialog::RebuildShape()
{
    if (!m_hWnd)
        return;
    // Unshaped, or shaped without a bitmap, the window gets a rectangle of its own size instead of
    // keeping an old outline.
    if (!m_bShaped || !m_pBackground)
        ApplyWindowRectangle();
    else
        ApplyBitmapOutline();
}

BOOL CBitmapDialog::ApplyWindowRectangle()
{
    CRect window;
    GetWindowRect(&window);
    CRgn region;
    // Window regions are in window coordinates, so the rectangle starts at 0,0 rather than at the
    // window's screen position.
    return region.CreateRectRgn(0, 0, window.Width(), window.Height()) && SetWindowRgn(region, TRUE);
}

// The outline is the non-client frame plus every run of non-key pixels of the
// part of the bitmap that lies within the client area.
BOOL CBitmapDialog::ApplyBitmapOutline()
{
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // Both rectangles are moved into window coordinates: a window at (100,50) whose client starts
    // on screen at (108,80) gives a client left and top of 8,30.
    ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
    window.OffsetRect(-window.left, -window.top);

    CRgn windowRegion;
    CRgn clientRegion;
    CRgn outline;
    // XOR of window and client leaves only the frame and caption, which stay visible whatever the
    // bitmap holds.
    if (!windowRegion.CreateRectRgn(window.left, window.top, window.right, window.bottom) ||
        !clientRegion.CreateRectRgn(client.left, client.top, client.right, client.bottom) ||
        !outline.CreateRectRgn(0, 0, 0, 0) || outline.CombineRgn(&windowRegion, &clientRegion, RGN_XOR) == ERROR)
        return FALSE;

    BITMAP info{};
    if (!m_pBackground->GetBitmap(&info))
        return FALSE;
    std::vector<shape::Run> runs;
    // Only the part of the bitmap inside the client is read, with the client's left and top passed
    // as the origin: a 300x200 bitmap in a 250x220 client reads 250x200.
    if (!outline::ReadShapeRuns(*m_pBackground, std::min<int>(info.bmWidth, client.Width()),
                                std::min<int>(info.bmHeight, client.Height()), m_crShapeKey, client.left, client.top,
                                runs))
        return FALSE;
    CRgn picture;
    if (!outline::CreateRunsRegion(picture, runs) || outline.CombineRgn(&outline, &picture, RGN_OR) == ERROR)
        return FALSE;
    return SetWindowRgn(outline, TRUE);
}

BOOL CBitmapDialog::OnEraseBkgnd(CDC* dc)
{
    // Without a background, the dialog erases as usual.
    if (!m_bHasBackground)
        return CDialog::OnEraseBkgnd(dc);
    CRect client;
    GetClientRect(&client);
    CDC memory;
    if (!memory.CreateCompatibleDC(dc))
        return FALSE;
    const auto selection = memory.Select(*m_pBackground);
    dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // TRUE tells the system the background is erased, so no default fill follows.
    return TRUE;
}

void CBitmapDialog::OnLButtonDown(UINT flags, CPoint point)
{
    CDialog::OnLButtonDown(flags, point);
    // Posted, so the press finishes first; the system then moves the window
    // as for a press on a caption.
    if (m_bDragAnywhere)
        PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

HBRUSH CBitmapDialog::OnCtlColor(CDC* dc, CWnd* child, UINT ctlColor)
{
    // The base brush is fetched first, so other control types, and the case with clear statics
    // off, keep the dialog's normal colours.
    const HBRUSH brush = CDialog::OnCtlColor(dc, child, ctlColor);
    if (!m_bClearStatics || ctlColor != CTLCOLOR_STATIC)
        return brush;
    char className[kClassNameChars + 1] = {};
    ::GetClassNameA(child->GetSafeHwnd(), className, kClassNameChars);
    // Trackbars also ask with CTLCOLOR_STATIC; a hollow brush would leave their background
    // unpainted, so they get the dialog's own brush.
    if (std::strcmp(className, kTrackbarClass) == 0)
        return CDialog::OnCtlColor(dc, child, CTLCOLOR_STATIC);
    // Transparent text plus the stock null brush lets the bitmap show through the static's
    // background.
    dc->SetBkMode(TRANSPARENT);
    return m_hHollowBrush;
}
