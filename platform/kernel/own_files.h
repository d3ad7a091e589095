// Clearing away what an earlier run left behind, without ever touching a file that is not the program's own.
#pragma once

#include <string>

namespace platform {

// Deletes the file at `path` only when it is a regular file of this user;
// a link, a folder or another user's file stays. True when it was deleted.
bool DeleteOwnPlainFile(const std::string& path);

}  // namespace platform
