// Folder listings through the C library.
#include "platform/kernel/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/kernel/native_path.h"

namespace platform {

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(NativePath(path.c_str()).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = opendir(NativePath(folder.c_str()).c_str());
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
