// The single-instance guard and the shared main window: the first copy
// listens for later copies, which ask it to come forward and end.
#include "app/single_instance.h"

#include "platform/kernel/notices.h"
#include "platform/kernel/translation.h"
#include "platform/ui/outside_requests.h"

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
    m_refused = !m_lock.unsafe.empty();
    if (m_refused) {
        platform::TellGrownUp(TranslatedWith("not starting: no safe place for the lock that keeps a second copy from "
                                             "writing the same pages (%s)",
                                             {m_lock.unsafe}));
        return 0;
    }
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
    m_refused = false;
    platform::ReleaseInstanceLock(m_lock);
}
