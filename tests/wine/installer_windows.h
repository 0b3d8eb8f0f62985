// The installer's windows as the tests tell them apart, and a watch on
// every dialog it shows while a test waits for something.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "process.h"

namespace movano {

// How a watch names the main dialog; other dialogs go by their titles.
constexpr char kMainDialogSeen[] = "main dialog";

bool IsMainDialog(HWND window);
// Null when the installer shows no main dialog within the generous wait.
HWND WaitForMainDialog(const ChildProcess& installer);

// Notes every visible dialog of a program while waiting on it: one shown
// by mistake may be gone within milliseconds, so it looks without pause.
class DialogWatch {
public:
    explicit DialogWatch(const ChildProcess& program) : m_program(program) {}

    // The first visible dialog that matches; null after the generous wait.
    HWND WaitFor(const std::function<bool(HWND)>& matches);
    // The exit code; nothing if the program still runs after the generous wait.
    std::optional<DWORD> WaitForEnd();

    // The names of the dialogs seen.
    const std::set<std::string>& seen() const { return m_seen; }

private:
    // The visible dialogs now, noted.
    std::vector<HWND> Look();

    const ChildProcess& m_program;
    std::set<std::string> m_seen;
};

}  // namespace movano
