// Work done in a child process under limits on processor time, clock time and memory, so that a decoder
// that runs away or runs out of memory cannot hang or abort the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

struct WorkLimits {
    int cpuSeconds = 10;     // processor time; 0 for no limit
    int clockSeconds = 20;   // a child stuck waiting uses no processor time
    size_t memoryBytes = 0;  // address space; 0 for no limit
};

enum class WorkEnd {
    Done,     // `bytes` holds what the work returned
    TooSlow,  // past the processor or the clock limit, and stopped
    Failed,   // out of memory, or the child died some other way
};

struct WorkResult {
    WorkEnd end = WorkEnd::Failed;
    std::vector<uint8_t> bytes;
    WorkLimits limits;  // those the child ran under
};

// `wanted`, or the caller's own limit where that is lower (prlimit). In a
// sanitizer build memory is not limited: the sanitizer reserves terabytes of
// address space for itself.
WorkLimits LimitsInForce(const WorkLimits& wanted);

// Runs `work` in a child process that shares nothing back but the bytes it
// returns, under LimitsInForce(wanted). The child's standard error goes
// nowhere: whatever a library says on its way down is not the caller's to show.
WorkResult RunWithinLimits(const WorkLimits& wanted, const std::function<std::vector<uint8_t>()>& work);

}  // namespace platform
