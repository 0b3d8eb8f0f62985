// How a dialog answers its controls' requests for colours (WM_CTLCOLOR*).
#pragma once

#include <windows.h>

#include <string>

// Sends each kind of colour request for each of the dialog's children with
// a fresh memory DC and tells, per pair, whether the answer was see-through
// (the null brush and a transparent background), the dialog's base answer
// (what default dialog processing gives), or something else:
//   "static/STATIC=hollow static/BTN=base ... button/EDIT=base"
std::string DescribeColourAnswers(HWND dialog);
