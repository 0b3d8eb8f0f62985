/*
 * Tells the toy's windows apart by their controls, and finds out whether a toy runs by opening its
 * named event.
 */
#include "toy.h"

#include "controls.h"
#include "kernel_handle.h"
#include "top_windows.h"

namespace toy {

namespace {
constexpr char kInstanceEvent[] = "Rufkin";
constexpr char kStopCaption[] = "STOP";
}  // namespace

// A dog is a dialog whose kStop control shows the kStopCaption text.
bool IsDog(HWND window) { return ControlText(window, kStop) == kStopCaption; }

bool IsMessageBox(HWND window) { return ::GetDlgItem(window, kBoxText) != nullptr; }

HWND WaitForDog(const ChildProcess& process) { return WaitForVisibleDialog(process.id(), &IsDog); }

HWND WaitForMessageBox(const ChildProcess& process) { return WaitForVisibleDialog(process.id(), &IsMessageBox); }

bool AnyRunning()
{
    // Opening succeeds only while some process holds the event; the handle closes on return.
    const KernelHandle event(::OpenEventA(SYNCHRONIZE, FALSE, kInstanceEvent));
    return static_cast<bool>(event);
}

}  // namespace toy
