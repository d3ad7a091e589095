// ReadLineArtWithinLimits: the child reads and converts; the answer crosses the pipe as plain fields.
#include "import/limited_line_art.h"

#include <cstring>

#include "page/load_pages.h"

namespace {

class Writer {
public:
    void Int(int value) { Raw(&value, sizeof(value)); }
    void Text(const std::string& text) { Sized(text.data(), text.size()); }
    void Sized(const void* data, size_t size) {
        Int(static_cast<int>(size));
        Raw(data, size);
    }
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    void Raw(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    }
    std::vector<uint8_t> m_bytes;
};

// Reads what Writer wrote; any short or odd field makes the whole answer bad.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    int Int() {
        int value = 0;
        Raw(&value, sizeof(value));
        return value;
    }
    std::vector<uint8_t> Sized() {
        const int size = Int();
        if (size < 0 || static_cast<size_t>(size) > m_bytes.size() - m_at) {
            m_ok = false;
            return {};
        }
        std::vector<uint8_t> out(m_bytes.begin() + m_at, m_bytes.begin() + m_at + size);
        m_at += size;
        return out;
    }
    std::string Text() {
        const std::vector<uint8_t> bytes = Sized();
        return std::string(bytes.begin(), bytes.end());
    }
    bool AllRead() const { return m_ok && m_at == m_bytes.size(); }

private:
    void Raw(void* data, size_t size) {
        if (m_bytes.size() - m_at < size) {
            m_ok = false;
            return;
        }
        std::memcpy(data, m_bytes.data() + m_at, size);
        m_at += size;
    }
    const std::vector<uint8_t>& m_bytes;
    size_t m_at = 0;
    bool m_ok = true;
};

std::vector<uint8_t> ReadAndConvert(const std::string& path, bool force) {
    const platform::PictureRead read =
        platform::ReadPicture(path, kPageWidth - 2 * kFrameWidth, kPageHeight - 2 * kFrameWidth);
    Writer out;
    out.Int(static_cast<int>(read.problem));
    out.Text(read.detail);
    out.Int(read.fileWidth);
    out.Int(read.fileHeight);
    if (read.problem != platform::PictureProblem::None) return out.Take();
    const LineArt art = MakeLineArt(read.picture, force);
    out.Int(static_cast<int>(art.problem));
    const LineArtReport& report = art.report;
    for (int value : {report.regions, report.smallestRegion, report.specksRemoved, report.linesJoined,
                      report.pixelsThickened, report.regionsFilledIn})
        out.Int(value);
    out.Sized(art.indices.data(), art.indices.size());
    return out.Take();
}

}  // namespace

LimitedLineArt ReadLineArtWithinLimits(const std::string& path, const platform::WorkLimits& limits, bool force) {
    LimitedLineArt result;
    const platform::WorkResult work = platform::RunWithinLimits(limits, [&path, force] { return ReadAndConvert(path, force); });
    result.end = work.end;
    result.limits = work.limits;
    if (work.end != platform::WorkEnd::Done) return result;
    Reader in(work.bytes);
    result.read.problem = static_cast<platform::PictureProblem>(in.Int());
    result.read.detail = in.Text();
    result.read.fileWidth = in.Int();
    result.read.fileHeight = in.Int();
    if (result.read.problem == platform::PictureProblem::None) {
        result.art.problem = static_cast<LineArtProblem>(in.Int());
        LineArtReport& report = result.art.report;
        for (int* value : {&report.regions, &report.smallestRegion, &report.specksRemoved, &report.linesJoined,
                           &report.pixelsThickened, &report.regionsFilledIn})
            *value = in.Int();
        result.art.indices = in.Sized();
        const bool sized = result.art.problem != LineArtProblem::None ||
                           result.art.indices.size() == static_cast<size_t>(kPagePixels);
        if (!sized) result.end = platform::WorkEnd::Failed;
    }
    if (!in.AllRead()) result.end = platform::WorkEnd::Failed;
    return result;
}
