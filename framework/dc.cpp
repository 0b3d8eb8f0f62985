/*
 * Creates, releases and draws on device contexts, and deletes only the contexts the object owns.
 */
#include "dc.h"

#include "gdi.h"
#include "wnd.h"

BOOL CDC::CreateCompatibleDC(const CDC* dc)
{
    DeleteDC();
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    m_bOwns = true;
    return m_hDC != nullptr;
}

BOOL CDC::CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* init)
{
    DeleteDC();
    m_hDC = ::CreateICA(driver, device, output, init);
    m_bOwns = true;
    return m_hDC != nullptr;
}

BOOL CDC::DeleteDC()
{
    HDC dc = m_hDC;
    // The handle is cleared first, so a borrowed context is just forgotten; returns FALSE when
    // nothing owned was deleted.
    m_hDC = nullptr;
    if (!dc || !m_bOwns)
        return FALSE;
    return ::DeleteDC(dc);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color)
{
    // An opaque text call with no text fills the rectangle with the background colour, and the old
    // colour is then put back.
    const COLORREF old = ::SetBkColor(m_hDC, color);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

CDC::Selection CDC::Select(const CGdiObject& object) const { return Selection(m_hDC, object.GetSafeHandle()); }

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->GetSafeHwnd())
{
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
    m_bOwns = false;  // EndPaint releases it
}

CPaintDC::~CPaintDC() { ::EndPaint(m_hWnd, &m_ps); }
