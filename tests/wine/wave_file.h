// Reading the samples of a WAV file, to compare what is heard with what
// was meant to be played.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct MonoSound {
    unsigned rate;  // samples per second
    std::vector<std::int16_t> samples;
};

// The samples of a 16-bit mono PCM file; nothing if it can't be read or
// holds anything else.
std::optional<MonoSound> ReadMonoWave(const std::string& path);
