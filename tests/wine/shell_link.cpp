/*
 * Opens a .LNK file through the shell's link object and reads back its path, working directory,
 * description and arguments. ReadShellLink holds COM for the call and converts the file name to
 * wide characters for IPersistFile::Load. It then reads each field through Field, which hands a
 * getter a MAX_PATH buffer and turns failure into nothing. If any step fails, there is no result
 * at all.
 */
#include "shell_link.h"

#include <vector>

#include "shell_handles.h"

namespace {
// COM for the calling thread for one scope.
class ComScope {
public:
    // m_ok records whether initialization succeeded, so CoUninitialize runs only after a
    // successful CoInitializeEx. Deleted copies keep it from running twice.
    ComScope() : m_ok(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ~ComScope()
    {
        if (m_ok)
            ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool m_ok;
};

constexpr int kFieldChars = MAX_PATH;

template <typename Getter>
std::optional<std::string> Field(Getter get)
{
    char text[kFieldChars] = {};
    if (FAILED(get(text, kFieldChars)))
        return std::nullopt;
    return std::string(text);
}
}  // namespace

std::optional<ShellLinkFields> ReadShellLink(const std::string& linkFile)
{
    const ComScope com;
    ComPtr<IShellLinkA> link;
    ComPtr<IPersistFile> file;
    // Called first with no buffer to get the length. Because -1 marks the source as
    // null-terminated, that length includes the terminating null.
    const int wideLength = ::MultiByteToWideChar(CP_ACP, 0, linkFile.c_str(), -1, nullptr, 0);
    if (wideLength <= 0)
        return std::nullopt;
    std::vector<wchar_t> widePath(static_cast<size_t>(wideLength));
    if (::MultiByteToWideChar(CP_ACP, 0, linkFile.c_str(), -1, widePath.data(), wideLength) <= 0 ||
        FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.out())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.out())) || FAILED(file->Load(widePath.data(), STGM_READ)))
        return std::nullopt;

    const std::optional<std::string> path =
        Field([&](char* text, int size) { return link->GetPath(text, size, nullptr, 0); });
    const std::optional<std::string> workingDirectory =
        Field([&](char* text, int size) { return link->GetWorkingDirectory(text, size); });
    const std::optional<std::string> description =
        Field([&](char* text, int size) { return link->GetDescription(text, size); });
    const std::optional<std::string> arguments =
        Field([&](char* text, int size) { return link->GetArguments(text, size); });
    if (!path || !workingDirectory || !description || !arguments)
        return std::nullopt;
    return ShellLinkFields{*path, *workingDirectory, *description, *arguments};
}
