// The tests' printers: each document recorded as it is made, failures on
// demand.
#include "platform/printing/backends/headless/recording_printers.h"

#include <new>
#include <utility>

namespace platform::headless {

namespace {

// Keeps each document it agrees to begin as a record in one list and hands out a Document that
// knows only its index there, so the program prints through the handle while a test reads copies
// of the records. Images gather in the handle and move into the record when EndPage succeeds; Send
// and Cancel just set flags. Each step but Cancel first checks whether it is the one told to fail.
// One mutex guards settings and list for both sides, and a handle must not outlive its
// RecordingPrinters.
printing::PrinterInfo LetterPrinter() {
    printing::PrinterInfo printer;
    printer.name = "Test_Printer";
    printer.description = "Test Printer";
    printer.isDefault = true;
    printer.mediaWidth = 21590;
    printer.mediaLength = 27940;
    printer.dpi = 300;
    return printer;
}

}  // namespace

// Writes straight into its record, so a test sees a document even when the
// program never ends it.
class RecordingPrinters::Document final : public printing::PrintDocument {
public:
    Document(RecordingPrinters& owner, size_t index) : m_owner(owner), m_index(index) {}

    bool BeginPage() override {
        if (Fails(Failure::BeginPage)) return false;
        m_page.clear();
        return true;
    }
    bool AddImage(printing::PlacedImage image) override {
        std::function<void()> action;
        {
            // Copied under the lock but run after it is released: the action may call FailAt or
            // Reset, which take the same mutex and would otherwise deadlock.
            std::lock_guard lock(m_owner.m_mutex);
            action = m_owner.m_whileDrawing;
        }
        if (action) action();
        // Checked after the action has run, so a failure the action sets strikes this very image.
        if (Fails(Failure::AddImageRaises)) throw std::bad_alloc();
        if (Fails(Failure::AddImage)) return false;
        m_page.push_back(std::move(image));
        return true;
    }
    bool EndPage() override {
        if (Fails(Failure::EndPage)) return false;
        std::lock_guard lock(m_owner.m_mutex);
        if (RecordedDocument* record = RecordLocked()) record->pages.push_back(std::move(m_page));
        // Needed even after the move, which promises nothing about what is left behind, and when
        // no record was there to take the page.
        m_page.clear();
        return true;
    }
    bool Send() override {
        if (Fails(Failure::Send)) {
            // Cancel locks the mutex itself, so it must run before the lock below is taken.
            Cancel();
            return false;
        }
        std::lock_guard lock(m_owner.m_mutex);
        if (RecordedDocument* record = RecordLocked()) record->sent = true;
        return true;
    }
    void Cancel() override {
        std::lock_guard lock(m_owner.m_mutex);
        if (RecordedDocument* record = RecordLocked()) record->cancelled = true;
    }

private:
    // Null once a test has reset the printers under a document still alive.
    RecordedDocument* RecordLocked() {
        // The caller must hold the mutex for as long as it uses the pointer: a later BeginDocument
        // may reallocate the list, which is also why the handle keeps an index.
        return m_index < m_owner.m_documents.size() ? &m_owner.m_documents[m_index] : nullptr;
    }
    bool Fails(Failure step) {
        std::lock_guard lock(m_owner.m_mutex);
        return m_owner.m_failure == step;
    }

    RecordingPrinters& m_owner;
    size_t m_index;
    std::vector<printing::PlacedImage> m_page;
};

RecordingPrinters::RecordingPrinters() { Reset(); }

void RecordingPrinters::SetPrinters(const std::vector<printing::PrinterInfo>& printers) {
    std::lock_guard lock(m_mutex);
    m_printers = printers;
}

void RecordingPrinters::FailAt(Failure failure) {
    std::lock_guard lock(m_mutex);
    m_failure = failure;
}

void RecordingPrinters::WhileDrawing(std::function<void()> action) {
    std::lock_guard lock(m_mutex);
    m_whileDrawing = std::move(action);
}

std::vector<RecordedDocument> RecordingPrinters::Documents() {
    std::lock_guard lock(m_mutex);
    return m_documents;
}

int RecordingPrinters::Enumerations() {
    std::lock_guard lock(m_mutex);
    return m_enumerations;
}

void RecordingPrinters::Reset() {
    std::lock_guard lock(m_mutex);
    m_printers = {LetterPrinter()};
    m_failure = Failure::None;
    m_whileDrawing = {};
    m_documents.clear();
    m_enumerations = 0;
}

std::vector<printing::PrinterInfo> RecordingPrinters::Printers() {
    std::lock_guard lock(m_mutex);
    ++m_enumerations;
    return m_printers;
}

std::unique_ptr<printing::PrintDocument> RecordingPrinters::BeginDocument(const printing::PrinterInfo& printer,
                                                                          const printing::PageGeometry& page,
                                                                          const std::string& title) {
    std::lock_guard lock(m_mutex);
    // A refused document leaves no record at all.
    if (m_failure == Failure::BeginDocument) return nullptr;
    m_documents.push_back(RecordedDocument{printer.name, title, page, {}, false, false});
    // Still under the lock, so the last index is surely this document's: with two recorded before,
    // the third gets 2.
    return std::make_unique<Document>(*this, m_documents.size() - 1);
}

RecordingPrinters& TheRecordingPrinters() {
    // Never deleted, so documents still alive at program exit keep a valid owner.
    static RecordingPrinters* const printers = new RecordingPrinters;
    return *printers;
}

}  // namespace platform::headless
