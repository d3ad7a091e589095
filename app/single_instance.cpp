// The single-instance guard and the shared main window: the first copy
// listens for later copies, which ask it to come forward and end.
#include "app/single_instance.h"

#include "platform/ui/window_system_testing.h"

SingleInstanceGuard singleInstanceGuard;

namespace {

void ShowRequested(const std::string& activationToken) {
    platform::ui::RequestShowFromOtherInstance(activationToken);
}

}  // namespace

SingleInstanceGuard::~SingleInstanceGuard() { Release(); }

int32_t SingleInstanceGuard::Acquire(const char* name) {
    m_name = name;
    m_lock = platform::AcquireInstanceLock(m_name);
    if (m_lock.alreadyRunning) {
        // When the first copy has no window yet, nobody answers; end all the same.
        platform::AskRunningInstanceToShow(m_name);
        platform::ReleaseInstanceLock(m_lock);
        return 0;
    }
    return 1;
}

void SingleInstanceGuard::StoreSharedMainWindow() {
    if (!m_listening) m_listening = platform::StartInstanceListener(m_name, ShowRequested);
}

void SingleInstanceGuard::Release() {
    if (m_listening) platform::StopInstanceListener();
    m_listening = false;
    platform::ReleaseInstanceLock(m_lock);
}
