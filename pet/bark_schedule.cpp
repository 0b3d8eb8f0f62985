/*
 * Barks forever through the Io interface; before every bark it reseeds a linear congruential
 * generator from the clock and draws the pause.
 */
#include "bark_schedule.h"

namespace bark {

namespace {
constexpr int kOutputShift = 16;
constexpr std::uint32_t kOutputMask = 0x7FFF;
}  // namespace

int Generator::Next()
{
    m_state = m_state * kMultiplier + kIncrement;  // modulo 2^32 by unsigned wrap-around
    // From state 1: 1 × 214013 + 2531011 = 2745024; shifted right by 16 this gives 41, and the
    // mask leaves 41.
    return static_cast<int>((m_state >> kOutputShift) & kOutputMask);
}

int PauseSeconds(Generator& generator, std::int64_t now)
{
    generator.Seed(static_cast<std::uint32_t>(now));
    // Two cycles that start in the same second get the same pause; a draw of 41 gives 41 % 9 = 5
    // seconds.
    return generator.Next() % kPauseChoices;
}

void RunCycle(Generator& generator, Io& io)
{
    const int pause = PauseSeconds(generator, io.Now());
    io.Play();
    io.Sleep(static_cast<unsigned>(pause) * kMillisecondsPerSecond);
}

void RunForever(Io& io)
{
    Generator generator;
    for (;;)
        RunCycle(generator, io);
}

}  // namespace bark
