// The message-box probes: test programs that show one box with a chosen
// button set and text, and exit with the box's answer.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>

#include "process.h"

ChildProcess StartMessageBoxProbe(const char* probe, int buttonSet, const std::string& message);

// An answer is a click on `button`, or else a press of `key`.
struct AnswerCase {
    const char* name;
    int set;
    int button;
    UINT key;
    DWORD result;
};
void PrintTo(const AnswerCase& c, std::ostream* os);

// Starts the probe, answers its box (the first visible dialog that `isBox`
// accepts) and expects the answer as the exit code.
void ExpectAnswerIsExitCode(const char* probe, const std::string& message, const AnswerCase& answer,
                            bool (*isBox)(HWND));
