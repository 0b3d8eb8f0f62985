/*
 * Runs the install procedure over the abstract Platform, so its steps need no window code.
 * Continue asks for a folder and, under a WaitCursor, calls CopyProgramFiles. CopyProgramFiles
 * takes the working directory as its source, makes the "Rufkin" subdirectory in the folder, copies
 * kProgramFiles in order and asks for the shortcut. Each failed step shows its own message and
 * skips the rest. Continue ends the main dialog after a cancelled pick, a failure or a success
 * alike.
 */
#include "install_plan.h"

#include "path_rules.h"

namespace install {

namespace {
// Both failure messages end with this text after a newline.
constexpr char kCheckAdvice[] =
    "Please check your disk's available space, your access rights\nand then run setup program again.";

// Keeps the busy cursor on for one scope, also when a step throws.
class WaitCursor {
public:
    // Pairs BeginWait with EndWait by scope; copying is deleted so that EndWait runs exactly once
    // for each BeginWait.
    explicit WaitCursor(Platform& platform) : m_platform(platform) { m_platform.BeginWait(); }
    ~WaitCursor() { m_platform.EndWait(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Platform& m_platform;
};
}  // namespace

std::string DirectoryMessage(const std::string& directory)
{
    return "Program couldn't create directory '" + directory + "'\n" + kCheckAdvice;
}

std::string CopyMessage(const std::string& fileName)
{
    return "Program couldn't copy file '" + fileName + "'\n" + kCheckAdvice;
}

std::optional<std::string> ShortcutPath(const std::string& desktop, const std::string& linkName)
{
    std::string path = desktop + paths::kSeparator + linkName;
    // The +1 counts the terminator: a 255-character path fits the 256-character buffer, but a
    // 256-character path gives nothing.
    if (path.size() + 1 > kShortcutPathBuffer)
        return std::nullopt;
    return path;
}

void Continue(Platform& platform, bool createShortcut)
{
    const std::optional<std::string> folder = platform.PickFolder();
    // A cancelled pick ends the dialog with nothing copied and no message.
    if (!folder) {
        platform.EndMainDialog();
        return;
    }
    {
        // The inner scope ends the busy cursor before EndMainDialog closes the window.
        WaitCursor wait(platform);
        if (CopyProgramFiles(platform, paths::WithTrailingSeparator(*folder), createShortcut)) {
            // The dialog is hidden before the success message so that only the message shows; on
            // failure, CopyProgramFiles has already reported.
            platform.HideMainDialog();
            platform.ShowMessage(kSuccessMessage);
        }
    }
    platform.EndMainDialog();
}

bool CopyProgramFiles(Platform& platform, const std::string& folder, bool createShortcut)
{
    const std::optional<std::string> workingDirectory = platform.WorkingDirectory();
    if (!workingDirectory) {
        // Without a source nothing can be copied: report the first file and touch nothing.
        platform.ShowMessage(CopyMessage(kProgramFiles.front()));
        return false;
    }
    const std::string source = paths::WithTrailingSeparator(*workingDirectory);

    // Continue passes the folder through WithTrailingSeparator, so the name is appended directly:
    // "C:\Games\" gives "C:\Games\Rufkin".
    const std::string target = folder + kTargetSubdirectory;
    // AlreadyExists counts as success, so running the installer again reuses the directory.
    if (platform.MakeDirectory(target) == Platform::CreateResult::Failed) {
        platform.ShowMessage(DirectoryMessage(target));
        return false;
    }
    platform.ResetAttributes(target);  // an existing directory is reused as found

    const std::string targetDirectory = paths::WithTrailingSeparator(target);
    // Tones follow each successful copy, five in a full run; the first failure returns and leaves
    // the earlier copies in place.
    for (const char* name : kProgramFiles) {
        if (!platform.CopyOneFile(source + name, targetDirectory + name)) {
            platform.ShowMessage(CopyMessage(name));
            return false;
        }
        platform.PlayTones();
    }

    // The shortcut points at the first file in the target directory and starts in that directory;
    // CreateShortcut returns nothing, so its outcome never changes the result.
    if (createShortcut)
        platform.CreateShortcut(targetDirectory + kProgramFiles.front(), kShortcutName, targetDirectory);
    return true;
}

}  // namespace install
