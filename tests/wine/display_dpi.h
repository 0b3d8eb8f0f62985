// The screen DPI of programs started from now on, set in the prefix's
// registry as the display settings would; the earlier setting comes back
// with the object.
#pragma once

#include <windows.h>

#include <optional>

class DisplayDpiSetting {
public:
    explicit DisplayDpiSetting(DWORD dpi);
    ~DisplayDpiSetting();
    DisplayDpiSetting(const DisplayDpiSetting&) = delete;
    DisplayDpiSetting& operator=(const DisplayDpiSetting&) = delete;

    // Whether the setting was written.
    bool ok() const { return m_ok; }

private:
    std::optional<DWORD> m_previous;  // nothing: the value was absent (96 DPI)
    bool m_ok = false;
};
