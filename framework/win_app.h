// The application object: one static instance per program, whose
// InitInstance runs the program from WinMain.
#pragma once

#include "cstring.h"
#include "win_thread.h"

constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;
constexpr UINT ID_HELP = 0xE146;

class CWinApp : public CWinThread {
public:
    explicit CWinApp(LPCSTR appName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;
    int Run() override;

    // Remembers the key under which settings would live; nothing is written.
    void SetRegistryKey(LPCSTR key) { m_strRegistryKey = key; }
    HICON LoadIcon(UINT id) const;

    CString m_strAppName;      // the given name, else the executable's base name
    CString m_strRegistryKey;
    HINSTANCE m_hInstance = nullptr;
    DWORD m_dwRestartManagerSupportFlags = 0;

    void OnHelp();

protected:
    DECLARE_MESSAGE_MAP()

private:
    friend int AfxWinMain(HINSTANCE instance);
    const char* m_pszGivenName;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetResourceHandle();
int AfxWinMain(HINSTANCE instance);

// The framework's message box, titled with the application's name; an
// exclamation icon is added when the type names no icon.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK);

// Kept for the start-up sequence of dialog programs; this framework hosts no
// ActiveX controls and the shell manager holds no state.
inline void AfxEnableControlContainer() {}
class CShellManager {};
