// The test process's address space now: a child under a memory limit starts with all of it, and earlier
// tests in the same process may have grown it, so the limits a test sets are counted from here.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <fstream>

inline size_t AddressSpaceNow() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}
