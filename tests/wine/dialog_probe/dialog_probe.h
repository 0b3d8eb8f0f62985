// What the dialog probe and its driver share: resource and control numbers,
// and the title that tells of a press released on the dialog. Plain defines:
// the resource compiler reads this file too.
#pragma once

#define IDD_PROBE_DIALOG 101
#define IDB_PROBE_DOG 102
#define IDB_PROBE_MISSING 103  // names no bitmap
#define IDC_PROBE_TEXT 1001
#define IDC_PROBE_TRACKBAR 1002

#define PROBE_RELEASED_TITLE "released"
