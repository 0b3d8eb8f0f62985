/*
 * Finds, for each thread of a process, the module whose address range holds the thread's start
 * address. ModulesOf snapshots the loaded modules as half-open address ranges. ThreadStartModules
 * walks a thread snapshot, keeps only the threads owned by the process, asks StartAddress for each
 * one's start, and looks it up with ModuleHolding.
 */
#include "thread_starts.h"

#include <tlhelp32.h>
#include <winternl.h>

#include "kernel_handle.h"

namespace {
struct Module {
    ULONG_PTR begin;
    // This address is one past the module's last byte.
    ULONG_PTR end;
    std::string name;
};

std::vector<Module> ModulesOf(DWORD processId)
{
    std::vector<Module> modules;
    const KernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId));
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof entry;
    // On failure the list is empty, so every thread then maps to an empty name.
    if (!snapshot || !::Module32First(snapshot.get(), &entry))
        return modules;
    do {
        const auto base = reinterpret_cast<ULONG_PTR>(entry.modBaseAddr);
        modules.push_back({base, base + entry.modBaseSize, entry.szModule});
    } while (::Module32Next(snapshot.get(), &entry));
    return modules;
}

// Returns an empty name for an address outside every module, including 0.
std::string ModuleHolding(const std::vector<Module>& modules, ULONG_PTR address)
{
    for (const Module& module : modules)
        if (address >= module.begin && address < module.end)
            return module.name;
    return {};
}

ULONG_PTR StartAddress(DWORD threadId)
{
    // A thread that has already ended cannot be opened, which gives 0.
    const KernelHandle thread(::OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId));
    PVOID start = nullptr;
    // The start address given to CreateThread; no documented call reads it.
    if (!thread || !NT_SUCCESS(::NtQueryInformationThread(thread.get(), ThreadQuerySetWin32StartAddress, &start,
                                                          sizeof start, nullptr)))
        return 0;
    return reinterpret_cast<ULONG_PTR>(start);
}
}  // namespace

std::vector<std::string> ThreadStartModules(DWORD processId)
{
    // Modules are listed before threads, so a module loaded in between is not found.
    const std::vector<Module> modules = ModulesOf(processId);
    std::vector<std::string> starts;
    // A thread snapshot covers every process in the system whatever id is passed, hence the owner
    // filter below.
    const KernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    if (!snapshot || !::Thread32First(snapshot.get(), &entry))
        return starts;
    do {
        if (entry.th32OwnerProcessID == processId)
            starts.push_back(ModuleHolding(modules, StartAddress(entry.th32ThreadID)));
    } while (::Thread32Next(snapshot.get(), &entry));
    return starts;
}
