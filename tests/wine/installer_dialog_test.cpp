// The installer's main dialog at the default DPI: its look, its controls
// and outline, the shortcut check box, the tips of its buttons, and every
// way of leaving it without installing.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "controls.h"
#include "desktop_entries.h"
#include "folder_picker.h"
#include "installer_windows.h"
#include "mouse_input.h"
#include "movano.h"
#include "tooltip_windows.h"
#include "top_windows.h"
#include "wait_until.h"
#include "window_region.h"

namespace {

// The whole style the dialog must show once the system's own bits are masked off. WS_POPUP without
// WS_CAPTION means it has no title bar.
constexpr DWORD kMainStyle = WS_POPUP | WS_VISIBLE | DS_SETFONT | DS_FIXEDSYS;
// The system adds these to every top-level dialog.
constexpr DWORD kAddedBySystem = WS_CLIPSIBLINGS | DS_3DLOOK;
// KindOf calls a control "text" when its class name equals this, before it looks at any button
// style.
constexpr char kStaticClass[] = "Static";
// The number that the group box and two of the texts share. The multiset comparison below keeps
// such controls apart by their kind and text.
constexpr int kUnnumbered = -1;
// Numbers of the two texts that have their own. The one numbered kMark is expected to show no
// text.
constexpr int kMark = 1001;
constexpr int kNote = 1000;

// Each test gets a fresh installer and its main dialog. A failed assertion in SetUp stops the test
// before its body runs.
class InstallerDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Held in an optional so that the process starts here in SetUp, where a failure can be
        // reported, rather than when the fixture is built.
        m_installer.emplace(movano::Start());
        ASSERT_TRUE(m_installer->started()) << m_installer->startFailure();
        m_dialog = movano::WaitForMainDialog(*m_installer);
        ASSERT_NE(m_dialog, nullptr);
    }

    std::optional<ChildProcess> m_installer;  // killed with the fixture if still running
    HWND m_dialog = nullptr;
};

// A child control as the user sees it: what it is, its number, its text.
using ControlSeen = std::tuple<std::string, int, std::string>;

// Static controls are checked first, because their style bits would otherwise be read as a button
// type. BS_TYPEMASK keeps only the type bits, so a default push button falls through to "button"
// just as a plain one does.
std::string KindOf(HWND control)
{
    if (ClassOf(control) == kStaticClass)
        return "text";
    switch (::GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) {
    case BS_GROUPBOX:
        return "group box";
    case BS_AUTOCHECKBOX:
        return "auto check box";
    default:
        return "button";
    }
}

// EnumChildWindows hands back the set's address in `param`. Returning TRUE lets it go on to the
// next child, so every descendant is recorded.
BOOL CALLBACK NoteControl(HWND child, LPARAM param)
{
    reinterpret_cast<std::multiset<ControlSeen>*>(param)->emplace(KindOf(child), ::GetDlgCtrlID(child),
                                                                   WindowText(child));
    return TRUE;
}

// A multiset ignores the order in which the windows are listed, but it keeps duplicates. Two
// identical controls therefore count twice against the expected list.
std::multiset<ControlSeen> ControlsOf(HWND dialog)
{
    std::multiset<ControlSeen> controls;
    ::EnumChildWindows(dialog, &NoteControl, reinterpret_cast<LPARAM>(&controls));
    return controls;
}

TEST_F(InstallerDialogTest, ShowsOneCaptionlessPanelWithItsControls)
{
    // The installer process must own exactly this one dialog and nothing else.
    EXPECT_EQ(DialogsOf(m_installer->id()), std::vector<HWND>{m_dialog});
    // The bits the system adds are cleared before the exact comparison. Any other extra style,
    // such as a caption, makes the test fail.
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongA(m_dialog, GWL_STYLE)) & ~kAddedBySystem, kMainStyle);
    EXPECT_TRUE(::GetWindowLongA(m_dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW) << "has a taskbar button";

    const std::multiset<ControlSeen> expected{
        {"button", movano::kContinue, "Continue"},
        {"button", movano::kExit, "Exit"},
        {"group box", kUnnumbered, ""},
        {"text", kMark, ""},
        {"text", kNote, "This program will copy Rufkin program files to hard disk, USB drive\nor Memory card."},
        {"text", kUnnumbered,
         "The program will create subdirectory 'Rufkin' in selected directory. \nIf this directory already exists, "
         "it will be replaced."},
        {"text", kUnnumbered,
         "Since installation does not use Windows Registry,\n Windows might display message that installation did "
         "not proceed correctly.\nPlease, ignore it."},
        {"auto check box", movano::kCreateShortcut, "Create shortcut on Desktop"},
    };
    EXPECT_EQ(ControlsOf(m_dialog), expected);
    // BS_LEFTTEXT puts the caption to the left of the box.
    EXPECT_TRUE(::GetWindowLongA(::GetDlgItem(m_dialog, movano::kCreateShortcut), GWL_STYLE) & BS_LEFTTEXT)
        << "the box stands right of its text";
}

