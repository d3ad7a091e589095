// What printing needs from the machine: the printers, and a way to make a
// document for one of them and send it as one job.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/framebuffer.h"

namespace platform::printing {

// A printer as the machine describes it. Sizes are hundredths of a
// millimetre, for the sheet held upright (portrait).
struct PrinterInfo {
    std::string name;         // what the machine calls the printer
    std::string description;  // what the dialog shows; the name when empty
    bool isDefault = false;
    int mediaWidth = 21000;   // A4 unless the printer says otherwise
    int mediaLength = 29700;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    int dpi = 300;
};

// The sheet of a document at the printer's resolution, turned as it prints:
// its size, and the printable area on it. Printer pixels of a DC count from
// the printable area's top-left corner.
struct PageGeometry {
    int dpi = 300;
    int sheetWidth = 0;
    int sheetHeight = 0;
    RECT printable{0, 0, 0, 0};
    bool landscape = false;
};
PageGeometry GeometryFor(const PrinterInfo& printer, bool landscape);

// One image on a page: its pixels at their own size (0x00RRGGBB, top row
// first) and the rectangle they fill, in printer pixels; the printer does
// not smooth them.
struct PlacedImage {
    RECT target{0, 0, 0, 0};
    Framebuffer pixels;
};

// A document on its way to one printer. The calls come in the order
// BeginPage, AddImage..., EndPage, (again for further pages), Send; Cancel at
// any point forgets it. Each answers false on failure.
class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    virtual bool BeginPage() = 0;
    // May raise std::bad_alloc.
    virtual bool AddImage(PlacedImage image) = 0;
    virtual bool EndPage() = 0;
    virtual bool Send() = 0;
    virtual void Cancel() = 0;
};

class PrinterDriver {
public:
    virtual ~PrinterDriver() = default;
    // Asks the machine again; quick even when the print service is down.
    virtual std::vector<PrinterInfo> Printers() = 0;
    // Null when the printer cannot take a document now.
    virtual std::unique_ptr<PrintDocument> BeginDocument(const PrinterInfo& printer, const PageGeometry& page,
                                                         const std::string& title) = 0;
};

// nullptr uninstalls: there are no printers.
void InstallPrinterDriver(PrinterDriver* driver);
PrinterDriver* CurrentPrinterDriver();

}  // namespace platform::printing
