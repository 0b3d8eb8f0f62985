// Message maps: tables that route window messages and commands to typed
// member handlers. Each entry records its handler in the one member of
// AfxHandler that matches the handler's signature; CWnd::OnWndMsg and
// CCmdTarget::OnCmdMsg are the only places that decode them.
#pragma once

#include <windows.h>

class CCmdTarget;
class CWnd;
class CDC;
struct CPoint;

// Reflected notifications go back to the control that caused them.
constexpr UINT WM_REFLECT_BASE = 0xBC00;
constexpr UINT OCM_DRAWITEM = WM_REFLECT_BASE + WM_DRAWITEM;
// Key under which the control-colour messages are mapped.
constexpr UINT WM_CTLCOLOR_ANY = 0x0019;

enum class AfxSig {
    end,
    cmd,      // void ()                       commands
    v_v,      // void ()                       e.g. OnPaint, OnMouseLeave
    b_D,      // BOOL (CDC*)                   OnEraseBkgnd
    v_UP,     // void (UINT, CPoint)           mouse buttons and moves
    h_DWU,    // HBRUSH (CDC*, CWnd*, UINT)    OnCtlColor
    v_UL,     // void (UINT, LPARAM)           OnSysCommand
    hc_v,     // HCURSOR ()                    OnQueryDragIcon
    v_DIS,    // void (LPDRAWITEMSTRUCT)       reflected owner drawing
    l_WL,     // LRESULT (WPARAM, LPARAM)      any other message
};

struct AfxHandler {
    AfxSig sig;
    union {
        void (CCmdTarget::*cmd)();
        void (CWnd::*v_v)();
        BOOL (CWnd::*b_D)(CDC*);
        void (CWnd::*v_UP)(UINT, CPoint);
        HBRUSH (CWnd::*h_DWU)(CDC*, CWnd*, UINT);
        void (CWnd::*v_UL)(UINT, LPARAM);
        HCURSOR (CWnd::*hc_v)();
        void (CWnd::*v_DIS)(LPDRAWITEMSTRUCT);
        LRESULT (CWnd::*l_WL)(WPARAM, LPARAM);
    };

    constexpr AfxHandler() : sig(AfxSig::end), cmd(nullptr) {}
    constexpr AfxHandler(void (CCmdTarget::*p)()) : sig(AfxSig::cmd), cmd(p) {}          // NOLINT
    constexpr AfxHandler(void (CWnd::*p)()) : sig(AfxSig::v_v), v_v(p) {}               // NOLINT
    constexpr AfxHandler(BOOL (CWnd::*p)(CDC*)) : sig(AfxSig::b_D), b_D(p) {}            // NOLINT
    constexpr AfxHandler(void (CWnd::*p)(UINT, CPoint)) : sig(AfxSig::v_UP), v_UP(p) {}  // NOLINT
    constexpr AfxHandler(HBRUSH (CWnd::*p)(CDC*, CWnd*, UINT)) : sig(AfxSig::h_DWU), h_DWU(p) {}  // NOLINT
    constexpr AfxHandler(void (CWnd::*p)(UINT, LPARAM)) : sig(AfxSig::v_UL), v_UL(p) {}  // NOLINT
    constexpr AfxHandler(HCURSOR (CWnd::*p)()) : sig(AfxSig::hc_v), hc_v(p) {}           // NOLINT
    constexpr AfxHandler(void (CWnd::*p)(LPDRAWITEMSTRUCT)) : sig(AfxSig::v_DIS), v_DIS(p) {}  // NOLINT
    constexpr AfxHandler(LRESULT (CWnd::*p)(WPARAM, LPARAM)) : sig(AfxSig::l_WL), l_WL(p) {}   // NOLINT
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_COMMAND for commands
    UINT nCode;     // notification code of a command
    UINT nID;       // control or command ID
    AfxHandler handler;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Finds the first entry for a message (and, for commands, code and ID) along
// the chain from the given map to its bases.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);

#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                  \
    {                                                                                \
        using ThisClass [[maybe_unused]] = theClass;                                                  \
        using TheBaseClass = baseClass;                                              \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                          \
        {0, 0, 0, AfxHandler()}};                                                  \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                               \
    }

// The static_casts check each handler's signature against the message.
#define AFX_WND_HANDLER(type, fn) AfxHandler(static_cast<type>(&ThisClass::fn))

#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, static_cast<UINT>(id), AfxHandler(static_cast<void (CCmdTarget::*)()>(memberFxn))},
#define ON_BN_CLICKED(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), AfxHandler(static_cast<void (CCmdTarget::*)()>(memberFxn))},
#define ON_MESSAGE(message, memberFxn) \
    {message, 0, 0, AfxHandler(static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(memberFxn))},

#define ON_WM_ERASEBKGND() {WM_ERASEBKGND, 0, 0, AFX_WND_HANDLER(BOOL (CWnd::*)(CDC*), OnEraseBkgnd)},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, AFX_WND_HANDLER(void (CWnd::*)(UINT, CPoint), OnLButtonDown)},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, AFX_WND_HANDLER(void (CWnd::*)(UINT, CPoint), OnLButtonUp)},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, AFX_WND_HANDLER(void (CWnd::*)(UINT, CPoint), OnMouseMove)},
#define ON_WM_MOUSELEAVE() {WM_MOUSELEAVE, 0, 0, AFX_WND_HANDLER(void (CWnd::*)(), OnMouseLeave)},
#define ON_WM_CTLCOLOR() \
    {WM_CTLCOLOR_ANY, 0, 0, AFX_WND_HANDLER(HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, AFX_WND_HANDLER(void (CWnd::*)(UINT, LPARAM), OnSysCommand)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, AFX_WND_HANDLER(void (CWnd::*)(), OnPaint)},
#define ON_WM_QUERYDRAGICON() {WM_QUERYDRAGICON, 0, 0, AFX_WND_HANDLER(HCURSOR (CWnd::*)(), OnQueryDragIcon)},
#define ON_WM_DRAWITEM_REFLECT() \
    {OCM_DRAWITEM, 0, 0, AFX_WND_HANDLER(void (CWnd::*)(LPDRAWITEMSTRUCT), DrawItem)},
