// The print service's destinations as printers, asked afresh at every look.
#include "platform/printing/backends/cups/cups_printers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/translation.h"
#include "platform/printing/backends/cups/cups_destination.h"
#include "platform/printing/backends/cups/cups_print_document.h"
#include "platform/printing/backends/cups/sigpipe_held.h"

namespace platform::cups {

namespace {

// Long enough for the network's printers to answer, short enough that a
// parent waiting on the dialog does not notice; a stopped print service
// answers at once.
constexpr int kDiscoveryTimeoutMs = 1000;

// The service may report a destination more than once as it learns more,
// and may take one back.
int Collect(void* userData, unsigned flags, cups_dest_t* dest) {
    auto* printers = static_cast<std::vector<printing::PrinterInfo>*>(userData);
    const std::string name = Identify(*dest).name;
    auto known = std::find_if(printers->begin(), printers->end(),
                              [&](const printing::PrinterInfo& printer) { return printer.name == name; });
    if (flags & (CUPS_DEST_FLAGS_REMOVED | CUPS_DEST_FLAGS_ERROR)) {
        if (known != printers->end()) printers->erase(known);
        return 1;
    }
    std::optional<printing::PrinterInfo> printer;
    // Asking an unqueued printer what it can do would make it a queue and can
    // take seconds; it is asked when it is printed to.
    if (IsUnqueued(*dest)) {
        printer = Identify(*dest);
    } else if (auto destination = CupsDestination::From(dest)) {
        printer = destination->Describe();
    }
    if (!printer) return 1;
    if (known != printers->end()) {
        *known = std::move(*printer);
    } else {
        printers->push_back(std::move(*printer));
    }
    return 1;
}

class CupsPrinterDriver final : public printing::PrinterDriver {
public:
    explicit CupsPrinterDriver(TellGrownUpLine tell) : m_tell(tell) {}

    std::vector<printing::PrinterInfo> Printers() override {
        const SigpipeHeld quietPipe;
        std::vector<printing::PrinterInfo> printers;
        const bool answered =
            cupsEnumDests(CUPS_DEST_FLAGS_NONE, kDiscoveryTimeoutMs, nullptr, 0, 0, &Collect, &printers) ||
            cupsLastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        // Print then does nothing on the screen: the grown-up hears why.
        if (!answered) {
            m_tell(N_("printing: the print service at %s port %d is not running or cannot be reached"),
                   {cupsServer(), std::to_string(ippPort())}, true);
        } else if (printers.empty()) {
            m_tell(N_("printing: the print service knows no printer"), {}, true);
        }
        return printers;
    }

    std::unique_ptr<printing::PrintDocument> BeginDocument(const printing::PrinterInfo& printer,
                                                           const printing::PageGeometry& page,
                                                           const std::string& title) override {
        if (page.dpi <= 0 || page.sheetWidth <= 0 || page.sheetHeight <= 0) return nullptr;
        const SigpipeHeld quietPipe;
        auto destination = CupsDestination::Named(printer.name);
        if (!destination) return nullptr;
        std::string media = destination->MediaNameFor(printer.mediaWidth, printer.mediaLength);
        return std::make_unique<CupsPrintDocument>(std::move(destination), page, title, std::move(media), m_tell);
    }

private:
    TellGrownUpLine m_tell;
};

}  // namespace

printing::PrinterDriver& CupsPrinters(TellGrownUpLine tell) {
    static CupsPrinterDriver driver(tell);
    return driver;
}

}  // namespace platform::cups
