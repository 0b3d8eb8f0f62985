/*
 * Loads the visual-styles library once and resolves six of its exports together, so each wrapper
 * reports failure instead of calling through a missing pointer. The constructor resolves against
 * m_library, which is declared before m_api, so the load happens first. Drawing calls need an open
 * ThemeData from OpenThemeData, which closes its theme when it goes.
 */
#include "theme_helper.h"

CThemeHelperST::CThemeHelperST()
    // The system folder only, so a planted copy beside the program is never loaded.
    : m_library(::LoadLibraryExA("UxTheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)),
      m_api(Resolve(m_library))
{
}

std::optional<CThemeHelperST::Api> CThemeHelperST::Resolve(const LibraryModule& library)
{
    const Api api{
        library.Export<decltype(Api::openThemeData)>("OpenThemeData"),
        library.Export<decltype(Api::closeThemeData)>("CloseThemeData"),
        library.Export<decltype(Api::drawThemeBackground)>("DrawThemeBackground"),
        library.Export<decltype(Api::drawThemeText)>("DrawThemeText"),
        library.Export<decltype(Api::isAppThemed)>("IsAppThemed"),
        library.Export<decltype(Api::isThemeActive)>("IsThemeActive"),
    };
    // All or nothing: one missing export leaves m_api empty, so no method ever works with a partly
    // resolved set.
    if (!api.openThemeData || !api.closeThemeData || !api.drawThemeBackground || !api.drawThemeText ||
        !api.isAppThemed || !api.isThemeActive)
        return std::nullopt;
    return api;
}

bool CThemeHelperST::IsAppThemed() const { return m_api && m_api->isAppThemed(); }

bool CThemeHelperST::IsThemeActive() const { return m_api && m_api->isThemeActive(); }

ThemeData CThemeHelperST::OpenThemeData(HWND window, LPCWSTR classList) const
{
    // A ThemeData with no handle tests false, and its destructor never calls its null close
    // function.
    if (!m_api)
        return ThemeData(nullptr, nullptr);
    // The ThemeData carries closeThemeData so it can close the theme itself; a null handle from
    // openThemeData gives an empty one.
    return ThemeData(m_api->openThemeData(window, classList), m_api->closeThemeData);
}

HRESULT CThemeHelperST::DrawThemeBackground(const ThemeData& theme, HDC dc, int part, int state,
                                            const RECT& rect) const
{
    // E_HANDLE for no library or no open theme, which callers' FAILED() treats as nothing drawn.
    if (!m_api || !theme)
        return E_HANDLE;
    return m_api->drawThemeBackground(theme.GetSafeHandle(), dc, part, state, &rect, nullptr);
}

HRESULT CThemeHelperST::DrawThemeText(const ThemeData& theme, HDC dc, int part, int state, const std::wstring& text,
                                      DWORD format, const RECT& rect) const
{
    if (!m_api || !theme)
        return E_HANDLE;
    return m_api->drawThemeText(theme.GetSafeHandle(), dc, part, state, text.c_str(), static_cast<int>(text.size()),
                                format, 0, &rect);
}
