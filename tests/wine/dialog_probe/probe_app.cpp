// A test-only program that shows one CBitmapDialog set up as a scenario
// says, and ends with the dialog's result as its exit code:
//   dialog_probe.exe <scenario> [<argument>]
// What each setup call returned shows in the dialog's title.
#include "afxwin.h"

#include <commctrl.h>

#include "probe_dialog.h"

namespace {
constexpr int kUsageError = 100;  // not a dialog result
constexpr int kScenarioArgument = 1;
constexpr int kOwnArgument = 2;

class CProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
        ::InitCommonControlsEx(&controls);
        if (__argc <= kScenarioArgument || __argc > kOwnArgument + 1 ||
            !CProbeDialog::IsScenario(__argv[kScenarioArgument])) {
            m_nExitCode = kUsageError;
            return FALSE;
        }
        CProbeDialog dialog(__argv[kScenarioArgument], __argc > kOwnArgument ? __argv[kOwnArgument] : "");
        m_nExitCode = static_cast<int>(dialog.DoModal());
        return FALSE;
    }
};

CProbeApp theProbe;
}  // namespace
