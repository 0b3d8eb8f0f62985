#include "mouse_input.h"

namespace {
// Steps and pauses the system's window-moving loop needs to follow a drag.
constexpr int kDragSteps = 20;
constexpr DWORD kStepPauseMs = 20;
constexpr DWORD kSettlePauseMs = 200;
constexpr LONG kAbsoluteRange = 65536;

bool Send(POINT at, DWORD buttonFlags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Rounded to the pixel's middle so the system maps it back to that pixel.
    const LONG width = ::GetSystemMetrics(SM_CXSCREEN);
    const LONG height = ::GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = (at.x * kAbsoluteRange + width / 2) / width;
    input.mi.dy = (at.y * kAbsoluteRange + height / 2) / height;
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | buttonFlags;
    return ::SendInput(1, &input, sizeof input) == 1;
}

// The steps after `from`, up to and including `to`.
bool MoveInSteps(POINT from, POINT to)
{
    bool sent = true;
    for (int step = 1; sent && step <= kDragSteps; ++step) {
        const POINT at{from.x + (to.x - from.x) * step / kDragSteps, from.y + (to.y - from.y) * step / kDragSteps};
        sent = Send(at, 0);
        ::Sleep(kStepPauseMs);
    }
    return sent;
}
}  // namespace

bool DragMouse(POINT from, POINT to)
{
    bool sent = Send(from, 0);
    ::Sleep(kSettlePauseMs);
    sent = sent && Send(from, MOUSEEVENTF_LEFTDOWN);
    ::Sleep(kSettlePauseMs);
    sent = sent && MoveInSteps(from, to);
    ::Sleep(kSettlePauseMs);
    // Released even after a failure, so no later test starts with the button down.
    return Send(to, MOUSEEVENTF_LEFTUP) && sent;
}

bool MoveMouse(POINT from, POINT to)
{
    const bool sent = Send(from, 0) && MoveInSteps(from, to);
    ::Sleep(kSettlePauseMs);
    return sent;
}

bool ClickMouse(POINT at)
{
    bool sent = Send(at, 0);
    ::Sleep(kSettlePauseMs);
    sent = sent && Send(at, MOUSEEVENTF_LEFTDOWN);
    // Released even after a failure, so no later test starts with the button down.
    return Send(at, MOUSEEVENTF_LEFTUP) && sent;
}
