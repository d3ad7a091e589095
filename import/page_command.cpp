// Reads the page command's arguments, runs the import or the restore, and says in plain words what happened.
#include "import/page_command.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "import/limited_line_art.h"
#include "import/page_slot.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/page_titles.h"
#include "platform/image/image.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/native_path.h"

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kWrongUse = 2;
constexpr const char* kUsage =
    "use tintwell17 --import PICTURE --page N, or tintwell17 --restore --page N (N is 1 to 6)";

struct Command {
    std::optional<std::string> picture;  // --import
    bool restore = false;
    std::optional<std::string> page;  // as typed
};

// Takes "--name value" and "--name=value".
bool TakeValue(const char* name, int argc, char** argv, int& i, std::optional<std::string>& value) {
    const size_t length = std::strlen(name);
    if (std::strncmp(argv[i], name, length) != 0) return false;
    if (argv[i][length] == '=') {
        value = argv[i] + length + 1;
        return true;
    }
    if (argv[i][length] != '\0') return false;
    value = i + 1 < argc ? std::optional<std::string>(argv[++i]) : std::optional<std::string>("");
    return true;
}

// Empty when the command line is sound; else what is wrong with it.
std::string Parse(int argc, char** argv, Command& command) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--restore") == 0) {
            command.restore = true;
        } else if (!TakeValue("--import", argc, argv, i, command.picture) &&
                   !TakeValue("--page", argc, argv, i, command.page)) {
            return std::string("\"") + argv[i] + "\" is not something tintwell17 understands: " + kUsage;
        }
    }
    if (command.restore == command.picture.has_value())
        return std::string("say either --import or --restore: ") + kUsage;
    if (command.picture && command.picture->empty())
        return std::string("--import needs the picture's file name: ") + kUsage;
    if (!command.page || command.page->empty()) return std::string("say which page with --page N: ") + kUsage;
    return {};
}

// Page N is the Nth page the child meets, page 1 being the one shown first.
int PageNumber(const std::string& typed) {
    if (typed.size() != 1 || typed[0] < '1' || typed[0] > '0' + kPageCount) return -1;
    return typed[0] - '1';
}

