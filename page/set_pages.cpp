// LoadSetPage and SaveSetPage: every page of the set can be coloured, and no
// colouring is lost to a page file that cannot be read or written.
#include "page/set_pages.h"

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "diag/error_text.h"
#include "page/background_save.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/notices.h"
#include "platform/kernel/shown_file.h"
#include "platform/kernel/translation.h"
#include "resources/shipped_pages.h"

namespace {

// A colouring whose save failed, as the page image held it.
struct KeptPage {
    // Both headers are kept with the pixels, since SaveBMP writes all three from the page image.
    BITMAPFILEHEADER header;
    MYBITMAPINFO info;
    std::unique_ptr<BYTE[]> pixels;
};

// One slot for each page number, built on the first call; a filled slot takes precedence over the
// page's file.
std::array<std::optional<KeptPage>, kPageCount>& KeptPages() {
    static std::array<std::optional<KeptPage>, kPageCount> kept;
    return kept;
}

constexpr int kMostBadCopies = 100;

// The page's file as a grown-up finds it: "/home/.../SaveTW17/p0004.t17".
std::string ShownPath(const char* path) {
    // ".\SaveTW17\p0004.t17" becomes "./SaveTW17/p0004.t17", loses its "./" and then gets the
    // current folder in front.
    std::string shown = path;
    for (char& c : shown)
        if (c == '\\') c = '/';
    if (shown.rfind("./", 0) == 0) shown.erase(0, 2);
    char folder[1024];
    const DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
    // A result of 0 is a failure, and one not below the buffer size means the folder did not fit;
    // the relative path is shown then.
    if (length == 0 || length >= sizeof folder) return shown;
    return std::string(folder) + "/" + shown;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Renames the file aside under the first free name; that name, or empty
// with the last error set.
std::string KeepAside(const char* path) {
    // For "p0004.t17" the names tried are "p0004.t17.bad", "p0004.t17.2.bad" and so on up to 100.
    for (int copy = 1; copy <= kMostBadCopies; ++copy) {
        const std::string bad = std::string(path) + (copy == 1 ? "" : "." + std::to_string(copy)) + ".bad";
        // Without the replace flag the move fails on a name in use, so an earlier bad copy is not
        // overwritten. Any other error would meet the next name too, so it ends the search.
        if (MoveFileExA(path, bad.c_str(), 0)) return ShownPath(bad.c_str());
        if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
    }
    return {};
}

// The buffer is allocated before the page is touched, so a failure leaves the page image as it was
// and LoadSetPage turns to the file. The pixels are copied, not moved, because the slot must last
// until a save succeeds.
bool RestoreKept(LoadPages& page, const KeptPage& kept) {
    std::unique_ptr<BYTE[]> pixels(new (std::nothrow) BYTE[kPagePixels]);
    if (!pixels) return false;
    std::memcpy(pixels.get(), kept.pixels.get(), kPagePixels);
    page.m_bmfhead = kept.header;
    page.m_bmp = kept.info;
    page.m_lpDib = std::move(pixels);
    return true;
}

// Needs a page number in range and a loaded page, both of which SaveSetPage checks first.
void Keep(const LoadPages& page, int pageNumber) {
    std::optional<KeptPage>& slot = KeptPages()[static_cast<size_t>(pageNumber)];
    // A slot filled by an earlier failed save reuses its buffer, so repeated failures need no new
    // memory.
    if (!slot) {
        std::unique_ptr<BYTE[]> pixels(new (std::nothrow) BYTE[kPagePixels]);
        if (!pixels) return;
        slot = KeptPage{{}, {}, std::move(pixels)};
    }
    slot->header = page.m_bmfhead;
    slot->info = page.m_bmp;
    std::memcpy(slot->pixels.get(), page.m_lpDib.get(), kPagePixels);
}

std::string SaveNoticeKey(int pageNumber) { return "save " + std::to_string(pageNumber); }

constexpr const char* kNothingKeptKey = "nothing kept";
// A block's worth, so that a full disk shows at once.
constexpr DWORD kProbeSize = 4096;

// Whether the pages' folder takes a new file now: one made, written,
// flushed and removed beside the pages. False with the last error set.
bool FolderTakesWrites(const std::string& folder) {
    const std::string probe = folder + "\\.write-check.tmp";
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    static const BYTE zeros[kProbeSize] = {};
    DWORD written = 0;
    const bool ok = WriteFile(file, zeros, kProbeSize, &written, nullptr) && written == kProbeSize &&
                    FlushFileBuffers(file);
    const DWORD error = GetLastError();
    CloseHandle(file);
    DeleteFileA(probe.c_str());
    SetLastError(error);
    return ok;
}

// One line for the whole run, until a save gets through again: the child
// colours on in memory either way.
void TellNothingKept(const std::string& folder, DWORD error) {
    platform::TellGrownUpOnce(kNothingKeptKey,
                              // TRANSLATORS: the pages folder, then the system's reason, such as "disk full".
                              TranslatedWith("nothing coloured can be kept: the pages folder %s cannot be written "
                                             "(%s); the colouring stays until the program ends, and each save tries "
                                             "again",
                                             {ShownPath(folder.c_str()), ErrorPhrase(error)}));
}

}  // namespace

int32_t LoadSetPage(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= kPageCount) return 0;
    LoadPages& page = GetLoadPages();
    const char* path = pageFileNames[pageNumber];
    if (const auto& kept = KeptPages()[static_cast<size_t>(pageNumber)]; kept && RestoreKept(page, *kept)) {
        platform::MarkFileShown(path);
        return 1;
    }
    if (page.LoadCOL(path)) return 1;

