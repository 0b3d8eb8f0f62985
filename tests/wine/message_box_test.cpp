// The toy's message box, shown by a probe program with a chosen button set
// and text: which buttons each set shows, and what each answer returns.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "controls.h"
#include "message_box_checks.h"
#include "message_box_probe.h"
#include "process.h"
#include "toy.h"
#include "top_windows.h"

namespace {

// The probe program built with the toy's variant.
constexpr char kPetProbe[] = E2E_PROBE_DIR "\\pet_msgbox_probe.exe";
// Two leading line feeds, as the programs' own messages have.
constexpr char kMessage[] = "\n\nIs this the probe speaking?\nIt is.";

ChildProcess StartProbe(int buttonSet)
{
    return StartMessageBoxProbe(kPetProbe, buttonSet, kMessage);
}

// One button set, and the exact visible buttons (control ID and caption) the box must show for it.
struct ButtonSetCase {
    int set;
    ButtonCaptions buttons;
};
// Names a case by its set number in test output.
void PrintTo(const ButtonSetCase& c, std::ostream* os) { *os << "set " << c.set; }

// Set 1 puts Update and Create NEW on IDYES and IDNO, sets 3 and 255 show all four buttons, and
// set 4 puts Yes and No on IDOK and IDCANCEL.
const ButtonSetCase kButtonSets[] = {
    {0, {{IDOK, "OK"}}},
    {1, {{IDCANCEL, "Cancel"}, {IDYES, "Update"}, {IDNO, "Create NEW"}}},
    {3, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {IDYES, "Yes"}, {IDNO, "No"}}},
    {4, {{IDOK, "Yes"}, {IDCANCEL, "No"}}},
    {255, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {IDYES, "Yes"}, {IDNO, "No"}}},
};

class MessageBoxButtonSetTest : public testing::TestWithParam<ButtonSetCase> {};

TEST_P(MessageBoxButtonSetTest, ShowsTheSetsButtonsOnTheToysBox)
{
    ChildProcess probe = StartProbe(GetParam().set);
    ASSERT_TRUE(probe.started()) << probe.startFailure();
    // Takes the first visible dialog of the probe that toy::IsMessageBox accepts; null after the
    // wait fails the test.
    const HWND box = WaitForVisibleDialog(probe.id(), &toy::IsMessageBox);
    ASSERT_NE(box, nullptr);
    ExpectToyMessageBox(box, kMessage, GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(Sets, MessageBoxButtonSetTest, testing::ValuesIn(kButtonSets),
                         [](const testing::TestParamInfo<ButtonSetCase>& tested) {
                             // For example, set 255 gives the test name Set255.
                             return "Set" + std::to_string(tested.param.set);
                         });


// Each answer ends as IDOK or IDCANCEL: Update and Yes become IDOK, Create NEW and No become
// IDCANCEL, and Escape gives IDCANCEL even on set 0, which shows no Cancel button.
const AnswerCase kAnswers[] = {
    {"OkClicked", 0, IDOK, 0, IDOK},
    {"EnterOnOk", 0, 0, VK_RETURN, IDOK},
    {"EscapeWithoutCancelButton", 0, 0, VK_ESCAPE, IDCANCEL},
    {"YesClicked", 4, IDOK, 0, IDOK},
    {"NoClicked", 4, IDCANCEL, 0, IDCANCEL},
    {"EnterOnYes", 4, 0, VK_RETURN, IDOK},
    {"UpdateClicked", 1, IDYES, 0, IDOK},
    {"CreateNewClicked", 1, IDNO, 0, IDCANCEL},
    {"CancelClicked", 1, IDCANCEL, 0, IDCANCEL},
    {"AllFourOk", 255, IDOK, 0, IDOK},
    {"AllFourCancel", 255, IDCANCEL, 0, IDCANCEL},
    {"AllFourYes", 255, IDYES, 0, IDOK},
    {"AllFourNo", 255, IDNO, 0, IDCANCEL},
    {"UnlistedSetYes", 3, IDYES, 0, IDOK},
    {"UnlistedSetNo", 3, IDNO, 0, IDCANCEL},
};

class MessageBoxAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswerTest, AnswerIsTheExitCode)
{
    // The shared helper starts the probe, answers with the click or the key, and compares the exit
    // code.
    ExpectAnswerIsExitCode(kPetProbe, kMessage, GetParam(), &toy::IsMessageBox);
}

INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxAnswerTest, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<AnswerCase>& tested) { return tested.param.name; });

}  // namespace
