// Paths as the program writes them, with '\' between folders, turned into
// paths this system takes.
#pragma once

#include <string>

namespace platform {

// `path` with every '\' read as the folder separator '/'.
std::string NativePath(const char* path);

}  // namespace platform
