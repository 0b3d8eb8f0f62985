// Starts that the toy refuses: a second copy while one runs, and a working
// directory without a readable barking.wav. Each refusal shows the toy's
// message box, ends with code 0 once OK is pressed, and never shows a dog.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "controls.h"
#include "kernel_handle.h"
#include "message_box_checks.h"
#include "sound_file.h"
#include "temp_folder.h"
#include "top_windows.h"
#include "toy_test.h"
#include "wait_until.h"

namespace {

constexpr char kAlreadyRunning[] = "\n\nInstance of this program is already running on this PC ...\n";
constexpr char kDriveRoot[] = "C:\\";

const ButtonCaptions kOkOnly{{IDOK, "OK"}};

std::string MissingSoundMessage(const std::string& soundPath)
{
    return "\nFile containing barking sound is missing:\n" + soundPath + "\n\nThis file could be downloaded from " +
           sound::kMakerWebHost + " website\nYou could use any other sound file, but the name has to be the same.";
}

struct Outcome {
    std::optional<DWORD> exitCode;
    bool dogShown;
};

// Waits for the toy to end, watching whether a dog window shows meanwhile.
// A dog shown by mistake may be gone within milliseconds, so this looks
// without pause.
Outcome AwaitEnd(const ChildProcess& rufkin)
{
    constexpr DWORD kWatchPollMs = 1;
    bool dogShown = false;
    WaitUntil(
        [&] {
            for (HWND window : VisibleDialogsOf(rufkin.id()))
                dogShown = dogShown || toy::IsDog(window);
            return !rufkin.IsRunning();
        },
        kWaitMs, kWatchPollMs);
    return {rufkin.WaitForExit(0), dogShown};
}

// Starts the toy in `workingDirectory` and expects the missing-sound
// message naming `soundPath`, then presses OK.
void ExpectMissingSoundRefusal(const std::string& workingDirectory, const std::string& soundPath)
{
    ChildProcess rufkin = toy::Start(workingDirectory);
    ASSERT_TRUE(rufkin.started()) << rufkin.startFailure();
    const HWND box = toy::WaitForMessageBox(rufkin);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(VisibleDialogsOf(rufkin.id()), std::vector<HWND>{box}) << "only the message shows";
    ExpectToyMessageBox(box, MissingSoundMessage(soundPath), kOkOnly);

    ASSERT_TRUE(PostClick(box, IDOK));
    const Outcome outcome = AwaitEnd(rufkin);
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_FALSE(outcome.dogShown);
}

using RufkinStartupTest = ToyTest;

TEST_F(RufkinStartupTest, SecondStartRefusesAndLeavesTheFirstRunning)
{
    ChildProcess first = toy::Start();
    ASSERT_TRUE(first.started()) << first.startFailure();
    const HWND dog = toy::WaitForDog(first);
    ASSERT_NE(dog, nullptr);

    ChildProcess second = toy::Start();
    ASSERT_TRUE(second.started()) << second.startFailure();
    const HWND box = toy::WaitForMessageBox(second);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(VisibleDialogsOf(second.id()), std::vector<HWND>{box}) << "only the message shows";
    ExpectToyMessageBox(box, kAlreadyRunning, kOkOnly);

    ASSERT_TRUE(PostClick(box, IDOK));
    const Outcome outcome = AwaitEnd(second);
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_FALSE(outcome.dogShown);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(::IsWindowVisible(dog));
}

// What the working directory holds, and whether the toy must refuse it.
// `held` keeps a file open for as long as the toy runs.
struct SoundCase {
    const char* name;
    bool (*prepare)(const TempFolder& folder, KernelHandle& held);
    bool refuses;
};
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

bool OpenSound(const TempFolder& folder, KernelHandle& held, DWORD shareMode)
{
    if (!folder.CopyIn(toy::kSound))
        return false;
    held = KernelHandle(::CreateFileA((folder / toy::kSoundName).c_str(), GENERIC_READ, shareMode, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(held);
}

const SoundCase kSoundCases[] = {
    {"SoundFilePresent", [](const TempFolder& folder, KernelHandle&) { return folder.CopyIn(toy::kSound); }, false},
    // The program's own folder has the file; only the working directory counts.
    {"NoSoundFile", [](const TempFolder&, KernelHandle&) { return true; }, true},
    {"SoundFileHeldOpen", [](const TempFolder& folder, KernelHandle& held) { return OpenSound(folder, held, 0); },
     true},
    {"SoundFileOpenForSharedReading",
     [](const TempFolder& folder, KernelHandle& held) { return OpenSound(folder, held, FILE_SHARE_READ); }, true},
    {"FolderNamedLikeTheSound",
     [](const TempFolder& folder, KernelHandle&) {
         return bool(::CreateDirectoryA((folder / toy::kSoundName).c_str(), nullptr));
     },
     true},
};

class RufkinSoundFileTest : public ToyTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(RufkinSoundFileTest, StartsOnlyWithAReadableSoundInTheWorkingDirectory)
{
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    KernelHandle held;
    ASSERT_TRUE(GetParam().prepare(folder, held));

    if (GetParam().refuses) {
        ExpectMissingSoundRefusal(folder.path(), folder / toy::kSoundName);
        return;
    }
    ChildProcess rufkin = toy::Start(folder.path());
    ASSERT_TRUE(rufkin.started()) << rufkin.startFailure();
    const HWND dog = toy::WaitForDog(rufkin);
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(VisibleDialogsOf(rufkin.id()), std::vector<HWND>{dog});
}

INSTANTIATE_TEST_SUITE_P(WorkingDirectories, RufkinSoundFileTest, testing::ValuesIn(kSoundCases),
                         [](const testing::TestParamInfo<SoundCase>& tested) { return tested.param.name; });

// The path in the message has one backslash after the drive, not two.
TEST_F(RufkinStartupTest, MissingSoundAtDriveRootIsNamedWithOneBackslash)
{
    const std::string soundPath = std::string(kDriveRoot) + toy::kSoundName;
    if (::GetFileAttributesA(soundPath.c_str()) != INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << soundPath << " exists in this prefix";
    ExpectMissingSoundRefusal(kDriveRoot, soundPath);
}

}  // namespace
