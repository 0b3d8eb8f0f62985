// BARK end to end: the barks are recorded from the audio server's null
// sink and timed against the clock that draws each pause; and every press
// adds one more barking thread.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "controls.h"
#include "sound_events.h"
#include "thread_starts.h"
#include "toy_test.h"
#include "wait_until.h"
#include "wall_clock.h"
#include "wave_file.h"
#include "wave_recorder.h"

namespace {

constexpr unsigned kRate = WaveRecorder::kRate;

// Three gaps, each matched against the clock, tell the drawn pauses from
// any others by chance rarely (under 1 %), and take under 30 s even when
// every pause is the longest.
constexpr std::size_t kBarksToHear = 4;
constexpr int kPauseChoices = 9;  // 0 to 8 seconds
constexpr double kLongestPause = kPauseChoices - 1;
// Heard before BARK is pressed: longer than a bark started at start-up
// would take to sound.
constexpr double kQuietBeforeBark = 2.0;
// The first sound a process plays starts its audio first, which can take
// about 0.8 s.
constexpr double kFirstBarkWithin = 2.0;
// From the clock read that starts a cycle to its bark being heard; and how
// far the recording's clock may run ahead of the wall clock.
constexpr double kHeardAfterClockRead = 0.25;
constexpr double kRecordingClockAhead = 0.05;
// On a busy machine playback can stall and put silence into a bark: that
// stretches it, or splits it in two. Stalls of 0.13 s were seen.
constexpr double kLongestDropout = 0.2;
// A gap is the whole file playing, the pause, PlaySound winding down
// (measured 0.03 to 0.08 s), dropouts and timing noise; all but the pause
// lie within these bounds.
constexpr double kWindDown = 0.1;
constexpr double kGapEarly = 0.05;
constexpr double kGapLate = kWindDown + kLongestDropout;
// A bark heard is the file played whole, at its own loudness.
constexpr double kLengthTolerance = 0.03;  // seconds
constexpr double kPeakTolerance = 1.41;    // 3 dB either way
constexpr DWORD kBarkPollMs = 50;
constexpr unsigned kRecordingRoom = 90;  // seconds: start-up, quiet, barks

std::string ShowSeconds(double seconds)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << seconds;
    return text.str();
}

// The pause a cycle draws when the clock reads `second`: the C run-time's
// classic generator seeded with the low 32 bits, its first value modulo 9.
// Worked out here apart from the toy's code, which is what is under test.
int PauseDrawnAt(std::int64_t second)
{
    const std::uint32_t state = static_cast<std::uint32_t>(second) * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF) % kPauseChoices;
}

// The pauses the cycle may have drawn if it read the clock at some moment
// within [earliest, latest].
std::set<int> PausesDrawnBetween(double earliest, double latest)
{
    std::set<int> pauses;
    for (auto second = static_cast<std::int64_t>(std::floor(earliest)); second <= std::floor(latest); ++second)
        pauses.insert(PauseDrawnAt(second));
    return pauses;
}

std::string Show(const std::set<int>& values)
{
    std::string text;
    for (int value : values)
        text += (text.empty() ? "" : " or ") + std::to_string(value);
    return text;
}

// What the recording heard around one press of BARK.
struct Barking {
    std::vector<SoundEvent> barks;  // those heard whole, in order
    std::size_t pressed = 0;        // samples heard before BARK was pressed
    double pressedAt = 0;           // UnixSeconds() then
};

// Every bark and pause at their longest, and the last bark's end: when a
// correct toy has surely barked them all.
double LongestWait(double fileLength)
{
    return kFirstBarkWithin + (kBarksToHear - 1) * (fileLength + kLongestPause + kGapLate) + fileLength +
           kLongestDropout;
}

std::string ShowBarks(const Barking& barking)
{
    std::ostringstream text;
    for (const SoundEvent& bark : barking.barks)
        text << " " << ShowSeconds(Seconds(bark.begin - barking.pressed, kRate)) << " s ("
             << ShowSeconds(Seconds(bark.end - bark.begin, kRate)) << " s long, peak " << bark.peak << ")";
    return text.str();
}

