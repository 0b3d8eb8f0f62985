/*
 * Finds the current user's desktop folder through the shell and lists the entry names in a folder
 * with a FindFirstFile search. The FileSearch handle closes that search on every return after it
 * opens.
 */
#include "desktop_entries.h"

#include <windows.h>
#include <shlobj.h>

#include <memory>
#include <type_traits>

namespace {
struct SearchCloser {
    void operator()(HANDLE search) const { ::FindClose(search); }
};
using FileSearch = std::unique_ptr<std::remove_pointer_t<HANDLE>, SearchCloser>;
}  // namespace

std::string DesktopFolder()
{
    char path[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return path;
}

std::set<std::string> FolderEntries(const std::string& folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA entry{};
    // A folder that cannot be searched gives an empty set, not an error. Names come back sorted.
    const HANDLE first = ::FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (first == INVALID_HANDLE_VALUE)
        return names;
    const FileSearch search(first);
    do {
        const std::string name = entry.cFileName;
        if (name != "." && name != "..")
            names.insert(name);
    } while (::FindNextFileA(search.get(), &entry));
    return names;
}
