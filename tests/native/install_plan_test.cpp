// The install procedure, scripted: every platform step is recorded, so each
// case shows the exact sequence of copies, tones and messages.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "install_plan.h"

namespace {

using Log = std::vector<std::string>;

// The fake's ResetAttributes throws this, so a test can see which steps ran before the exception
// left Continue.
struct AttributeFailure : std::runtime_error {
    AttributeFailure() : std::runtime_error("attributes") {}
};

// A scripted platform. By default: the picker returns D:\Apps, the working
// directory is E:\Setup holding all five files, everything succeeds.
class FakePlatform : public install::Platform {
public:
    // Public knobs that each test sets before calling install::Continue; the fake only reads them.
    std::optional<std::string> picked = std::string("D:\\Apps");
    std::optional<std::string> workingDirectory = std::string("E:\\Setup");
    CreateResult createResult = CreateResult::Created;
    bool attributesFail = false;
    std::set<std::string> missingSources;
    Log log;

    std::optional<std::string> PickFolder() override
    {
        log.push_back("pick");
        return picked;
    }
    // Not logged, so expected logs never show when the working directory is read.
    std::optional<std::string> WorkingDirectory() override { return workingDirectory; }
    // Returns the scripted result whatever the path, so one setting covers every call.
    CreateResult MakeDirectory(const std::string& path) override
    {
        log.push_back("mkdir " + path);
        return createResult;
    }
    void ResetAttributes(const std::string& path) override
    {
        log.push_back("attributes " + path);
        if (attributesFail)
            throw AttributeFailure();
    }
    bool CopyOneFile(const std::string& from, const std::string& to) override
    {
        // Only a source listed in missingSources fails; the destination is never checked.
        const bool ok = missingSources.count(from) == 0;
        log.push_back(std::string(ok ? "copy " : "copy failed ") + from + " -> " + to);
        return ok;
    }
    void PlayTones() override { log.push_back("tones"); }
    void ShowMessage(const std::string& text) override { log.push_back("message " + text); }
    void CreateShortcut(const std::string& target, const std::string& linkName,
                        const std::string& workingDir) override
    {
        log.push_back("shortcut " + target + " | " + linkName + " | " + workingDir);
    }
    void BeginWait() override { log.push_back("wait on"); }
    void EndWait() override { log.push_back("wait off"); }
    void HideMainDialog() override { log.push_back("hide"); }
    void EndMainDialog() override { log.push_back("end"); }
};

// Builds the expected log for the first count payload files in order, each copy followed by tones.
// A count of 0 gives an empty log, as when the first file is missing.
Log Copies(const std::string& source, const std::string& target, size_t count = install::kProgramFiles.size())
{
    Log log;
    for (size_t i = 0; i < count; ++i) {
        const std::string name = install::kProgramFiles[i];
        log.push_back("copy " + source + name + " -> " + target + name);
        log.push_back("tones");
    }
    return log;
}

Log Join(std::initializer_list<Log> parts)
{
    Log all;
    for (const Log& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The success line as the fake logs it, with the message prefix.
const std::string kSuccess = std::string("message ") + install::kSuccessMessage;

// One shortcut to the installed executable, named by the link name and working in the target
// folder with a trailing backslash, comes after all copies and before the dialog hides.
TEST(InstallProcedure, FullInstallWithShortcut)
{
    FakePlatform platform;
    install::Continue(platform, true);
    EXPECT_EQ(platform.log,
              Join({{"pick", "wait on", "mkdir D:\\Apps\\Rufkin", "attributes D:\\Apps\\Rufkin"},
                    Copies("E:\\Setup\\", "D:\\Apps\\Rufkin\\"),
                    {"shortcut D:\\Apps\\Rufkin\\rufkin.exe | Rufkin.LNK | D:\\Apps\\Rufkin\\", "hide", kSuccess,
                     "wait off", "end"}}));
}

TEST(InstallProcedure, UncheckedBoxMakesNoShortcut)
{
    FakePlatform platform;
    install::Continue(platform, false);
    EXPECT_EQ(platform.log, Join({{"pick", "wait on", "mkdir D:\\Apps\\Rufkin", "attributes D:\\Apps\\Rufkin"},
                                  Copies("E:\\Setup\\", "D:\\Apps\\Rufkin\\"),
                                  {"hide", kSuccess, "wait off", "end"}}));
}

// A cancelled picker logs only pick then end: no wait cursor, directory or message.
TEST(InstallProcedure, CancelledPickerTouchesNothing)
{
    FakePlatform platform;
    platform.picked.reset();
    install::Continue(platform, true);
    EXPECT_EQ(platform.log, (Log{"pick", "end"}));
}

TEST(InstallProcedure, FolderAndWorkingDirectoryGetExactlyOneBackslash)
{
    struct Case {
        const char* picked;
        const char* working;
        const char* target;  // the created directory
        const char* source;  // where the first file comes from
    };
    for (const Case& c : {Case{"D:\\Apps", "E:\\Setup", "D:\\Apps\\Rufkin", "E:\\Setup\\rufkin.exe"},
                          Case{"D:\\Apps\\", "E:\\Setup\\", "D:\\Apps\\Rufkin", "E:\\Setup\\rufkin.exe"},
                          Case{"C:\\", "E:\\", "C:\\Rufkin", "E:\\rufkin.exe"}}) {
        FakePlatform platform;
        platform.picked = c.picked;
        platform.workingDirectory = c.working;
        install::Continue(platform, false);
        // Log entries 0 to 4 are pick, wait on, mkdir, attributes and the first copy, so at least
        // five are needed before indexing.
        ASSERT_GE(platform.log.size(), 5u);
        EXPECT_EQ(platform.log[2], std::string("mkdir ") + c.target) << c.picked;
        EXPECT_EQ(platform.log[4], std::string("copy ") + c.source + " -> " + c.target + "\\rufkin.exe") << c.picked;
    }
}

TEST(InstallProcedure, ExistingDirectoryIsReusedAndItsAttributesCleared)
{
    FakePlatform platform;
    platform.createResult = install::Platform::CreateResult::AlreadyExists;
    install::Continue(platform, true);
    EXPECT_EQ(platform.log[3], "attributes D:\\Apps\\Rufkin");
    // With the shortcut on, the last three entries are the success message, wait off and end, so
    // size - 3 is the success line.
    EXPECT_EQ(platform.log[platform.log.size() - 3], kSuccess);
}

TEST(InstallProcedure, DirectoryThatCannotBeMadeIsReported)
{
    FakePlatform platform;
    platform.createResult = install::Platform::CreateResult::Failed;
    install::Continue(platform, true);
    // A failed mkdir reports the target path and stops with no attribute reset, copies or hide,
    // but wait off and end still run.
    EXPECT_EQ(platform.log,
              (Log{"pick", "wait on", "mkdir D:\\Apps\\Rufkin",
                   "message Program couldn't create directory 'D:\\Apps\\Rufkin'\nPlease check your disk's available "
                   "space, your access rights\nand then run setup program again.",
                   "wait off", "end"}));
}

class MissingPayloadTest : public ::testing::TestWithParam<size_t> {};

TEST_P(MissingPayloadTest, StopsAtTheFirstFailedCopyWithoutShortcut)
{
    // The parameter is the index of the missing file. Files before it copy with tones, the failed
    // copy gets no tones, and no shortcut or hide follows.
    const size_t missing = GetParam();
    const std::string name = install::kProgramFiles[missing];
    FakePlatform platform;
    platform.missingSources = {"E:\\Setup\\" + name};
    install::Continue(platform, true);
    EXPECT_EQ(platform.log,
              Join({{"pick", "wait on", "mkdir D:\\Apps\\Rufkin", "attributes D:\\Apps\\Rufkin"},
                    Copies("E:\\Setup\\", "D:\\Apps\\Rufkin\\", missing),
                    {"copy failed E:\\Setup\\" + name + " -> D:\\Apps\\Rufkin\\" + name,
                     "message " + install::CopyMessage(name), "wait off", "end"}}));
}

// Creates one instance per payload index, from 0 up to the list's size minus one.
INSTANTIATE_TEST_SUITE_P(EachFile, MissingPayloadTest, ::testing::Range<size_t>(0, install::kProgramFiles.size()));

TEST(InstallProcedure, RufkinAsAPlainFileFailsAtTheFirstCopy)
{
    // The name exists, so the procedure goes on; copying into a file fails.
    FakePlatform platform;
    // The fake shows this case as an existing name plus a failed first copy. The copy message
    // lands third from the end, before wait off and end.
    platform.createResult = install::Platform::CreateResult::AlreadyExists;
    platform.missingSources = {"E:\\Setup\\rufkin.exe"};
    install::Continue(platform, true);
    EXPECT_EQ(platform.log[platform.log.size() - 3], "message " + install::CopyMessage("rufkin.exe"));
}

TEST(InstallProcedure, UnreadableWorkingDirectoryNamesTheFirstFileAndTouchesNothing)
{
    FakePlatform platform;
    platform.workingDirectory.reset();
    install::Continue(platform, true);
    // With no working directory, the copy message for the first file comes straight after wait on,
    // before any mkdir.
    EXPECT_EQ(platform.log,
              (Log{"pick", "wait on", "message " + install::CopyMessage("rufkin.exe"), "wait off", "end"}));
}

TEST(InstallProcedure, FailedAttributeResetLeavesTheDialogOpen)
{
    FakePlatform platform;
    platform.attributesFail = true;
    // The exception leaves Continue after wait off is logged but before end, so EndWait runs on
    // that path while EndMainDialog does not.
    EXPECT_THROW(install::Continue(platform, true), AttributeFailure);
    EXPECT_EQ(platform.log,
              (Log{"pick", "wait on", "mkdir D:\\Apps\\Rufkin", "attributes D:\\Apps\\Rufkin", "wait off"}));
}

TEST(InstallMessages, ReadExactly)
{
    EXPECT_EQ(install::CopyMessage("barking.wav"),
              "Program couldn't copy file 'barking.wav'\nPlease check your disk's available space, your access "
              "rights\nand then run setup program again.");
    EXPECT_STREQ(install::kSuccessMessage, "\n\nAll files needed for Sekurio program were SUCCESSFULLY copied!\n");
}

TEST(InstallPayload, ToyFirstThenItsSoundThenRunTimeLibraries)
{
    // Only the first two positions are fixed; the rest of the list isn't checked here.
    EXPECT_STREQ(install::kProgramFiles[0], "rufkin.exe");
    EXPECT_STREQ(install::kProgramFiles[1], "barking.wav");
}

TEST(ShortcutPath, FitsTheBufferOrIsNotMade)
{
    const std::string link = install::kShortcutName;  // 10 characters
    // desktop + '\' + link + terminator must fit 256.
    const std::string fits(256 - 1 - 1 - link.size(), 'd');
    // 244 d's, plus the backslash and the 10-character link, make 255 characters, leaving exactly
    // one byte for the terminator in 256.
    EXPECT_EQ(install::ShortcutPath(fits, link), fits + "\\" + link);
    // One more character would need 257 bytes, so no path is returned.
    EXPECT_FALSE(install::ShortcutPath(fits + "d", link));
    EXPECT_EQ(install::ShortcutPath("C:\\users\\me\\Desktop", link), "C:\\users\\me\\Desktop\\Rufkin.LNK");
}

}  // namespace
