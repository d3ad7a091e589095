// A document drawn into a PDF page by page and handed to the print service
// as one job, cancelled there if any step of the handing fails.
#include "platform/printing/backends/cups/cups_print_document.h"

#include <algorithm>
#include <utility>

#include "platform/kernel/translation.h"
#include "platform/printing/backends/cups/sigpipe_held.h"

namespace platform::cups {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr size_t kChunkBytes = 64 * 1024;
constexpr int kConnectTimeoutMs = 5000;

}  // namespace

void CupsPrintDocument::Report(const char* step) const {
    // The program shows no printing failure; this line is for whoever sets the printer up, each time.
    m_tell(step, {cupsLastErrorString()}, false);
}

CupsPrintDocument::CupsPrintDocument(std::unique_ptr<CupsDestination> destination,
                                     const printing::PageGeometry& page, std::string title, std::string media,
                                     TellGrownUpLine tell)
    : m_destination(std::move(destination)),
      m_page(page),
      m_title(std::move(title)),
      m_media(std::move(media)),
      m_tell(tell),
      m_pdf(std::make_unique<PdfPages>(page.sheetWidth * kPointsPerInch / page.dpi,
                                       page.sheetHeight * kPointsPerInch / page.dpi, m_title)) {}

PointRect CupsPrintDocument::ToPoints(const RECT& sheetPixels) const {
    const double scale = kPointsPerInch / m_page.dpi;
    return PointRect{sheetPixels.left * scale, sheetPixels.top * scale,
                     (sheetPixels.right - sheetPixels.left) * scale, (sheetPixels.bottom - sheetPixels.top) * scale};
}

bool CupsPrintDocument::BeginPage() {
    if (!m_pdf || m_pageOpen) return false;
    m_pageOpen = true;
    return true;
}

bool CupsPrintDocument::AddImage(printing::PlacedImage image) {
    if (!m_pdf || !m_pageOpen) return false;
    const auto& pixels = image.pixels;
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.pixels.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height))
        return false;
    m_images.push_back(std::move(image));
    return true;
}

bool CupsPrintDocument::EndPage() {
    if (!m_pdf || !m_pageOpen) return false;
    m_pageOpen = false;
    // Image targets count from the printable area's corner; the PDF counts from the sheet's.
    const RECT& printable = m_page.printable;
    const PointRect clip = ToPoints(printable);
    bool drawn = true;
    for (const auto& image : m_images)
        drawn = drawn && m_pdf->Draw(image.pixels, ToPoints(Offset(image.target, printable.left, printable.top)), clip);
    m_images.clear();
    if (!drawn || !m_pdf->EndPage()) return false;
    ++m_pagesEnded;
    return true;
}

bool CupsPrintDocument::Send() {
    if (!m_pdf || m_pageOpen || m_pagesEnded == 0) return false;
    auto pdf = m_pdf->Finish();
    m_pdf.reset();
    if (!pdf) {
        m_tell(N_("printing: the PDF could not be made"), {}, false);
        return false;
    }
    return SendJob(*pdf);
}

bool CupsPrintDocument::SendJob(const std::vector<unsigned char>& pdf) {
    const SigpipeHeld quietPipe;
    cups_dest_t* dest = m_destination->Dest();
    // A connection of the job's own to the same print service: closing it
    // drops a document cut short, where ending the request would print it.
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs, nullptr);
    if (!http) {
        Report(N_("printing: the print service cannot be reached: %s"));
        return false;
    }
    cups_option_t* options = nullptr;
    int optionCount = 0;
    // The sheet the page was laid out for, whatever the printer would choose by itself.
    if (!m_media.empty()) optionCount = cupsAddOption(CUPS_MEDIA, m_media.c_str(), optionCount, &options);
    int jobId = 0;
    const ipp_status_t created =
        cupsCreateDestJob(http, dest, m_destination->Info(), &jobId, m_title.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (created > IPP_STATUS_OK_CONFLICTING || jobId <= 0) {
        Report(N_("printing: the job was refused: %s"));
        httpClose(http);
        return false;
    }
    const bool sent = WritePdf(http, jobId, pdf);
    httpClose(http);
    // Never leave a job that could print half a document.
    if (!sent) cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, jobId);
    return sent;
}

bool CupsPrintDocument::WritePdf(http_t* http, int jobId, const std::vector<unsigned char>& pdf) {
    cups_dest_t* dest = m_destination->Dest();
    cups_dinfo_t* info = m_destination->Info();
    if (cupsStartDestDocument(http, dest, info, jobId, m_title.c_str(), CUPS_FORMAT_PDF, 0, nullptr, 1) !=
        HTTP_STATUS_CONTINUE) {
        Report(N_("printing: the document was refused: %s"));
        return false;
    }
    for (size_t offset = 0; offset < pdf.size(); offset += kChunkBytes) {
        const size_t length = std::min(kChunkBytes, pdf.size() - offset);
        if (cupsWriteRequestData(http, reinterpret_cast<const char*>(pdf.data() + offset), length) !=
            HTTP_STATUS_CONTINUE) {
            Report(N_("printing: the document could not be sent: %s"));
            return false;
        }
    }
    if (cupsFinishDestDocument(http, dest, info) > IPP_STATUS_OK_CONFLICTING) {
        Report(N_("printing: the document was not accepted: %s"));
        return false;
    }
    return true;
}

void CupsPrintDocument::Cancel() {
    m_pdf.reset();
    m_images.clear();
    m_pageOpen = false;
}

}  // namespace platform::cups
