// The top-level dialogs of another process, and waiting for one to show.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "wait_until.h"

std::string WindowText(HWND window);
std::string ClassOf(HWND window);

// The top-level windows of the process of the window class, visible or not.
std::vector<HWND> TopWindowsOf(DWORD processId, const std::string& className);

// The top-level dialogs of the process, visible or not.
std::vector<HWND> DialogsOf(DWORD processId);

// The visible dialogs of the process.
std::vector<HWND> VisibleDialogsOf(DWORD processId);

// The first visible dialog of the process that `matches` within
// `timeoutMs`; null if none does.
HWND WaitForVisibleDialog(DWORD processId, const std::function<bool(HWND)>& matches, DWORD timeoutMs = kWaitMs);
