// The staged toy: where it is, and how the tests tell its windows apart.
#pragma once

#include <windows.h>

#include "process.h"

namespace toy {

constexpr char kFolder[] = E2E_STAGE_DIR "\\rufkin";
constexpr char kProgram[] = E2E_STAGE_DIR "\\rufkin\\rufkin.exe";
constexpr char kSoundName[] = "barking.wav";  // looked for in the working directory
constexpr char kSound[] = E2E_STAGE_DIR "\\rufkin\\barking.wav";
constexpr char kDogBitmap[] = E2E_SOURCE_DIR "\\art\\generated\\dog.bmp";
constexpr COLORREF kDogKey = RGB(255, 255, 255);

constexpr int kBark = IDOK;
constexpr int kStop = IDCANCEL;
constexpr DWORD kDogStyle = WS_POPUP | WS_VISIBLE | DS_SETFONT | DS_FIXEDSYS;

// The toy's message box: its text, its picture, and the panel it is cut from.
constexpr int kBoxText = 131;
constexpr int kBoxPicture = 133;
constexpr char kBoxBitmap[] = E2E_SOURCE_DIR "\\art\\generated\\pet_msgbox.bmp";
constexpr COLORREF kBoxKey = RGB(0, 0, 0);

// Starts the toy with `workingDirectory` as its current directory.
inline ChildProcess Start(const std::string& workingDirectory = kFolder)
{
    return ChildProcess(kProgram, "", workingDirectory);
}

bool IsDog(HWND window);
bool IsMessageBox(HWND window);
// Null when no such window shows within the generous wait.
HWND WaitForDog(const ChildProcess& process);
HWND WaitForMessageBox(const ChildProcess& process);

// Whether a toy runs anywhere in this Wine session (it holds a named event
// that makes every later start refuse).
bool AnyRunning();

}  // namespace toy
