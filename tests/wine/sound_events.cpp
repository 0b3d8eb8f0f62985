/*
 * Splits samples into sounds in one pass. A loud sample starts a new event when it comes at least
 * the quiet length after the last event's end, and otherwise extends that event. JoinCloserThan
 * then merges events whose starts are closer than a spacing.
 */
#include "sound_events.h"

#include <algorithm>
#include <cstdlib>

std::vector<SoundEvent> FindSounds(const std::int16_t* samples, std::size_t count, unsigned rate)
{
    const auto quiet = static_cast<std::size_t>(kQuietBetweenSounds * rate);
    std::vector<SoundEvent> sounds;
    for (std::size_t i = 0; i < count; ++i) {
        const int level = std::abs(static_cast<int>(samples[i]));
        if (level < kSoundingLevel)
            continue;
        // At rate 48000 the quiet length is 2400. After a last loud sample at 100 (end 101), a
        // loud sample at 2500 extends the sound, while one at 2501 starts a new sound.
        if (sounds.empty() || i - sounds.back().end >= quiet)
            sounds.push_back({i, i + 1, level});
        sounds.back().end = i + 1;
        sounds.back().peak = std::max(sounds.back().peak, level);
    }
    return sounds;
}

std::vector<SoundEvent> JoinCloserThan(const std::vector<SoundEvent>& sounds, std::size_t spacing)
{
    std::vector<SoundEvent> joined;
    for (const SoundEvent& sound : sounds) {
        if (joined.empty() || sound.begin - joined.back().begin >= spacing) {
            joined.push_back(sound);
            continue;
        }
        joined.back().end = sound.end;
        joined.back().peak = std::max(joined.back().peak, sound.peak);
    }
    return joined;
}
