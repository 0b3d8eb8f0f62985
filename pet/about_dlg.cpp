/*
 * Shows the IDD_ABOUTBOX template as a bitmap dialog with no handlers of its own.
 */
#include "about_dlg.h"

#include "resource.h"

CAboutDlg::CAboutDlg() : CBitmapDialog(IDD_ABOUTBOX) {}

BEGIN_MESSAGE_MAP(CAboutDlg, CBitmapDialog)
END_MESSAGE_MAP()
