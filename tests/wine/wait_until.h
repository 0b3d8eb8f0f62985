// Polling for a condition that another process brings about.
#pragma once

#include <windows.h>

// How long a started program may take to show a window or to end; generous,
// since a loaded machine can make Wine slow.
constexpr DWORD kWaitMs = 20000;
constexpr DWORD kPollMs = 20;

// True as soon as `condition()` holds, asked every `pollMs`; false if it
// still doesn't after `timeoutMs`.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs = kWaitMs, DWORD pollMs = kPollMs)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    for (;;) {
        if (condition())
            return true;
        if (::GetTickCount64() >= deadline)
            return false;
        ::Sleep(pollMs);
    }
}
