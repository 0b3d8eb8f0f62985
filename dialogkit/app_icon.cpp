/*
 * Sets a dialog's icon for both sizes and paints it centred while minimised, after the window has
 * erased the icon's background.
 */
#include "app_icon.h"

void SetAppIcon(CWnd& dialog, HICON icon)
{
    dialog.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    dialog.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

bool PaintMinimisedIcon(CWnd& dialog, HICON icon)
{
    if (!dialog.IsIconic())
        return false;
    CPaintDC dc(&dialog);
    dialog.SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int iconWidth = ::GetSystemMetrics(SM_CXICON);
    const int iconHeight = ::GetSystemMetrics(SM_CYICON);
    CRect client;
    dialog.GetClientRect(&client);
    // The +1 rounds the centring up: a 33-wide client and a 32-wide icon give x = 1.
    dc.DrawIcon((client.Width() - iconWidth + 1) / 2, (client.Height() - iconHeight + 1) / 2, icon);
    return true;
}
