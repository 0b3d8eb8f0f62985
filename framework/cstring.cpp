#include "cstring.h"

#include <windows.h>

#include <vector>

bool CString::LoadString(unsigned int id)
{
    m_str.clear();
    const HINSTANCE module = GetModuleHandleA(nullptr);
    // The wide form with a zero count reports the length without copying.
    const wchar_t* wide = nullptr;
    const int wideLength = ::LoadStringW(module, id, reinterpret_cast<wchar_t*>(&wide), 0);
    if (wideLength <= 0)
        return false;
    // An ANSI code page may need two bytes a character.
    std::vector<char> buffer(static_cast<size_t>(wideLength) * 2 + 1);
    const int copied = ::LoadStringA(module, id, buffer.data(), static_cast<int>(buffer.size()));
    if (copied <= 0)
        return false;
    m_str.assign(buffer.data(), static_cast<size_t>(copied));
    return true;
}