std::string Where(const char* pagePath) {
    char folder[4096] = "";
    const std::string path = platform::NativePath(pagePath);
    if (!GetCurrentDirectoryA(sizeof(folder), folder)) return path;
    return std::string(folder) + "/" + (path.rfind("./", 0) == 0 ? path.substr(2) : path);
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

int Refuse(FILE* err, const std::string& sentence) {
    std::fprintf(err, "tintwell17: %s\n", sentence.c_str());
    return kRefused;
}

std::string PictureSentence(const std::string& path, const platform::PictureRead& read) {
    const std::string detail = read.detail.empty() ? "" : " (" + read.detail + ")";
    switch (read.problem) {
        case platform::PictureProblem::Missing: return "there is no picture at " + path + ".";
        case platform::PictureProblem::Unreadable: return path + " cannot be read" + detail + ".";
        case platform::PictureProblem::Empty: return path + " is empty: it holds no picture.";
        case platform::PictureProblem::NotAPicture:
            return path + " is not a PNG, JPEG or SVG picture that can be read" + detail + ".";
        case platform::PictureProblem::TooLarge:
            return path + " is too large (" + std::to_string(read.fileWidth) + " x " + std::to_string(read.fileHeight) +
                   " pixels): make it smaller than " + std::to_string(platform::kMaxPicturePixels / 1'000'000) +
                   " million pixels first.";
        case platform::PictureProblem::None: break;
    }
    return {};
}

// Why nothing changed, or empty when the page is in place.
std::string SlotSentence(int number, const char* pagePath, const SlotResult& result) {
    const std::string where = Where(pagePath);
    switch (result.problem) {
        case SlotProblem::NoFolder:
            return "there is no page folder " + FolderOf(where) +
                   " yet: start Tintwell 17 once, or use the tintwell17 command, which makes it.";
        case SlotProblem::Shown:
            return "page " + std::to_string(number + 1) +
                   " is on the screen of Tintwell 17 right now: turn to another page there, then try again.";
        case SlotProblem::ReadOnly: return "the page file " + where + " is read-only, so it was left as it is.";
        case SlotProblem::NotWritten:
            return "the page could not be written in " + FolderOf(where) + " (" + result.why +
                   "), so it was left as it is.";
        case SlotProblem::None: break;
    }
    return {};
}

void ReportBackup(FILE* out, const char* pagePath, const SlotResult& result) {
    if (result.backedUp)
        std::fprintf(out, "The page it replaced is kept as %s.\n", Where(BackupPagePath(pagePath).c_str()).c_str());
    std::fprintf(out, "If Tintwell 17 is running, the new page shows when the child next turns to it.\n");
}

std::string Mended(const LineArtReport& report) {
    std::string said;
    auto add = [&said](int count, const char* one, const char* many) {
        if (count == 0) return;
        if (!said.empty()) said += ", ";
        said += std::to_string(count) + " " + (count == 1 ? one : many);
    };
    add(report.specksRemoved, "speck removed", "specks removed");
    add(report.linesJoined, "gap in a line closed", "gaps in lines closed");
    add(report.pixelsThickened, "pixel added to thicken thin lines", "pixels added to thicken thin lines");
    add(report.regionsFilledIn, "tiny region filled in", "tiny regions filled in");
    return said.empty() ? "nothing needed mending" : said;
}

std::string MemoryText(size_t bytes) {
    constexpr size_t kMb = size_t{1} << 20;
    if (bytes % (kMb << 10) == 0) return std::to_string(bytes / (kMb << 10)) + " GB";
    return std::to_string(bytes / kMb) + " MB";
}

std::string LimitSentence(const std::string& path, const LimitedLineArt& limited) {
    if (limited.end == platform::WorkEnd::TooSlow)
        return path + " takes too long to read (over " + std::to_string(limited.limits.cpuSeconds) +
               " seconds): it is too complicated; simplify it, or save it as a PNG first.";
    const std::string within =
        limited.limits.memoryBytes > 0 ? " within " + MemoryText(limited.limits.memoryBytes) + " of memory" : "";
    return path + " could not be read" + within +
           ": it is too large or too complicated; make it smaller, or save it as a PNG first.";
}

int Import(const std::string& picturePath, int number, FILE* out, FILE* err) {
    const LimitedLineArt limited = ReadLineArtWithinLimits(picturePath);
    if (limited.end != platform::WorkEnd::Done) return Refuse(err, LimitSentence(picturePath, limited));
    const platform::PictureRead& read = limited.read;
    if (read.problem != platform::PictureProblem::None) return Refuse(err, PictureSentence(picturePath, read));
    const LineArt& art = limited.art;
    if (art.problem == LineArtProblem::NoLines)
        return Refuse(err, picturePath + " has no lines to colour: it is blank or too faint.");
    if (art.problem == LineArtProblem::AllDark)
        return Refuse(err, picturePath + " is dark all over: a colouring page needs dark lines on light paper.");

    const char* pagePath = pageFileNames[number];
    const SlotResult result = ReplacePageFile(pagePath, BlankPageFileBytes(art.indices));
    if (result.problem != SlotProblem::None) return Refuse(err, SlotSentence(number, pagePath, result));
    const LineArtReport& report = art.report;
    std::fprintf(out, "Page %d (\"%s\") is now a colouring page of %s.\n", number + 1, PageTitleName(number),
                 picturePath.c_str());
    std::fprintf(out, "Regions to colour: %d; the smallest has %d pixels.\n", report.regions, report.smallestRegion);
    std::fprintf(out, "Mended: %s.\n", Mended(report).c_str());
    ReportBackup(out, pagePath, result);
    return kDone;
}

int Restore(int number, FILE* out, FILE* err) {
    const char* dataFolder = std::getenv("TINTWELL17_DATA_DIR");
    if (!dataFolder || !*dataFolder)
        return Refuse(err,
                      "the pages that came with Tintwell 17 are not known here: use the tintwell17 command, which "
                      "knows where they are.");
    const char* pagePath = pageFileNames[number];
    const std::string name = std::strrchr(pagePath, '\\') + 1;
    const std::string shipped = std::string(dataFolder) + "/SaveTW17/" + name;
    LoadPages check;
    check.InitPalette();
    std::vector<uint8_t> bytes;
    std::string why;
    if (!check.LoadCOL(shipped.c_str()) || !ReadPageFileBytes(shipped.c_str(), bytes, why))
        return Refuse(err, "the page that came with Tintwell 17, " + shipped + ", is missing or damaged.");

    const SlotResult result = ReplacePageFile(pagePath, bytes);
    if (result.problem != SlotProblem::None) return Refuse(err, SlotSentence(number, pagePath, result));
    std::fprintf(out, "Page %d (\"%s\") is the page that came with Tintwell 17 again.\n", number + 1,
                 PageTitleName(number));
    ReportBackup(out, pagePath, result);
    return kDone;
}

}  // namespace

bool IsPageCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--import", 8) == 0 || std::strcmp(argv[i], "--restore") == 0 ||
            std::strncmp(argv[i], "--page", 6) == 0)
            return true;
    return false;
}

int RunPageCommand(int argc, char** argv, FILE* out, FILE* err) {
    Command command;
    if (const std::string wrong = Parse(argc, argv, command); !wrong.empty()) {
        std::fprintf(err, "tintwell17: %s\n", wrong.c_str());
        return kWrongUse;
    }
    const int number = PageNumber(*command.page);
    if (number < 0) {
        std::fprintf(
            err,
            "tintwell17: there is no page %s: the pages are numbered 1 to %d, in the order the child meets them.\n",
            command.page->c_str(), kPageCount);
        return kWrongUse;
    }
    return command.picture ? Import(*command.picture, number, out, err) : Restore(number, out, err);
}
