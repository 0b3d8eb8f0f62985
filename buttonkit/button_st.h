// A flat owner-drawn push button painted from six colour slots (see
// buttonkit::ColorSlot), with hover feedback and an optional tooltip.
// Binding it to a dialog's push button (DDX_Control) makes that button
// owner-drawn; clicks still reach the dialog as BN_CLICKED, and Enter on a
// focused button still clicks that button.
#pragma once

#include "button_palette.h"
#include "dc.h"
#include "tool_tip_ctrl.h"
#include "wnd.h"

class CButtonST : public CWnd {
public:
    CButtonST();

    // NO_ERROR, or ERROR_INVALID_INDEX (nothing stored) for a slot past the last.
    DWORD SetColor(BYTE index, COLORREF color, BOOL repaint = TRUE);
    // The tooltip is created on first use.
    void SetTooltipText(LPCSTR text, BOOL activate = TRUE);
    void ActivateTooltip(BOOL activate = TRUE);

protected:
    // What a visual theme painted; the colour slots paint the rest.
    enum class ThemedParts { kNone, kFace, kFaceAndCaption };
    // The font of the dialog is selected into dc. The plain button has no theme.
    virtual ThemedParts DrawThemedParts(CDC& dc, const DRAWITEMSTRUCT& item, bool hot);
    // Whether the dialog currently treats this button as its default one.
    bool IsDefault() const { return m_default; }
    static UINT CaptionFormat(const DRAWITEMSTRUCT& item);

    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT item);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    LRESULT OnLButtonDblClk(WPARAM flags, LPARAM point);
    LRESULT OnGetDlgCode(WPARAM, LPARAM);
    LRESULT OnSetStyle(WPARAM style, LPARAM repaint);
    DECLARE_MESSAGE_MAP()

private:
    void SetHot(bool hot);

    buttonkit::ButtonColors m_colors;
    CToolTipCtrl m_tooltip;
    bool m_hot = false;      // pointer over the button
    bool m_default = false;
};
