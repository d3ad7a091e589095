// Loading the printing module once, and printing through its driver.
#include "platform/printing/backends/module/loaded_printer_driver.h"

#include <string>
#include <vector>

#include "platform/kernel/notices.h"
#include "platform/kernel/program_module.h"
#include "platform/kernel/translation.h"

namespace platform::printing {

namespace {

// The module's English line is the notice's key, whatever the language.
void TellFromModule(const char* pattern, const std::vector<std::string>& values, bool once) {
    const std::string line = TranslatedWith(pattern, values);
    if (once) TellGrownUpOnce(WithValues(pattern, values), line);
    else TellGrownUp(line);
}

// Null when the module cannot be loaded: then there are no printers, and the
// grown-up hears why once.
PrinterDriver* ModuleDriver() {
    static PrinterDriver* const driver = [] {
        using Entry = PrinterDriver* (*)(void (*)(const char*, const std::vector<std::string>&, bool));
        std::string why;
        const auto entry = reinterpret_cast<Entry>(ProgramModuleFunction(kPrintingModule, kPrintingFunction, why));
        if (!entry) {
            TellGrownUpOnce("printing module",
                            TranslatedWith("printing: the printing module cannot be loaded: %s", {why}));
            return static_cast<PrinterDriver*>(nullptr);
        }
        return entry(&TellFromModule);
    }();
    return driver;
}

class LoadedDriver final : public PrinterDriver {
public:
    std::vector<PrinterInfo> Printers() override {
        PrinterDriver* driver = ModuleDriver();
        return driver ? driver->Printers() : std::vector<PrinterInfo>{};
    }
    std::unique_ptr<PrintDocument> BeginDocument(const PrinterInfo& printer, const PageGeometry& page,
                                                 const std::string& title) override {
        PrinterDriver* driver = ModuleDriver();
        return driver ? driver->BeginDocument(printer, page, title) : nullptr;
    }
};

}  // namespace

PrinterDriver& LoadedPrinterDriver() {
    static LoadedDriver driver;
    return driver;
}

}  // namespace platform::printing