TEST_F(InstallerDialogTest, WindowIsCutToThePanelsOutline)
{
    EXPECT_TRUE(HasOutlineOf(m_dialog, movano::kPanelBitmap, movano::kPanelKey));

    // The panel's black strip at the left is cut away except where the
    // padlock crosses it; client coordinates.
    constexpr POINT kStripBelowPadlock{7, 200};
    // The probes are checked against the bitmap itself first, so a change to the art is reported
    // as such rather than as a wrong window region.
    constexpr POINT kPadlockInStrip{8, 60};
    const gdi::Bitmap panel = LoadBitmapFile(movano::kPanelBitmap);
    ASSERT_TRUE(panel);
    // Destruction runs in reverse order of declaration: the selection puts the old bitmap back,
    // then the DC is deleted, and only then is the panel freed.
    gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    gdi::Selection selection(dc.get(), panel.get());
    ASSERT_TRUE(selection.ok());
    ASSERT_EQ(::GetPixel(dc.get(), kStripBelowPadlock.x, kStripBelowPadlock.y), movano::kPanelKey)
        << "the art moved: choose new probes";
    ASSERT_NE(::GetPixel(dc.get(), kPadlockInStrip.x, kPadlockInStrip.y), movano::kPanelKey)
        << "the art moved: choose new probes";

    // The window region is measured from the window's top-left corner, while the probes are in
    // client coordinates. The client origin's offset from that corner is therefore added to each
    // probe. For example, an offset of {1,1} tests (7,200) at (8,201).
    const gdi::Region region = WindowRegion(m_dialog);
    ASSERT_TRUE(region);
    RECT window{};
    POINT origin{0, 0};
    ::GetWindowRect(m_dialog, &window);
    ::ClientToScreen(m_dialog, &origin);
    const POINT offset{origin.x - window.left, origin.y - window.top};
    EXPECT_FALSE(::PtInRegion(region.get(), kStripBelowPadlock.x + offset.x, kStripBelowPadlock.y + offset.y));
    EXPECT_TRUE(::PtInRegion(region.get(), kPadlockInStrip.x + offset.x, kPadlockInStrip.y + offset.y));
}

LRESULT ShortcutBoxState(HWND dialog)
{
    return ::SendMessageA(::GetDlgItem(dialog, movano::kCreateShortcut), BM_GETCHECK, 0, 0);
}

// The parameter is the number of clicks sent to the box.
class InstallerShortcutBoxTest : public InstallerDialogTest, public testing::WithParamInterface<int> {};

TEST_P(InstallerShortcutBoxTest, StartsCheckedAndEachClickFlipsIt)
{
    const HWND box = ::GetDlgItem(m_dialog, movano::kCreateShortcut);
    ASSERT_NE(box, nullptr);
    // SendMessageA waits for the other process to handle each click, so the state can be read
    // right after the loop. Three clicks give 3 % 2 == 1, which means unchecked.
    for (int click = 0; click < GetParam(); ++click)
        ::SendMessageA(box, BM_CLICK, 0, 0);  // answered once the click is handled
    EXPECT_EQ(ShortcutBoxState(m_dialog), GetParam() % 2 ? BST_UNCHECKED : BST_CHECKED);
}

INSTANTIATE_TEST_SUITE_P(InstallerClicks, InstallerShortcutBoxTest, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& tested) {
                             return std::to_string(tested.param) + "Clicks";
                         });

