// The installer runs only at 96 or 120 dots per inch, equal both ways.
#include <gtest/gtest.h>

#include <cstring>

#include "display_rule.h"

namespace {

TEST(DisplayRule, AcceptsOnlyEqualStandardOrLargeSettings)
{
    struct Case {
        int x, y;
        bool supported;
    };
    // Only the equal pairs at 96 and at 120 pass; mixed pairs, zero, negative, off-by-one and
    // other settings fail.
    for (const Case& c : {Case{96, 96, true}, Case{120, 120, true}, Case{72, 72, false}, Case{144, 144, false},
                          Case{192, 192, false}, Case{96, 120, false}, Case{120, 96, false}, Case{0, 0, false},
                          Case{-96, -96, false}, Case{97, 97, false}})
        EXPECT_EQ(display::IsSupported(c.x, c.y), c.supported) << c.x << " x " << c.y;
}

TEST(DisplayRule, RefusalReadsAsTwoLines)
{
    // The length check reports a changed size, the single newline included, separately from the
    // text comparison.
    EXPECT_EQ(std::strlen(display::kRefusalMessage), 85u);
    EXPECT_STREQ(display::kRefusalMessage,
                 "Keymar program runs only on DPI Setting of 96 or 120 DPI.\nProgram can not continue...");
}

}  // namespace
