// The numbered copies of the pages that an import or a restore replaced, so that no colouring is lost.
#pragma once

#include <string>
#include <vector>

// Each page keeps at least this many of its replaced versions; older ones are deleted.
constexpr int kBackupsKept = 40;

// The backups of the page at `pagePath`, oldest first: "<page>.bak.1", "<page>.bak.2", ... and, older than
// those, a "<page>.bak" that earlier versions of the program kept.
std::vector<std::string> BackupPaths(const char* pagePath);

// The name the next backup takes: one above the highest number there.
std::string NextBackupPath(const char* pagePath);

// Deletes all but the newest kBackupsKept backups of the page.
void DropOldBackups(const char* pagePath);
