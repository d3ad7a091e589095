// SaveBMP: writing the page back so that a crash, a full disk or a killed
// process never leaves a damaged page file; the old one survives whole.
#include "diag/log.h"
#include "page/load_pages.h"
#include "page/page_picture.h"
#include "platform/kernel/kernel.h"

namespace {

int32_t SaveFailed(const char* step) {
    LogMessage("LoadPages::SaveBMP : %s failed", step);
    LogLastError();
    return 0;
}

// The rename would replace a page file even where the file itself may not
// be written, such as a page a parent made read-only.
bool MayReplace(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    CloseHandle(file);
    return true;
}

// The new file is removed; the error that stopped the save is the one logged.
int32_t Abandon(const std::string& unfinished, DWORD error, const char* step) {
    DeleteFileA(unfinished.c_str());
    SetLastError(error);
    return SaveFailed(step);
}

bool WriteAll(HANDLE file, const void* bytes, DWORD size) {
    DWORD written = 0;
    return WriteFile(file, bytes, size, &written, nullptr) && written == size;
}

}  // namespace

std::string UnfinishedSavePath(const char* path) { return std::string(path) + ".tmp"; }

int32_t LoadPages::SaveBMP(const char* path) {
    LogMessage("LoadPages::SaveBMP %s", path);
    // Before any page has loaded there is nothing to write, and writing the
    // empty header would spoil the file that failed to load.
    if (!m_lpDib) {
        LogMessage("LoadPages::SaveBMP : no page loaded");
        return 0;
    }
    ClearLastError();
    if (!MayReplace(path)) return SaveFailed("opening the page file for writing");

    // Written beside the page file, in the same folder, so that the rename
    // that puts it in place is atomic.
    const std::string unfinished = UnfinishedSavePath(path);
    HANDLE file = CreateFileA(unfinished.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return SaveFailed("creating the new page file");
    // A failed fsync is not tried again: the data it did not write may be
    // gone from memory, so the new file is thrown away instead.
    const bool written = WriteAll(file, &m_bmfhead, sizeof(m_bmfhead)) && WriteAll(file, &m_bmp, sizeof(m_bmp)) &&
                         WriteAll(file, m_lpDib.get(), kPagePixels) && FlushFileBuffers(file);
    const DWORD writeError = GetLastError();
    const bool closed = CloseHandle(file);
    if (!written) return Abandon(unfinished, writeError, "writing the new page file");
    if (!closed) return Abandon(unfinished, GetLastError(), "closing the new page file");
    if (!MoveFileExA(unfinished.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return Abandon(unfinished, GetLastError(), "putting the new page file in place");
    }
    ExportPagePicture(*this, path);
    return 1;
}
