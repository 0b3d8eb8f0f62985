// The installer's Continue, carried out under Wine with the shell's own
// folder picker: the folder it makes, the files it copies from its working
// directory, the desktop shortcut, its messages, and how it ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "controls.h"
#include "desktop_entries.h"
#include "folder_files.h"
#include "folder_picker.h"
#include "install_plan.h"
#include "installer_windows.h"
#include "movano.h"
#include "process.h"
#include "shell_link.h"
#include "temp_folder.h"
#include "top_windows.h"
#include "toy_test.h"

namespace {

constexpr char kPickerPrompt[] = "Select directory, where the program will be installed:";
constexpr DWORD kClearedAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

std::string Join(const std::string& folder, const std::string& name) { return folder + "\\" + name; }

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsFolder(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsInstallerBox(HWND window) { return ::GetDlgItem(window, movano::kBoxText) != nullptr; }

LRESULT CheckState(HWND dialog, int controlId)
{
    return ::SendMessageA(::GetDlgItem(dialog, controlId), BM_GETCHECK, 0, 0);
}

enum class Shortcut { Checked, Unchecked };

// One run of the installer, worked the way a user works it. The steps
// assert, so call them inside ASSERT_NO_FATAL_FAILURE.
class Installer {
public:
    explicit Installer(const std::string& workingDirectory) : m_process(movano::Start(workingDirectory)) {}

    DWORD id() const { return m_process.id(); }
    HWND main() const { return m_main; }
    HWND picker() const { return m_picker; }

    // Unchecks the shortcut box when asked, presses Continue, and waits for the picker.
    void OpenPicker(Shortcut shortcut)
    {
        ASSERT_TRUE(m_process.started()) << m_process.startFailure();
        m_main = movano::WaitForMainDialog(m_process);
        ASSERT_NE(m_main, nullptr);
        ASSERT_EQ(CheckState(m_main, movano::kCreateShortcut), BST_CHECKED) << "the box starts checked";
        if (shortcut == Shortcut::Unchecked) {
            ASSERT_TRUE(PostClick(m_main, movano::kCreateShortcut));
            ASSERT_TRUE(WaitUntil([&] { return CheckState(m_main, movano::kCreateShortcut) == BST_UNCHECKED; }));
        }
        ASSERT_TRUE(PostClick(m_main, movano::kContinue));
        m_picker = folder_picker::WaitForPicker(id());
        ASSERT_NE(m_picker, nullptr);
    }

    void Choose(const std::string& folder) const { ASSERT_EQ(folder_picker::SelectFolder(m_picker, folder), ""); }

    // OK in the picker, then the installer's message.
    void ConfirmAndAwaitMessage()
    {
        ASSERT_TRUE(PostClick(m_picker, folder_picker::kOk));
        m_box = WaitForVisibleDialog(id(), &IsInstallerBox);
        ASSERT_NE(m_box, nullptr);
    }

    void InstallInto(const std::string& folder, Shortcut shortcut)
    {
        ASSERT_NO_FATAL_FAILURE(OpenPicker(shortcut));
        ASSERT_NO_FATAL_FAILURE(Choose(folder));
        ASSERT_NO_FATAL_FAILURE(ConfirmAndAwaitMessage());
    }

    // The message shows `text` with OK alone (its other button is Cancel),
    // and OK ends the installer with 0.
    void ExpectMessageThenExit(const std::string& text) const
    {
        EXPECT_EQ(ControlText(m_box, movano::kBoxText), text);
        EXPECT_EQ(ControlText(m_box, IDOK), "OK");
        EXPECT_TRUE(IsControlVisible(m_box, IDOK));
        EXPECT_FALSE(IsControlVisible(m_box, IDCANCEL));
        ASSERT_TRUE(PostClick(m_box, IDOK));
        EXPECT_EQ(m_process.WaitForExit(), 0u);
    }

    std::optional<DWORD> WaitForExit() const { return m_process.WaitForExit(); }

private:
    ChildProcess m_process;
    HWND m_main = nullptr;
    HWND m_picker = nullptr;
    HWND m_box = nullptr;
};

// A working directory holding the toy's files except those `leftOut`
// (indexes into the install list).
bool FillWorkingDirectory(const TempFolder& folder, const std::set<size_t>& leftOut)
{
    if (folder.path().empty())
        return false;
    for (size_t i = 0; i < install::kProgramFiles.size(); ++i)
        if (!leftOut.count(i) && !folder.CopyIn(Join(movano::kMediaFolder, install::kProgramFiles[i])))
            return false;
    return true;
}

// `directory` holds exactly the first `count` files of the install list,
// each equal to the media folder's, and `others`.
void ExpectInstalled(const std::string& directory, size_t count, std::set<std::string> others = {})
{
    for (size_t i = 0; i < count; ++i) {
        const char* name = install::kProgramFiles[i];
        EXPECT_TRUE(SameFileBytes(Join(directory, name), Join(movano::kMediaFolder, name))) << name;
        others.insert(name);
    }
    EXPECT_EQ(FolderEntries(directory), others);
}

// Every test starts without Rufkin.LNK on the desktop; one that was there
// is put back afterwards. One test starts the installed toy, hence the
// toy checks.
class InstallProcedureTest : public ToyTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ToyTest::SetUp());
        const std::string desktop = DesktopFolder();
        ASSERT_FALSE(desktop.empty());
        m_desktopLink = Join(desktop, install::kShortcutName);
        m_savedLink = FileBytes(m_desktopLink);
        if (m_savedLink) {
            ASSERT_TRUE(::DeleteFileA(m_desktopLink.c_str()));
        }
        ASSERT_FALSE(m_target.path().empty());
    }

    void TearDown() override
    {
        if (!m_desktopLink.empty())
            ::DeleteFileA(m_desktopLink.c_str());
        if (m_savedLink) {
            EXPECT_TRUE(WriteFileBytes(m_desktopLink, *m_savedLink));
        }
        ToyTest::TearDown();
    }

    // The folder chosen in the picker, and the installer's folder in it.
    const TempFolder m_target;
    const std::string m_installed = m_target / install::kTargetSubdirectory;
    std::string m_desktopLink;

