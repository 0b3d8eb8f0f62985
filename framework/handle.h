// Owns a kernel handle and closes it.
#pragma once

#include <windows.h>

class CHandle {
public:
    CHandle() = default;
    explicit CHandle(HANDLE handle) : m_h(handle) {}
    ~CHandle() { Close(); }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;

    HANDLE get() const { return m_h; }
    // Both null and INVALID_HANDLE_VALUE count as no handle, because kernel calls return one or
    // the other on failure.
    explicit operator bool() const { return m_h != nullptr && m_h != INVALID_HANDLE_VALUE; }
    void Attach(HANDLE handle)
    {
        Close();
        m_h = handle;
    }
    void Close()
    {
        if (*this)
            ::CloseHandle(m_h);
        // Reset even when nothing was closed, so an INVALID_HANDLE_VALUE never stays behind.
        m_h = nullptr;
    }

private:
    HANDLE m_h = nullptr;
};
