#include "keymar_app.h"

#include "beep_tones.h"
#include "display_rule.h"
#include "message_box.h"
#include "movano_dlg.h"

namespace {
constexpr char kDisplayDevice[] = "DISPLAY";

// Installers run from download folders, where a planted DLL would otherwise
// be found first: only the system directory is searched, from the start.
bool RestrictDllSearch() { return ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE; }
}  // namespace

// Defined before the application object, so it runs first.
static const bool g_dllSearchRestricted = RestrictDllSearch();
CKeymarApp theApp;

const msgbox::Variant& ProgramMessageBoxVariant() { return msgbox::InstallerVariant(); }
CThemeHelperST& ProgramThemeHelper() { return theApp.m_themeHelper; }

BEGIN_MESSAGE_MAP(CKeymarApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

BOOL CKeymarApp::InitInstance()
{
    (void)g_dllSearchRestricted;
    AfxEnableControlContainer();

    CDC display;
    display.CreateIC(kDisplayDevice, nullptr, nullptr, nullptr);
    const int dpiX = display.GetSafeHdc() ? display.GetDeviceCaps(LOGPIXELSX) : 0;
    const int dpiY = display.GetSafeHdc() ? display.GetDeviceCaps(LOGPIXELSY) : 0;
    if (!display::IsSupported(dpiX, dpiY)) {
        AfxMessageBox(display::kRefusalMessage, MB_OK);
        return TRUE;  // no main window: the framework ends the program with code 0
    }

    CMovanoDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

void CKeymarApp::ShowMessageBox(CString text)
{
    CdBMessageBox box;
    box.m_strMessage = text;
    box.m_nButtonSet = DBMB_OKONLY;
    box.DoModal();
}

void CKeymarApp::PlayBeep(const DWORD* tone)
{
    std::optional<tones::Step> given;
    if (tone)
        given = tones::Step{tone[0], tone[1]};
    for (const tones::Step& step : tones::Sequence(given)) {
        if (step.frequency)
            ::Beep(step.frequency, step.milliseconds);
        else
            ::Sleep(step.milliseconds);
    }
}
