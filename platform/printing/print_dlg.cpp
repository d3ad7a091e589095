// PrintDlgA: the default printer without a word, or the dialog shown; the
// choice comes back as a device mode, the printer's names and a DC.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/kernel.h"
#include "platform/kernel/notices.h"
#include "platform/kernel/translation.h"
#include "platform/printing/print_dialog.h"
#include "platform/printing/printer_dc.h"
#include "platform/printing/printer_query.h"
#include "platform/printing/printing.h"

namespace {

using platform::printing::PrinterInfo;

// Answers a print request in three steps: get the printers from the driver, settle on one printer
// and an orientation, and write the result into the caller's record. PrintDlgA runs these steps,
// taking either the default printer or the choice made in the dialog, which opens on what the
// record held before. Both ways end in Answer, the one place that changes the record. A later call
// can read back the blocks written here to find the same printer and orientation again.
constexpr char kDriverName[] = "cups";

// Returns a movable block that the caller owns, or null. GHND clears the block, so the members not
// set here are zero.
HGLOBAL NewDevMode(const PrinterInfo& printer, bool landscape) {
    HGLOBAL block = GlobalAlloc(GHND, sizeof(DEVMODEA));
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
    // GlobalFree returns null on success, so this line both releases the block and reports the
    // failure.
    if (!mode) return GlobalFree(block);
    // The last byte is left as the zero GHND put there, so a longer name is cut but still ends
    // properly. The full name travels in the DEVNAMES block.
    std::strncpy(mode->dmDeviceName, printer.name.c_str(), CCHDEVICENAME - 1);
    mode->dmSize = sizeof(DEVMODEA);
    // The orientation flag matters on the way back: WantsLandscape ignores dmOrientation without
    // it.
    mode->dmFields = DM_ORIENTATION | DM_COPIES | DM_PRINTQUALITY;
    mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    // DEVMODE counts paper in tenths of a millimetre, so a media width of 21000 becomes 2100. The
    // limit keeps a long roll from wrapping to a negative short.
    mode->dmPaperWidth = static_cast<short>(std::min(printer.mediaWidth / 10, 32767));
    mode->dmPaperLength = static_cast<short>(std::min(printer.mediaLength / 10, 32767));
    mode->dmScale = 100;
    mode->dmCopies = 1;
    mode->dmPrintQuality = static_cast<short>(std::min(printer.dpi, 32767));
    GlobalUnlock(block);
    return block;
}

// The header, then the driver, device and output names, each with its zero.
HGLOBAL NewDevNames(const PrinterInfo& printer) {
    const std::string& device = printer.name;
    // With the 8-byte header and "cups" with its zero, the device name starts at 13; a name of 6
    // letters puts the output name at 20 and makes the block 21 bytes.
    const size_t driverOffset = sizeof(DEVNAMES);
    const size_t deviceOffset = driverOffset + sizeof kDriverName;
    const size_t outputOffset = deviceOffset + device.size() + 1;
    // The offsets are stored as 16-bit values, so a name too long for them is refused before
    // anything is allocated.
    if (outputOffset + 1 > 0xFFFF) return nullptr;
    HGLOBAL block = GlobalAlloc(GHND, outputOffset + 1);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) return GlobalFree(block);
    DEVNAMES names{static_cast<WORD>(driverOffset), static_cast<WORD>(deviceOffset),
                   static_cast<WORD>(outputOffset), static_cast<WORD>(printer.isDefault ? DN_DEFAULTPRN : 0)};
    std::memcpy(bytes, &names, sizeof names);
    std::memcpy(bytes + driverOffset, kDriverName, sizeof kDriverName);
    // The output name's single byte is not written: GHND already made it the closing zero.
    std::memcpy(bytes + deviceOffset, device.c_str(), device.size() + 1);
    GlobalUnlock(block);
    return block;
}

// The device named in a DEVNAMES block, or "" when there is none to read.
std::string DeviceNameIn(HGLOBAL block) {
    const size_t size = GlobalSize(block);
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes) return "";
    std::string name;
    if (size >= sizeof(DEVNAMES)) {
        DEVNAMES names;
        std::memcpy(&names, bytes, sizeof names);
        // The block comes in with the record, so its offset is checked against the real size, and
        // strnlen stops at the block's end if the name has no zero. In a 40-byte block with offset
        // 13, at most 27 bytes are read.
        if (names.wDeviceOffset >= sizeof(DEVNAMES) && names.wDeviceOffset < size) {
            const char* start = bytes + names.wDeviceOffset;
            name.assign(start, strnlen(start, size - names.wDeviceOffset));
        }
    }
    GlobalUnlock(block);
    return name;
}

