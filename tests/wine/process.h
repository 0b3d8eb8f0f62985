// Programs the tests start: owned handles, waits with a time limit, and a
// kill when the test is done with them, so no test leaves one running.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "kernel_handle.h"
#include "wait_until.h"

class ChildProcess {
public:
    // Starts `program` with `arguments` (already quoted as needed) in
    // `workingDirectory` (empty: the driver's). Check started().
    ChildProcess(const std::string& program, const std::string& arguments, const std::string& workingDirectory);
    ~ChildProcess() { Kill(); }
    ChildProcess(ChildProcess&&) = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return static_cast<bool>(m_process); }
    // Why it didn't start, for failure messages.
    const std::string& startFailure() const { return m_startFailure; }
    DWORD id() const { return m_id; }

    bool IsRunning() const;
    // The exit code, or nothing if the program still runs after `timeoutMs`.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs = kWaitMs) const;
    // Ends the program if it still runs and waits until it is gone.
    void Kill();

private:
    KernelHandle m_process;
    DWORD m_id = 0;
    std::string m_startFailure;
};
