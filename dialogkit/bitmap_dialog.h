// A dialog painted from a bitmap and cut to the bitmap's outline, movable by
// any point of its client area, with see-through static controls.
#pragma once

#include <memory>

#include "afxwin.h"

// Where a dialog's background may come from at construction; the first
// present source is used: the resource name, else a non-zero number, else a
// bitmap the caller keeps alive.
struct BackgroundSource {
    LPCSTR name = nullptr;
    UINT id = 0;
    CBitmap* bitmap = nullptr;
};

class CBitmapDialog : public CDialog {
public:
    explicit CBitmapDialog(UINT templateId, CWnd* parent = nullptr, const BackgroundSource& source = {});
    explicit CBitmapDialog(LPCSTR templateName, CWnd* parent = nullptr, const BackgroundSource& source = {});
    explicit CBitmapDialog(const BackgroundSource& source = {});

    // Background operations. Each drops the previous background first; one
    // that fails leaves the dialog without background, and the next outline
    // computation gives the plain window rectangle.
    BOOL LoadBackground(UINT bitmapId);
    BOOL LoadBackground(LPCSTR bitmapName, LPCSTR filePath);  // name null: load the file
    BOOL CopyBackground(CBitmap* source);
    void UseBackground(CBitmap* bitmap);  // borrowed: the caller keeps it alive
    void ReleaseBackground();

    // Outline operations; each recomputes the outline at once.
    void EnableShape(BOOL enable);
    void SetShapeKeyColor(COLORREF key);
    void RebuildShape();

    // The look every shaped dialog of the programs takes in OnInitDialog: the
    // bitmap as background, the outline cut at `key`, see-through statics,
    // dragged by any point.
    void UseShapedLook(UINT bitmapId, COLORREF key);

protected:
    BOOL m_bShaped = FALSE;
    BOOL m_bClearStatics = TRUE;
    HBRUSH m_hHollowBrush;
    COLORREF m_crShapeKey = RGB(255, 255, 255);
    BOOL m_bDragAnywhere = FALSE;
    BOOL m_bHasBackground = FALSE;
    CBitmap* m_pBackground = nullptr;  // owned (m_ownedBackground) or borrowed

    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT flags, CPoint point);
    HBRUSH OnCtlColor(CDC* dc, CWnd* child, UINT ctlColor);
    DECLARE_MESSAGE_MAP()

private:
    void UseFirstSource(const BackgroundSource& source);
    BOOL TakeOwnedBackground(std::unique_ptr<CBitmap> bitmap);
    BOOL ApplyWindowRectangle();
    BOOL ApplyBitmapOutline();

    std::unique_ptr<CBitmap> m_ownedBackground;
};