private:
    std::optional<std::string> m_savedLink;
};

TEST_F(InstallProcedureTest, InstallsTheFilesAndAShortcutToThem)
{
    // A space in the chosen folder's name must survive into the shortcut.
    const std::string chosen = m_target / "My Toys";
    ASSERT_TRUE(::CreateDirectoryA(chosen.c_str(), nullptr));
    const std::string installed = Join(chosen, install::kTargetSubdirectory);

    Installer installer(movano::kMediaFolder);
    ASSERT_NO_FATAL_FAILURE(installer.OpenPicker(Shortcut::Checked));
    EXPECT_EQ(ControlText(installer.picker(), folder_picker::kPrompt), kPickerPrompt);
    ASSERT_NO_FATAL_FAILURE(installer.Choose(chosen));
    ASSERT_NO_FATAL_FAILURE(installer.ConfirmAndAwaitMessage());

    EXPECT_FALSE(::IsWindowVisible(installer.main())) << "the main dialog hides before the success message";
    ExpectInstalled(installed, install::kProgramFiles.size());
    const std::optional<ShellLinkFields> link = ReadShellLink(m_desktopLink);
    ASSERT_TRUE(link) << "no readable " << m_desktopLink;
    EXPECT_EQ(link->path, Join(installed, install::kProgramFiles.front()));
    EXPECT_EQ(link->workingDirectory, installed + "\\");
    EXPECT_EQ(link->description, install::kShortcutName);
    EXPECT_EQ(link->arguments, "");
    installer.ExpectMessageThenExit(install::kSuccessMessage);
}

TEST_F(InstallProcedureTest, UncheckedBoxLeavesTheDesktopShortcutAlone)
{
    constexpr char kOwnFile[] = "the user's own file of that name";
    ASSERT_TRUE(WriteFileBytes(m_desktopLink, kOwnFile));

    Installer installer(movano::kMediaFolder);
    ASSERT_NO_FATAL_FAILURE(installer.InstallInto(m_target.path(), Shortcut::Unchecked));
    ExpectInstalled(m_installed, install::kProgramFiles.size());
    EXPECT_EQ(FileBytes(m_desktopLink), kOwnFile);
    installer.ExpectMessageThenExit(install::kSuccessMessage);
}

