/*
 * Runs the installer's main window. It cuts itself to the panel bitmap, styles Continue and Exit,
 * and keeps the shortcut choice in m_bCreateShortcut. On Continue it hands the whole procedure to
 * install::Continue through a DialogInstallPlatform bound to itself and the application. Exit ends
 * the dialog directly.
 */
#include "movano_dlg.h"

#include "app_icon.h"
#include "button_colours.h"
#include "desktop_shortcut.h"
#include "install_platform.h"
#include "keymar_app.h"
#include "resource.h"

namespace {
constexpr COLORREF kOutlineKey = RGB(0, 0, 0);  // the black strip is cut away

constexpr char kContinueTip[] = "Starts installation";
constexpr char kExitTip[] = "Stops the installation";
}  // namespace

// IDOK goes to OnContinue and IDCANCEL to OnExit; clicks on the check box go to OnShortcutClicked.
BEGIN_MESSAGE_MAP(CMovanoDlg, CBitmapDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDOK, &CMovanoDlg::OnContinue)
    ON_BN_CLICKED(IDCANCEL, &CMovanoDlg::OnExit)
    ON_BN_CLICKED(IDC_CREATE_SHORTCUT, &CMovanoDlg::OnShortcutClicked)
END_MESSAGE_MAP()

CMovanoDlg::CMovanoDlg(CWnd* parent)
    : CBitmapDialog(IDD_MOVANO_DIALOG, parent),
      m_hAppIcon(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_INSTALLER)))
{
}

void CMovanoDlg::DoDataExchange(CDataExchange* dx)
{
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDCANCEL, m_btnExit);
    DDX_Control(dx, IDOK, m_btnContinue);
    DDX_Control(dx, IDC_MARK, m_mark);
    DDX_Control(dx, IDC_NOTE, m_note);
    // The box is set from m_bCreateShortcut when the base OnInitDialog transfers data into the
    // controls; after that, OnShortcutClicked keeps the member in step.
    DDX_Check(dx, IDC_CREATE_SHORTCUT, m_bCreateShortcut);
}

BOOL CMovanoDlg::OnInitDialog()
{
    CBitmapDialog::OnInitDialog();
    SetAppIcon(*this, m_hAppIcon);

    // Black pixels in IDB_PANEL are cut away, giving the window its shape.
    UseShapedLook(IDB_PANEL, kOutlineKey);

    StyleButton(m_btnContinue, colours::kHotGreen, kContinueTip);
    StyleButton(m_btnExit, colours::kHotRed, kExitTip);
    return FALSE;  // no initial focus
}

void CMovanoDlg::StyleButton(CXPStyleButtonST& button, COLORREF hotText, const char* tooltip)
{
    // Both buttons share the application's theme helper.
    button.SetThemeHelper(&theApp.m_themeHelper);
    using namespace buttonkit;
    button.SetColor(kHotText, hotText);
    button.SetColor(kHotBackground, colours::kButtonFace);
    button.SetColor(kNormalBackground, colours::kButtonFace);
    button.SetColor(kFocusBackground, colours::kButtonFace);
    button.SetTooltipText(tooltip, TRUE);
    button.ActivateTooltip(TRUE);
}

void CMovanoDlg::OnSysCommand(UINT id, LPARAM lParam) { CBitmapDialog::OnSysCommand(id, lParam); }

void CMovanoDlg::OnPaint()
{
    if (!PaintMinimisedIcon(*this, m_hAppIcon))
        CBitmapDialog::OnPaint();
}

// The icon also serves as the drag cursor while the window is minimised.
HCURSOR CMovanoDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hAppIcon); }

HBRUSH CMovanoDlg::OnCtlColor(CDC* dc, CWnd* child, UINT ctlColor)
{
    return CBitmapDialog::OnCtlColor(dc, child, ctlColor);
}

void CMovanoDlg::OnContinue()
{
    DialogInstallPlatform platform(*this, theApp);
    // The flag is 0 or 1 and becomes the bool that Continue takes; Continue ends the dialog in
    // each of its normal paths.
    install::Continue(platform, m_bCreateShortcut != 0);
}

bool CMovanoDlg::CreateDesktopShortcut(const char* target, const char* linkName, std::string workingDirectory)
{
    WriteDesktopShortcut(target, linkName, workingDirectory);
    return true;
}

void CMovanoDlg::OnExit() { CDialog::OnCancel(); }

// Flips between 1 and 0 on each click, mirroring the box, which starts checked.
void CMovanoDlg::OnShortcutClicked() { m_bCreateShortcut = m_bCreateShortcut == 0 ? 1 : 0; }
