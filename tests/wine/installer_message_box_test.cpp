// The installer's message box, shown by a probe program with a chosen
// button set and text: which buttons each set shows, what each answer
// returns, and that the box is a plain topmost rectangle.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "controls.h"
#include "message_box_variant.h"
#include "movano.h"
#include "message_box_probe.h"
#include "process.h"
#include "top_windows.h"
#include "window_region.h"

namespace {

constexpr char kInstallerProbe[] = E2E_PROBE_DIR "\\installer_msgbox_probe.exe";
constexpr char kMessage[] = "\n\nIs this the installer's probe?\nIt is.";
constexpr int kUnlistedSet = 3;
// The frame drawn on the panel: a group box, which the system counts as a button.
constexpr int kPanelFrame = -1;

ChildProcess StartProbe(int buttonSet)
{
    return StartMessageBoxProbe(kInstallerProbe, buttonSet, kMessage);
}

bool IsInstallerBox(HWND window) { return ::GetDlgItem(window, movano::kBoxText) != nullptr; }

// Its panel has no black to cut away: the region, if any, is the whole window.
testing::AssertionResult IsWholeRectangle(HWND box)
{
    const gdi::Region region = WindowRegion(box);
    if (!region)
        return testing::AssertionSuccess();
    RECT window{};
    ::GetWindowRect(box, &window);
    const gdi::Region whole(::CreateRectRgn(0, 0, window.right - window.left, window.bottom - window.top));
    if (whole && ::EqualRgn(region.get(), whole.get()))
        return testing::AssertionSuccess();
    RECT bounds{};
    ::GetRgnBox(region.get(), &bounds);
    return testing::AssertionFailure() << "the region's box is (" << bounds.left << "," << bounds.top << ")-("
                                       << bounds.right << "," << bounds.bottom << ") in a window of "
                                       << window.right - window.left << "x" << window.bottom - window.top;
}

struct ButtonSetCase {
    const char* name;
    int set;
    ButtonCaptions buttons;
};
void PrintTo(const ButtonSetCase& c, std::ostream* os) { *os << c.name; }

const ButtonSetCase kButtonSets[] = {
    {"OkOnly", DBMB_OKONLY, {{IDOK, "OK"}}},
    {"OkCancel", DBMB_OK, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}},
    {"YesNo", DBMB_YESNO, {{IDOK, "YES"}, {IDCANCEL, "NO"}}},
    // The toy's update question has no meaning here.
    {"NewUpdate", DBMB_NEWUPDATE, {{IDOK, "OK"}}},
    {"Unlisted", kUnlistedSet, {{IDOK, "OK"}}},
};

class InstallerMessageBoxSetTest : public testing::TestWithParam<ButtonSetCase> {};

TEST_P(InstallerMessageBoxSetTest, ShowsTheSetsButtonsOnATopmostRectangle)
{
    ChildProcess probe = StartProbe(GetParam().set);
    ASSERT_TRUE(probe.started()) << probe.startFailure();
    const HWND box = WaitForVisibleDialog(probe.id(), &IsInstallerBox);
    ASSERT_NE(box, nullptr);
    ButtonCaptions buttons = VisibleButtons(box);
    buttons.erase(kPanelFrame);
    EXPECT_EQ(buttons, GetParam().buttons);
    EXPECT_EQ(ControlText(box, movano::kBoxText), kMessage);
    EXPECT_TRUE(::GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(IsWholeRectangle(box));
}

INSTANTIATE_TEST_SUITE_P(InstallerSets, InstallerMessageBoxSetTest, testing::ValuesIn(kButtonSets),
                         [](const testing::TestParamInfo<ButtonSetCase>& tested) { return tested.param.name; });


const AnswerCase kAnswers[] = {
    {"OkClicked", DBMB_OK, IDOK, 0, IDOK},
    {"CancelClicked", DBMB_OK, IDCANCEL, 0, IDCANCEL},
    {"YesClicked", DBMB_YESNO, IDOK, 0, IDOK},
    {"NoClicked", DBMB_YESNO, IDCANCEL, 0, IDCANCEL},
    {"EnterOnOk", DBMB_OKONLY, 0, VK_RETURN, IDOK},
    {"EscapeWithCancelHidden", DBMB_OKONLY, 0, VK_ESCAPE, IDCANCEL},
};

class InstallerMessageBoxAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(InstallerMessageBoxAnswerTest, AnswerIsTheExitCode)
{
    ExpectAnswerIsExitCode(kInstallerProbe, kMessage, GetParam(), &IsInstallerBox);
}

INSTANTIATE_TEST_SUITE_P(InstallerAnswers, InstallerMessageBoxAnswerTest, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<AnswerCase>& tested) { return tested.param.name; });

}  // namespace
