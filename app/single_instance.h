// Only one copy of the program runs for a user: a second one brings the
// first one's window forward and ends.
#pragma once

#include <string>

#include "platform/kernel/kernel.h"

class SingleInstanceGuard {
public:
    SingleInstanceGuard() = default;
    virtual ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // 1 = this is the only copy, go on; 0 = another copy runs, or (Refused)
    // no lock could be had safely: exit.
    int32_t Acquire(const char* name);
    bool Refused() const { return m_refused; }
    // Lets a later copy reach this one's window.
    void StoreSharedMainWindow();
    void Release();

private:
    platform::InstanceLock m_lock;
    std::string m_name;
    bool m_listening = false;
    bool m_refused = false;
};

extern SingleInstanceGuard singleInstanceGuard;
