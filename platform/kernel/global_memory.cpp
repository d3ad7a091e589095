// Global memory blocks: GlobalAlloc, GlobalLock, GlobalUnlock, GlobalFree, GlobalSize.
#include <atomic>
#include <cstdlib>

#include "platform/kernel/global_memory_testing.h"
#include "platform/kernel/handle_registry.h"
#include "platform/kernel/kernel.h"

struct GlobalBlock {
    void* data = nullptr;
    size_t size = 0;
    unsigned lockCount = 0;
};

namespace {

constexpr size_t kLargestBlock = size_t{1} << 30;

std::atomic<bool> failAllocations{false};

platform::HandleRegistry<GlobalBlock>& LiveBlocks() {
    static platform::HandleRegistry<GlobalBlock> blocks;
    return blocks;
}

}  // namespace

void platform::FailGlobalAllocForTesting(bool fail) { failAllocations = fail; }
int platform::CountLiveGlobalBlocksForTesting() { return static_cast<int>(LiveBlocks().Count()); }

HGLOBAL GlobalAlloc(UINT flags, size_t bytes) {
    if ((flags & ~(GMEM_MOVEABLE | GMEM_ZEROINIT)) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (bytes > kLargestBlock || failAllocations) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // At least one byte, so that even an empty block locks to a real pointer.
    const size_t allocated = bytes == 0 ? 1 : bytes;
    void* data = (flags & GMEM_ZEROINIT) != 0 ? std::calloc(1, allocated) : std::malloc(allocated);
    if (data == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* block = new GlobalBlock{data, bytes, 0};
    LiveBlocks().Add(block);
    return block;
}

void* GlobalLock(HGLOBAL block) {
    void* data = nullptr;
    if (!LiveBlocks().WithLive(block, [&](GlobalBlock& live) {
            ++live.lockCount;
            data = live.data;
        })) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return data;
}

// TRUE while the block stays locked; FALSE with ERROR_SUCCESS once it is not,
// or with ERROR_NOT_LOCKED when it was not locked at all.
BOOL GlobalUnlock(HGLOBAL block) {
    BOOL stillLocked = FALSE;
    DWORD error = ERROR_SUCCESS;
    if (!LiveBlocks().WithLive(block, [&](GlobalBlock& live) {
            if (live.lockCount == 0) {
                error = ERROR_NOT_LOCKED;
                return;
            }
            --live.lockCount;
            stillLocked = live.lockCount > 0 ? TRUE : FALSE;
        })) {
        error = ERROR_INVALID_HANDLE;
    }
    if (!stillLocked) SetLastError(error);
    return stillLocked;
}

// Null on success; the block itself when it was not a live block.
HGLOBAL GlobalFree(HGLOBAL block) {
    if (block == nullptr) return nullptr;
    if (!LiveBlocks().Remove(block)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return block;
    }
    std::free(block->data);
    delete block;
    return nullptr;
}

size_t GlobalSize(HGLOBAL block) {
    size_t size = 0;
    if (!LiveBlocks().WithLive(block, [&](GlobalBlock& live) { size = live.size; })) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return size;
}
