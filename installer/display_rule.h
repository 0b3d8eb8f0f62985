// The installer runs only at 96 or 120 dots per inch, the same both ways.
#pragma once

namespace display {

constexpr int kStandardDpi = 96;
constexpr int kLargeDpi = 120;

constexpr char kRefusalMessage[] =
    "Keymar program runs only on DPI Setting of 96 or 120 DPI.\nProgram can not continue...";

bool IsSupported(int dpiX, int dpiY);

}  // namespace display
