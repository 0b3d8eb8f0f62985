/*
 * Runs the shared non-fatal checks on a live toy message box: its text, picture, buttons and
 * window region, read through the toy's control numbers and bitmap.
 */
#include "message_box_checks.h"

#include <gtest/gtest.h>

#include "toy.h"
#include "window_region.h"

void ExpectToyMessageBox(HWND box, const std::string& text, const ButtonCaptions& buttons)
{
    EXPECT_TRUE(::GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(ControlText(box, toy::kBoxText), text);
    EXPECT_NE(::SendMessageA(::GetDlgItem(box, toy::kBoxPicture), STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    EXPECT_EQ(VisibleButtons(box), buttons);
    EXPECT_TRUE(HasOutlineOf(box, toy::kBoxBitmap, toy::kBoxKey));
}
