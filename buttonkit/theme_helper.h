// Access to the visual-styles library, loaded from the system folder at run
// time. Where it or one of the functions used is missing, nothing is themed
// and callers draw with their own colours.
#pragma once

#include <windows.h>
#include <uxtheme.h>

#include <optional>
#include <string>

#include "library_module.h"

// An open theme, closed when the object goes.
class ThemeData {
public:
    using CloseFn = decltype(&::CloseThemeData);

    ThemeData(HTHEME theme, CloseFn close) : m_theme(theme), m_close(close) {}
    ~ThemeData()
    {
        if (m_theme)
            m_close(m_theme);
    }
    ThemeData(const ThemeData&) = delete;
    ThemeData& operator=(const ThemeData&) = delete;

    explicit operator bool() const { return m_theme != nullptr; }
    HTHEME GetSafeHandle() const { return m_theme; }

private:
    HTHEME m_theme;
    CloseFn m_close;
};

class CThemeHelperST {
public:
    CThemeHelperST();
    CThemeHelperST(const CThemeHelperST&) = delete;
    CThemeHelperST& operator=(const CThemeHelperST&) = delete;

    bool IsAppThemed() const;
    bool IsThemeActive() const;
    // Empty when nothing is themed or the window's theme has no such class.
    ThemeData OpenThemeData(HWND window, LPCWSTR classList) const;
    HRESULT DrawThemeBackground(const ThemeData& theme, HDC dc, int part, int state, const RECT& rect) const;
    HRESULT DrawThemeText(const ThemeData& theme, HDC dc, int part, int state, const std::wstring& text,
                          DWORD format, const RECT& rect) const;

private:
    struct Api {
        decltype(&::OpenThemeData) openThemeData;
        ThemeData::CloseFn closeThemeData;
        decltype(&::DrawThemeBackground) drawThemeBackground;
        decltype(&::DrawThemeText) drawThemeText;
        decltype(&::IsAppThemed) isAppThemed;
        decltype(&::IsThemeActive) isThemeActive;
    };
    static std::optional<Api> Resolve(const LibraryModule& library);

    LibraryModule m_library;
    std::optional<Api> m_api;  // set only when every function was found
};
