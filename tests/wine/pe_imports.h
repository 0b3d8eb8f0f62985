// The DLLs a 64-bit PE file imports, read from its import table.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The imported DLL names as written in the file; nothing when the file
// can't be read or isn't a well-formed 64-bit PE image.
std::optional<std::vector<std::string>> ImportedDlls(const std::string& file);
