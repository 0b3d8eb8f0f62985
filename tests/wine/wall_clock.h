// The calendar clock the toy reads with time(), with the fraction of the
// second that time() drops.
#pragma once

#include <windows.h>

// Seconds since 1970-01-01 UTC.
inline double UnixSeconds()
{
    constexpr ULONGLONG kUnixEpochInFileTime = 116444736000000000ULL;  // 100 ns units since 1601
    constexpr double kFileTimeUnitsPerSecond = 1e7;
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const ULONGLONG units = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<double>(units - kUnixEpochInFileTime) / kFileTimeUnitsPerSecond;
}
