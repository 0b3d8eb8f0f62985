// What the installer copies must be all the toy needs: every DLL the toy
// loads at start that doesn't come with the system, and nothing more.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop_entries.h"
#include "install_plan.h"
#include "movano.h"
#include "pe_imports.h"
#include "toy.h"

namespace {

constexpr char kInstallerName[] = "Movano.exe";
// The libraries among the copied files: all after the program and its sound.
constexpr size_t kFirstLibrary = 2;

// File names compare without case, as the system finds them.
std::string Lower(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

bool ExistsIn(const std::string& folder, const std::string& name)
{
    const DWORD attributes = ::GetFileAttributesA((folder + "\\" + name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(InstallPayloadTest, LibrariesCopiedAreExactlyTheNonSystemDllsTheToyLoads)
{
    // A DLL found beside the toy ships with it; any other comes with the system.
    std::set<std::string> shipped;
    std::deque<std::string> toRead{install::kProgramFiles.front()};
    while (!toRead.empty()) {
        const std::string image = toRead.front();
        toRead.pop_front();
        const std::optional<std::vector<std::string>> imports = ImportedDlls(std::string(toy::kFolder) + "\\" + image);
        ASSERT_TRUE(imports) << "cannot read the imports of " << image;
        for (const std::string& dll : *imports)
            if (ExistsIn(toy::kFolder, dll) && shipped.insert(Lower(dll)).second)
                toRead.push_back(dll);
    }

    std::set<std::string> copied;
    for (size_t i = kFirstLibrary; i < install::kProgramFiles.size(); ++i)
        copied.insert(Lower(install::kProgramFiles[i]));
    EXPECT_EQ(shipped, copied);
}

TEST(InstallPayloadTest, MediaFolderHoldsTheInstallerAndExactlyTheFilesItCopies)
{
    std::set<std::string> expected{Lower(kInstallerName)};
    for (const char* name : install::kProgramFiles)
        expected.insert(Lower(name));
    std::set<std::string> found;
    for (const std::string& name : FolderEntries(movano::kMediaFolder))
        found.insert(Lower(name));
    EXPECT_EQ(found, expected);
}

}  // namespace
