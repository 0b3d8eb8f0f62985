// The shell's folder picker in another process: finding it, and choosing a
// folder in its tree the way a user would, by expanding down to it.
#pragma once

#include <windows.h>

#include <string>

namespace folder_picker {

constexpr char kTitle[] = "Browse for Folder";
constexpr int kOk = IDOK;
constexpr int kCancel = IDCANCEL;
constexpr int kPrompt = 14146;

bool IsPicker(HWND window);
// Null when the process shows no picker within the generous wait.
HWND WaitForPicker(DWORD processId);

// Selects `folder`, a full path such as C:\a\b, in the picker's tree.
// Returns an empty string on success, else what went wrong (for the
// failure message).
std::string SelectFolder(HWND picker, const std::string& folder);

}  // namespace folder_picker
