// One destination of the print service with what it can do, as libcups
// describes it; released with the object.
#pragma once

#include <cups/cups.h>

#include <memory>
#include <string>

#include "platform/printing/printer_driver.h"

namespace platform::cups {

// What a destination's own record says, without asking the service: its
// name, description and default flag, and its default media's size where the
// record names one. All there is to know, before it is used, of a printer
// the network announces that has no queue of the service yet.
printing::PrinterInfo Identify(const cups_dest_t& dest);
// Such a printer: the service makes it a queue only when it is first used.
bool IsUnqueued(const cups_dest_t& dest);

class CupsDestination {
public:
    // Takes a copy of `dest`; null when the service cannot describe it now.
    static std::unique_ptr<CupsDestination> From(cups_dest_t* dest);
    // Null when there is no destination of that name now.
    static std::unique_ptr<CupsDestination> Named(const std::string& name);
    ~CupsDestination();
    CupsDestination(const CupsDestination&) = delete;
    CupsDestination& operator=(const CupsDestination&) = delete;

    // Name, description, default flag, the default media with its margins,
    // and the resolution.
    printing::PrinterInfo Describe() const;
    // The name to ask for the media of this size (hundredths of a
    // millimetre, upright); empty when no name is known for it.
    std::string MediaNameFor(int width, int length) const;

    cups_dest_t* Dest() const { return m_dest; }
    cups_dinfo_t* Info() const { return m_info; }

private:
    CupsDestination(cups_dest_t* dest, cups_dinfo_t* info) : m_dest(dest), m_info(info) {}
    // Owns `dest` from here on, and asks the service what it can do.
    static std::unique_ptr<CupsDestination> Adopt(cups_dest_t* dest);
    // The default media's size and margins, and the name it goes by.
    bool DefaultMedia(cups_size_t& size, std::string& name) const;
    int Resolution() const;

    cups_dest_t* m_dest;
    cups_dinfo_t* m_info;
};

}  // namespace platform::cups
