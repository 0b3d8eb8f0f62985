// Resource numbers of the installer.
#pragma once

// Template of CMovanoDlg.
#define IDD_MOVANO_DIALOG 102
#define IDR_MAINFRAME 128
#define IDI_INSTALLER 129
// Panel bitmap the main window is cut to.
#define IDB_PANEL 131
#define IDD_MESSAGE_BOX 133
#define IDB_MESSAGE_BOX 135
#define IDC_NOTE 1000
#define IDC_MARK 1001
#define IDC_MESSAGE_TEXT 1003
// Shortcut check box, whose clicks toggle m_bCreateShortcut.
#define IDC_CREATE_SHORTCUT 1008
