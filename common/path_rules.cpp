/*
 * Joins folders and names with exactly one backslash; an empty folder becomes a lone backslash, so
 * Join("", "a") gives "\a".
 */
#include "path_rules.h"

namespace paths {

std::string WithTrailingSeparator(std::string folder)
{
    if (folder.empty() || folder.back() != kSeparator)
        folder += kSeparator;
    return folder;
}

std::string Join(const std::string& folder, const std::string& name) { return WithTrailingSeparator(folder) + name; }

}  // namespace paths
