// A thread that barks again and again until the process ends.
#pragma once

#include "afxwin.h"

class CBarkThread : public CWinThread {
    DECLARE_DYNCREATE(CBarkThread)
public:
    CBarkThread() = default;

    BOOL InitInstance() override;  // the bark loop; never returns
    int ExitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};
