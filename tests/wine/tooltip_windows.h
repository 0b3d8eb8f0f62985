// The tooltip windows of another process and the text a shown one holds.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The process's tooltip windows, shown or not.
std::vector<HWND> TooltipsOf(DWORD processId);

// The text a tooltip shows now. Asked of the tooltip itself: the system
// keeps no window text for it.
std::string TooltipText(HWND tooltip);
