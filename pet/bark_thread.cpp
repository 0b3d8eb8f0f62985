#include "bark_thread.h"

#include <mmsystem.h>

#include <ctime>

#include "bark_schedule.h"
#include "sound_file.h"

static_assert(sizeof(CBarkThread) == sizeof(CWinThread), "a bark thread adds no data");

IMPLEMENT_DYNCREATE(CBarkThread, CWinThread)

BEGIN_MESSAGE_MAP(CBarkThread, CWinThread)
END_MESSAGE_MAP()

namespace {
// The platform under the bark loop: the clock, the sound, the waits.
class PlatformIo : public bark::Io {
public:
    std::int64_t Now() override { return static_cast<std::int64_t>(std::time(nullptr)); }
    // Played by bare name: the current directory is searched, and a missing
    // file plays the system's default sound.
    void Play() override { ::PlaySoundA(sound::kFileName, nullptr, SND_SYNC); }
    void Sleep(unsigned milliseconds) override { ::Sleep(milliseconds); }
};
}  // namespace

BOOL CBarkThread::InitInstance()
{
    PlatformIo io;
    bark::RunForever(io);
}

int CBarkThread::ExitInstance() { return CWinThread::ExitInstance(); }
