// Lets tests see that a save really asked for its data to reach the disk.
#pragma once

namespace platform {

struct DiskSyncCounts {
    int files = 0;    // FlushFileBuffers that reached fsync
    int folders = 0;  // folders synced after a MoveFileExA with MOVEFILE_WRITE_THROUGH
    bool operator==(const DiskSyncCounts&) const = default;
};

// Syncs since the last call; the counts start again from zero.
DiskSyncCounts TakeDiskSyncCountsForTesting();

}  // namespace platform
