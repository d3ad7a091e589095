// A document for a print-service destination: its pages made into one PDF
// and sent to the destination as one job.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/printing/backends/cups/cups_destination.h"
#include "platform/printing/backends/cups/cups_printers.h"
#include "platform/printing/backends/cups/pdf_pages.h"
#include "platform/printing/printer_driver.h"

namespace platform::cups {

class CupsPrintDocument final : public printing::PrintDocument {
public:
    // `media` is the destination's name for the sheet the pages are laid out
    // on; empty leaves the choice to the destination. A step that fails is
    // told through `tell`.
    CupsPrintDocument(std::unique_ptr<CupsDestination> destination, const printing::PageGeometry& page,
                      std::string title, std::string media, TellGrownUpLine tell);

    bool BeginPage() override;
    bool AddImage(printing::PlacedImage image) override;
    bool EndPage() override;
    bool Send() override;
    void Cancel() override;

private:
    PointRect ToPoints(const RECT& sheetPixels) const;
    bool SendJob(const std::vector<unsigned char>& pdf);
    bool WritePdf(http_t* http, int jobId, const std::vector<unsigned char>& pdf);
    // `step` is a marked line with the print service's own reason for its value.
    void Report(const char* step) const;

    std::unique_ptr<CupsDestination> m_destination;
    printing::PageGeometry m_page;
    std::string m_title;
    std::string m_media;
    TellGrownUpLine m_tell;
    std::unique_ptr<PdfPages> m_pdf;  // null once sent or cancelled
    std::vector<printing::PlacedImage> m_images;
    bool m_pageOpen = false;
    int m_pagesEnded = 0;
};

}  // namespace platform::cups