// Threads the toy starts itself begin in its own code or in the C
// run-time's thread start; the sound system starts threads of its own for
// each bark.
constexpr const char* kToysOwnThreadStarts[] = {"rufkin.exe", "msvcrt.dll"};

bool IsToysOwn(const std::string& startModule)
{
    return std::any_of(std::begin(kToysOwnThreadStarts), std::end(kToysOwnThreadStarts),
                       [&](const char* module) { return _stricmp(startModule.c_str(), module) == 0; });
}

std::string ShowThreads(const std::vector<std::string>& startModules)
{
    std::string text;
    for (const std::string& module : startModules)
        text += " " + (module.empty() ? std::string("?") : module);
    return text;
}

class RufkinBarkTest : public ToyTest {
protected:
    // Killed before ToyTest's check that none is left running.
    void TearDown() override
    {
        m_rufkin.reset();
        ToyTest::TearDown();
    }

    void StartToy()
    {
        m_rufkin.emplace(toy::Start());
        ASSERT_TRUE(m_rufkin->started()) << m_rufkin->startFailure();
        m_dog = toy::WaitForDog(*m_rufkin);
        ASSERT_NE(m_dog, nullptr);
    }

    void EndWithStop()
    {
        ASSERT_TRUE(PostClick(m_dog, toy::kStop));
        EXPECT_EQ(m_rufkin->WaitForExit(), 0u);
    }

    // Starts the toy while recording, keeps a quiet while before pressing
    // BARK, and stops the toy once enough barks of the file (`fileLength`
    // seconds) have been heard whole, or when a correct toy would have
    // barked them all.
    void RecordBarking(WaveRecorder& recorder, double fileLength, Barking& barking)
    {
        StartToy();
        if (HasFatalFailure())
            return;
        const std::size_t dogShown = recorder.Heard();
        ASSERT_TRUE(WaitUntil([&] { return Seconds(recorder.Heard() - dogShown, kRate) >= kQuietBeforeBark; }));

        barking.pressed = recorder.Heard();
        barking.pressedAt = UnixSeconds();
        ASSERT_TRUE(PostClick(m_dog, toy::kBark));
        // One thread plays one file at a time: what begins sooner after a
        // bark is that bark, resumed after a dropout.
        const auto fileSamples = static_cast<std::size_t>(fileLength * kRate);
        const auto wholeBark = static_cast<std::size_t>((fileLength + kLongestDropout + kQuietBetweenSounds) * kRate);
        WaitUntil(
            [&] {
                const std::size_t heard = recorder.Heard();
                barking.barks = JoinCloserThan(FindSounds(recorder.samples(), heard, kRate), fileSamples);
                if (!barking.barks.empty() && heard - barking.barks.back().begin < wholeBark)
                    barking.barks.pop_back();
                return barking.barks.size() >= kBarksToHear;
            },
            static_cast<DWORD>(LongestWait(fileLength) * 1000), kBarkPollMs);
        EndWithStop();
    }

    std::optional<ChildProcess> m_rufkin;
    HWND m_dog = nullptr;
};

