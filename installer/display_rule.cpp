/*
 * Accepts only equal horizontal and vertical DPI of exactly 96 or 120, so 120 by 96 is refused.
 */
#include "display_rule.h"

namespace display {

bool IsSupported(int dpiX, int dpiY)
{
    return dpiX == dpiY && (dpiX == kStandardDpi || dpiX == kLargeDpi);
}

}  // namespace display
