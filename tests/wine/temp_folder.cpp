/*
 * Makes a uniquely named folder under the temporary path when constructed and removes it, with
 * everything inside, when destroyed. CopyIn puts files into the folder without overwriting any.
 */
#include "temp_folder.h"

#include <windows.h>

namespace {
void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA entry{};
    const HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = entry.cFileName;
            // Without skipping these entries, the walk would recurse into the folder itself and
            // into its parent.
            if (name == "." || name == "..")
                continue;
            const std::string path = folder + "\\" + name;
            // Contents go first because RemoveDirectoryA removes only empty folders; each failure
            // is ignored.
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                ::DeleteFileA(path.c_str());
        } while (::FindNextFileA(search, &entry));
        ::FindClose(search);
    }
    ::RemoveDirectoryA(folder.c_str());
}
}  // namespace

TempFolder::TempFolder()
{
    char temp[MAX_PATH] = {};
    const DWORD length = ::GetTempPathA(MAX_PATH, temp);
    // A length of MAX_PATH or more means the path did not fit. m_path then stays empty and nothing
    // is removed later.
    if (length == 0 || length >= MAX_PATH)
        return;
    // Unique across processes and within this one.
    static unsigned counter = 0;
    // GetTempPathA ends its path with a backslash. For process 412 and its second folder, the name
    // is "e2e-412-2" inside it.
    const std::string path = std::string(temp) + "e2e-" + std::to_string(::GetCurrentProcessId()) + "-" +
                             std::to_string(++counter);
    // If creation fails, for example because the folder exists, m_path stays empty.
    if (::CreateDirectoryA(path.c_str(), nullptr))
        m_path = path;
}

TempFolder::~TempFolder()
{
    if (!m_path.empty())
        RemoveTree(m_path);
}

bool TempFolder::CopyIn(const std::string& file) const
{
    // With no backslash, npos + 1 wraps to 0 and the whole string is the name. The TRUE argument
    // makes the copy fail when the name is already there.
    const std::string name = file.substr(file.find_last_of('\\') + 1);
    return !m_path.empty() && ::CopyFileA(file.c_str(), (*this / name).c_str(), TRUE);
}
