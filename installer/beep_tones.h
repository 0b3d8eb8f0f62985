// The installer's progress sound: two short tones with a pause between.
#pragma once

#include <optional>
#include <vector>

namespace tones {

struct Step {
    unsigned frequency;     // hertz; 0: a pause
    unsigned milliseconds;
    friend bool operator==(const Step& a, const Step& b)
    {
        return a.frequency == b.frequency && a.milliseconds == b.milliseconds;
    }
};

// A given tone plays alone; without one, the default pair: 200 Hz for
// 200 ms, 50 ms of quiet, 300 Hz for 200 ms.
std::vector<Step> Sequence(const std::optional<Step>& tone);

}  // namespace tones
