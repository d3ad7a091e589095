// A slot is still the child's to lose only once it is coloured: until then the class page, and each newer
// one, takes its place.
#include "import/class_pages.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "import/class_pages_testing.h"
#include "import/page_backups.h"
#include "import/page_slot.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/page_titles.h"
#include "resources/shipped_pages.h"

#ifndef TW_CLASS_PAGES_FOLDER
#define TW_CLASS_PAGES_FOLDER "/var/lib/tintwell17"
#endif

namespace {

std::string& Folder() {
    static std::string folder = TW_CLASS_PAGES_FOLDER;
    return folder;
}

// The page file at `path` read into `page`, without marking it as shown as LoadCOL does: this process
// replaces slots and must not hold them. `missing` says there was no file.
bool Read(LoadPages& page, const std::string& path, std::vector<uint8_t>& bytes, bool& missing) {
    std::string why;
    page.InitPalette();
    const bool read = ReadPageFileBytes(path.c_str(), bytes, why);
    missing = !read && why.empty();
    return read && page.LoadPageBytes(bytes);
}

bool Read(LoadPages& page, const std::string& path) {
    std::vector<uint8_t> bytes;
    bool missing = false;
    return Read(page, path, bytes, missing);
}

bool SamePixels(const LoadPages& a, const LoadPages& b) {
    return a.m_lpDib && b.m_lpDib && std::equal(a.m_lpDib.get(), a.m_lpDib.get() + kPagePixels, b.m_lpDib.get());
}

// True when `page` is a version of the slot that no child coloured: the shipped page, or a class page that
// the class folder has since replaced.
bool IsUncolouredVersion(const LoadPages& page, int number, const std::string& classPage) {
    if (!page.IsPageBlank()) return false;
    LoadPages other;
    other.InitPalette();
    if (other.LoadPageBytes(ShippedPage(number)) && SamePixels(page, other)) return true;
    for (const std::string& backup : BackupPaths(classPage.c_str()))
        if (Read(other, backup) && SamePixels(page, other)) return true;
    return false;
}

void TakeClassPage(int number) {
    const std::string classPage = ClassPagePath(number);
    if (classPage.empty()) return;
    std::vector<uint8_t> bytes, ownBytes;
    bool missing = false;
    LoadPages offered;
    if (!Read(offered, classPage, bytes, missing)) return;
    const char* slot = pageFileNames[number];
    LoadPages own;
    if (Read(own, slot, ownBytes, missing)) {
        if (SamePixels(own, offered) || !IsUncolouredVersion(own, number, classPage)) return;
    } else if (!missing) {
        return;  // the program keeps a damaged page aside itself
    }
    ReplacePageFile(slot, bytes, OwnTitle(classPage.c_str()).value_or(""));
}

}  // namespace

const std::string& ClassPagesFolder() { return Folder(); }

std::string ClassPagePath(int number) {
    if (number < 0 || number >= kPageCount) return {};
    const std::string path = Folder() + "/SaveTW17/" + (std::strrchr(pageFileNames[number], '\\') + 1);
    LoadPages check;
    return Read(check, path) ? path : std::string();
}

void TakeClassPages() {
    for (int number = 0; number < kPageCount; ++number) TakeClassPage(number);
}

void SetClassPagesFolderForTesting(const std::string& folder) {
    Folder() = folder.empty() ? std::string(TW_CLASS_PAGES_FOLDER) : folder;
}
