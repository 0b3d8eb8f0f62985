#include "current_directory.h"

#include <windows.h>

std::optional<std::string> ReadCurrentDirectory()
{
    // Ask for the size first, so a long directory is read whole, never cut.
    const DWORD needed = ::GetCurrentDirectoryA(0, nullptr);
    if (needed == 0)
        return std::nullopt;
    std::string directory(needed, '\0');
    const DWORD length = ::GetCurrentDirectoryA(needed, directory.data());
    if (length == 0 || length >= needed)
        return std::nullopt;  // changed meanwhile or failed
    directory.resize(length);
    return directory;
}
