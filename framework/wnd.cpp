/*
 * Binds a CWnd to an existing window with SetWindowSubclass, storing the object pointer as
 * reference data, so SubclassProc finds the object for each message. SubclassProc records the
 * message for Default, calls the virtual WindowProc, reports any CException, and unbinds on
 * WM_NCDESTROY. OnWndMsg sends commands to the command maps and reflects owner drawing to the
 * control. Any other message is looked up in the map and its handler is called by signature;
 * messages without a handler fall back to DefSubclassProc.
 */
#include "wnd.h"

#include <commctrl.h>

#include "dc.h"
#include "exception.h"
#include "gdi.h"
#include "win_app.h"

namespace {
// Identifies the framework's subclass among others on the same window.
constexpr UINT_PTR kSubclassId = 0xAF0;

// Signed client coordinates packed in a mouse message.
CPoint PointOf(LPARAM lParam)
{
    // The casts to short keep negative coordinates; for example, a low word of 0xFFF6 becomes -10
    // rather than 65526.
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}
}  // namespace

CWnd::~CWnd() { UnsubclassWindow(); }

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    // Fails on a null handle or when this object is already bound; it never rebinds.
    if (!hwnd || m_hWnd)
        return FALSE;
    m_hWnd = hwnd;
    // PreSubclassWindow runs with m_hWnd already set, but before any message reaches the object.
    PreSubclassWindow();
    if (!::SetWindowSubclass(hwnd, &CWnd::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        m_hWnd = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) { return SubclassWindow(::GetDlgItem(parent->m_hWnd, id)); }

HWND CWnd::UnsubclassWindow()
{
    HWND hwnd = m_hWnd;
    if (hwnd)
        ::RemoveWindowSubclass(hwnd, &CWnd::SubclassProc, kSubclassId);
    m_hWnd = nullptr;
    return hwnd;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR refData)
{
    CWnd* wnd = reinterpret_cast<CWnd*>(refData);
    const MSG outer = wnd->m_currentMsg;  // messages nest: restore the outer one afterwards
    wnd->m_currentMsg = MSG{hwnd, message, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (const CException& error) {
        // A failed command is reported once; the window goes on.
        error.ReportError();
    }
    wnd->m_currentMsg = outer;
    // WM_NCDESTROY is the last message a window gets, so the subclass is removed after it is
    // handled, and the object can outlive its window.
    if (message == WM_NCDESTROY)
        wnd->UnsubclassWindow();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // OnWndMsg returns FALSE when no handler took the message, which then gets default processing.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefSubclassProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Outside a handler, m_currentMsg holds only the saved outer message, which starts out zeroed.
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // A command taken by the window's own maps stops here. Otherwise only the main window passes
    // it on to the application's map, for example ID_HELP to CWinApp::OnHelp.
    if (OnCmdMsg(id, code))
        return TRUE;
    // Commands the main window leaves alone go on to the application.
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd == this && app->OnCmdMsg(id, code);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);

    // lParam is the DRAWITEMSTRUCT sent with WM_DRAWITEM; menu items have no control window to
    // reflect to.
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // A control without a drawing handler of its own answers 0.
        if (item->CtlType != ODT_MENU && ::SendMessageA(item->hwndItem, OCM_DRAWITEM, wParam, lParam)) {
            *result = TRUE;
            // The control drew the item, so the parent answers TRUE.
            return TRUE;
        }
        // An item that is not reflected falls back to the parent's default processing.
        return FALSE;
    }

    // All WM_CTLCOLOR messages from MSGBOX to STATIC share one map key, so one OnCtlColor handler
    // serves them all.
    const bool ctlColor = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
    const AFX_MSGMAP_ENTRY* entry =
        AfxFindMessageEntry(GetMessageMap(), ctlColor ? WM_CTLCOLOR_ANY : message, 0, 0);
    if (!entry)
        return FALSE;

    const AfxHandler& h = entry->handler;
    switch (h.sig) {
    case AfxSig::v_v:
        (this->*h.v_v)();
        break;
    case AfxSig::b_D: {
        CDC dc = CDC::Borrow(reinterpret_cast<HDC>(wParam));
        *result = (this->*h.b_D)(&dc);
        break;
    }
    case AfxSig::v_UP:
        (this->*h.v_UP)(static_cast<UINT>(wParam), PointOf(lParam));
        break;
    // The colour type passed on is the offset from WM_CTLCOLORMSGBOX; for example,
    // WM_CTLCOLORSTATIC gives 6, which matches the CTLCOLOR_* numbering.
    case AfxSig::h_DWU: {
        CDC dc = CDC::Borrow(reinterpret_cast<HDC>(wParam));
        CWnd child;  // an unbound view of the child: handlers only read its handle
        child.m_hWnd = reinterpret_cast<HWND>(lParam);
        *result = reinterpret_cast<LRESULT>((this->*h.h_DWU)(&dc, &child, message - WM_CTLCOLORMSGBOX));
        // Clearing the handle before the temporary goes out of scope keeps its destructor from
        // unsubclassing a window it never bound.
        child.m_hWnd = nullptr;
        break;
    }
    case AfxSig::v_UL:
        (this->*h.v_UL)(static_cast<UINT>(wParam), lParam);
        break;
    case AfxSig::hc_v:
        *result = reinterpret_cast<LRESULT>((this->*h.hc_v)());
        break;
    case AfxSig::v_DIS:
        (this->*h.v_DIS)(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *result = TRUE;
        // Reflected drawing answers TRUE, which the parent receives as the result of its
        // SendMessageA.
        break;
    case AfxSig::l_WL:
        *result = (this->*h.l_WL)(wParam, lParam);
        break;
    // Command entries belong to WM_COMMAND, which is handled above; both cases fall back to
    // default processing.
    case AfxSig::cmd:
    case AfxSig::end:
        return FALSE;
    }
    return TRUE;
}

CString CWnd::TextOf(HWND hwnd)
{
    // Allocates one byte more than the reported length for the terminating NUL, then trims to the
    // count actually copied, which may be shorter.
    const int length = ::GetWindowTextLengthA(hwnd);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowTextA(hwnd, text.data(), length + 1)));
    return CString(std::move(text));
}

// Maps two points, top-left then bottom-right, because a RECT is laid out as two POINTs.
void CWnd::ClientToScreen(LPRECT rect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

int CWnd::SetWindowRgn(CRgn& region, BOOL redraw)
{
    const int ok = ::SetWindowRgn(m_hWnd, region, redraw);
    // The window owns the region only on success; detaching then keeps ~CGdiObject from deleting
    // it, while on failure the CRgn still owns the region and deletes it.
    if (ok)
        region.Detach();
    return ok;
}

void CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    // Only the stored style bits change here; no SetWindowPos call follows.
    const DWORD style = (GetStyle() & ~remove) | add;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style));
}

// Each default handler hands the current message to default processing, so a mapped handler that
// calls the base version behaves as if it were unmapped.
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
// Draws nothing, yet OnWndMsg still answers TRUE for the reflected draw.
void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}
