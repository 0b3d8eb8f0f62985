// The install procedure as plain steps over a small platform interface: pick
// a folder, make its "Rufkin" subdirectory, copy the toy's files from the
// working directory with two tones after each, make the desktop shortcut on
// request, report, and close.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace install {

constexpr char kTargetSubdirectory[] = "Rufkin";
constexpr char kShortcutName[] = "Rufkin.LNK";
// The shortcut's full path must fit a buffer of this many characters,
// terminator included.
constexpr std::size_t kShortcutPathBuffer = 256;

// The toy's files, copied in this order: a failed copy leaves the ones
// before it. The first is the shortcut's target; the last three are the
// run-time libraries the toy loads at start.
constexpr std::array<const char*, 5> kProgramFiles = {
    "rufkin.exe", "barking.wav", "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
};

constexpr char kSuccessMessage[] = "\n\nAll files needed for Sekurio program were SUCCESSFULLY copied!\n";
std::string DirectoryMessage(const std::string& directory);
std::string CopyMessage(const std::string& fileName);

// Where the shortcut goes, or nothing when desktop + "\" + name doesn't fit.
std::optional<std::string> ShortcutPath(const std::string& desktop, const std::string& linkName);

class Platform {
public:
    enum class CreateResult { Created, AlreadyExists, Failed };

    virtual ~Platform() = default;
    // The chosen folder's path; nothing when cancelled or not a file-system folder.
    virtual std::optional<std::string> PickFolder() = 0;
    // The working directory; nothing when it can't be read or is too long.
    virtual std::optional<std::string> WorkingDirectory() = 0;
    virtual CreateResult MakeDirectory(const std::string& path) = 0;
    // Clears read-only, hidden, system and archive; on failure it throws,
    // and the framework reports the error.
    virtual void ResetAttributes(const std::string& path) = 0;
    virtual bool CopyOneFile(const std::string& from, const std::string& to) = 0;
    virtual void PlayTones() = 0;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void CreateShortcut(const std::string& target, const std::string& linkName,
                                const std::string& workingDirectory) = 0;
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    virtual void HideMainDialog() = 0;
    virtual void EndMainDialog() = 0;
};

// Continue: the whole procedure.
void Continue(Platform& platform, bool createShortcut);

// The directory, the copies and the shortcut; true when all files were
// copied, false after its own failure message.
bool CopyProgramFiles(Platform& platform, const std::string& folder, bool createShortcut);

}  // namespace install
