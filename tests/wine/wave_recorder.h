// Records what the default capture device hears. Under scripts/test.sh that
// is the monitor of the private null sink, so everything any program plays.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class WaveRecorder {
public:
    static constexpr unsigned kRate = 48000;  // mono, 16 bit

    // Opens the device with room for `seconds` of sound; recording stops
    // when it is full. Check failure().
    explicit WaveRecorder(unsigned seconds);
    ~WaveRecorder();
    WaveRecorder(const WaveRecorder&) = delete;
    WaveRecorder& operator=(const WaveRecorder&) = delete;

    // Empty when the device opened.
    const std::string& failure() const { return m_failure; }

    // Starts and returns once sound arrives: the audio server sends its
    // first data a second or two after a recording starts. False if it never
    // does.
    bool Start();

    // How many samples have arrived so far. Each call also sharpens the
    // wall-clock time of the samples, so call it often while recording.
    std::size_t Heard();
    // The recording; only the first Heard() samples hold sound.
    const std::int16_t* samples() const { return m_samples.data(); }
    // When the sample was heard, in UnixSeconds().
    double HeardAt(std::size_t sample) const { return m_zeroHeardAt + static_cast<double>(sample) / kRate; }

private:
    HWAVEIN m_device = nullptr;
    std::string m_failure;
    std::vector<std::int16_t> m_samples;
    std::vector<WAVEHDR> m_blocks;  // consecutive parts of m_samples, queued in order
    std::size_t m_blocksDone = 0;
    // When sample 0 was heard: the earliest estimate yet, since sound only
    // ever arrives after it was heard.
    double m_zeroHeardAt = std::numeric_limits<double>::infinity();
};
