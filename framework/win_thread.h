// A thread of the application with its own InitInstance/Run/ExitInstance.
#pragma once

#include "cmd_target.h"

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread() = default;
    ~CWinThread() override;

    // Starts the thread, which calls InitInstance; returns once the thread
    // runs, FALSE when it can't start (CREATE_SUSPENDED is not offered).
    BOOL CreateThread(DWORD createFlags = 0, UINT stackSize = 0, LPSECURITY_ATTRIBUTES security = nullptr);

    virtual BOOL InitInstance() { return FALSE; }
    virtual int Run();  // the message loop; returns the quit code
    virtual int ExitInstance() { return m_nExitCode; }

    CWnd* m_pMainWnd = nullptr;
    BOOL m_bAutoDelete = TRUE;  // the object deletes itself when its thread ends
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;

protected:
    int m_nExitCode = 0;
    DECLARE_MESSAGE_MAP()

private:
    static unsigned __stdcall ThreadEntry(void* start);
};
