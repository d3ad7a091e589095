// Writing a file whole into a folder of the program's own that sits where others may write (a shared
// pictures folder): the folder is opened once, refusing a link in its place, and every name is made inside
// that very folder, so that swapping the folder for a link meanwhile sends nothing elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/types.h"

namespace platform {

// `bytes` as the file `name` in `folder`: written to ".name.tmp" there (whatever had that name is removed
// first, never followed), then renamed over `name`. Not flushed. ERROR_SUCCESS, or the error that stopped
// it (ERROR_CANT_RESOLVE_FILENAME for a folder that is a link); on failure `name` is as it was.
DWORD WriteFileInOwnFolder(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace platform
