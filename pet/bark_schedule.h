// When the dog barks: one bark, then a pause of 0 to 8 whole seconds drawn
// from a generator that is reseeded from the clock at the start of each cycle.
#pragma once

#include <cstdint>

namespace bark {

constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr int kPauseChoices = 9;             // 0, 1, ..., 8 seconds
constexpr unsigned kMillisecondsPerSecond = 1000;

// The run-time library's classic generator; state per bark loop.
class Generator {
public:
    void Seed(std::uint32_t seed) { m_state = seed; }
    // The next value, 0 to 32767: bits 16 to 30 of the new state.
    int Next();

private:
    std::uint32_t m_state = 1;
};

// The pause of a cycle that begins at `now` (seconds since 1970): the low
// 32 bits seed the generator, the first draw modulo 9 is the pause.
int PauseSeconds(Generator& generator, std::int64_t now);

// What a bark loop needs from the platform.
class Io {
public:
    virtual ~Io() = default;
    virtual std::int64_t Now() = 0;                // calendar seconds
    virtual void Play() = 0;                       // one bark, returns when it ends
    virtual void Sleep(unsigned milliseconds) = 0; // 0: only yield
};

// One cycle: draw the pause, bark, then wait.
void RunCycle(Generator& generator, Io& io);

// Cycles without end; only the end of the process stops it.
[[noreturn]] void RunForever(Io& io);

}  // namespace bark
