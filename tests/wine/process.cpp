/*
 * Starts child processes with CreateProcessA and keeps only the process handle, whose signalled
 * state answers IsRunning, WaitForExit and Kill. A failed start leaves the handle null and a
 * message in m_startFailure. IsRunning and WaitForExit check started() first, and Kill goes
 * through IsRunning, so a process that never started is never waited on.
 */
#include "process.h"

namespace {
constexpr UINT kKilledExitCode = 0xDEAD;
}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::string& arguments,
                           const std::string& workingDirectory)
{
    std::string commandLine = "\"" + program + "\"";
    if (!arguments.empty())
        commandLine += " " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessA may write into its command-line buffer, hence the non-const data() of a local
    // string.
    if (!::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &info)) {
        const DWORD error = ::GetLastError();
        m_startFailure = "cannot start " + commandLine + ": error " + std::to_string(error);
        return;
    }
    ::CloseHandle(info.hThread);  // only the process is watched
    m_process = KernelHandle(info.hProcess);
    m_id = info.dwProcessId;
}

bool ChildProcess::IsRunning() const
{
    return started() && ::WaitForSingleObject(m_process.get(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> ChildProcess::WaitForExit(DWORD timeoutMs) const
{
    DWORD code = 0;
    if (!started() || ::WaitForSingleObject(m_process.get(), timeoutMs) != WAIT_OBJECT_0 ||
        !::GetExitCodeProcess(m_process.get(), &code))
        return std::nullopt;
    return code;
}

void ChildProcess::Kill()
{
    if (!IsRunning())
        return;
    ::TerminateProcess(m_process.get(), kKilledExitCode);
    ::WaitForSingleObject(m_process.get(), kWaitMs);
}
