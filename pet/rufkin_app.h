// The toy's application object.
#pragma once

#include "afxwin.h"
#include "theme_helper.h"

class CRufkinApp : public CWinApp {
public:
    CRufkinApp();

    // Shared by the styled buttons through ProgramThemeHelper.
    CThemeHelperST m_themeHelper;

    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

// The single instance, defined in rufkin_app.cpp.
extern CRufkinApp theApp;
