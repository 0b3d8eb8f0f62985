// The process's working directory, read whole (Windows only).
#pragma once

#include <optional>
#include <string>

// Empty when the directory can't be read.
std::optional<std::string> ReadCurrentDirectory();
