// Finding a module beside the running binary and a function in it.
#include "platform/kernel/program_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace platform {

namespace {

// The folder of the running binary, from the kernel, whatever the current
// folder or the name it was started by.
std::string BinaryFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) return ".";
    const std::string binary(path, static_cast<size_t>(length));
    const size_t slash = binary.rfind('/');
    return slash == std::string::npos ? "." : binary.substr(0, slash);
}

}  // namespace

void* ProgramModuleFunction(const char* module, const char* function, std::string& why) {
    const std::string path = BinaryFolder() + "/" + module + ".so";
    // Its own symbols stay its own: nothing it defines can stand in for the program's.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = error ? error : "cannot load " + path;
        return nullptr;
    }
    void* found = dlsym(handle, function);
    if (!found) why = path + " has no " + function;
    return found;
}

}  // namespace platform
