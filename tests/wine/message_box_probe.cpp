/*
 * Starts a message-box probe and drives one answer through it, so each probe's test file shares
 * the same start, wait, answer and exit-code check.
 */
#include "message_box_probe.h"

#include <gtest/gtest.h>

#include "controls.h"
#include "top_windows.h"

ChildProcess StartMessageBoxProbe(const char* probe, int buttonSet, const std::string& message)
{
    // The set number comes first, then the message in double quotes; for example, set 4 gives: 4
    // "<message>".
    return ChildProcess(probe, std::to_string(buttonSet) + " \"" + message + "\"", "");
}

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

void ExpectAnswerIsExitCode(const char* probe, const std::string& message, const AnswerCase& answer,
                            bool (*isBox)(HWND))
{
    ChildProcess process = StartMessageBoxProbe(probe, answer.set, message);
    ASSERT_TRUE(process.started()) << process.startFailure();
    const HWND box = WaitForVisibleDialog(process.id(), isBox);
    ASSERT_NE(box, nullptr);
    // A nonzero key takes precedence over the button, so click cases set key to 0.
    ASSERT_TRUE(answer.key ? PostKey(box, answer.key) : PostClick(box, answer.button));
    EXPECT_EQ(process.WaitForExit(), answer.result);
}
