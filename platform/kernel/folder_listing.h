// What a folder holds, for commands that work on several files at once.
#pragma once

#include <string>
#include <vector>

namespace platform {

// True when `path` is a folder (following a link to one).
bool IsFolder(const std::string& path);

// The names of the entries of `folder` ("." and ".." left out), sorted byte by byte; empty when it cannot
// be read.
std::vector<std::string> NamesIn(const std::string& folder);

}  // namespace platform
