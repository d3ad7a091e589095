// Lets tests make GlobalAlloc fail, as when the machine has no memory left.
#pragma once

namespace platform {

// While set, every GlobalAlloc fails with ERROR_NOT_ENOUGH_MEMORY.
void FailGlobalAllocForTesting(bool fail);
// Blocks allocated and not yet freed, so tests can see that none is lost.
int CountLiveGlobalBlocksForTesting();

}  // namespace platform
