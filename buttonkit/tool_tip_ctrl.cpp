#include "tool_tip_ctrl.h"

#include "win_app.h"

namespace {
TTTOOLINFOA ToolInfo(const CWnd& tool, LPCSTR text)
{
    TTTOOLINFOA info{};
    // The size every comctl32 version since 4.70 accepts, with or without a manifest.
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    // The tool is the whole window; the tooltip watches its mouse messages itself.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = ::GetParent(tool.m_hWnd);
    info.uId = reinterpret_cast<UINT_PTR>(tool.m_hWnd);
    info.lpszText = const_cast<LPSTR>(text);  // only read
    return info;
}
}  // namespace

CToolTipCtrl::~CToolTipCtrl()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

BOOL CToolTipCtrl::Create(CWnd* owner)
{
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&classes);
    // Shown while the dialog is inactive too; '&' in a tip is a plain character.
    const HWND hwnd = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner->m_hWnd,
                                        nullptr, AfxGetResourceHandle(), nullptr);
    if (!hwnd)
        return FALSE;
    if (!SubclassWindow(hwnd)) {
        ::DestroyWindow(hwnd);
        return FALSE;
    }
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(const CWnd& tool, LPCSTR text)
{
    TTTOOLINFOA info = ToolInfo(tool, text);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, const CWnd& tool)
{
    TTTOOLINFOA info = ToolInfo(tool, text);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}
