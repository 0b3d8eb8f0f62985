// What the toy does when told: BARK swaps to STOP, every way of leaving
// ends the program cleanly, and the about entry's system command opens the
// about box.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "controls.h"
#include "top_windows.h"
#include "toy_test.h"
#include "wait_until.h"

namespace {

// The about box is picked out by its caption matching kAboutTitle exactly, and its version line
// must be a child of class Static whose text is exactly kAboutVersion.
constexpr char kAboutTitle[] = "About Rufkin";
constexpr char kAboutVersion[] = "Rufkin, Version 1.0";
constexpr char kStaticClass[] = "Static";

class RufkinCommandsTest : public ToyTest {
protected:
    // Every test here starts from a running toy with its dog window found. The base SetUp runs
    // first, and a fatal failure there stops the toy from being started at all.
    void SetUp() override
    {
        ToyTest::SetUp();
        if (HasFatalFailure())
            return;
        m_rufkin.emplace(toy::Start());
        ASSERT_TRUE(m_rufkin->started()) << m_rufkin->startFailure();
        m_dog = toy::WaitForDog(*m_rufkin);
        ASSERT_NE(m_dog, nullptr);
    }
    // Killed before ToyTest's check that none is left running.
    void TearDown() override
    {
        m_rufkin.reset();
        ToyTest::TearDown();
    }

    // True only when the click was posted and BARK then went hidden while STOP became visible, so
    // a caller can assert on the whole press at once.
    bool Bark() const
    {
        return PostClick(m_dog, toy::kBark) &&
               WaitUntil([&] { return !IsControlVisible(m_dog, toy::kBark) && IsControlVisible(m_dog, toy::kStop); });
    }

    std::optional<ChildProcess> m_rufkin;  // started once no other toy runs
    HWND m_dog = nullptr;
};

TEST_F(RufkinCommandsTest, BarkShowsStopInItsPlace)
{
    const RECT bark = ControlRect(m_dog, toy::kBark);
    ASSERT_TRUE(Bark()) << "BARK visible " << IsControlVisible(m_dog, toy::kBark) << ", STOP visible "
                        << IsControlVisible(m_dog, toy::kStop);
    const RECT stop = ControlRect(m_dog, toy::kStop);
    constexpr LONG kSameSpotPixels = 3;  // one dialog unit apart
    // STOP may sit a few pixels off BARK's corner but must have exactly the same width and height.
    EXPECT_LE(std::labs(stop.left - bark.left), kSameSpotPixels);
    EXPECT_LE(std::labs(stop.top - bark.top), kSameSpotPixels);
    EXPECT_EQ(stop.right - stop.left, bark.right - bark.left);
    EXPECT_EQ(stop.bottom - stop.top, bark.bottom - bark.top);
    // Pressing BARK must neither end the program nor hide its window.
    EXPECT_TRUE(m_rufkin->IsRunning());
    EXPECT_TRUE(::IsWindowVisible(m_dog));
}

// One way of ending the toy. barkFirst presses BARK before act, so that ending is also tried while
// the toy barks; act posts the input and returns whether posting worked.
struct Ending {
    const char* name;
    bool barkFirst;
    bool (*act)(HWND dog);
};
// Lets gtest show a case by its name rather than by its bytes.
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

// Each name becomes the test's suffix in the instantiation below, so names must stay unique and
// made of letters, digits and underscores.
const Ending kEndings[] = {
    {"StopAfterBark", true, [](HWND dog) { return PostClick(dog, toy::kStop); }},
    {"CancelCommand", false, [](HWND dog) { return bool(::PostMessageA(dog, WM_COMMAND, IDCANCEL, 0)); }},
    {"EscapeKey", false, [](HWND dog) { return PostKey(dog, VK_ESCAPE); }},
    {"EscapeKeyWhileBarking", true, [](HWND dog) { return PostKey(dog, VK_ESCAPE); }},
    {"CloseMessage", false, [](HWND dog) { return bool(::PostMessageA(dog, WM_CLOSE, 0, 0)); }},
    // A system command other than the about entry keeps its usual effect.
    {"CloseSystemCommand", false, [](HWND dog) { return bool(::PostMessageA(dog, WM_SYSCOMMAND, SC_CLOSE, 0)); }},
};

class RufkinEndingTest : public RufkinCommandsTest, public testing::WithParamInterface<Ending> {};

TEST_P(RufkinEndingTest, EndsTheProgramWithCodeZero)
{
    if (GetParam().barkFirst) {
        ASSERT_TRUE(Bark());
    }
    ASSERT_TRUE(GetParam().act(m_dog));
    // Every ending, whether by button, key or message, is expected to give exit code zero.
    EXPECT_EQ(m_rufkin->WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, RufkinEndingTest, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& tested) { return tested.param.name; });

// Compares the whole caption, so a title with any extra text does not count.
bool IsAboutBox(HWND window) { return WindowText(window) == kAboutTitle; }

// EnumChildWindows callback. `found` points at a bool that is set when a matching Static child is
// seen and is never cleared. Returning TRUE keeps the walk going over all children.
BOOL CALLBACK FindVersionText(HWND child, LPARAM found)
{
    if (ClassOf(child) == kStaticClass && WindowText(child) == kAboutVersion)
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

// The entry's command, and values the system may add in the low four bits.
class RufkinAboutTest : public RufkinCommandsTest, public testing::WithParamInterface<WPARAM> {};

TEST_P(RufkinAboutTest, SystemCommandOpensAboutBoxThatOkCloses)
{
    // GetParam is the wParam of WM_SYSCOMMAND. The test expects each value to open the box, so the
    // toy must ignore the low four bits.
    ASSERT_TRUE(::PostMessageA(m_dog, WM_SYSCOMMAND, GetParam(), 0));
    const HWND about = WaitForVisibleDialog(m_rufkin->id(), &IsAboutBox);
    ASSERT_NE(about, nullptr);
    bool versionShown = false;
    ::EnumChildWindows(about, &FindVersionText, reinterpret_cast<LPARAM>(&versionShown));
    EXPECT_TRUE(versionShown);
    // Exactly one visible button may show: OK, with id IDOK.
    EXPECT_EQ(VisibleButtons(about), (ButtonCaptions{{IDOK, "OK"}}));

    // Pressing OK must destroy the box while the toy and its dog window stay.
    ASSERT_TRUE(PostClick(about, IDOK));
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(about); }));
    EXPECT_TRUE(m_rufkin->IsRunning());
    EXPECT_TRUE(::IsWindowVisible(m_dog));
}

// std::to_string prints the value in decimal, so the tests are named Command16, Command21 and
// Command31.
INSTANTIATE_TEST_SUITE_P(Commands, RufkinAboutTest, testing::Values(0x0010, 0x0015, 0x001F),
                         [](const testing::TestParamInfo<WPARAM>& tested) {
                             return "Command" + std::to_string(tested.param);
                         });

}  // namespace
