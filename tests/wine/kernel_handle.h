// A kernel handle (process, file, event, ...), closed with its owner.
#pragma once

#include <windows.h>

// Owns one handle. A move hands it over and leaves the source null, copies are deleted, and Close
// runs on destruction and before a move-assignment takes a new handle.
class KernelHandle {
public:
    explicit KernelHandle(HANDLE handle = nullptr) : m_handle(handle) {}
    ~KernelHandle() { Close(); }
    KernelHandle(KernelHandle&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    KernelHandle& operator=(KernelHandle&& other) noexcept
    {
        if (this != &other) {
            Close();
            m_handle = other.m_handle;
            other.m_handle = nullptr;
        }
        return *this;
    }
    KernelHandle(const KernelHandle&) = delete;
    KernelHandle& operator=(const KernelHandle&) = delete;

    HANDLE get() const { return m_handle; }
    // Null and INVALID_HANDLE_VALUE both count as no handle, since Windows calls fail with one or
    // the other; Close skips both.
    explicit operator bool() const { return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE; }

private:
    void Close()
    {
        if (*this)
            ::CloseHandle(m_handle);
        m_handle = nullptr;
    }
    HANDLE m_handle;
};
