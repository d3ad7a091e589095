// Finds the user's pictures folder the way the desktop's own tools do, and makes folders.
#include "platform/kernel/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/kernel/translation.h"

namespace platform {

namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

// A value of user-dirs.dirs: "$HOME/..." or an absolute path, in double
// quotes, with backslash escapes as the shell reads them. Empty when the
// line is not of that form.
std::string ParseFolderValue(const std::string& value, const std::string& home) {
    if (value.size() < 2 || value.front() != '"') return {};
    std::string text;
    bool closed = false;
    for (size_t i = 1; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            text += value[++i];
        } else if (value[i] == '"') {
            closed = true;
            break;
        } else {
            text += value[i];
        }
    }
    if (!closed) return {};
    if (text == "$HOME" || text.rfind("$HOME/", 0) == 0) return home + text.substr(5);
    if (!text.empty() && text.front() == '/') return text;
    return {};
}

std::string ConfiguredPicturesFolder(const std::string& home) {
    std::string config;
    if (const char* value = std::getenv("XDG_CONFIG_HOME"); value && value[0] == '/') {
        config = value;
    } else {
        config = home + "/.config";
    }
    std::ifstream dirs(config + "/user-dirs.dirs");
    std::string line, found;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(dirs, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        // The last assignment wins, as when the shell reads the file.
        if (std::string folder = ParseFolderValue(line.substr(start + key.size()), home); !folder.empty()) {
            found = folder;
        }
    }
    return found;
}

}  // namespace

std::string UserPicturesFolder() {
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    std::string folder = ConfiguredPicturesFolder(home);
    return folder.empty() ? home + "/Pictures" : folder;
}

bool MakeFolders(const std::string& path, std::string& why) {
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!part.empty() && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            why = part + ": " + std::strerror(errno);
            return false;
        }
        if (end == std::string::npos) break;
    }
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        why = TranslatedWith("%s: a symbolic link, which is not written through", {path});
        return false;
    }
    if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = TranslatedWith("%s: not a folder", {path});
        return false;
    }
    return true;
}

}  // namespace platform
