/*
 * Carries out each install::Platform step for the main dialog. The folder comes from the shell's
 * browse dialog, and directories and copies go through the ANSI file functions. Tones, messages,
 * the shortcut, the cursor and the window go through the dialog and application objects given at
 * construction.
 */
#include "install_platform.h"

#include "current_directory.h"
#include "keymar_app.h"
#include "movano_dlg.h"
#include "path_rules.h"
#include "shell_handles.h"

namespace {
constexpr char kPickerTitle[] = "Select directory, where the program will be installed:";
}  // namespace

std::optional<std::string> DialogInstallPlatform::PickFolder()
{
    char displayName[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.pszDisplayName = displayName;
    info.lpszTitle = kPickerTitle;
    // The browse dialog lets only file-system folders be confirmed.
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    // ItemList frees the returned list on every return, including when no path can be read from
    // it.
    const ItemList chosen(::SHBrowseForFolderA(&info));
    char path[MAX_PATH] = {};
    if (!chosen || !::SHGetPathFromIDListA(chosen.get(), path))
        return std::nullopt;
    return std::string(path);
}

std::optional<std::string> DialogInstallPlatform::WorkingDirectory()
{
    std::optional<std::string> directory = ReadCurrentDirectory();
    // A directory that was read in full is still refused when it has kMaxPath characters or more.
    if (directory && directory->size() >= paths::kMaxPath)
        return std::nullopt;  // longer than any path the copies could use
    return directory;
}

install::Platform::CreateResult DialogInstallPlatform::MakeDirectory(const std::string& path)
{
    if (::CreateDirectoryA(path.c_str(), nullptr))
        return CreateResult::Created;
    // GetLastError is read straight after the failed call; any error other than
    // ERROR_ALREADY_EXISTS counts as a failure.
    return ::GetLastError() == ERROR_ALREADY_EXISTS ? CreateResult::AlreadyExists : CreateResult::Failed;
}

void DialogInstallPlatform::ResetAttributes(const std::string& path)
{
    CFile::SetStatus(path.c_str(), CFileStatus{});
}

bool DialogInstallPlatform::CopyOneFile(const std::string& from, const std::string& to)
{
    // FALSE lets the copy overwrite a file already at the target.
    return ::CopyFileA(from.c_str(), to.c_str(), FALSE) != FALSE;
}

// With no tone given, the application plays its default pair.
void DialogInstallPlatform::PlayTones() { m_app.PlayBeep(); }

void DialogInstallPlatform::ShowMessage(const std::string& text) { m_app.ShowMessageBox(text.c_str()); }

void DialogInstallPlatform::CreateShortcut(const std::string& target, const std::string& linkName,
                                           const std::string& workingDirectory)
{
    m_dialog.CreateDesktopShortcut(target.c_str(), linkName.c_str(), workingDirectory);
}

void DialogInstallPlatform::BeginWait() { m_dialog.BeginWaitCursor(); }
void DialogInstallPlatform::EndWait() { m_dialog.EndWaitCursor(); }
void DialogInstallPlatform::HideMainDialog() { m_dialog.ShowWindow(SW_HIDE); }
// Ends the modal dialog with IDCANCEL through the base class, as Exit does.
void DialogInstallPlatform::EndMainDialog() { m_dialog.CDialog::OnCancel(); }
