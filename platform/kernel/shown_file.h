// Telling another process which page file is on this copy's screen: a shared lock on the file while it is
// shown, and an exclusive one for whoever would replace it.
#pragma once

namespace platform {

// The file at `path` is now the one shown; the file shown before is let go.
// Also after the shown file was replaced by its own save: the lock stays
// with the file that was replaced. Any thread.
void MarkFileShown(const char* path);

// Held while a file is replaced, so that no copy starts showing it meanwhile.
class ReplaceLock {
public:
    ReplaceLock() = default;
    ~ReplaceLock();
    ReplaceLock(ReplaceLock&& other) noexcept;
    ReplaceLock& operator=(ReplaceLock&& other) noexcept;
    ReplaceLock(const ReplaceLock&) = delete;
    ReplaceLock& operator=(const ReplaceLock&) = delete;

    enum class Outcome {
        Taken,
        Shown,  // a running copy shows the file at `path`
        Busy,   // another replacer still held it after `waitMs`
    };
    // Waits up to `waitMs` for another replacer to finish, not for a copy
    // that shows the file.
    Outcome Take(const char* path, int waitMs);

private:
    void Release();

    int m_fd = -1;
};

}  // namespace platform
