/*
 * Lists a process's top-level tooltip windows and reads a tooltip's text by sending it WM_GETTEXT.
 */
#include "tooltip_windows.h"

#include <commctrl.h>

#include "top_windows.h"
#include "wait_until.h"

namespace {
constexpr int kMaxTipChars = 1024;
}  // namespace

std::vector<HWND> TooltipsOf(DWORD processId) { return TopWindowsOf(processId, TOOLTIPS_CLASSA); }

std::string TooltipText(HWND tooltip)
{
    std::string text(kMaxTipChars, '\0');
    DWORD_PTR length = 0;
    // A hung or slow target makes this give up instead of blocking; `length` is the number of
    // characters copied.
    if (!::SendMessageTimeoutA(tooltip, WM_GETTEXT, kMaxTipChars, reinterpret_cast<LPARAM>(text.data()),
                               SMTO_ABORTIFHUNG, kWaitMs, &length))
        return {};
    text.resize(static_cast<size_t>(length));
    return text;
}
