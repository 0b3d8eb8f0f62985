// The bark loop's pauses and the order of barks and waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bark_schedule.h"

namespace {

// The expected pauses equal each first draw mod 9. For example, seed 0 gives state 2531011, draw
// 2531011 >> 16 = 38 and pause 38 mod 9 = 2; seed 10 gives draw 71 and pause 8.
TEST(BarkPause, WorkedValues)
{
    struct Case {
        std::int64_t time;
        int value;
        int pause;
    };
    for (const Case& c : {Case{0, 38, 2}, Case{1, 41, 5}, Case{2, 45, 0}, Case{10, 71, 8}}) {
        // Each case gets a fresh generator, so its first draw depends only on the seed.
        bark::Generator generator;
        generator.Seed(static_cast<std::uint32_t>(c.time));
        EXPECT_EQ(generator.Next(), c.value) << "time " << c.time;
        EXPECT_EQ(bark::PauseSeconds(generator, c.time), c.pause) << "time " << c.time;
    }
}

// Both generators are fresh and the two times differ only above bit 31, so equal pauses show that
// the clock's high bits are dropped when seeding.
TEST(BarkPause, OnlyTheLow32BitsOfTheClockSeed)
{
    bark::Generator a;
    bark::Generator b;
    const std::int64_t now = 1'700'000'123;
    EXPECT_EQ(bark::PauseSeconds(a, now), bark::PauseSeconds(b, now + (std::int64_t{1} << 32)));
}

TEST(BarkPause, StaysWithinZeroToEightAndUsesEveryValue)
{
    bark::Generator generator;
    std::vector<int> seen(bark::kPauseChoices, 0);
    // One generator serves 2000 consecutive seconds; every result must land in range, and each
    // pause must appear at least once.
    for (std::int64_t t = 1'765'000'000; t < 1'765'000'000 + 2000; ++t) {
        const int pause = bark::PauseSeconds(generator, t);
        ASSERT_GE(pause, 0);
        ASSERT_LT(pause, bark::kPauseChoices);
        ++seen[static_cast<size_t>(pause)];
    }
    for (int p = 0; p < bark::kPauseChoices; ++p)
        EXPECT_GT(seen[static_cast<size_t>(p)], 0) << "pause " << p << " never drawn";
}

// Shifting that state right by 16 and keeping 15 bits gives 0x0023.
TEST(BarkGenerator, OutputIsBits16To30OfTheNewState)
{
    bark::Generator generator;
    generator.Seed(0xFFFFFFFFu);
    // state = 0xFFFFFFFF * 214013 + 2531011 mod 2^32 = 0x0023C0C6
    EXPECT_EQ(generator.Next(), 0x0023);
}

// Records what the loop asks of the platform; the clock follows a script.
class ScriptedIo : public bark::Io {
public:
    explicit ScriptedIo(std::vector<std::int64_t> times) : m_times(std::move(times)) {}
    std::int64_t Now() override
    {
        m_log.push_back("now");
        // at() throws std::out_of_range once a test runs more cycles than it scripted times.
        return m_times.at(m_next++);
    }
    void Play() override { m_log.push_back("play"); }
    void Sleep(unsigned milliseconds) override { m_log.push_back("sleep " + std::to_string(milliseconds)); }
    const std::vector<std::string>& log() const { return m_log; }

private:
    std::vector<std::int64_t> m_times;
    size_t m_next = 0;
    std::vector<std::string> m_log;
};

// Times 0, 1, 2 and 10 are the seeds from WorkedValues, so the sleeps are those pauses in
// milliseconds.
TEST(BarkLoop, DrawsBeforeThePlayAndWaitsAfterIt)
{
    ScriptedIo io({0, 1, 2, 10});
    bark::Generator generator;
    for (int cycle = 0; cycle < 4; ++cycle)
        bark::RunCycle(generator, io);
    EXPECT_EQ(io.log(), (std::vector<std::string>{"now", "play", "sleep 2000", "now", "play", "sleep 5000", "now",
                                                  "play", "sleep 0", "now", "play", "sleep 8000"}));
}

TEST(BarkLoop, CyclesInTheSameSecondWaitEqually)
{
    // Three reads of second 1 each give 5000 ms, so the state left by earlier cycles doesn't
    // change the pause.
    ScriptedIo io({1, 1, 1});
    bark::Generator generator;
    for (int cycle = 0; cycle < 3; ++cycle)
        bark::RunCycle(generator, io);
    EXPECT_EQ(io.log(),
              (std::vector<std::string>{"now", "play", "sleep 5000", "now", "play", "sleep 5000", "now", "play",
                                        "sleep 5000"}));
}

}  // namespace
