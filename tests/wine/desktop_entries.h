// What lies on the desktop of the prefix's user, to see what a program
// added there.
#pragma once

#include <set>
#include <string>

// The desktop folder's path; empty if the shell doesn't know it.
std::string DesktopFolder();

// The names in `folder`, files and folders alike.
std::set<std::string> FolderEntries(const std::string& folder);
