// Reading a shell link (.LNK) back through the shell's link object.
#pragma once

#include <optional>
#include <string>

struct ShellLinkFields {
    std::string path;
    std::string workingDirectory;
    std::string description;
    std::string arguments;
};

// Nothing when the file can't be loaded as a link.
std::optional<ShellLinkFields> ReadShellLink(const std::string& linkFile);
