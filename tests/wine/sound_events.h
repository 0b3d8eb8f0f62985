// Finding the separate sounds in a recording: stretches where the level
// rises clearly above silence, apart from one another by quiet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SoundEvent {
    std::size_t begin;  // first sample at the sounding level
    std::size_t end;    // one past the last one
    int peak;           // largest magnitude
};

// How loud a sample must be to count as sound: -40 dBFS, far above the
// exact zeros of a null sink and far below the bark's peak.
constexpr int kSoundingLevel = 328;
// Quiet this long ends a sound; shorter dips (zero crossings, a breath
// between the woof and the huff) belong to it.
constexpr double kQuietBetweenSounds = 0.05;  // seconds

// The sounds in `count` samples at `rate`, in order.
std::vector<SoundEvent> FindSounds(const std::int16_t* samples, std::size_t count, unsigned rate);

// The sounds with each one that begins less than `spacing` samples after
// the one before made part of it.
std::vector<SoundEvent> JoinCloserThan(const std::vector<SoundEvent>& sounds, std::size_t spacing);

inline double Seconds(std::size_t samples, unsigned rate) { return static_cast<double>(samples) / rate; }