    const PageLoadFailure failure = page.LastLoadFailure();
    const std::string shown = ShownPath(path);
    // The reader's reasons are marked where it gives them.
    const std::string why = Translated(failure.why.c_str());
    bool replace = true;
    if (failure.missing) {
        // A folder that is not there is made, so the blank page can be saved in it.
        CreateDirectoryA(FolderOf(path).c_str(), nullptr);
        platform::TellGrownUp(
            TranslatedWith("page %s is missing (%s): the blank page is put in its place", {shown, why}));
    } else if (const std::string bad = KeepAside(path); !bad.empty()) {
        // TRANSLATORS: the page file, why it cannot be loaded, and the name it is kept under.
        platform::TellGrownUp(TranslatedWith("page %s cannot be loaded (%s): kept as %s, the blank page is put in its "
                                             "place",
                                             {shown, why, bad}));
    } else {
        // Left where it is, and not written over now.
        replace = false;
        platform::TellGrownUp(TranslatedWith("page %s cannot be loaded (%s) nor kept aside (%s): the blank page is "
                                             "shown instead",
                                             {shown, why, ErrorPhrase(GetLastError())}));
    }
    if (!page.LoadPageBytes(ShippedPage(pageNumber))) return 0;
    if (replace) SaveSetPage(pageNumber);
    platform::MarkFileShown(path);
    return 1;
}

int32_t SaveSetPage(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= kPageCount) return 0;
    LoadPages& page = GetLoadPages();
    if (!page.m_lpDib) return 0;
    WaitForBackgroundSaves();
    std::optional<KeptPage>& kept = KeptPages()[static_cast<size_t>(pageNumber)];
    if (page.SaveBMP(pageFileNames[pageNumber])) {
        kept.reset();
        platform::ForgetNotice(SaveNoticeKey(pageNumber));
        platform::ForgetNotice(kNothingKeptKey);
        return 1;
    }
    const DWORD error = GetLastError();
    Keep(page, pageNumber);
    // The folder's fault is every page's: told once for all of them.
    const std::string folder = FolderOf(pageFileNames[pageNumber]);
    if (error == ERROR_DISK_FULL) {
        TellNothingKept(folder, error);
        return 0;
    }
    if (!FolderTakesWrites(folder)) {
        TellNothingKept(folder, GetLastError());
        return 0;
    }
    platform::TellGrownUpOnce(SaveNoticeKey(pageNumber),
                              TranslatedWith("page %s cannot be saved (%s): its colouring is kept until the program "
                                             "ends and saved when it can be",
                                             {ShownPath(pageFileNames[pageNumber]), ErrorPhrase(error)}));
    return 0;
}

void CheckPagesCanBeKept() {
    const std::string folder = FolderOf(pageFileNames[0]);
    if (!FolderTakesWrites(folder)) TellNothingKept(folder, GetLastError());
}

void ResetKeptPages() {
    // Frees the kept colourings without trying to save them.
    for (auto& kept : KeptPages()) kept.reset();
}
