/*
 * Paints a push button's face, and for a disabled button also its caption, through the theme
 * helper. CButtonST::DrawItem calls DrawThemedParts first, and the returned value tells it which
 * parts it must still paint from the colour slots. Whenever the helper, the theme or the
 * background draw is missing or fails, kNone sends everything back to the plain drawing.
 */
#include "xp_style_button.h"

#include <vsstyle.h>

#include <string>

namespace {
constexpr const wchar_t* kButtonThemeClass = L"BUTTON";

// States are checked in priority order: disabled over pressed over hot; a default or focused
// button that is none of these shows as defaulted.
int PushButtonState(const DRAWITEMSTRUCT& item, bool hot, bool isDefault)
{
    if (item.itemState & ODS_DISABLED)
        return PBS_DISABLED;
    if (item.itemState & ODS_SELECTED)
        return PBS_PRESSED;
    if (hot)
        return PBS_HOT;
    if (isDefault || (item.itemState & ODS_FOCUS))
        return PBS_DEFAULTED;
    return PBS_NORMAL;
}

std::wstring WideTextOf(HWND hwnd)
{
    const int length = ::GetWindowTextLengthW(hwnd);
    // One extra character for the terminator GetWindowTextW writes; the string is then cut to the
    // count it returns, which is 0 on failure.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hwnd, text.data(), length + 1)));
    return text;
}
}  // namespace

void CXPStyleButtonST::SetThemeHelper(CThemeHelperST* helper)
{
    m_themeHelper = helper;
    if (m_hWnd)
        Invalidate(FALSE);
}

CButtonST::ThemedParts CXPStyleButtonST::DrawThemedParts(CDC& dc, const DRAWITEMSTRUCT& item, bool hot)
{
    if (!m_themeHelper || !m_themeHelper->IsAppThemed() || !m_themeHelper->IsThemeActive())
        return ThemedParts::kNone;
    const ThemeData theme = m_themeHelper->OpenThemeData(m_hWnd, kButtonThemeClass);
    if (!theme)
        return ThemedParts::kNone;
    const int state = PushButtonState(item, hot, IsDefault());
    // Themed faces have rounded corners, through which the dialog's face shows.
    dc.FillSolidRect(item.rcItem, ::GetSysColor(COLOR_BTNFACE));
    // A failed draw returns kNone, so DrawItem fills the face from the colour slots over the
    // system-colour fill.
    if (FAILED(m_themeHelper->DrawThemeBackground(theme, dc, BP_PUSHBUTTON, state, item.rcItem)))
        return ThemedParts::kNone;
    // Enabled buttons keep their caption in the colour slots, drawn by DrawItem.
    if (!(item.itemState & ODS_DISABLED))
        return ThemedParts::kFace;
    // The theme's greyed caption matches its disabled face.
    m_themeHelper->DrawThemeText(theme, dc, BP_PUSHBUTTON, state, WideTextOf(m_hWnd), CaptionFormat(item),
                                 item.rcItem);
    return ThemedParts::kFaceAndCaption;
}
