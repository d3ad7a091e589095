// A print-service destination and its capabilities, read through libcups.
#include "platform/printing/backends/cups/cups_destination.h"

#include <algorithm>
#include <cmath>

namespace platform::cups {

namespace {

constexpr int kDefaultDpi = 300;
// What a printer may sensibly claim; anything else is read as no answer.
constexpr int kLowestDpi = 72;
constexpr int kHighestDpi = 9600;

}  // namespace

printing::PrinterInfo Identify(const cups_dest_t& dest) {
    printing::PrinterInfo printer;
    printer.name = dest.name;
    if (dest.instance) printer.name += std::string("/") + dest.instance;
    const char* info = cupsGetOption("printer-info", dest.num_options, dest.options);
    printer.description = info && *info ? info : printer.name;
    printer.isDefault = dest.is_default != 0;
    if (const char* media = cupsGetOption(CUPS_MEDIA, dest.num_options, dest.options)) {
        const pwg_media_t* pwg = pwgMediaForPWG(media);
        if (!pwg) pwg = pwgMediaForLegacy(media);
        if (pwg && pwg->width > 0 && pwg->length > 0) {
            printer.mediaWidth = pwg->width;
            printer.mediaLength = pwg->length;
        }
    }
    return printer;
}

bool IsUnqueued(const cups_dest_t& dest) {
    return cupsGetOption("printer-uri-supported", dest.num_options, dest.options) == nullptr;
}

std::unique_ptr<CupsDestination> CupsDestination::Adopt(cups_dest_t* dest) {
    if (!dest) return nullptr;
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info) {
        cupsFreeDests(1, dest);
        return nullptr;
    }
    return std::unique_ptr<CupsDestination>(new CupsDestination(dest, info));
}

std::unique_ptr<CupsDestination> CupsDestination::From(cups_dest_t* dest) {
    cups_dest_t* copy = nullptr;
    if (cupsCopyDest(dest, 0, &copy) != 1) return nullptr;
    return Adopt(copy);
}

std::unique_ptr<CupsDestination> CupsDestination::Named(const std::string& name) {
    // A saved instance of a queue is listed as "queue/instance".
    const auto slash = name.find('/');
    const std::string queue = name.substr(0, slash);
    const std::string instance = slash == std::string::npos ? std::string() : name.substr(slash + 1);
    if (queue.empty()) return nullptr;
    return Adopt(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), instance.empty() ? nullptr : instance.c_str()));
}

CupsDestination::~CupsDestination() {
    cupsFreeDestInfo(m_info);
    cupsFreeDests(1, m_dest);
}

printing::PrinterInfo CupsDestination::Describe() const {
    printing::PrinterInfo printer = Identify(*m_dest);
    cups_size_t size{};
    std::string media;
    if (DefaultMedia(size, media) && size.width > 0 && size.length > 0) {
        printer.mediaWidth = size.width;
        printer.mediaLength = size.length;
        printer.marginLeft = size.left;
        printer.marginRight = size.right;
        printer.marginTop = size.top;
        printer.marginBottom = size.bottom;
    }
    printer.dpi = Resolution();
    return printer;
}

bool CupsDestination::DefaultMedia(cups_size_t& size, std::string& name) const {
    // The destination's own "media" holds the user's saved choice over the
    // printer's default; asking by name keeps the size the parent set up,
    // where the media-default call may answer with another one.
    const char* media = cupsGetOption(CUPS_MEDIA, m_dest->num_options, m_dest->options);
    if (!media || !*media) {
        ipp_attribute_t* fallback = cupsFindDestDefault(CUPS_HTTP_DEFAULT, m_dest, m_info, CUPS_MEDIA);
        media = fallback ? ippGetString(fallback, 0, nullptr) : nullptr;
    }
    if (media && *media &&
        cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, m_dest, m_info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        name = media;
        return true;
    }
    if (!cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, m_dest, m_info, CUPS_MEDIA_FLAGS_DEFAULT, &size)) return false;
    name = size.media;
    return true;
}

int CupsDestination::Resolution() const {
    ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, m_dest, m_info, "printer-resolution");
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) return kDefaultDpi;
    int yres = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int xres = ippGetResolution(attr, 0, &yres, &units);
    // One resolution for both directions: the one the printer reaches in both.
    double dpi = std::min(xres, yres);
    if (units == IPP_RES_PER_CM) dpi *= 2.54;
    const int rounded = static_cast<int>(std::lround(dpi));
    return rounded >= kLowestDpi && rounded <= kHighestDpi ? rounded : kDefaultDpi;
}

std::string CupsDestination::MediaNameFor(int width, int length) const {
    // The default's own name where it is that size, so the printer keeps the
    // margins the page was laid out within.
    cups_size_t size{};
    std::string name;
    if (DefaultMedia(size, name) && size.width == width && size.length == length) return name;
    const pwg_media_t* pwg = pwgMediaForSize(width, length);
    return pwg && pwg->pwg ? pwg->pwg : "";
}

}  // namespace platform::cups
