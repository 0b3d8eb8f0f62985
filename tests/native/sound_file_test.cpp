// Where the toy looks for its sound and how it reports it missing.
#include <gtest/gtest.h>

#include <string>

#include "path_rules.h"
#include "sound_file.h"

namespace {

TEST(SoundFilePath, JoinsTheCurrentDirectoryWithOneBackslash)
{
    struct Case {
        const char* directory;
        const char* path;
    };
    // The cases cover a drive root and a folder each with and without a trailing backslash, plus a
    // UNC share. A separator is added only where the directory lacks one.
    for (const Case& c : {Case{"C:\\", "C:\\barking.wav"}, Case{"C:\\Toys\\Rufkin", "C:\\Toys\\Rufkin\\barking.wav"},
                          Case{"Z:\\work\\", "Z:\\work\\barking.wav"}, Case{"\\\\host\\share", "\\\\host\\share\\barking.wav"}}) {
        const sound::FileCheck check = sound::SoundFileIn(std::string(c.directory));
        EXPECT_EQ(check.path, c.path);
        EXPECT_TRUE(check.mustOpen) << c.directory;
    }
}

TEST(SoundFilePath, UnreadableDirectoryCountsAsMissing)
{
    // With no directory, the check carries the bare file name and mustOpen is false, so the file
    // is treated as missing.
    const sound::FileCheck check = sound::SoundFileIn(std::nullopt);
    EXPECT_EQ(check.path, "barking.wav");
    EXPECT_FALSE(check.mustOpen);
}

TEST(SoundFilePath, DirectoryTooLongForThePathBufferCountsAsMissingNamedInFull)
{
    const std::string fits = "C:\\" + std::string(paths::kMaxPath - 4, 'a');  // 259 characters
    const std::string tooLong = fits + "b";                                    // 260 characters
    // `fits` is kMaxPath - 1 characters long. One character more flips mustOpen to false, yet the
    // path still names the whole file so the message can show it.
    EXPECT_TRUE(sound::SoundFileIn(fits).mustOpen);
    const sound::FileCheck check = sound::SoundFileIn(tooLong);
    EXPECT_FALSE(check.mustOpen);
    EXPECT_EQ(check.path, tooLong + "\\barking.wav");
}

TEST(SoundFileMessage, ReadsLineByLine)
{
    // The message wraps the path in fixed lines and splices kMakerWebHost into the download
    // sentence.
    EXPECT_EQ(sound::MissingFileMessage("C:\\Toys\\barking.wav"),
              std::string("\nFile containing barking sound is missing:\nC:\\Toys\\barking.wav\n\n"
                          "This file could be downloaded from ") +
                  sound::kMakerWebHost +
                  " website\nYou could use any other sound file, but the name has to be the same.");
}

TEST(PathRules, AppendsABackslashOnlyWhenMissing)
{
    struct Case {
        const char* folder;
        const char* expected;
    };
    // Only a backslash counts as a separator: "a/b" still gets one appended, and an empty folder
    // becomes a lone backslash.
    for (const Case& c : {Case{"D:\\Apps", "D:\\Apps\\"}, Case{"D:\\Apps\\", "D:\\Apps\\"}, Case{"C:\\", "C:\\"},
                          Case{"", "\\"}, Case{"a/b", "a/b\\"}})
        EXPECT_EQ(paths::WithTrailingSeparator(c.folder), c.expected) << '"' << c.folder << '"';
    // Join follows the same rule: a drive root gains no second separator.
    EXPECT_EQ(paths::Join("E:\\", "rufkin.exe"), "E:\\rufkin.exe");
    EXPECT_EQ(paths::Join("E:\\Setup", "rufkin.exe"), "E:\\Setup\\rufkin.exe");
}

}  // namespace
