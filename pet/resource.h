// Resource numbers of the toy.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
// Template of CRufkinDlg.
#define IDD_RUFKIN_DIALOG 102
#define IDR_MAINFRAME 128
// Dog picture the main window is cut to.
#define IDB_DOG 129
#define IDD_MESSAGE_BOX 130
#define IDC_MESSAGE_TEXT 131
#define IDB_EXCLAMATION 132
#define IDC_MESSAGE_PICTURE 133
#define IDB_MESSAGE_BOX 134

// Its low four bits are zero, so a command still matches after OnSysCommand applies its 0xFFF0
// mask.
#define IDM_ABOUTBOX 0x0010
