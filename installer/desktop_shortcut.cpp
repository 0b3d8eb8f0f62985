/*
 * Builds a shell link to the target through COM, then saves it in the desktop folder under the
 * path that install::ShortcutPath derives from the link name. A failure at any step before the
 * save ends the function quietly.
 */
#include "desktop_shortcut.h"

#include <vector>

#include "install_plan.h"
#include "shell_handles.h"

namespace {
std::string DesktopFolder()
{
    ItemList desktop;
    char path[MAX_PATH] = {};
    // Returns an empty string when the desktop can't be located; the caller checks for it.
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, desktop.out())) ||
        !::SHGetPathFromIDListA(desktop.get(), path))
        return {};
    return path;
}
}  // namespace

void WriteDesktopShortcut(const std::string& target, const std::string& linkName, const std::string& workingDirectory)
{
    ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);  // already initialised is fine too

    ComPtr<IShellLinkA> link;
    ComPtr<IPersistFile> file;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.out())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.out())) || FAILED(link->SetPath(target.c_str())) ||
        FAILED(link->SetDescription(linkName.c_str())) || FAILED(link->SetWorkingDirectory(workingDirectory.c_str())))
        return;

    const std::string desktop = DesktopFolder();
    const std::optional<std::string> path = install::ShortcutPath(desktop, linkName);
    if (desktop.empty() || !path)
        return;  // a desktop path too long for the link's buffer gets no link
    // With a length of -1, the first call measures the wide length including the terminating NUL;
    // a size of at least 1 keeps data() valid.
    const int wideLength = ::MultiByteToWideChar(CP_ACP, 0, path->c_str(), -1, nullptr, 0);
    std::vector<wchar_t> widePath(static_cast<size_t>(wideLength > 0 ? wideLength : 1));
    if (::MultiByteToWideChar(CP_ACP, 0, path->c_str(), -1, widePath.data(), wideLength) <= 0)
        return;
    // IPersistFile::Save takes only a wide path, which is why the path is converted; its result is
    // not checked.
    file->Save(widePath.data(), TRUE);
}
