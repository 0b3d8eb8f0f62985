// Whole file contents, to compare a copy with its original.
#pragma once

#include <optional>
#include <string>

// Nothing when the file can't be read.
std::optional<std::string> FileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::string& bytes);
// Both files readable and equal.
bool SameFileBytes(const std::string& a, const std::string& b);
