/*
 * Returns the given tone as its only step, or the three default steps when no tone is given.
 */
#include "beep_tones.h"

namespace tones {

namespace {
constexpr Step kLowTone{200, 200};
constexpr Step kPause{0, 50};
constexpr Step kHighTone{300, 200};
}  // namespace

std::vector<Step> Sequence(const std::optional<Step>& tone)
{
    if (tone)
        return {*tone};
    return {kLowTone, kPause, kHighTone};
}

}  // namespace tones
