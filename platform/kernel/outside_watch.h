// One thread waits on every descriptor through which the outside reaches the
// program (a later copy knocking, a signal asking it to close), instead of a
// thread sitting idle for each.
#pragma once

#include <functional>

namespace platform {

// Called on the watching thread whenever its descriptor can be read.
using ReadableHandler = std::function<void()>;

// Starts watching fd (the thread starts with the first); false when the
// thread cannot be started or fd is watched already.
bool WatchReadable(int fd, ReadableHandler onReadable);

// Once it returns, fd's handler is not running and never runs again; from
// within a handler it only stops the handler's later calls.
void StopWatching(int fd);

}  // namespace platform
