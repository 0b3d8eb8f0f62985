/*
 * Collects top-level windows with EnumWindows, keeping those of one process and class. Dialogs are
 * windows of kDialogClass. WaitForVisibleDialog polls the visible ones until a caller's predicate
 * accepts one.
 */
#include "top_windows.h"

namespace {
constexpr char kDialogClass[] = "#32770";
constexpr int kMaxTextChars = 1024;
constexpr int kMaxClassChars = 256;

struct Search {
    DWORD processId;
    // A reference, so a Search must not outlive the string it was built with.
    const std::string& className;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    // Class names are compared as exact, case-sensitive strings.
    if (owner == search->processId && ClassOf(window) == search->className)
        search->found.push_back(window);
    return TRUE;
}
}  // namespace

std::string WindowText(HWND window)
{
    std::string text(kMaxTextChars, '\0');
    // GetWindowTextA returns the characters copied, not counting the terminator, and 0 on failure,
    // so at most 1023 characters are kept.
    text.resize(static_cast<size_t>(::GetWindowTextA(window, text.data(), kMaxTextChars)));
    return text;
}

std::string ClassOf(HWND window)
{
    char name[kMaxClassChars] = {};
    ::GetClassNameA(window, name, kMaxClassChars);
    // The buffer starts zeroed, so a failed call returns an empty name.
    return name;
}

std::vector<HWND> TopWindowsOf(DWORD processId, const std::string& className)
{
    Search search{processId, className, {}};
    ::EnumWindows(&Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> DialogsOf(DWORD processId) { return TopWindowsOf(processId, kDialogClass); }

std::vector<HWND> VisibleDialogsOf(DWORD processId)
{
    std::vector<HWND> visible;
    for (HWND window : DialogsOf(processId))
        if (::IsWindowVisible(window))
            visible.push_back(window);
    return visible;
}

HWND WaitForVisibleDialog(DWORD processId, const std::function<bool(HWND)>& matches, DWORD timeoutMs)
{
    HWND found = nullptr;
    WaitUntil(
        [&] {
            // The list is taken again on each poll, so a dialog shown later is still found.
            for (HWND window : VisibleDialogsOf(processId))
                if (matches(window)) {
                    found = window;
                    return true;
                }
            return false;
        },
        timeoutMs);
    // Null when no dialog matched before the timeout.
    return found;
}
