// Parts of the program kept in modules beside its binary, loaded only when
// first needed, so that a start does not load the libraries behind them.
#pragma once

#include <string>

namespace platform {

// The named function of the module NAME.so in the binary's own folder; null,
// with why in `why`, when the module or the function cannot be had. A module
// once loaded stays loaded.
void* ProgramModuleFunction(const char* module, const char* function, std::string& why);

}  // namespace platform
