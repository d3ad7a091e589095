// Finds a page's backups by name and number, and keeps their count bounded.
#include "import/page_backups.h"

#include <algorithm>
#include <cstring>

#include "page/page_titles.h"
#include "platform/kernel/folder_listing.h"
#include "platform/kernel/kernel.h"

namespace {

struct Backup {
    long number;  // 0 for the unnumbered one
    std::string path;
};

// The backups oldest first, by number rather than by name, so that .bak.10 comes after .bak.9.
std::vector<Backup> Backups(const char* pagePath) {
    const std::string page = pagePath;
    const size_t slash = page.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? "." : page.substr(0, slash);
    const std::string stem = page.substr(slash + 1) + ".bak";
    std::vector<Backup> backups;
    for (const std::string& name : platform::NamesIn(folder)) {
        if (name.compare(0, stem.size(), stem) != 0) continue;
        const std::string rest = name.substr(stem.size());
        const std::string path = folder + "\\" + name;
        if (rest.empty()) {
            backups.push_back({0, path});
            continue;
        }
        const std::string digits = rest.substr(1);
        if (rest[0] != '.' || digits.empty() || digits.size() > 9 || digits[0] == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        backups.push_back({std::stol(digits), path});
    }
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) { return a.number < b.number; });
    return backups;
}

}  // namespace

std::vector<std::string> BackupPaths(const char* pagePath) {
    std::vector<std::string> paths;
    for (const Backup& backup : Backups(pagePath)) paths.push_back(backup.path);
    return paths;
}

std::string NextBackupPath(const char* pagePath) {
    const std::vector<Backup> backups = Backups(pagePath);
    const long next = backups.empty() ? 1 : backups.back().number + 1;
    return std::string(pagePath) + ".bak." + std::to_string(next);
}

void DropOldBackups(const char* pagePath) {
    const std::vector<Backup> backups = Backups(pagePath);
    for (size_t i = 0; i + kBackupsKept < backups.size(); ++i) {
        DeleteFileA(backups[i].path.c_str());
        DeleteFileA(OwnTitlePath(backups[i].path.c_str()).c_str());
    }
}
