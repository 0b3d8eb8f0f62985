/*
 * Checks tones::Sequence: with no tone given it returns the two-tone default with a pause step
 * between them, and a given tone plays alone.
 */
#include <gtest/gtest.h>

#include "beep_tones.h"

namespace {

TEST(BeepTones, DefaultIsTwoTonesWithAPause)
{
    EXPECT_EQ(tones::Sequence(std::nullopt),
              (std::vector<tones::Step>{{200, 200}, {0, 50}, {300, 200}}));
}

TEST(BeepTones, AGivenTonePlaysAlone)
{
    EXPECT_EQ(tones::Sequence(tones::Step{440, 120}), (std::vector<tones::Step>{{440, 120}}));
}

}  // namespace
