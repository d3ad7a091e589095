// Writing a page file for a parent's command: staged beside the page, the old page copied aside, then one
// rename, all while holding the page against a running copy that would start showing it.
#include "import/page_slot.h"

#include <cstring>

#include "diag/error_text.h"
#include "page/load_pages.h"
#include "page/palette.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/shown_file.h"

namespace {

// A page file is about half a megabyte; anything far larger is not one.
constexpr DWORD kLargestPageFile = 4 * 1024 * 1024;

bool WriteAll(HANDLE file, const void* bytes, DWORD size) {
    DWORD written = 0;
    return WriteFile(file, bytes, size, &written, nullptr) && written == size;
}

// Flushed, so that the rename never puts an unwritten file in place.
bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why,
                  DWORD* openError = nullptr) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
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
        why = "the file there is too large to be a page, so no copy of it was kept";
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

std::string BackupPagePath(const char* pagePath) { return std::string(pagePath) + ".bak"; }

SlotResult ReplacePageFile(const char* pagePath, const std::vector<uint8_t>& bytes) {
    SlotResult result;
    platform::ReplaceLock lock;
    if (!lock.Take(pagePath)) {
        result.problem = SlotProblem::Shown;
        return result;
    }
    if (!MayReplace(pagePath)) {
        result.problem = SlotProblem::ReadOnly;
        return result;
    }
    result.problem = SlotProblem::NotWritten;
    // Named apart from the program's own unfinished saves, which it clears
    // away when it starts.
    const std::string staged = std::string(pagePath) + ".new";
    DWORD openError = ERROR_SUCCESS;
    if (!WriteNewFile(staged, bytes, result.why, &openError)) {
        if (openError == ERROR_PATH_NOT_FOUND) result.problem = SlotProblem::NoFolder;
        return result;
    }

    std::vector<uint8_t> old;
    if (ReadPageFileBytes(pagePath, old, result.why)) {
        const std::string backup = BackupPagePath(pagePath);
        const std::string unfinished = backup + ".tmp";
        if (!WriteNewFile(unfinished, old, result.why) || !Rename(unfinished, backup, result.why)) {
            DeleteFileA(staged.c_str());
            return result;
        }
        result.backedUp = true;
    } else if (!result.why.empty()) {
        DeleteFileA(staged.c_str());
        return result;
    }
    if (!Rename(staged, pagePath, result.why)) return result;
    result.problem = SlotProblem::None;
    return result;
}
