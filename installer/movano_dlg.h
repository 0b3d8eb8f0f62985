// The installer's main window: what will happen, the shortcut choice,
// Continue and Exit.
#pragma once

#include <string>

#include "bitmap_dialog.h"
#include "xp_style_button.h"

class CMovanoDlg : public CBitmapDialog {
public:
    explicit CMovanoDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    // The install procedure's last step: the desktop shortcut.
    bool CreateDesktopShortcut(const char* target, const char* linkName, std::string workingDirectory);

    int m_bCreateShortcut = 1;  // 1: make the desktop shortcut; the box starts checked

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    HBRUSH OnCtlColor(CDC* dc, CWnd* child, UINT ctlColor);
    void OnContinue();
    void OnExit();
    void OnShortcutClicked();
    DECLARE_MESSAGE_MAP()

private:
    void StyleButton(CXPStyleButtonST& button, COLORREF hotText, const char* tooltip);

    HICON m_hAppIcon;
    CXPStyleButtonST m_btnExit;
    CXPStyleButtonST m_btnContinue;
    CStatic m_mark;
    CStatic m_note;
};
