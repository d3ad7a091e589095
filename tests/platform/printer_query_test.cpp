// Asking for the printers: a print service that never answers holds neither
// the window nor a later Print, one that is down is said to be, and the
// messages of the waiting thread are dispatched meanwhile.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/kernel/notices_testing.h"
#include "platform/kernel/notices.h"
#include "platform/kernel/translation.h"
#include "platform/printing/backends/cups/cups_printers.h"
#include "platform/printing/printer_query.h"
#include "tests/platform/ui_fixture.h"

namespace {

using namespace std::chrono_literals;
using platform::printing::AskForPrinters;
using platform::printing::PrinterInfo;

// A driver that answers only once it is let go.
class HeldDriver final : public platform::printing::PrinterDriver {
public:
    std::vector<PrinterInfo> Printers() override {
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [this] { return m_free; });
        PrinterInfo printer;
        printer.name = "queue";
        return {printer};
    }
    std::unique_ptr<platform::printing::PrintDocument> BeginDocument(const PrinterInfo&,
                                                                     const platform::printing::PageGeometry&,
                                                                     const std::string&) override {
        return nullptr;
    }
    void Release() {
        std::lock_guard lock(m_mutex);
        m_free = true;
        m_released.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_free = false;
};

// An environment variable set for one test and put back afterwards.
class ScopedServer {
public:
    explicit ScopedServer(const std::string& server) {
        if (const char* value = std::getenv("CUPS_SERVER")) m_saved = value;
        setenv("CUPS_SERVER", server.c_str(), 1);
    }
    ~ScopedServer() {
        if (m_saved.empty()) unsetenv("CUPS_SERVER");
        else setenv("CUPS_SERVER", m_saved.c_str(), 1);
    }

private:
    std::string m_saved;
};

// A socket that takes connections (the kernel's backlog does) and never answers.
class SilentServer {
public:
    SilentServer() : m_fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(m_fd, 16) == 0 &&
            getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    // Closing it resets what waits in the backlog, which ends the question.
    ~SilentServer() { close(m_fd); }
    int Port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
};

class PrinterQuery : public WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        platform::ResetNoticesForTesting();
    }
};

TEST_F(PrinterQuery, AServiceThatNeverAnswersIsGivenUpWhileTheWindowGoesOn) {
    HWND owner = TopLevel(0, 0, 1024, 768);
    Pump();
    HeldDriver driver;
    PostMessageA(owner, WM_USER + 1, 0, 0);
    EXPECT_EQ(AskForPrinters(driver, owner, 300ms), std::nullopt);
    EXPECT_EQ(CountSent(owner, WM_USER + 1), 1) << "the waiting thread dispatched its messages";
    EXPECT_EQ(CountSent(owner, WM_ENABLE), 2) << "disabled while waiting";
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(platform::TakeNoticesForTesting(),
              std::vector<std::string>{"printing: the print service did not answer within 1 s; nothing is printed"});

    // The question still hangs: no second one is asked, and no time is lost.
    EXPECT_EQ(AskForPrinters(driver, owner, 60s), std::nullopt);
    EXPECT_EQ(platform::TakeNoticesForTesting(),
              std::vector<std::string>{"printing: the print service has still not answered; not asking again"});

    driver.Release();
    // The stuck worker ends on its own; then the service is asked again.
    std::optional<std::vector<PrinterInfo>> printers;
    for (int i = 0; i < 500 && !printers; ++i) {
        printers = AskForPrinters(driver, owner, 5s);
        if (!printers) std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(printers.has_value());
    ASSERT_EQ(printers->size(), 1u);
    EXPECT_EQ(printers->front().name, "queue");
}

void TellOnce(const char* pattern, const std::vector<std::string>& values, bool) {
    const std::string line = platform::WithValues(pattern, values);
    platform::TellGrownUpOnce(line, line);
}

TEST_F(PrinterQuery, TheRealPrintServiceSilentOrDownHoldsNothingAndIsNamed) {
    auto silent = std::make_unique<SilentServer>();
    const int port = silent->Port();
    ASSERT_NE(port, 0);
    ScopedServer server("127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(AskForPrinters(platform::cups::CupsPrinters(TellOnce), nullptr, 2s), std::nullopt);
    EXPECT_EQ(platform::TakeNoticesForTesting(),
              std::vector<std::string>{"printing: the print service did not answer within 2 s; nothing is printed"});

    // Now nothing listens there: the service is down, and is said to be.
    silent.reset();
    std::optional<std::vector<PrinterInfo>> printers;
    for (int i = 0; i < 1000 && !printers; ++i) {
        printers = AskForPrinters(platform::cups::CupsPrinters(TellOnce), nullptr, 10s);
        if (!printers) std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(printers.has_value());
    EXPECT_TRUE(printers->empty());
    const std::vector<std::string> notices = platform::TakeNoticesForTesting();
    const std::string down =
        "printing: the print service at 127.0.0.1 port " + std::to_string(port) + " is not running or cannot be reached";
    EXPECT_EQ(std::count_if(notices.begin(), notices.end(),
                            [&](const std::string& line) { return line.rfind(down, 0) == 0; }),
              1)
        << testing::PrintToString(notices);
}

}  // namespace
