/*
 * Captures 16-bit mono sound into one buffer allocated up front. The buffer is cut into 50 ms
 * blocks, and every block is queued to the device in the constructor. Heard counts the leading
 * blocks the driver has finished and tightens the wall-clock time of sample 0. The destructor
 * resets the device, unprepares the blocks and closes it.
 */
#include "wave_recorder.h"

#include <algorithm>

#include "wait_until.h"
#include "wall_clock.h"

namespace {
// 48000 / 20 = 2400 samples per block.
constexpr unsigned kBlockSamples = WaveRecorder::kRate / 20;  // 50 ms: how fresh Heard() is
constexpr WORD kBitsPerSample = 16;
}  // namespace

// Ten seconds gives 480000 samples in 200 blocks. A remainder smaller than one block is never
// queued.
WaveRecorder::WaveRecorder(unsigned seconds)
    : m_samples(std::size_t{seconds} * kRate)
{
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kRate;
    format.wBitsPerSample = kBitsPerSample;
    format.nBlockAlign = sizeof(std::int16_t);
    // 48000 samples a second at 2 bytes each is 96000 bytes a second.
    format.nAvgBytesPerSec = kRate * format.nBlockAlign;
    const MMRESULT opened = ::waveInOpen(&m_device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
    if (opened != MMSYSERR_NOERROR) {
        // A null device tells the destructor there is nothing to close.
        m_device = nullptr;
        m_failure = "waveInOpen failed with " + std::to_string(opened) + " (" +
                    std::to_string(::waveInGetNumDevs()) + " capture devices)";
        return;
    }
    // All blocks are queued at once, so nothing is lost however long the
    // caller goes without looking.
    m_blocks.resize(m_samples.size() / kBlockSamples);
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        WAVEHDR& block = m_blocks[i];
        // Block i begins at sample i * 2400.
        block.lpData = reinterpret_cast<LPSTR>(m_samples.data() + i * kBlockSamples);
        block.dwBufferLength = kBlockSamples * sizeof(std::int16_t);
        if (::waveInPrepareHeader(m_device, &block, sizeof block) != MMSYSERR_NOERROR ||
            ::waveInAddBuffer(m_device, &block, sizeof block) != MMSYSERR_NOERROR) {
            // Blocks queued before the failure stay queued. Start then refuses, and the destructor
            // unprepares them.
            m_failure = "cannot queue recording blocks";
            return;
        }
    }
}

WaveRecorder::~WaveRecorder()
{
    if (!m_device)
        return;
    ::waveInReset(m_device);  // hands every queued block back
    // Only prepared blocks are unprepared, so a block whose preparation failed is skipped.
    for (WAVEHDR& block : m_blocks)
        if (block.dwFlags & WHDR_PREPARED)
            ::waveInUnprepareHeader(m_device, &block, sizeof block);
    ::waveInClose(m_device);
}

bool WaveRecorder::Start()
{
    // Each step runs only if the one before it succeeded.
    return m_failure.empty() && ::waveInStart(m_device) == MMSYSERR_NOERROR && WaitUntil([&] { return Heard() > 0; });
}

std::size_t WaveRecorder::Heard()
{
    MMTIME position{};
    position.wType = TIME_SAMPLES;
    // The position divided by the rate is how long the recording has run. For 96000 samples read
    // at 100.5, sample 0 was heard at 98.5, and the earliest estimate is kept.
    if (::waveInGetPosition(m_device, &position, sizeof position) == MMSYSERR_NOERROR && position.u.sample > 0)
        m_zeroHeardAt = std::min(m_zeroHeardAt, UnixSeconds() - static_cast<double>(position.u.sample) / kRate);
    // Blocks are counted in queue order, stopping at the first that is not done.
    while (m_blocksDone < m_blocks.size() && (m_blocks[m_blocksDone].dwFlags & WHDR_DONE))
        ++m_blocksDone;
    // Whole blocks only, so the count is a multiple of 2400.
    return m_blocksDone * kBlockSamples;
}
