// Writes a shell link through the shell's link object.
#pragma once

#include <string>

// Makes `linkName` in the user's desktop folder, pointing at `target` and
// starting in `workingDirectory`, described by its own name. Every failure
// is silent: no link file is written.
void WriteDesktopShortcut(const std::string& target, const std::string& linkName,
                          const std::string& workingDirectory);
