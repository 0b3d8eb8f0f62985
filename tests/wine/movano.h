// The staged installer and its media folder: where they are, and the
// numbers of its controls.
#pragma once

#include <windows.h>

#include "process.h"

namespace movano {

// The media folder: the installer beside the toy's five files.
constexpr char kMediaFolder[] = E2E_STAGE_DIR "\\media";
constexpr char kProgram[] = E2E_STAGE_DIR "\\media\\Movano.exe";

// Main dialog.
constexpr int kContinue = IDOK;
constexpr int kExit = IDCANCEL;
constexpr int kCreateShortcut = 1008;
constexpr char kPanelBitmap[] = E2E_SOURCE_DIR "\\art\\generated\\installer_panel.bmp";
constexpr COLORREF kPanelKey = RGB(0, 0, 0);

// The installer's message box.
constexpr int kBoxText = 1003;
constexpr char kBoxBitmap[] = E2E_SOURCE_DIR "\\art\\generated\\installer_msgbox.bmp";

// Starts the installer with `workingDirectory` as its current directory,
// which is where it copies the toy's files from.
inline ChildProcess Start(const std::string& workingDirectory = kMediaFolder)
{
    return ChildProcess(kProgram, "", workingDirectory);
}

}  // namespace movano
