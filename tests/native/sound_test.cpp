// Checks the shipped bark against what PlaySound and the pet need: a plain
// PCM file Windows plays as-is, loud but unclipped, click-free at both ends,
// and sounding at once so the bark lands on the frame that triggers it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Relies on the build defining RUFKIN_SOURCE_DIR as a string literal, which is concatenated with
// the relative path at compile time.
const char* const kBarkPath = RUFKIN_SOURCE_DIR "/art/generated/barking.wav";

// Header fields are stored exactly as read, with no checks; the BarkSound tests judge them.
// samples is filled only for 16-bit data.
struct Wav {
    std::string error; // empty when the file parsed
    std::uint32_t riffSize = 0;
    // Compared with riffSize + 8, because the RIFF size field excludes the 8-byte "RIFF" id and
    // size.
    std::size_t fileSize = 0;
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataSize = 0;
    std::vector<std::int16_t> samples;
};

// Reads `bytes` bytes little-endian from `at`, starting at the highest byte so each shift moves
// the earlier bytes up. For example, 0x34 then 0x12 with bytes = 2 gives 0x1234. There is no
// bounds check; parseWav only calls it inside ranges it has checked.
std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Walks the RIFF chunks rather than assuming a 44-byte header, since
// editors insert LIST and other chunks before the samples.
Wav parseWav(const std::vector<unsigned char>& b)
{
    // Returns at the first data chunk, so any chunks after it are never read.
    Wav w;
    w.fileSize = b.size();
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        w.error = "not a RIFF/WAVE file";
        return w;
    }
    w.riffSize = le(b, 4, 4);
    bool haveFmt = false;
    std::size_t at = 12;
    // A chunk header needs 8 bytes. A trailing fragment shorter than that ends the loop and yields
    // "no data chunk" or "no fmt chunk".
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const std::uint32_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop keeps body <= b.size(), so this subtraction cannot underflow and the comparison
        // cannot overflow. In the "truncated data" case, a chunk claiming 4 bytes with only 2 left
        // is rejected here.
        if (size > b.size() - body) {
            w.error = "chunk '" + id + "' runs past the end of the file";
            return w;
        }
        if (id == "fmt ") {
            if (size < 16) {
                w.error = "fmt chunk too short";
                return w;
            }
            // The six fields sit at fixed offsets in the first 16 bytes. Any longer fmt body is
            // still skipped whole by the chunk-size step.
            w.format = static_cast<std::uint16_t>(le(b, body, 2));
            w.channels = static_cast<std::uint16_t>(le(b, body + 2, 2));
            w.sampleRate = le(b, body + 4, 4);
            w.byteRate = le(b, body + 8, 4);
            w.blockAlign = static_cast<std::uint16_t>(le(b, body + 12, 2));
            w.bitsPerSample = static_cast<std::uint16_t>(le(b, body + 14, 2));
            haveFmt = true;
        } else if (id == "data") {
            // Without fmt, the sample width is unknown, so the data cannot be decoded.
            if (!haveFmt) {
                w.error = "data chunk before fmt chunk";
                return w;
            }
            w.dataSize = size;
            // Other sample widths leave samples empty while dataSize is still set, which the PCM
            // test then reports. Pairs are read until fewer than two bytes remain, so an odd last
            // byte is dropped.
            if (w.bitsPerSample == 16) {
                for (std::size_t i = 0; i + 1 < size; i += 2)
                    w.samples.push_back(static_cast<std::int16_t>(le(b, body + i, 2)));
            }
            return w;
        }
        at = body + size + (size & 1); // chunks are padded to even length
    }
    w.error = haveFmt ? "no data chunk" : "no fmt chunk";
    return w;
}

// The inverse of le for four bytes: low byte first.
std::vector<unsigned char> le32(std::uint32_t v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
}

// Builds a RIFF/WAVE byte image from raw chunks, for checking the parser.
std::vector<unsigned char> riff(const std::vector<std::vector<unsigned char>>& chunks)
{
    // The RIFF size written is the length of everything after the size field, "WAVE" included.
    // This matches the riffSize + 8 check against the file length.
    std::vector<unsigned char> body = {'W', 'A', 'V', 'E'};
    for (const auto& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    const auto size = le32(static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), size.begin(), size.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The size field records the unpadded length, and the pad byte is appended after it, matching
// parseWav's skip of size & 1.
std::vector<unsigned char> chunk(const std::string& id, std::vector<unsigned char> data)
{
    std::vector<unsigned char> out(id.begin(), id.end());
    const auto size = le32(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), size.begin(), size.end());
    if (data.size() & 1)
        data.push_back(0);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// A 16-byte fmt body, the shortest parseWav accepts.
const std::vector<unsigned char> kFmt16Mono = {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xac, 0, 0, 2, 0, 16, 0};

TEST(WavParser, FindsSamplesOrRejectsBrokenFiles)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        std::vector<std::int16_t> samples; // expected when it parses
        bool ok;
    };
    const std::vector<Case> cases = {
        {"plain",
         riff({chunk("fmt ", kFmt16Mono), chunk("data", {0x01, 0x00, 0xff, 0x7f})}),
         {1, 32767},
         true},
        {"odd-sized chunk before data is skipped with its pad byte",
         riff({chunk("fmt ", kFmt16Mono), chunk("LIST", {'a', 'b', 'c'}), chunk("data", {0x00, 0x80})}),
         {-32768},
         true},
        {"not wave", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, {}, false},
        {"no data", riff({chunk("fmt ", kFmt16Mono)}), {}, false},
        {"data before fmt", riff({chunk("data", {0, 0}), chunk("fmt ", kFmt16Mono)}), {}, false},
        {"truncated data",
         [] {
             auto b = riff({chunk("fmt ", kFmt16Mono), chunk("data", {0, 0, 0, 0})});
             // The data header still claims 4 bytes, but only 2 remain, so the overrun check must
             // reject the file.
             b.resize(b.size() - 2);
             return b;
         }(),
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Wav w = parseWav(c.bytes);
        // SCOPED_TRACE tags any failure with the case name. Samples are compared only for cases
        // expected to parse.
        EXPECT_EQ(w.error.empty(), c.ok) << w.error;
        if (c.ok) {
            EXPECT_EQ(w.samples, c.samples);
        }
    }
}

// The static local loads and parses the file once per test process. A file that cannot be opened
// becomes an error Wav, so each BarkSound test fails at its ASSERT with the regenerate hint.
const Wav& bark()
{
    static const Wav w = [] {
        std::ifstream in(kBarkPath, std::ios::binary);
        if (!in) {
            Wav missing;
            missing.error = std::string("cannot open ") + kBarkPath + " (run art/sound/regenerate.sh)";
            return missing;
        }
        return parseWav(std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {}));
    }();
    return w;
}

