// Narrow string in the application framework's style, backed by std::string.
#pragma once

#include <windows.h>

#include <string>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_str(text ? text : "") {}  // NOLINT: implicit like the framework's
    CString(std::string text) : m_str(std::move(text)) {}   // NOLINT

    operator const char*() const { return m_str.c_str(); }  // NOLINT
    const std::string& str() const { return m_str; }

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    char GetAt(int index) const { return m_str.at(static_cast<size_t>(index)); }
    void Empty() { m_str.clear(); }

    // Loads a string resource of the running program; false (and empty) when absent.
    bool LoadString(unsigned int id);

    CString& operator+=(const CString& other) { m_str += other.m_str; return *this; }
    CString& operator+=(const char* other) { m_str += other; return *this; }
    CString& operator+=(char c) { m_str += c; return *this; }

    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char* b) { return a += b; }
    friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.m_str == b; }

private:
    std::string m_str;
};
