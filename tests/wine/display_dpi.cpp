/*
 * Writes LogPixels under HKCU\Control Panel\Desktop when constructed and undoes the change when
 * destroyed. The destructor writes back the value read earlier, or deletes the value if none was
 * read. The key is reopened each time instead of being held open.
 */
#include "display_dpi.h"

#include <memory>
#include <type_traits>

namespace {
constexpr char kDesktopKey[] = "Control Panel\\Desktop";
constexpr char kDpiValue[] = "LogPixels";  // one value for both directions

struct KeyCloser {
    void operator()(HKEY key) const { ::RegCloseKey(key); }
};
using RegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

RegistryKey OpenDesktopKey()
{
    HKEY key = nullptr;
    // RegCreateKeyExA creates the key if it is missing, so the value can still be written in a
    // fresh prefix.
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                          &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return RegistryKey(key);
}

bool WriteDpi(HKEY key, DWORD dpi)
{
    return ::RegSetValueExA(key, kDpiValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi) ==
           ERROR_SUCCESS;
}
}  // namespace

DisplayDpiSetting::DisplayDpiSetting(DWORD dpi)
{
    const RegistryKey key = OpenDesktopKey();
    if (!key)
        return;
    DWORD previous = 0;
    DWORD size = sizeof previous;
    // If this read fails, m_previous stays empty and the destructor deletes the value.
    if (::RegGetValueA(key.get(), nullptr, kDpiValue, RRF_RT_REG_DWORD, nullptr, &previous, &size) == ERROR_SUCCESS)
        m_previous = previous;
    // m_ok is set only when the write succeeds, and the destructor restores only in that case.
    m_ok = WriteDpi(key.get(), dpi);
}

DisplayDpiSetting::~DisplayDpiSetting()
{
    if (!m_ok)
        return;  // nothing was changed
    const RegistryKey key = OpenDesktopKey();
    if (!key)
        return;
    if (m_previous)
        WriteDpi(key.get(), *m_previous);
    else
        ::RegDeleteValueA(key.get(), kDpiValue);
}
