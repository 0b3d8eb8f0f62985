// A DLL loaded at run time, freed when the object goes.
#pragma once

#include <windows.h>

class LibraryModule {
public:
    explicit LibraryModule(HMODULE module) : m_module(module) {}
    ~LibraryModule()
    {
        if (m_module)
            ::FreeLibrary(m_module);
    }
    LibraryModule(const LibraryModule&) = delete;
    LibraryModule& operator=(const LibraryModule&) = delete;

    // The named export as a pointer of type Fn, or null when it is missing.
    template <class Fn>
    Fn Export(const char* name) const
    {
        if (!m_module)
            return nullptr;
        // void (*)() is the one function type GCC lets any other be cast through.
        return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(m_module, name)));
    }

private:
    HMODULE m_module;
};
