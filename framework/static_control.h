// Static controls: text or picture.
#pragma once

#include "wnd.h"

class CStatic : public CWnd {
public:
    // Shows a bitmap; the caller keeps ownership of it.
    void SetBitmap(HBITMAP bitmap) { SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)); }
};
