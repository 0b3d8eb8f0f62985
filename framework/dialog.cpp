/*
 * Runs template dialogs modally. DoModal passes the object to DialogProc, which subclasses the
 * window on WM_INITDIALOG and calls OnInitDialog. Its UpdateData(FALSE) pushes members into
 * controls through DoDataExchange, and OnOK pulls them back before closing.
 */
#include "dialog.h"

#include "win_app.h"

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEA(templateId)), m_pParentWnd(parent)
{
}

CDialog::CDialog(LPCSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {}

CDialog::CDialog() = default;

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

INT_PTR CDialog::DoModal()
{
    if (!m_lpszTemplateName)
        return -1;
    // Without a parent the main window owns the dialog and is disabled meanwhile.
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!owner) {
        CWinApp* app = AfxGetApp();
        CWnd* main = app ? app->m_pMainWnd : nullptr;
        // The main window is skipped when it is this dialog, so a dialog never owns itself.
        if (main && main != this)
            owner = main->m_hWnd;
    }
    return ::DialogBoxParamA(AfxGetResourceHandle(), m_lpszTemplateName, owner, &CDialog::DialogProc,
                             reinterpret_cast<LPARAM>(this));
}

// Everything but WM_INITDIALOG reaches the object through its subclass, which
// is installed here; messages before it (WM_SETFONT, ...) get the defaults.
INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    // If subclassing fails, the dialog closes at once and DoModal returns -1.
    if (!dialog->SubclassWindow(hwnd)) {
        ::EndDialog(hwnd, -1);
        return FALSE;
    }
    return dialog->OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // UpdateData here always returns TRUE, so OK always ends the dialog with IDOK after reading
    // the controls.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // Skipping controls that are already bound lets UpdateData run many times without subclassing
    // twice.
    if (!control.m_hWnd)
        control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    const HWND item = dx->m_pDlgWnd->GetDlgItem(id);
    if (dx->m_bSaveAndValidate) {
        // Reading replaces the member with the control's current text.
        value = CWnd::TextOf(item);
    } else {
        ::SetWindowTextA(item, value);
    }
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    const HWND item = dx->m_pDlgWnd->GetDlgItem(id);
    if (dx->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(item, BM_GETCHECK, 0, 0));
        return;
    }
    // The stored value is corrected too: 5 becomes 0 before the box is shown unchecked.
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE)
        value = BST_UNCHECKED;
    ::SendMessageA(item, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}
