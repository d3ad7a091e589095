// Writing a page file for a parent's command: staged beside the page, the old page copied aside, then one
// rename, all while holding the page against a running copy that would start showing it.
#include "import/page_slot.h"

#include <cstring>
#include <optional>
#include <string>

#include "diag/error_text.h"
#include "import/page_backups.h"
#include "page/load_pages.h"
#include "page/page_titles.h"
#include "page/palette.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/translation.h"
#include "platform/kernel/own_files.h"
#include "platform/kernel/shown_file.h"

namespace {

// A page file is about half a megabyte; anything far larger is not one.
constexpr DWORD kLargestPageFile = 4 * 1024 * 1024;

// Names apart from the program's own unfinished saves, which it clears
// away when it starts.
std::string StagedPagePath(const char* pagePath) { return std::string(pagePath) + ".new"; }
std::string StagedTitlePath(const char* pagePath) { return OwnTitlePath(pagePath) + ".new"; }
std::string UnfinishedBackupPath(const char* pagePath) { return std::string(pagePath) + ".bak.tmp"; }

// What a replacer killed halfway left; called with the page's lock held.
void DropLeftovers(const char* pagePath) {
    for (const std::string& path : {StagedPagePath(pagePath), StagedTitlePath(pagePath), UnfinishedBackupPath(pagePath)})
        platform::DeleteOwnPlainFile(path);
}

bool WriteAll(HANDLE file, const void* bytes, DWORD size) {
    DWORD written = 0;
    return WriteFile(file, bytes, size, &written, nullptr) && written == size;
}

// Flushed, so that the rename never puts an unwritten file in place.
bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why,
                  DWORD* openError = nullptr) {
    HANDLE file = CreateFreshFileA(path.c_str());
    if (file == INVALID_HANDLE_VALUE) {
        if (openError) *openError = GetLastError();
        why = ErrorText(GetLastError());
        return false;
    }
    bool ok = WriteAll(file, bytes.data(), static_cast<DWORD>(bytes.size())) && FlushFileBuffers(file);
    DWORD error = GetLastError();
    ok = CloseHandle(file) && ok;
    if (!ok) {
        why = ErrorText(error == ERROR_SUCCESS ? GetLastError() : error);
        DeleteFileA(path.c_str());
    }
    return ok;
}

bool Rename(const std::string& from, const std::string& to, std::string& why) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    why = ErrorText(GetLastError());
    DeleteFileA(from.c_str());
    return false;
}

std::vector<uint8_t> TitleBytes(const std::string& title) {
    std::vector<uint8_t> bytes(title.begin(), title.end());
    bytes.push_back('\n');
    return bytes;
}

