// The tests' printers: described as a test says, failing at the step a test
// names, and every document kept with its pages and images for inspection.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/printing/printer_driver.h"

namespace platform::headless {

struct RecordedDocument {
    std::string printer;
    std::string title;
    printing::PageGeometry page;
    std::vector<std::vector<printing::PlacedImage>> pages;  // ended pages
    bool sent = false;
    bool cancelled = false;
};

class RecordingPrinters final : public printing::PrinterDriver {
public:
    // Where a printer can fail: refusing the document, a page, an image (the
    // error answer, or raising as when memory runs out), the page's end or
    // the sending.
    enum class Failure { None, BeginDocument, BeginPage, AddImage, AddImageRaises, EndPage, Send };

    RecordingPrinters();

    // Test side. By default there is one printer, the default, with US
    // Letter paper, no margins and 300 dots per inch.
    void SetPrinters(const std::vector<printing::PrinterInfo>& printers);
    void FailAt(Failure failure);
    // Runs each time an image is placed, on the thread that prints: where a test
    // does what a child might do while the printer works.
    void WhileDrawing(std::function<void()> action);
    std::vector<RecordedDocument> Documents();
    // How often the printers were asked for.
    int Enumerations();
    // The default printer, nothing failing, nothing recorded.
    void Reset();

    std::vector<printing::PrinterInfo> Printers() override;
    std::unique_ptr<printing::PrintDocument> BeginDocument(const printing::PrinterInfo& printer,
                                                           const printing::PageGeometry& page,
                                                           const std::string& title) override;

private:
    class Document;
    std::mutex m_mutex;
    std::vector<printing::PrinterInfo> m_printers;
    Failure m_failure = Failure::None;
    std::function<void()> m_whileDrawing;
    std::vector<RecordedDocument> m_documents;
    int m_enumerations = 0;
};

RecordingPrinters& TheRecordingPrinters();

}  // namespace platform::headless
