/*
 * Finds a dialog's controls by ID with GetDlgItem and reads or drives them. Whenever a lookup
 * finds no control, the result is an empty string, false or an empty rectangle, and no call is
 * made on a null window. Clicks and keys are posted rather than sent, so these calls return before
 * the dialog has handled them.
 */
#include "controls.h"

#include <vector>

#include "top_windows.h"

namespace {
constexpr char kButtonClass[] = "Button";

// EnumChildWindows callback: param holds the address of a std::vector<HWND>, and returning TRUE
// keeps the enumeration going so that every child is collected.
BOOL CALLBACK CollectChild(HWND child, LPARAM param)
{
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
    return TRUE;
}

// Where keys typed into the dialog go: its thread's focus, if inside it.
HWND KeyTarget(HWND dialog)
{
    // GetGUIThreadInfo is asked about the dialog's own thread. If the query fails, or the focus is
    // outside the dialog, keys go to the dialog itself.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &info) && info.hwndFocus &&
        (info.hwndFocus == dialog || ::IsChild(dialog, info.hwndFocus)))
        return info.hwndFocus;
    return dialog;
}
}  // namespace

std::string ControlText(HWND dialog, int controlId)
{
    const HWND control = ::GetDlgItem(dialog, controlId);
    return control ? WindowText(control) : std::string();
}

bool IsControlVisible(HWND dialog, int controlId)
{
    const HWND control = ::GetDlgItem(dialog, controlId);
    return control && ::IsWindowVisible(control);
}

ButtonCaptions VisibleButtons(HWND dialog)
{
    std::vector<HWND> children;
    ::EnumChildWindows(dialog, &CollectChild, reinterpret_cast<LPARAM>(&children));
    ButtonCaptions buttons;
    // EnumChildWindows also reaches grandchildren. A later button with the same ID overwrites an
    // earlier one in the map.
    for (HWND child : children)
        if (ClassOf(child) == kButtonClass && ::IsWindowVisible(child))
            buttons[::GetDlgCtrlID(child)] = WindowText(child);
    return buttons;
}

RECT ControlRect(HWND dialog, int controlId)
{
    RECT rect{};
    if (const HWND control = ::GetDlgItem(dialog, controlId))
        ::GetWindowRect(control, &rect);
    return rect;
}

bool PostClick(HWND dialog, int controlId)
{
    const HWND control = ::GetDlgItem(dialog, controlId);
    return control && ::PostMessageA(control, BM_CLICK, 0, 0);
}

bool PostKey(HWND dialog, UINT virtualKey)
{
    const HWND target = KeyTarget(dialog);
    // The scan code goes in bits 16 to 23 of lParam, and the 1 OR'd in below is the repeat count.
    const LPARAM scanCode = static_cast<LPARAM>(::MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    // Bit 30 (the key was down before) and bit 31 (the key is being released) mark the key-up
    // message.
    constexpr LPARAM kReleaseFlags = (1LL << 30) | (1LL << 31);
    // Because of the && short-circuit, the key-up is posted only if the key-down was posted.
    return ::PostMessageA(target, WM_KEYDOWN, virtualKey, scanCode | 1) &&
           ::PostMessageA(target, WM_KEYUP, virtualKey, scanCode | 1 | kReleaseFlags);
}
