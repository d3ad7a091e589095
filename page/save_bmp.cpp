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
// be written, such as a page a parent made read-only. A link in the page's
// place is replaced by the rename, never written through.
bool MayReplace(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_CANT_RESOLVE_FILENAME;
    CloseHandle(file);
    return true;
}

// The new file is removed; the error that stopped the save is the one kept.
bool Abandon(const std::string& unfinished, DWORD error) {
    DeleteFileA(unfinished.c_str());
    SetLastError(error);
    return false;
}

bool WriteAll(HANDLE file, const void* bytes, DWORD size) {
    DWORD written = 0;
    return WriteFile(file, bytes, size, &written, nullptr) && written == size;
}

}  // namespace

std::string UnfinishedSavePath(const char* path) { return std::string(path) + ".tmp"; }

bool WritePageFile(const char* path, const BITMAPFILEHEADER& header, const MYBITMAPINFO& info, const BYTE* pixels,
                   const char*& failedStep) {
    if (!MayReplace(path)) {
        failedStep = "opening the page file for writing";
        return false;
    }
    // Written beside the page file, in the same folder, so that the rename
    // that puts it in place is atomic.
    const std::string unfinished = UnfinishedSavePath(path);
    HANDLE file = CreateFreshFileA(unfinished.c_str());
    if (file == INVALID_HANDLE_VALUE) {
        failedStep = "creating the new page file";
        return false;
    }
    // A failed fsync is not tried again: the data it did not write may be
    // gone from memory, so the new file is thrown away instead.
    const bool written = WriteAll(file, &header, sizeof(header)) && WriteAll(file, &info, sizeof(info)) &&
                         WriteAll(file, pixels, kPagePixels) && FlushFileBuffers(file);
    const DWORD writeError = GetLastError();
    const bool closed = CloseHandle(file);
    if (!written) {
        failedStep = "writing the new page file";
        return Abandon(unfinished, writeError);
    }
    if (!closed) {
        failedStep = "closing the new page file";
        return Abandon(unfinished, GetLastError());
    }
    if (!MoveFileExA(unfinished.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        failedStep = "putting the new page file in place";
        return Abandon(unfinished, GetLastError());
    }
    return true;
}

int32_t LoadPages::SaveBMP(const char* path) {
    LogMessage("LoadPages::SaveBMP %s", path);
    // Before any page has loaded there is nothing to write, and writing the
    // empty header would spoil the file that failed to load.
    if (!m_lpDib) {
        LogMessage("LoadPages::SaveBMP : no page loaded");
        return 0;
    }
    ClearLastError();
    const char* failedStep = "";
    if (!WritePageFile(path, m_bmfhead, m_bmp, m_lpDib.get(), failedStep)) return SaveFailed(failedStep);
    ExportPagePicture(*this, path);
    return 1;
}
