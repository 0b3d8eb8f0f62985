#include "button_st.h"

BEGIN_MESSAGE_MAP(CButtonST, CWnd)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(WM_LBUTTONDBLCLK, &CButtonST::OnLButtonDblClk)
    ON_MESSAGE(WM_GETDLGCODE, &CButtonST::OnGetDlgCode)
    ON_MESSAGE(BM_SETSTYLE, &CButtonST::OnSetStyle)
END_MESSAGE_MAP()

CButtonST::CButtonST() : m_colors(::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNTEXT)) {}

DWORD CButtonST::SetColor(BYTE index, COLORREF color, BOOL repaint)
{
    if (!m_colors.Set(index, color))
        return ERROR_INVALID_INDEX;
    if (repaint && m_hWnd)
        Invalidate(FALSE);
    return NO_ERROR;
}

void CButtonST::SetTooltipText(LPCSTR text, BOOL activate)
{
    if (!text || !m_hWnd)
        return;
    if (!m_tooltip.m_hWnd && !m_tooltip.Create(this))
        return;
    if (m_tooltip.GetToolCount() == 0)
        m_tooltip.AddTool(*this, text);
    else
        m_tooltip.UpdateTipText(text, *this);
    m_tooltip.Activate(activate);
}

void CButtonST::ActivateTooltip(BOOL activate)
{
    if (m_tooltip.m_hWnd)
        m_tooltip.Activate(activate);
}

void CButtonST::PreSubclassWindow()
{
    // The type is one value in the low bits: owner-drawn replaces push or
    // default push, every other style bit stays.
    m_default = (GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

CButtonST::ThemedParts CButtonST::DrawThemedParts(CDC&, const DRAWITEMSTRUCT&, bool) { return ThemedParts::kNone; }

UINT CButtonST::CaptionFormat(const DRAWITEMSTRUCT& item)
{
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // Access keys are underlined only once the keyboard has been used.
    return (item.itemState & ODS_NOACCEL) ? format | DT_HIDEPREFIX : format;
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC dc = CDC::Borrow(item->hDC);
    // A button's DC starts with the system font, not the dialog's.
    const CDC::Selection font(dc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    const bool hot = m_hot && !disabled;
    const ThemedParts themed = DrawThemedParts(dc, *item, hot);

    const buttonkit::ButtonLook look = buttonkit::LookFor({hot, (item->itemState & ODS_SELECTED) != 0,
                                                           (item->itemState & ODS_FOCUS) != 0,
                                                           themed != ThemedParts::kNone});
    RECT rect = item->rcItem;
    if (look.background)
        dc.FillSolidRect(rect, m_colors[*look.background]);
    if (look.frame != buttonkit::Frame::kNone)
        dc.DrawEdge(&rect, look.frame == buttonkit::Frame::kRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
    if (themed == ThemedParts::kFaceAndCaption)
        return;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(disabled ? ::GetSysColor(COLOR_GRAYTEXT) : m_colors[look.text]);
    dc.DrawText(GetWindowText(), &rect, CaptionFormat(*item));
}

void CButtonST::OnMouseMove(UINT flags, CPoint point)
{
    // While a press holds the capture, moves outside the button arrive too.
    CRect client;
    GetClientRect(&client);
    SetHot(::PtInRect(&client, point) != FALSE);
    CWnd::OnMouseMove(flags, point);
}

void CButtonST::OnMouseLeave()
{
    SetHot(false);
    CWnd::OnMouseLeave();
}

void CButtonST::SetHot(bool hot)
{
    if (hot == m_hot)
        return;
    m_hot = hot;
    if (hot) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        ::TrackMouseEvent(&track);
    }
    Invalidate(FALSE);
}

// An owner-drawn button reports a quick second click as BN_DOUBLECLICKED;
// a push button clicks again.
LRESULT CButtonST::OnLButtonDblClk(WPARAM flags, LPARAM point) { return DefWindowProc(WM_LBUTTONDOWN, flags, point); }

// Owner-drawn buttons say they are no push button, so Enter on a focused
// one would click the dialog's default button instead.
LRESULT CButtonST::OnGetDlgCode(WPARAM, LPARAM)
{
    return Default() | (m_default ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

// The dialog moves its default button by switching push-button styles:
// note which it meant and stay owner-drawn.
LRESULT CButtonST::OnSetStyle(WPARAM style, LPARAM repaint)
{
    m_default = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    return DefWindowProc(BM_SETSTYLE, (style & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW, repaint);
}