// Divides by sampleRate, so callers assert it is nonzero first.
double seconds(const Wav& w, std::size_t sampleCount)
{
    return static_cast<double>(sampleCount) / static_cast<double>(w.sampleRate);
}

// Covers the half-open range [from, to), clamped to the sample count; an empty range gives 0. The
// abs is taken on int, so -32768 yields 32768 without overflow.
int peakOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to)
{
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

TEST(BarkSound, IsPlainPcmThatPlaySoundTakesAsIs)
{
    const Wav& w = bark();
    ASSERT_TRUE(w.error.empty()) << w.error;
    EXPECT_EQ(w.format, 1) << "must be uncompressed PCM";
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.sampleRate, 22050u);
    EXPECT_EQ(w.bitsPerSample, 16);
    EXPECT_EQ(w.blockAlign, 2);
    EXPECT_EQ(w.byteRate, 22050u * 2u);
    // A RIFF size that disagrees with the file length fails here.
    EXPECT_EQ(w.riffSize + 8u, w.fileSize) << "RIFF size disagrees with the file length";
    EXPECT_EQ(w.dataSize % 2u, 0u) << "data holds a partial sample";
    EXPECT_EQ(w.samples.size() * 2u, w.dataSize);
}

TEST(BarkSound, IsOneShortBark)
{
    const Wav& w = bark();
    ASSERT_TRUE(w.error.empty()) << w.error;
    ASSERT_GT(w.sampleRate, 0u);
    const double length = seconds(w, w.samples.size());
    EXPECT_GE(length, 0.15) << "too short to read as a bark";
    EXPECT_LE(length, 1.0) << "long enough to overlap the next bark";
}

TEST(BarkSound, IsLoudWithoutClippingOrOffset)
{
    const Wav& w = bark();
    ASSERT_TRUE(w.error.empty()) << w.error;
    ASSERT_FALSE(w.samples.empty());
    const int peak = peakOf(w.samples, 0, w.samples.size());
    // Half of full scale is 16383, about -6 dBFS.
    EXPECT_GE(peak, 32767 / 2) << "peak below -6 dBFS: the bark would be faint";
    // A sample of -32768 also fails this, since its magnitude is 32768.
    EXPECT_LT(peak, 32767) << "samples hit full scale: clipped";

    double sum = 0.0;
    for (std::int16_t s : w.samples)
        sum += s;
    const double mean = sum / static_cast<double>(w.samples.size());
    // The limit is about 327.7, one percent of full scale.
    EXPECT_LT(std::fabs(mean), 32767 * 0.01) << "DC offset thumps when playback starts and stops";
}

TEST(BarkSound, StartsAndEndsWithoutAClick)
{
    const Wav& w = bark();
    ASSERT_TRUE(w.error.empty()) << w.error;
    ASSERT_GE(w.samples.size(), 100u);
    const int nearSilence = 32767 / 100; // -40 dBFS
    EXPECT_LE(std::abs(static_cast<int>(w.samples.front())), nearSilence);
    EXPECT_LE(std::abs(static_cast<int>(w.samples.back())), nearSilence);
    // A step right at either edge is a click even if the very first or last
    // sample happens to be quiet; the edges must ramp.
    const std::size_t halfMs = w.sampleRate / 2000;
    // The window is sampleRate / 2000 samples, 11 at 22050 Hz after integer division. The
    // 100-sample assert keeps both windows inside the data. Each edge window must peak at or below
    // 1638.
    EXPECT_LE(peakOf(w.samples, 0, halfMs), 32767 / 20);
    EXPECT_LE(peakOf(w.samples, w.samples.size() - halfMs, w.samples.size()), 32767 / 20);
}

TEST(BarkSound, SoundsWithinTenMillisecondsOfStart)
{
    const Wav& w = bark();
    ASSERT_TRUE(w.error.empty()) << w.error;
    ASSERT_GT(w.sampleRate, 0u);
    const int peak = peakOf(w.samples, 0, w.samples.size());
    ASSERT_GT(peak, 0) << "silent file";
    std::size_t onset = 0;
    // Finds the first sample reaching a tenth of the peak; multiplying avoids a division. At 22050
    // Hz the 10 ms limit allows an onset index of at most 220.
    while (onset < w.samples.size() && std::abs(static_cast<int>(w.samples[onset])) * 10 < peak)
        ++onset;
    EXPECT_LE(seconds(w, onset), 0.010) << "the bark lags behind the moment it is triggered";
}

} // namespace
