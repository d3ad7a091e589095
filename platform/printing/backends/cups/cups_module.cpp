// The entry of the printing module, which the program loads at its first Print.
#include "platform/printing/backends/cups/cups_printers.h"

extern "C" __attribute__((visibility("default"))) platform::printing::PrinterDriver* TintwellPrinterDriver(
    platform::cups::TellGrownUpLine tell) {
    return &platform::cups::CupsPrinters(tell);
}