TEST_F(InstallProcedureTest, ReusesAnExistingFolderKeepingOtherFilesAndClearingItsAttributes)
{
    constexpr char kOtherFile[] = "notes.txt";
    constexpr char kOtherBytes[] = "kept";
    // Wine keeps hidden and system on folders; read-only and archive it drops.
    constexpr DWORD kKeptByWine = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(::CreateDirectoryA(m_installed.c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(Join(m_installed, kOtherFile), kOtherBytes));
    ASSERT_TRUE(WriteFileBytes(Join(m_installed, install::kProgramFiles.front()), "an older version"));
    ASSERT_TRUE(::SetFileAttributesA(m_installed.c_str(), kClearedAttributes));
    ASSERT_EQ(::GetFileAttributesA(m_installed.c_str()) & kKeptByWine, kKeptByWine);

    Installer installer(movano::kMediaFolder);
    ASSERT_NO_FATAL_FAILURE(installer.InstallInto(m_target.path(), Shortcut::Checked));
    ExpectInstalled(m_installed, install::kProgramFiles.size(), {kOtherFile});
    EXPECT_EQ(FileBytes(Join(m_installed, kOtherFile)), kOtherBytes);
    EXPECT_EQ(::GetFileAttributesA(m_installed.c_str()) & kClearedAttributes, 0u);
    installer.ExpectMessageThenExit(install::kSuccessMessage);
}

// A copy that fails: the message names the first file that couldn't be
// copied, the ones before it stay, no shortcut is made although the box is
// checked, and the main dialog stays behind the message.
struct CopyFailureCase {
    const char* name;
    std::set<size_t> leftOutOfWorkingDirectory;
    bool installFolderIsAFile;
    size_t failingFile;
};
void PrintTo(const CopyFailureCase& c, std::ostream* os) { *os << c.name; }

const CopyFailureCase kCopyFailures[] = {
    {"ThirdFileMissing", {2}, false, 2},
    {"EmptyWorkingDirectory", {0, 1, 2, 3, 4}, false, 0},
    {"InstallFolderNameTakenByAFile", {}, true, 0},
};

class InstallCopyFailureTest : public InstallProcedureTest, public testing::WithParamInterface<CopyFailureCase> {};

TEST_P(InstallCopyFailureTest, NamesTheFileAndKeepsWhatWasCopiedBeforeIt)
{
    const CopyFailureCase& failure = GetParam();
    // The installer runs from the media folder, which holds every file; the
    // copies must come from its working directory all the same.
    const TempFolder workingDirectory;
    ASSERT_TRUE(FillWorkingDirectory(workingDirectory, failure.leftOutOfWorkingDirectory));
    constexpr char kFileBytes[] = "a file, not a folder";
    // Attributes Wine keeps on a file that still let the test delete it;
    // Wine reports archive on every file.
    constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if (failure.installFolderIsAFile) {
        ASSERT_TRUE(WriteFileBytes(m_installed, kFileBytes));
        ASSERT_TRUE(::SetFileAttributesA(m_installed.c_str(), kHiddenSystem));
    }

    Installer installer(workingDirectory.path());
    ASSERT_NO_FATAL_FAILURE(installer.InstallInto(m_target.path(), Shortcut::Checked));
    EXPECT_TRUE(::IsWindowVisible(installer.main()));
    if (failure.installFolderIsAFile) {
        EXPECT_EQ(FileBytes(m_installed), kFileBytes);
        EXPECT_EQ(::GetFileAttributesA(m_installed.c_str()) & kHiddenSystem, 0u);
    } else {
        ASSERT_TRUE(IsFolder(m_installed));
        ExpectInstalled(m_installed, failure.failingFile);
    }
    EXPECT_FALSE(Exists(m_desktopLink));
    installer.ExpectMessageThenExit(install::CopyMessage(install::kProgramFiles[failure.failingFile]));
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallCopyFailureTest, testing::ValuesIn(kCopyFailures),
                         [](const testing::TestParamInfo<CopyFailureCase>& tested) { return tested.param.name; });

TEST_F(InstallProcedureTest, FolderGoneBeforeOkIsReportedAsUncreatable)
{
    // As when the chosen disk is removed while the picker is open.
    const std::string chosen = m_target / "removed";
    ASSERT_TRUE(::CreateDirectoryA(chosen.c_str(), nullptr));

    Installer installer(movano::kMediaFolder);
    ASSERT_NO_FATAL_FAILURE(installer.OpenPicker(Shortcut::Checked));
    ASSERT_NO_FATAL_FAILURE(installer.Choose(chosen));
    ASSERT_TRUE(::RemoveDirectoryA(chosen.c_str()));
    ASSERT_NO_FATAL_FAILURE(installer.ConfirmAndAwaitMessage());

    EXPECT_TRUE(::IsWindowVisible(installer.main()));
    EXPECT_FALSE(Exists(chosen));
    EXPECT_FALSE(Exists(m_desktopLink));
    installer.ExpectMessageThenExit(install::DirectoryMessage(Join(chosen, install::kTargetSubdirectory)));
}

TEST_F(InstallProcedureTest, CancelInThePickerEndsTheInstallerAndCreatesNothing)
{
    const std::set<std::string> desktopBefore = FolderEntries(DesktopFolder());

    Installer installer(movano::kMediaFolder);
    ASSERT_NO_FATAL_FAILURE(installer.OpenPicker(Shortcut::Checked));
    ASSERT_NO_FATAL_FAILURE(installer.Choose(m_target.path()));
    ASSERT_TRUE(PostClick(installer.picker(), folder_picker::kCancel));

    // A message would keep it from ending.
    EXPECT_EQ(installer.WaitForExit(), 0u);
    EXPECT_EQ(FolderEntries(m_target.path()), std::set<std::string>{});
    // The picker's first choice is the desktop.
    EXPECT_EQ(FolderEntries(DesktopFolder()), desktopBefore);
}

TEST_F(InstallProcedureTest, InstalledToyStartsFromItsShortcut)
{
    {
        Installer installer(movano::kMediaFolder);
        ASSERT_NO_FATAL_FAILURE(installer.InstallInto(m_target.path(), Shortcut::Checked));
        installer.ExpectMessageThenExit(install::kSuccessMessage);
    }
    const std::optional<ShellLinkFields> link = ReadShellLink(m_desktopLink);
    ASSERT_TRUE(link) << "no readable " << m_desktopLink;

    // Its sound comes from the working directory and its libraries from
    // beside it: both only in the installed folder.
    ChildProcess rufkin(link->path, link->arguments, link->workingDirectory);
    ASSERT_TRUE(rufkin.started()) << rufkin.startFailure();
    const HWND dog = toy::WaitForDog(rufkin);
    ASSERT_NE(dog, nullptr);
    ASSERT_TRUE(::PostMessageA(dog, WM_CLOSE, 0, 0));
    EXPECT_EQ(rufkin.WaitForExit(), 0u);
}

}  // namespace
