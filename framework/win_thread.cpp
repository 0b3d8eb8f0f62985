/*
 * Starts a thread through _beginthreadex and blocks the creator on a manual-reset event until
 * ThreadEntry has read the creator's stack record. The new thread then runs InitInstance, followed
 * by Run on success or ExitInstance on failure. If m_bAutoDelete is set, it deletes its own object
 * afterwards. Run pumps messages until the queue ends and returns ExitInstance, whose default is
 * the quit code.
 */
#include "win_thread.h"

#include <process.h>

#include "handle.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

namespace {
// Handed to the new thread; lives on the creator's stack until `started` is set.
struct ThreadStart {
    CWinThread* thread;
    HANDLE started;
};
}  // namespace

CWinThread::~CWinThread()
{
    if (m_hThread)
        ::CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD createFlags, UINT stackSize, LPSECURITY_ATTRIBUTES security)
{
    if (createFlags & CREATE_SUSPENDED)
        return FALSE;  // the caller waits for the start, which a suspended thread never makes
    // The event is owned by `started`, so it closes on every return path.
    CHandle started(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!started.get())
        return FALSE;
    ThreadStart start{this, started.get()};
    unsigned threadId = 0;
    const uintptr_t handle =
        ::_beginthreadex(security, stackSize, &CWinThread::ThreadEntry, &start, createFlags, &threadId);
    if (!handle)
        return FALSE;
    m_hThread = reinterpret_cast<HANDLE>(handle);
    m_nThreadID = threadId;
    ::WaitForSingleObject(started.get(), INFINITE);
    return TRUE;
}

unsigned __stdcall CWinThread::ThreadEntry(void* start)
{
    CWinThread* thread = static_cast<ThreadStart*>(start)->thread;
    ::SetEvent(static_cast<ThreadStart*>(start)->started);  // `start` is gone after this
    // The object must stay alive until here, unless m_bAutoDelete hands its deletion to this
    // thread.
    const int exitCode = thread->InitInstance() ? thread->Run() : thread->ExitInstance();
    if (thread->m_bAutoDelete)
        delete thread;
    return static_cast<unsigned>(exitCode);
}

int CWinThread::Run()
{
    MSG message;
    // GetMessageA returns 0 for WM_QUIT and -1 on error, and both end the loop.
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    m_nExitCode = static_cast<int>(message.wParam);
    return ExitInstance();
}
