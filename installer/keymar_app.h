// The installer's application object.
#pragma once

#include "afxwin.h"
#include "theme_helper.h"

class CKeymarApp : public CWinApp {
public:
    CKeymarApp() = default;

    CThemeHelperST m_themeHelper;

    BOOL InitInstance() override;

    // Shows one installer message box with an "OK" button.
    void ShowMessageBox(CString text);
    // Plays {frequency in Hz, duration in ms}, or the default tone pair when null.
    void PlayBeep(const DWORD* tone = nullptr);

protected:
    DECLARE_MESSAGE_MAP()
};

extern CKeymarApp theApp;
