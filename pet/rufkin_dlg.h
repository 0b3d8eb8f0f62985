// The toy's main window: a dog-shaped dialog with BARK and STOP.
#pragma once

#include <string>

#include "bitmap_dialog.h"
#include "xp_style_button.h"

class CBarkThread;

// True when the file can be opened for reading with no sharing at all: a
// missing file, a folder, a denied or held-open file all count as false.
bool CanOpenForReading(const std::string& path);

class CRufkinDlg : public CBitmapDialog {
public:
    CRufkinDlg();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnBark();
    DECLARE_MESSAGE_MAP()

private:
    // Start-up refusals; each shows its message in the program's own box.
    void RefuseSecondInstance();
    bool CheckSoundFile();
    void AddAboutEntry();
    void ColourButton(CXPStyleButtonST& button);

    HICON m_hAppIcon;
    CXPStyleButtonST m_btnStop;
    CXPStyleButtonST m_btnBark;
    CBarkThread* m_pBarkThread = nullptr;  // the thread started last; it owns itself
};
