// The about box, opened from the system menu.
#pragma once

#include "bitmap_dialog.h"

class CAboutDlg : public CBitmapDialog {
public:
    CAboutDlg();

protected:
    DECLARE_MESSAGE_MAP()
};
