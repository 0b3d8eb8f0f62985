// Where the threads of another process began, which tells the threads a
// program started itself from those a system library started for it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// For each thread of the process, the file name of the module holding its
// start address (as the process loaded it, e.g. "msvcrt.dll"); empty for a
// thread that ended while being looked at, or started outside any module.
std::vector<std::string> ThreadStartModules(DWORD processId);