// Landscape when the record's device mode says so.
bool WantsLandscape(HGLOBAL block) {
    const auto* mode = static_cast<const DEVMODEA*>(GlobalLock(block));
    if (!mode) return false;
    // The size test comes first so that a block too small for a DEVMODEA is not read.
    const bool landscape = GlobalSize(block) >= sizeof(DEVMODEA) && (mode->dmFields & DM_ORIENTATION) != 0 &&
                           mode->dmOrientation == DMORIENT_LANDSCAPE;
    GlobalUnlock(block);
    return landscape;
}

// The index of the first printer marked as default, or -1.
int DefaultPrinter(const std::vector<PrinterInfo>& printers) {
    auto found = std::find_if(printers.begin(), printers.end(), [](const PrinterInfo& p) { return p.isDefault; });
    return found == printers.end() ? -1 : static_cast<int>(found - printers.begin());
}

// An exact match of the name. A printer that has gone since the last choice gives -1, and
// PrintDlgA falls back to the default.
int PrinterNamed(const std::vector<PrinterInfo>& printers, const std::string& name) {
    auto found =
        std::find_if(printers.begin(), printers.end(), [&](const PrinterInfo& p) { return p.name == name; });
    return found == printers.end() ? -1 : static_cast<int>(found - printers.begin());
}

// Print then does nothing on the screen: the grown-up hears why. With no
// printer at all the driver has said so.
void TellNoDefault(const std::vector<PrinterInfo>& printers) {
    if (printers.empty()) return;
    std::string names;
    for (const PrinterInfo& printer : printers) names += (names.empty() ? "" : ", ") + printer.name;
    // The same line once a run, however often Print is pressed.
    platform::TellGrownUpOnce("no default printer among " + names,
                              // TRANSLATORS: the printers' names, then one of them; lpadmin -d is the command to type.
                              TranslatedWith("printing: no default printer is set (there are %s); make one the "
                                             "default, for example with lpadmin -d %s",
                                             {names, printers.front().name}));
}

// Replaces the record's device mode and names with the chosen printer's
// and, when asked, gives it a DC made with them.
BOOL Answer(PRINTDLGA* record, const PrinterInfo& printer, bool landscape) {
    HGLOBAL mode = NewDevMode(printer, landscape);
    HGLOBAL names = NewDevNames(printer);
    // Both new blocks must exist before the old ones are freed, so a failure leaves the record as
    // it came.
    if (!mode || !names) {
        GlobalFree(mode);
        GlobalFree(names);
        return FALSE;
    }
    if (record->hDevMode) GlobalFree(record->hDevMode);
    if (record->hDevNames) GlobalFree(record->hDevNames);
    record->hDevMode = mode;
    record->hDevNames = names;
    record->nCopies = 1;
    if (record->Flags & PD_RETURNDC) {
        // The block stays locked while the DC is made, since NewPrinterDC reads the orientation
        // through this pointer.
        const auto* locked = static_cast<const DEVMODEA*>(GlobalLock(mode));
        record->hDC = platform::printing::NewPrinterDC(printer, *locked);
        GlobalUnlock(mode);
    }
    return TRUE;
}

}  // namespace

BOOL PrintDlgA(PRINTDLGA* record) {
    using namespace platform::printing;
    if (!record || record->lStructSize != kPrintDlgRecordSize) return FALSE;
    PrinterDriver* driver = CurrentPrinterDriver();
    // Having no driver counts as an empty list, which goes on to the steps below; an empty
    // optional ends the call.
    const std::optional<std::vector<PrinterInfo>> asked =
        driver ? AskForPrinters(*driver, record->hwndOwner) : std::vector<PrinterInfo>{};
    if (!asked) return FALSE;
    const std::vector<PrinterInfo>& printers = *asked;

    if (record->Flags & PD_RETURNDEFAULT) {
        // As in Win32, asking for the default requires both handles to be null on entry.
        if (record->hDevMode || record->hDevNames) return FALSE;
        const int chosen = DefaultPrinter(printers);
        if (chosen < 0) TellNoDefault(printers);
        return chosen < 0 ? FALSE : Answer(record, printers[chosen], false);
    }

    PrintChoice choice;
    // The name is taken from the DEVNAMES block because the one in the device mode may have been
    // cut.
    choice.printer = record->hDevNames ? PrinterNamed(printers, DeviceNameIn(record->hDevNames)) : -1;
    // The order of preference is the record's printer, then the default, then the first in the
    // list.
    if (choice.printer < 0) choice.printer = std::max(DefaultPrinter(printers), 0);
    choice.landscape = record->hDevMode && WantsLandscape(record->hDevMode);
    // The record is still untouched here, so a dialog that returns false leaves the earlier
    // settings in place.
    if (!ShowPrintDialog(record->hwndOwner, printers, choice)) return FALSE;
    return Answer(record, printers[choice.printer], choice.landscape);
}
