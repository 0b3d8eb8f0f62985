// Owners of what the shell hands out: COM interfaces and item lists.
#pragma once

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

// Releases the COM interface it holds.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr()
    {
        if (m_p)
            m_p->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    Interface* operator->() const { return m_p; }
    void** out() { return reinterpret_cast<void**>(&m_p); }

private:
    Interface* m_p = nullptr;
};

// Frees an item list the shell allocated.
class ItemList {
public:
    ItemList() = default;
    explicit ItemList(LPITEMIDLIST list) : m_p(list) {}
    ~ItemList() { ::CoTaskMemFree(m_p); }
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;
    LPITEMIDLIST get() const { return m_p; }
    LPITEMIDLIST* out() { return &m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    LPITEMIDLIST m_p = nullptr;
};