// The old page, and its own title, become the next numbered backup. The
// move never replaces a file, so a number another command took meanwhile
// is passed over, not written over.
bool KeepBackup(const char* pagePath, const std::vector<uint8_t>& old, std::string& kept, std::string& why) {
    const std::string unfinished = UnfinishedBackupPath(pagePath);
    if (!WriteNewFile(unfinished, old, why)) return false;
    bool moved = false;
    for (int tries = 0; tries < 100 && !moved; ++tries) {
        kept = NextBackupPath(pagePath);
        moved = MoveFileExA(unfinished.c_str(), kept.c_str(), MOVEFILE_WRITE_THROUGH);
        if (!moved && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    if (!moved) {
        why = ErrorText(GetLastError());
        DeleteFileA(unfinished.c_str());
        return false;
    }
    const std::optional<std::string> title = OwnTitle(pagePath);
    return !title || WriteNewFile(OwnTitlePath(kept.c_str()), TitleBytes(*title), why);
}

// The rename would replace a page file even where the file itself may not
// be written, such as a page a parent made read-only.
bool MayReplace(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_ACCESS_DENIED;
    CloseHandle(file);
    return true;
}

}  // namespace

bool ReadPageFileBytes(const char* path, std::vector<uint8_t>& bytes, std::string& why) {
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bytes.assign(kLargestPageFile + 1, 0);
    DWORD got = 0;
    const bool read = ReadFile(file, bytes.data(), kLargestPageFile + 1, &got, nullptr);
    CloseHandle(file);
    if (!read) {
        why = ErrorText(GetLastError());
        return false;
    }
    if (got > kLargestPageFile) {
        why = N_("the file there is too large to be a page, so no copy of it was kept");
        return false;
    }
    bytes.resize(got);
    return true;
}

std::vector<uint8_t> BlankPageFileBytes(const std::vector<uint8_t>& indices) {
    BITMAPFILEHEADER header{};
    header.bfType = BFTYPE;
    header.bfSize = kPageHeadersSize + kPagePixels;
    header.bfReserved1 = 1;  // blank: Clear has nothing to do until it is painted
    header.bfOffBits = kPageHeadersSize;
    MYBITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kPageWidth;
    info.bmiHeader.biHeight = kPageHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = kPagePixels;
    BuildProgramPalette();
    for (int i = 0; i < kColourTableSize; ++i) {
        const PaletteEntry& entry = programPalette.palPalEntry[i];
        info.bmiColors[i] = {entry.peBlue, entry.peGreen, entry.peRed, 0};
    }
    std::vector<uint8_t> bytes(kPageHeadersSize + kPagePixels);
    std::memcpy(bytes.data(), &header, sizeof(header));
    std::memcpy(bytes.data() + sizeof(header), &info, sizeof(info));
    // Page files hold the bottom row first.
    for (int y = 0; y < kPageHeight; ++y) {
        std::memcpy(bytes.data() + kPageHeadersSize + static_cast<size_t>(kPageHeight - 1 - y) * kPageWidth,
                    indices.data() + static_cast<size_t>(y) * kPageWidth, kPageWidth);
    }
    return bytes;
}

SlotResult ReplacePageFile(const char* pagePath, const std::vector<uint8_t>& bytes, const std::string& title) {
    SlotResult result;
    platform::ReplaceLock lock;
    using Outcome = platform::ReplaceLock::Outcome;
    if (const Outcome taken = lock.Take(pagePath, kWaitForOtherReplacerMs); taken != Outcome::Taken) {
        result.problem = taken == Outcome::Shown ? SlotProblem::Shown : SlotProblem::Busy;
        return result;
    }
    DropLeftovers(pagePath);
    if (!MayReplace(pagePath)) {
        result.problem = SlotProblem::ReadOnly;
        return result;
    }
    result.problem = SlotProblem::NotWritten;
    const std::string staged = StagedPagePath(pagePath);
    DWORD openError = ERROR_SUCCESS;
    if (!WriteNewFile(staged, bytes, result.why, &openError)) {
        if (openError == ERROR_PATH_NOT_FOUND) result.problem = SlotProblem::NoFolder;
        return result;
    }

    const std::string titlePath = OwnTitlePath(pagePath);
    const std::string stagedTitle = StagedTitlePath(pagePath);
    if (!title.empty() && !WriteNewFile(stagedTitle, TitleBytes(title), result.why)) {
        DeleteFileA(staged.c_str());
        return result;
    }
    auto dropStaged = [&] {
        DeleteFileA(staged.c_str());
        DeleteFileA(stagedTitle.c_str());
    };

    std::vector<uint8_t> old;
    std::string kept;
    if (ReadPageFileBytes(pagePath, old, result.why)) {
        if (!KeepBackup(pagePath, old, kept, result.why)) {
            dropStaged();
            return result;
        }
        result.backup = kept;
    } else if (!result.why.empty()) {
        dropStaged();
        return result;
    }
    if (!Rename(staged, pagePath, result.why)) {
        DeleteFileA(stagedTitle.c_str());
        return result;
    }
    // The page is in place; a title that did not follow leaves the slot's own.
    if (title.empty() || !Rename(stagedTitle, titlePath, result.why)) DeleteFileA(titlePath.c_str());
    DropOldBackups(pagePath);
    result.problem = SlotProblem::None;
    return result;
}

void ClearReplaceLeftovers(const char* pagePath) {
    platform::ReplaceLock lock;
    if (lock.Take(pagePath, 0) == platform::ReplaceLock::Outcome::Taken) DropLeftovers(pagePath);
}
