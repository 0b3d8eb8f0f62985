// A test-only program that shows one message box of the variant it is linked
// with and ends with the box's answer as its exit code:
//   <probe>.exe <button set> <message>
// Each variant is a probe of its own, linking this file with a definition of
// ProgramMessageBoxVariant() and its program's resources.
#include "afxwin.h"

#include <commctrl.h>

#include <cstdlib>

#include "message_box.h"
#include "theme_helper.h"

namespace {
constexpr int kPictureBitmap = 132;  // the exclamation mark beside the toy's messages
constexpr int kUsageError = 100;      // not an answer any box gives
constexpr int kArgumentCount = 3;

class CProbeApp : public CWinApp {
public:
    CThemeHelperST m_themeHelper;

    BOOL InitInstance() override
    {
        INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&controls);
        if (__argc != kArgumentCount) {
            m_nExitCode = kUsageError;
            return FALSE;
        }
        CdBMessageBox box;
        box.m_nButtonSet = std::atoi(__argv[1]);
        box.m_strMessage = __argv[2];
        box.m_nPictureBitmap = kPictureBitmap;
        m_nExitCode = static_cast<int>(box.DoModal());
        return FALSE;
    }
};

CProbeApp theProbe;
}  // namespace

CThemeHelperST& ProgramThemeHelper() { return theProbe.m_themeHelper; }
