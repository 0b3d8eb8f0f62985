// A tooltip window showing text for whole child windows. The system destroys
// it with its owner's top-level window; being bound to it, the object notices
// and otherwise destroys it itself.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "wnd.h"

class CToolTipCtrl : public CWnd {
public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl() override;

    BOOL Create(CWnd* owner);
    // The control keeps its own copy of the text.
    BOOL AddTool(const CWnd& tool, LPCSTR text);
    void UpdateTipText(LPCSTR text, const CWnd& tool);
    int GetToolCount() { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
    void Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(activate)); }
};
