/*
 * Reads a 16-bit mono PCM WAV file through mmio. It finds the RIFF WAVE form and reads the header
 * from its fmt chunk. It then leaves that chunk, finds the data chunk in the same form, and reads
 * all its samples into one buffer. Any failed step, or any other format, gives nullopt.
 */
#include "wave_file.h"

#include <windows.h>
#include <mmsystem.h>

#include <memory>
#include <type_traits>

namespace {
constexpr WORD kBitsPerSample = 16;

struct MmioCloser {
    void operator()(HMMIO file) const { ::mmioClose(file, 0); }
};
using MmioFile = std::unique_ptr<std::remove_pointer_t<HMMIO>, MmioCloser>;

// Enters the chunk `id` inside `parent` (null: at the top, where `id` is a
// RIFF form type); its size is in `chunk.cksize` afterwards.
bool Descend(HMMIO file, MMCKINFO& chunk, const MMCKINFO* parent, FOURCC id)
{
    // Clearing the record keeps fields left from earlier use from steering the search.
    chunk = MMCKINFO{};
    if (parent) {
        chunk.ckid = id;
        return ::mmioDescend(file, &chunk, parent, MMIO_FINDCHUNK) == MMSYSERR_NOERROR;
    }
    chunk.fccType = id;
    return ::mmioDescend(file, &chunk, nullptr, MMIO_FINDRIFF) == MMSYSERR_NOERROR;
}

bool ReadExactly(HMMIO file, void* into, DWORD bytes)
{
    return ::mmioRead(file, static_cast<HPSTR>(into), static_cast<LONG>(bytes)) == static_cast<LONG>(bytes);
}
}  // namespace

std::optional<MonoSound> ReadMonoWave(const std::string& path)
{
    // mmioOpenA takes a non-const path but only reads it here.
    const MmioFile file(::mmioOpenA(const_cast<LPSTR>(path.c_str()), nullptr, MMIO_READ | MMIO_ALLOCBUF));
    MMCKINFO riff{};
    MMCKINFO format{};
    PCMWAVEFORMAT header{};
    // The size check makes sure the fmt chunk holds the whole header before it is read.
    if (!file || !Descend(file.get(), riff, nullptr, mmioFOURCC('W', 'A', 'V', 'E')) ||
        !Descend(file.get(), format, &riff, mmioFOURCC('f', 'm', 't', ' ')) || format.cksize < sizeof header ||
        !ReadExactly(file.get(), &header, sizeof header))
        return std::nullopt;
    if (header.wf.wFormatTag != WAVE_FORMAT_PCM || header.wf.nChannels != 1 || header.wBitsPerSample != kBitsPerSample)
        return std::nullopt;
    MMCKINFO data{};
    // Ascending moves the file to the end of the fmt chunk, so the search for data starts after
    // it.
    if (::mmioAscend(file.get(), &format, 0) != MMSYSERR_NOERROR ||
        !Descend(file.get(), data, &riff, mmioFOURCC('d', 'a', 't', 'a')))
        return std::nullopt;
    // A trailing odd byte is dropped: a 9-byte data chunk gives 4 samples.
    MonoSound sound{header.wf.nSamplesPerSec, std::vector<std::int16_t>(data.cksize / sizeof(std::int16_t))};
    // A data chunk shorter than its stated size, as in a truncated file, gives nullopt.
    if (!ReadExactly(file.get(), sound.samples.data(), static_cast<DWORD>(sound.samples.size() * sizeof(std::int16_t))))
        return std::nullopt;
    return sound;
}
