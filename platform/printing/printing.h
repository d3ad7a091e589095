// Printing: the print dialog, the printer's device mode, printer DCs and the
// document calls. A document is drawn page by page on a printer DC and sent
// to the printer as one job when it ends.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/win/types.h"

// The device mode: which printer, and how it prints.
constexpr int CCHDEVICENAME = 32;
constexpr DWORD DM_ORIENTATION = 0x00000001;
constexpr DWORD DM_COPIES = 0x00000100;
constexpr DWORD DM_PRINTQUALITY = 0x00000400;
constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

struct DEVMODEA {
    char dmDeviceName[CCHDEVICENAME];  // cut short; DEVNAMES has the whole name
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;  // tenths of a millimetre
    short dmPaperWidth;
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;  // dots per inch
};

// The printer's names: offsets, in characters from the start of the
// block, of three texts that follow the header.
struct DEVNAMES {
    WORD wDriverOffset;
    WORD wDeviceOffset;
    WORD wOutputOffset;
    WORD wDefault;  // DN_DEFAULTPRN when the names are the default printer's
};
constexpr WORD DN_DEFAULTPRN = 0x0001;

// The print dialog's record.
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

using LPPRINTHOOKPROC = uintptr_t (*)(HWND, UINT, WPARAM, LPARAM);
using LPSETUPHOOKPROC = uintptr_t (*)(HWND, UINT, WPARAM, LPARAM);

struct PRINTDLGA {
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;
    HGLOBAL hDevNames;
    HDC hDC;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
    HINSTANCE hInstance;
    LPARAM lCustData;
    LPPRINTHOOKPROC lpfnPrintHook;
    LPSETUPHOOKPROC lpfnSetupHook;
    LPCSTR lpPrintTemplateName;
    LPCSTR lpSetupTemplateName;
    HGLOBAL hPrintTemplate;
    HGLOBAL hSetupTemplate;
};
// The record's published size, which the program writes into lStructSize.
constexpr DWORD kPrintDlgRecordSize = 66;

// With PD_RETURNDEFAULT: shows nothing, fills in the default printer's
// device mode and names (new global blocks; the record must hold none) and,
// with PD_RETURNDC, a DC for it; FALSE when there is no default printer.
// Otherwise shows the dialog over hwndOwner, opening on the printer and
// orientation of the record's device mode and names; FALSE when cancelled.
// On Print the record gets the chosen printer's device mode and names (the
// record's blocks are freed and replaced) and, with PD_RETURNDC, a new DC
// for it; a DC already in the record is left to the caller.
BOOL PrintDlgA(PRINTDLGA* record);

// The printer DC again with the device mode's orientation and copies; the
// same DC, or null when it is not a printer DC without an open document.
HDC ResetDCA(HDC dc, const DEVMODEA* mode);

struct DOCINFOA {
    int cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
    LPCSTR lpszDatatype;
    DWORD fwType;
};
// The record's published size, which the program writes into cbSize.
constexpr int kDocInfoRecordSize = 20;

// The document calls answer > 0 on success and <= 0 on failure, with the
// last error set. StretchDIBits on a printer DC between StartPage and EndPage
// places the image on the page; it returns the lines placed, or GDI_ERROR
// when the printer refuses the image, and raises std::bad_alloc when there
// is no memory for the copy it keeps until the page ends.
int StartDocA(HDC dc, const DOCINFOA* info);
int StartPage(HDC dc);
int EndPage(HDC dc);
// Sends the document to the printer as one job; nothing is sent before.
int EndDoc(HDC dc);
// Forgets the document; nothing of it reaches the printer.
int AbortDoc(HDC dc);

// GetDeviceCaps: for a printer DC, HORZRES and VERTRES are the printable
// area in printer pixels, LOGPIXELSX/Y the resolution, PHYSICAL* the sheet
// and the printable area's offset on it; for other DCs the 1024 x 768 screen
// at 96 dots per inch.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;
int GetDeviceCaps(HDC dc, int index);
