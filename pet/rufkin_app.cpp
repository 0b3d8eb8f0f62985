/*
 * Defines the toy's application object and its start-up. It sets up common controls, the control
 * container, a shell manager and a registry key, then runs CRufkinDlg modally. Returning FALSE
 * ends the program once the dialog closes.
 */
#include "rufkin_app.h"

#include <commctrl.h>

#include <memory>

#include "message_box.h"
#include "rufkin_dlg.h"

namespace {
constexpr char kRegistryKey[] = "Local AppWizard-Generated Applications";
}  // namespace

CRufkinApp theApp;

// The toy's message boxes use the pet variant of the shared box.
const msgbox::Variant& ProgramMessageBoxVariant() { return msgbox::PetVariant(); }
CThemeHelperST& ProgramThemeHelper() { return theApp.m_themeHelper; }

BEGIN_MESSAGE_MAP(CRufkinApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CRufkinApp::CRufkinApp() { m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART; }

BOOL CRufkinApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    // The shell manager lives until InitInstance returns, so it covers the whole dialog.
    auto shellManager = std::make_unique<CShellManager>();
    SetRegistryKey(kRegistryKey);

    CRufkinDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