// Uses integer division, so left 10 and right 21 give 15.
POINT Centre(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

TEST_F(InstallerDialogTest, MouseClicksOnTheShortcutBoxFlipIt)
{
    const POINT box = Centre(ControlRect(m_dialog, movano::kCreateShortcut));
    ::SetForegroundWindow(m_dialog);
    ASSERT_TRUE(ClickMouse(box));
    // A synthesized click is handled later, so the test polls for the new state instead of reading
    // it at once.
    EXPECT_TRUE(WaitUntil([&] { return ShortcutBoxState(m_dialog) == BST_UNCHECKED; }));
    ASSERT_TRUE(ClickMouse(box));
    EXPECT_TRUE(WaitUntil([&] { return ShortcutBoxState(m_dialog) == BST_CHECKED; }));
}

struct TipCase {
    const char* name;
    int button;
    const char* tip;
};
void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

const TipCase kTips[] = {
    {"Continue", movano::kContinue, "Starts installation"},
    {"Exit", movano::kExit, "Stops the installation"},
};

class InstallerTooltipTest : public InstallerDialogTest, public testing::WithParamInterface<TipCase> {};

// Hidden tooltip windows are skipped. The wait below asks for exactly one visible tip, with the
// expected text.
std::vector<std::string> ShownTips(DWORD processId)
{
    std::vector<std::string> texts;
    for (HWND tooltip : TooltipsOf(processId))
        if (::IsWindowVisible(tooltip))
            texts.push_back(TooltipText(tooltip));
    return texts;
}

TEST_P(InstallerTooltipTest, HoveringOverAButtonShowsItsTip)
{
    // From above the dialog, so the pointer enters the button as a hand's would.
    constexpr LONG kApproach = 40;
    RECT window{};
    ::GetWindowRect(m_dialog, &window);
    const POINT button = Centre(ControlRect(m_dialog, GetParam().button));
    // The start point is clamped at 0, so a dialog near the top of the screen still gets a start
    // point on screen.
    ASSERT_TRUE(MoveMouse(POINT{button.x, std::max<LONG>(0, window.top - kApproach)}, button));

    std::vector<std::string> shown;
    EXPECT_TRUE(WaitUntil([&] {
        shown = ShownTips(m_installer->id());
        return shown == std::vector<std::string>{GetParam().tip};
    })) << "shown: " << testing::PrintToString(shown);
    // Every tooltip of the process, shown or not, must be owned by the main dialog.
    for (HWND tooltip : TooltipsOf(m_installer->id()))
        EXPECT_EQ(::GetWindow(tooltip, GW_OWNER), m_dialog);
}

INSTANTIATE_TEST_SUITE_P(InstallerButtons, InstallerTooltipTest, testing::ValuesIn(kTips),
                         [](const testing::TestParamInfo<TipCase>& tested) { return tested.param.name; });

// Leaving copies nothing, so the desktop, where the picker starts and the
// shortcut goes, stays as it was.
class InstallerLeavingTest : public InstallerDialogTest {
protected:
    // The desktop is listed before the installer starts, so anything it writes there shows up in
    // the comparison.
    void SetUp() override
    {
        m_desktop = DesktopFolder();
        ASSERT_FALSE(m_desktop.empty());
        m_desktopBefore = FolderEntries(m_desktop);
        InstallerDialogTest::SetUp();
    }
    void ExpectDesktopUnchanged() const { EXPECT_EQ(FolderEntries(m_desktop), m_desktopBefore); }

    std::string m_desktop;
    std::set<std::string> m_desktopBefore;
};

// `act` sends one way of leaving to the dialog and reports whether the input was posted.
struct Leaving {
    const char* name;
    bool (*act)(HWND dialog);
};
void PrintTo(const Leaving& l, std::ostream* os) { *os << l.name; }

const Leaving kLeavings[] = {
    {"ExitClicked", [](HWND dialog) { return PostClick(dialog, movano::kExit); }},
    {"EscapeKey", [](HWND dialog) { return PostKey(dialog, VK_ESCAPE); }},
    {"CloseMessage", [](HWND dialog) { return bool(::PostMessageA(dialog, WM_CLOSE, 0, 0)); }},
};

class InstallerLeavingWaysTest : public InstallerLeavingTest, public testing::WithParamInterface<Leaving> {};

TEST_P(InstallerLeavingWaysTest, EndsWithCodeZeroShowingNothingElse)
{
    // The watch is made before acting, so that it records every window that appears afterwards.
    movano::DialogWatch watch(*m_installer);
    ASSERT_TRUE(GetParam().act(m_dialog));
    EXPECT_EQ(watch.WaitForEnd(), 0u);
    // A subset allows either nothing at all or only the main dialog to have been seen.
    EXPECT_THAT(watch.seen(), testing::IsSubsetOf({std::string(movano::kMainDialogSeen)}))
        << "no folder picker, no message";
    ExpectDesktopUnchanged();
}

INSTANTIATE_TEST_SUITE_P(InstallerWays, InstallerLeavingWaysTest, testing::ValuesIn(kLeavings),
                         [](const testing::TestParamInfo<Leaving>& tested) { return tested.param.name; });

TEST_F(InstallerLeavingTest, EnterAsksForAFolderAndCancellingItEnds)
{
    movano::DialogWatch watch(*m_installer);
    // Enter opens the picker without any click on Continue.
    ASSERT_TRUE(PostKey(m_dialog, VK_RETURN));
    const HWND picker = watch.WaitFor(&folder_picker::IsPicker);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(PostClick(picker, folder_picker::kCancel));
    EXPECT_EQ(watch.WaitForEnd(), 0u);
    // The picker may appear in the record, but no installer message may.
    EXPECT_THAT(watch.seen(),
                testing::IsSubsetOf({std::string(movano::kMainDialogSeen), std::string(folder_picker::kTitle)}))
        << "no message";
    ExpectDesktopUnchanged();
}

}  // namespace
