// AskForPrinters: the print service is asked on a worker thread; the UI
// thread waits for its answer a bounded time, dispatching its messages.
#include "platform/printing/printer_query.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/kernel/notices.h"
#include "platform/kernel/translation.h"
#include "platform/ui/ui.h"

namespace platform::printing {

namespace {

// Shared with the worker, which may outlive the wait when the service hangs.
struct Query {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::vector<PrinterInfo> printers;
};

// A question still unanswered; while it hangs no second worker is started.
std::shared_ptr<Query>& Pending() {
    static auto* pending = new std::shared_ptr<Query>;  // the worker may still hold it at exit
    return *pending;
}

// An answer this quick needs no pumping.
constexpr std::chrono::milliseconds kQuickAnswer{50};
constexpr std::chrono::milliseconds kPumpPeriod{10};

// False when the program is quitting.
bool DispatchWaiting() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

}  // namespace

std::optional<std::vector<PrinterInfo>> AskForPrinters(PrinterDriver& driver, HWND owner,
                                                       std::chrono::milliseconds timeout) {
    std::shared_ptr<Query>& pending = Pending();
    if (pending) {
        std::lock_guard lock(pending->mutex);
        if (!pending->done) {
            TellGrownUpOnce("print service still silent",
                            Translated("printing: the print service has still not answered; not asking again"));
            return std::nullopt;
        }
    }
    auto query = std::make_shared<Query>();
    pending = query;
    std::thread([query, &driver] {
        std::vector<PrinterInfo> printers = driver.Printers();
        std::lock_guard lock(query->mutex);
        query->printers = std::move(printers);
        query->done = true;
        query->answered.notify_all();
    }).detach();

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto isDone = [&] { return query->done; };
    {
        std::unique_lock lock(query->mutex);
        if (query->answered.wait_for(lock, std::min(kQuickAnswer, timeout), isDone)) return std::move(query->printers);
    }
    const bool disableOwner = IsWindow(owner) && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    bool done = false;
    bool quitting = false;
    while (!done && !quitting && std::chrono::steady_clock::now() < deadline) {
        quitting = !DispatchWaiting();
        std::unique_lock lock(query->mutex);
        done = query->answered.wait_for(lock, kPumpPeriod, isDone);
    }
    if (disableOwner && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (done) {
        std::lock_guard lock(query->mutex);
        return std::move(query->printers);
    }
    if (!quitting) {
        const std::string seconds = std::to_string((timeout.count() + 999) / 1000);
        TellGrownUpOnce("print service silent for " + seconds,
                        TranslatedWith("printing: the print service did not answer within %d s; nothing is printed",
                                       {seconds}));
    }
    return std::nullopt;
}

}  // namespace platform::printing
