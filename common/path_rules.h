// Folder-and-name rules shared by both programs. Paths are narrow strings.
#pragma once

#include <string>

namespace paths {

constexpr char kSeparator = '\\';
// Folder buffers are MAX_PATH characters, terminator included.
constexpr std::size_t kMaxPath = 260;

// The folder with a trailing backslash, unless it already ends in one.
std::string WithTrailingSeparator(std::string folder);

// folder + name, with exactly the separator the rule above gives.
std::string Join(const std::string& folder, const std::string& name);

}  // namespace paths