TEST_F(RufkinBarkTest, BarksSoundWholeWithPausesDrawnFromTheClock)
{
    if (std::getenv("E2E_PULSE_SINK") == nullptr)
        GTEST_SKIP() << "no private audio server (started by test.sh with --sound)";
    const std::optional<MonoSound> file = ReadMonoWave(toy::kSound);
    ASSERT_TRUE(file) << "cannot read " << toy::kSound;
    const std::vector<SoundEvent> fileSounds = FindSounds(file->samples.data(), file->samples.size(), file->rate);
    ASSERT_EQ(fileSounds.size(), 1u) << toy::kSound << " is not one bark";
    const SoundEvent& fileBark = fileSounds.front();
    const double fileBarkLength = Seconds(fileBark.end - fileBark.begin, file->rate);
    const double fileLength = Seconds(file->samples.size(), file->rate);

    WaveRecorder recorder(kRecordingRoom);
    ASSERT_TRUE(recorder.failure().empty()) << recorder.failure();
    ASSERT_TRUE(recorder.Start()) << "no sound arrives from the capture device";
    Barking barking;
    RecordBarking(recorder, fileLength, barking);
    if (HasFatalFailure())
        return;
    const std::vector<SoundEvent>& barks = barking.barks;
    std::cout << "barks after the press:" << ShowBarks(barking) << "\n";
    ASSERT_GE(barks.size(), kBarksToHear)
        << "barks heard within " << ShowSeconds(LongestWait(fileLength)) << " s of BARK";
    ASSERT_GE(barks.front().begin, barking.pressed) << "sound before BARK was pressed";
    EXPECT_LE(Seconds(barks.front().begin - barking.pressed, kRate), kFirstBarkWithin);

    for (const SoundEvent& bark : barks) {
        SCOPED_TRACE("bark at " + ShowSeconds(Seconds(bark.begin - barking.pressed, kRate)) + " s after the press");
        const double length = Seconds(bark.end - bark.begin, kRate);
        EXPECT_GE(length, fileBarkLength - kLengthTolerance);
        EXPECT_LE(length, fileBarkLength + kLengthTolerance + kLongestDropout);
        EXPECT_GE(bark.peak, fileBark.peak / kPeakTolerance);
        EXPECT_LE(bark.peak, fileBark.peak * kPeakTolerance);
    }

    std::ostringstream gapsText;
    for (std::size_t i = 0; i + 1 < barks.size(); ++i) {
        const double gap = Seconds(barks[i + 1].begin - barks[i].begin, kRate);
        SCOPED_TRACE("gap " + std::to_string(i + 1) + ", " + ShowSeconds(gap) + " s");
        const double pauseAndRest = gap - fileLength;
        const double heardPause = std::floor(pauseAndRest + kGapEarly);
        EXPECT_LE(pauseAndRest - heardPause, kGapLate) << "not a whole number of seconds after the bark";
        // The first cycle reads the clock after the press, the others just
        // before their bark is heard.
        const double heardAt = recorder.HeardAt(barks[i].begin);
        const std::set<int> drawn = PausesDrawnBetween(i == 0 ? barking.pressedAt : heardAt - kHeardAfterClockRead,
                                                       heardAt + kRecordingClockAhead);
        EXPECT_THAT(drawn, testing::Contains(static_cast<int>(heardPause)))
            << "heard a pause of " << heardPause << " s";
        gapsText << " " << ShowSeconds(gap) << " s (pause " << heardPause << ", drawn " << Show(drawn) << ")";
    }
    std::cout << "gaps:" << gapsText.str() << "\n";
}

TEST_F(RufkinBarkTest, EachPressStartsOneMoreThread)
{
    StartToy();
    if (HasFatalFailure())
        return;
    std::vector<std::string> threads;
    const auto ownThreads = [&] {
        threads = ThreadStartModules(m_rufkin->id());
        return std::count_if(threads.begin(), threads.end(), &IsToysOwn);
    };
    const auto before = ownThreads();
    ASSERT_GE(before, 1) << "threads start in:" << ShowThreads(threads);

    ASSERT_TRUE(PostClick(m_dog, toy::kBark));
    EXPECT_TRUE(WaitUntil([&] { return ownThreads() == before + 1; })) << "threads start in:" << ShowThreads(threads);
    // BARK is hidden now; its command still comes through.
    ASSERT_TRUE(::PostMessageA(m_dog, WM_COMMAND, MAKEWPARAM(toy::kBark, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(m_dog, toy::kBark))));
    EXPECT_TRUE(WaitUntil([&] { return ownThreads() == before + 2; })) << "threads start in:" << ShowThreads(threads);

    EndWithStop();
}

}  // namespace
