/*
 * Tells the installer's dialogs apart by the controls they hold, and watches a program's visible
 * dialogs while a test waits. DialogWatch::Look lists the visible dialogs and records a name for
 * each in m_seen. WaitFor and WaitForEnd both poll Look every millisecond through WaitUntil, so a
 * dialog that shows only briefly is still noted.
 */
#include "installer_windows.h"

#include "movano.h"
#include "top_windows.h"
#include "wait_until.h"

namespace movano {

namespace {
constexpr DWORD kWatchPollMs = 1;
constexpr char kMessageBoxSeen[] = "installer's message box";  // it has no title

// The main dialog is checked first, so a dialog holding both controls is named as the main one.
std::string NameOf(HWND dialog)
{
    if (IsMainDialog(dialog))
        return kMainDialogSeen;
    if (::GetDlgItem(dialog, kBoxText))
        return kMessageBoxSeen;
    return WindowText(dialog);
}
}  // namespace

bool IsMainDialog(HWND window) { return ::GetDlgItem(window, kCreateShortcut) != nullptr; }

HWND WaitForMainDialog(const ChildProcess& installer) { return WaitForVisibleDialog(installer.id(), &IsMainDialog); }

std::vector<HWND> DialogWatch::Look()
{
    std::vector<HWND> visible = VisibleDialogsOf(m_program.id());
    for (HWND window : visible)
        m_seen.insert(NameOf(window));
    return visible;
}

HWND DialogWatch::WaitFor(const std::function<bool(HWND)>& matches)
{
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : Look())
                if (matches(window)) {
                    found = window;
                    return true;
                }
            return false;
        },
        kWaitMs, kWatchPollMs);
    return found;
}

std::optional<DWORD> DialogWatch::WaitForEnd()
{
    WaitUntil(
        [&] {
            Look();
            return !m_program.IsRunning();
        },
        kWaitMs, kWatchPollMs);
    // The zero wait only reads the exit code; a program still running after the poll gives
    // nothing.
    return m_program.WaitForExit(0);
}

}  // namespace movano
