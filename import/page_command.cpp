// Reads the page command's arguments, runs the import or the restore, and says in plain words what happened.
#include "import/page_command.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "import/class_pages.h"
#include "import/limited_line_art.h"
#include "import/page_backups.h"
#include "import/page_slot.h"
#include "import/picture_title.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/page_titles.h"
#include "platform/image/image.h"
#include "platform/kernel/folder_listing.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/translation.h"

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kWrongUse = 2;
constexpr const char* kUsage =
    // TRANSLATORS: the options, PICTURE, N and T stay as they are: they are what the parent types.
    N_("use tintwell17 --import PICTURE... --page N [--title T] [--force], or tintwell17 --restore --page N "
       "[--previous]; --for-everyone does either for every user of the computer (N is 1 to 6)");

// What is wrong with the command line, then how it is used.
std::string WrongUse(const std::string& wrong) {
    // TRANSLATORS: what is wrong with the command, then how it is used.
    return TranslatedWith("%s: %s", {wrong, Translated(kUsage)});
}

struct Command {
    bool import = false;
    std::vector<std::string> pictures;  // --import A B C, or a folder
    bool restore = false;
    bool previous = false;
    bool force = false;
    bool forEveryone = false;  // into the class pages' folder
    std::optional<std::string> title;
    std::optional<std::string> page;  // as typed
};

// Takes "--name value" and "--name=value".
bool TakeValue(const char* name, int argc, char** argv, int& i, std::optional<std::string>& value) {
    const size_t length = std::strlen(name);
    if (std::strncmp(argv[i], name, length) != 0) return false;
    // With "--page=3" the value sits in the same argument, so i stays put; "--page=" gives an
    // empty value, which Parse turns down.
    if (argv[i][length] == '=') {
        value = argv[i] + length + 1;
        return true;
    }
    // A longer word that merely begins with the name, such as "--pages", is not this option.
    if (argv[i][length] != '\0') return false;
    // The next argument is taken whatever it looks like, and i moves past it: "--import --page 2"
    // makes "--page" the picture and leaves "2" to be reported as not understood. As the last
    // argument, the option gets an empty value instead of none.
    value = i + 1 < argc ? std::optional<std::string>(argv[++i]) : std::optional<std::string>("");
    return true;
}

bool IsOption(const char* arg) { return std::strncmp(arg, "--", 2) == 0; }

// Empty when the command line is sound; else what is wrong with it.
std::string Parse(int argc, char** argv, Command& command) {
    std::optional<std::string> picture;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--restore") == 0) {
            command.restore = true;
        } else if (std::strcmp(argv[i], "--previous") == 0) {
            command.previous = true;
        } else if (std::strcmp(argv[i], "--force") == 0) {
            command.force = true;
        } else if (std::strcmp(argv[i], "--for-everyone") == 0) {
            command.forEveryone = true;
        } else if (TakeValue("--import", argc, argv, i, picture)) {
            command.import = true;
            if (!picture->empty()) command.pictures.push_back(*picture);
            // The pictures that follow, as a shell's wildcard gives them.
            while (i + 1 < argc && !IsOption(argv[i + 1])) command.pictures.push_back(argv[++i]);
        } else if (!TakeValue("--page", argc, argv, i, command.page) &&
                   !TakeValue("--title", argc, argv, i, command.title)) {
            return WrongUse(TranslatedWith("\"%s\" is not something tintwell17 understands", {argv[i]}));
        }
    }
    if (command.restore == command.import) return WrongUse(Translated("say either --import or --restore"));
    if (command.import && command.pictures.empty())
        return WrongUse(Translated("--import needs the picture's file name"));
    if (command.previous && !command.restore) return WrongUse(Translated("--previous goes with --restore"));
    if ((command.force || command.title) && !command.import)
        return WrongUse(TranslatedWith("%s goes with --import", {command.force ? "--force" : "--title"}));
    if (command.title && !IsFitTitle(*command.title))
        return TranslatedWith("a title is one line of up to %d letters, with no / or \\ and not starting with a dot "
                              "or a space",
                              {std::to_string(kLongestTitle)});
    if (!command.page || command.page->empty()) return WrongUse(Translated("say which page with --page N"));
    return {};
}

// Page N is the Nth page the child meets, page 1 being the one shown first.
int PageNumber(const std::string& typed) {
    // One character only, so "03" and "10" are refused. The comparison with '0' + kPageCount works
    // only while the count is a single digit.
    if (typed.size() != 1 || typed[0] < '1' || typed[0] > '0' + kPageCount) return -1;
    // From here on pages count from 0: "3" becomes 2. Sentences for the parent add the 1 back.
    return typed[0] - '1';
}

// Gives messages a full path, since page paths are relative to the current folder. In folder /a,
// "./b/c" becomes "/a/b/c"; if the folder cannot be found out, the relative path is used.
std::string Where(const char* pagePath) {
    char folder[4096] = "";
    const std::string path = platform::NativePath(pagePath);
    if (!GetCurrentDirectoryA(sizeof(folder), folder)) return path;
    return std::string(folder) + "/" + (path.rfind("./", 0) == 0 ? path.substr(2) : path);
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Returns the exit code, so that a caller can report and leave in one statement.
int Refuse(FILE* err, const std::string& sentence) {
    std::fprintf(err, "tintwell17: %s\n", sentence.c_str());
    return kRefused;
}

void Say(FILE* out, const std::string& sentence) { std::fprintf(out, "%s\n", sentence.c_str()); }

std::string PictureSentence(const std::string& path, const platform::PictureRead& read) {
    // The reader's own words are marked where it says them.
    const std::string detail = Translated(read.detail.c_str());
    switch (read.problem) {
        case platform::PictureProblem::Missing: return TranslatedWith("there is no picture at %s.", {path});
        case platform::PictureProblem::Unreadable:
            return detail.empty() ? TranslatedWith("%s cannot be read.", {path})
                                  : TranslatedWith("%s cannot be read (%s).", {path, detail});
        case platform::PictureProblem::Empty: return TranslatedWith("%s is empty: it holds no picture.", {path});
        case platform::PictureProblem::NotAPicture:
            return detail.empty()
                       ? TranslatedWith("%s is not a PNG, JPEG or SVG picture that can be read.", {path})
                       : TranslatedWith("%s is not a PNG, JPEG or SVG picture that can be read (%s).", {path, detail});
        case platform::PictureProblem::TooLarge:
            return TranslatedWith("%s is too large (%d x %d pixels): make it smaller than %d million pixels first.",
                                  {path, std::to_string(read.fileWidth), std::to_string(read.fileHeight),
                                   std::to_string(platform::kMaxPicturePixels / 1'000'000)});
        case platform::PictureProblem::None: break;
    }
    return {};
}

// Why nothing changed, or empty when the page is in place.
std::string SlotSentence(int number, const char* pagePath, const SlotResult& result) {
    const std::string where = Where(pagePath);
    switch (result.problem) {
        case SlotProblem::NoFolder:
            return TranslatedWith("there is no page folder %s yet: start Tintwell 17 once, or use the tintwell17 "
                                  "command, which makes it.",
                                  {FolderOf(where)});
        case SlotProblem::Shown:
            return TranslatedWith(
                "page %d is on the screen of Tintwell 17 right now: turn to another page there, then try again.",
                {std::to_string(number + 1)});
        case SlotProblem::Busy:
            return TranslatedWith("another import or restore of page %d has not finished after %d seconds, so this one "
                                  "was left out: try again later.",
                                  {std::to_string(number + 1), std::to_string(kWaitForOtherReplacerMs / 1000)});
        case SlotProblem::ReadOnly:
            return TranslatedWith("the page file %s is read-only, so it was left as it is.", {where});
        case SlotProblem::NotWritten:
            return TranslatedWith("the page could not be written in %s (%s), so it was left as it is.",
                                  {FolderOf(where), Translated(result.why.c_str())});
        case SlotProblem::None: break;
    }
    return {};
}

void ReportBackup(FILE* out, const SlotResult& result) {
    if (!result.backup.empty())
        Say(out, TranslatedWith("The page it replaced is kept as %s.", {Where(result.backup.c_str())}));
    Say(out, Translated("If Tintwell 17 is running, the new page shows when the child next turns to it."));
}

std::string Mended(const LineArtReport& report) {
    std::string said;
    // `phrase` holds the count, in the plural form that suits it.
    auto add = [&said](int count, const char* phrase) {
        if (count == 0) return;
        // TRANSLATORS: between the parts of a list such as "3 specks removed, 1 gap in a line closed".
        if (!said.empty()) said += Translated(", ");
        said += platform::WithValue(phrase, std::to_string(count));
    };
    const auto n = [](int count) { return static_cast<unsigned long>(count); };
    add(report.specksRemoved, TranslatedPlural("%d speck removed", "%d specks removed", n(report.specksRemoved)));
    add(report.linesJoined,
        TranslatedPlural("%d gap in a line closed", "%d gaps in lines closed", n(report.linesJoined)));
    add(report.pixelsThickened, TranslatedPlural("%d pixel added to thicken thin lines",
                                                 "%d pixels added to thicken thin lines", n(report.pixelsThickened)));
    add(report.regionsFilledIn,
        TranslatedPlural("%d tiny region filled in", "%d tiny regions filled in", n(report.regionsFilledIn)));
    return said.empty() ? Translated("nothing needed mending") : said;
}

std::string MemoryText(size_t bytes) {
    constexpr size_t kMb = size_t{1} << 20;
    if (bytes % (kMb << 10) == 0) return std::to_string(bytes / (kMb << 10)) + " GB";
    return std::to_string(bytes / kMb) + " MB";
}

std::string LimitSentence(const std::string& path, const LimitedLineArt& limited) {
    if (limited.end == platform::WorkEnd::TooSlow)
        return TranslatedWith("%s takes too long to read (over %d seconds): it is too complicated; simplify it, or "
                              "save it as a PNG first.",
                              {path, std::to_string(limited.limits.cpuSeconds)});
    if (limited.limits.memoryBytes == 0)
        return TranslatedWith(
            "%s could not be read: it is too large or too complicated; make it smaller, or save it as a PNG first.",
            {path});
    // TRANSLATORS: the second value is an amount of memory such as "512 MB".
    return TranslatedWith("%s could not be read within %s of memory: it is too large or too complicated; make it "
                          "smaller, or save it as a PNG first.",
                          {path, MemoryText(limited.limits.memoryBytes)});
}

// Why a picture is not made into a page, or empty when it is.
std::string ArtSentence(const std::string& path, const LineArt& art) {
    switch (art.problem) {
        case LineArtProblem::NoLines:
            return TranslatedWith("%s has no lines to colour: it is blank or too faint.", {path});
        case LineArtProblem::AllDark:
            return TranslatedWith("%s is dark all over: a colouring page needs dark lines on light paper.", {path});
        case LineArtProblem::Photo:
            return TranslatedWith("%s looks like a photo or a painting: a page needs a line drawing, dark outlines on "
                                  "white, such as a colouring picture or a drawing traced over in black pen (--force "
                                  "imports it anyway).",
                                  {path});
        case LineArtProblem::FewRegions: {
            const auto regions = static_cast<unsigned long>(art.report.regions);
            return platform::WithValues(
                TranslatedPlural("%s gives only %d region to colour: a page needs a drawing whose outlines close round "
                                 "shapes to fill (--force imports it anyway).",
                                 "%s gives only %d regions to colour: a page needs a drawing whose outlines close "
                                 "round shapes to fill (--force imports it anyway).",
                                 regions),
                {path, std::to_string(regions)});
        }
        case LineArtProblem::None: break;
    }
    return {};
}

struct Import {
    std::string picture;
    int number;
    std::string title;  // the page's own title; empty for the slot's
};

// One picture onto one page. With `oneLine` the report is a single line, as for each of several pictures.
int ImportOne(const Import& import, bool force, bool oneLine, FILE* out, FILE* err) {
    const std::string& picturePath = import.picture;
    const LimitedLineArt limited = ReadLineArtWithinLimits(picturePath, kPictureLimits, force);
    if (limited.end != platform::WorkEnd::Done) return Refuse(err, LimitSentence(picturePath, limited));
    const platform::PictureRead& read = limited.read;
    if (read.problem != platform::PictureProblem::None) return Refuse(err, PictureSentence(picturePath, read));
    const LineArt& art = limited.art;
    if (art.problem != LineArtProblem::None) return Refuse(err, ArtSentence(picturePath, art));

    const char* pagePath = pageFileNames[import.number];
    const SlotResult result = ReplacePageFile(pagePath, BlankPageFileBytes(art.indices), import.title);
    if (result.problem != SlotProblem::None) return Refuse(err, SlotSentence(import.number, pagePath, result));
    const LineArtReport& report = art.report;
    const std::string title = PageTitle(import.number);
    const std::string page = std::to_string(import.number + 1);
    const std::string regions = std::to_string(report.regions);
    if (oneLine) {
        const auto count = static_cast<unsigned long>(report.regions);
        const std::string mended = Mended(report);
        if (result.backup.empty()) {
            // TRANSLATORS: page number, page title, picture file, number of regions, what was mended.
            Say(out, platform::WithValues(TranslatedPlural("Page %d (\"%s\") is now a colouring page of %s: %d region "
                                                           "to colour, mended: %s.",
                                                           "Page %d (\"%s\") is now a colouring page of %s: %d regions "
                                                           "to colour, mended: %s.",
                                                           count),
                                          {page, title, picturePath, regions, mended}));
            return kDone;
        }
        // TRANSLATORS: the same, then the file that keeps the page it replaced.
        Say(out, platform::WithValues(TranslatedPlural("Page %d (\"%s\") is now a colouring page of %s: %d region to "
                                                       "colour, mended: %s; the page it replaced is kept as %s.",
                                                       "Page %d (\"%s\") is now a colouring page of %s: %d regions to "
                                                       "colour, mended: %s; the page it replaced is kept as %s.",
                                                       count),
                                      {page, title, picturePath, regions, mended, Where(result.backup.c_str())}));
        return kDone;
    }
    Say(out, TranslatedWith("Page %d (\"%s\") is now a colouring page of %s.", {page, title, picturePath}));
    Say(out, TranslatedWith("Regions to colour: %d; the smallest has %d pixels.",
                            {regions, std::to_string(report.smallestRegion)}));
    Say(out, TranslatedWith("Mended: %s.", {Mended(report)}));
    ReportBackup(out, result);
    return kDone;
}

bool IsPictureName(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    std::string ending = name.substr(dot + 1);
    for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ending == "png" || ending == "jpg" || ending == "jpeg" || ending == "svg";
}

// The pictures named, a folder standing for the pictures in it in name order.
std::vector<std::string> PicturesOf(const std::vector<std::string>& named) {
    std::vector<std::string> pictures;
    for (const std::string& path : named) {
        if (!platform::IsFolder(path)) {
            pictures.push_back(path);
            continue;
        }
        const std::string folder = path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
        for (const std::string& name : platform::NamesIn(folder))
            if (IsPictureName(name) && !platform::IsFolder(folder + "/" + name)) pictures.push_back(folder + "/" + name);
    }
    return pictures;
}

int ImportAll(const Command& command, int first, FILE* out, FILE* err) {
    std::vector<std::string> pictures = PicturesOf(command.pictures);
    if (pictures.empty())
        return Refuse(err, TranslatedWith("%s holds no PNG, JPEG or SVG pictures.", {command.pictures.front()}));
    if (command.title && pictures.size() > 1)
        return Refuse(err, Translated("--title names one picture's page: import several pictures without it, and "
                                      "each page is named after its picture."));
    const size_t room = static_cast<size_t>(kPageCount - first);
    std::vector<std::string> leftOut;
    if (pictures.size() > room) {
        leftOut.assign(pictures.begin() + static_cast<long>(room), pictures.end());
        pictures.resize(room);
    }
    int code = kDone;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Import import{pictures[i], first + static_cast<int>(i),
                            command.title.value_or(TitleFromFileName(pictures[i]))};
        code = std::max(code, ImportOne(import, command.force, pictures.size() > 1, out, err));
    }
    if (!leftOut.empty()) {
        std::string names;
        for (const std::string& name : leftOut) names += (names.empty() ? "" : ", ") + name;
        code = std::max(code, Refuse(err, TranslatedWith("there is no page after page %d for %s: import it onto a "
                                                         "page you choose with --page.",
                                                         {std::to_string(kPageCount), names})));
    }
    return code;
}

// The page that came with the program (for a user, the class page where there is one), or with --previous
// the page that the last import or restore replaced, back in its place, the page there now kept like any
// other.
int Restore(int number, bool previous, bool forEveryone, FILE* out, FILE* err) {
    const char* pagePath = pageFileNames[number];
    std::string source;
    std::string title;
    const std::string classPage = forEveryone || previous ? std::string() : ClassPagePath(number);
    if (!classPage.empty()) {
        source = classPage;
        title = OwnTitle(classPage.c_str()).value_or("");
    } else if (previous) {
        const std::vector<std::string> backups = BackupPaths(pagePath);
        if (backups.empty())
            return Refuse(err, TranslatedWith("page %d has no earlier version kept: no import or restore has "
                                              "replaced it here.",
                                              {std::to_string(number + 1)}));
        source = backups.back();
        title = OwnTitle(source.c_str()).value_or("");
    } else {
        const char* dataFolder = std::getenv("TINTWELL17_DATA_DIR");
        if (!dataFolder || !*dataFolder)
            return Refuse(err, Translated("the pages that came with Tintwell 17 are not known here: use the "
                                          "tintwell17 command, which knows where they are."));
        source = std::string(dataFolder) + "/SaveTW17/" + (std::strrchr(pagePath, '\\') + 1);
    }
    LoadPages check;
    check.InitPalette();
    std::vector<uint8_t> bytes;
    std::string why;
    // Read as bytes, so that this command never holds the source as a page on screen.
    if (!ReadPageFileBytes(source.c_str(), bytes, why) || !check.LoadPageBytes(bytes))
        return Refuse(err, previous
                               ? TranslatedWith("the earlier page %s is missing or damaged.", {Where(source.c_str())})
                               : TranslatedWith("the page that came with Tintwell 17, %s, is missing or damaged.",
                                                {source}));

    const SlotResult result = ReplacePageFile(pagePath, bytes, title);
    if (result.problem != SlotProblem::None) return Refuse(err, SlotSentence(number, pagePath, result));
    const std::string page = std::to_string(number + 1);
    if (previous) {
        Say(out, TranslatedWith("Page %d (\"%s\") is as it was before, from %s.",
                                {page, PageTitle(number), Where(source.c_str())}));
    } else if (!classPage.empty()) {
        Say(out, TranslatedWith("Page %d (\"%s\") is the page for everyone on this computer again, from %s.",
                                {page, PageTitle(number), classPage}));
    } else {
        Say(out, TranslatedWith("Page %d (\"%s\") is the page that came with Tintwell 17 again.",
                                {page, PageTitle(number)}));
    }
    ReportBackup(out, result);
    return kDone;
}

}  // namespace

// Looser than Parse on purpose of matching by prefix: "--pages" counts as a page command here,
// then Parse reports it with the usage text.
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
        Refuse(err, TranslatedWith("there is no page %s: the pages are numbered 1 to %d, in the order the child meets "
                                   "them.",
                                   {*command.page, std::to_string(kPageCount)}));
        return kWrongUse;
    }
    if (command.forEveryone) {
        // The class pages' folder is made by the package; its pages take the places of the user's.
        const std::string& folder = ClassPagesFolder();
        // The pictures are named from where the command was typed.
        char here[4096] = "";
        if (!GetCurrentDirectoryA(sizeof here, here))
            return Refuse(err, Translated("the current folder cannot be found."));
        for (std::string& picture : command.pictures)
            if (!picture.empty() && picture[0] != '/') picture = std::string(here) + "/" + picture;
        if (!platform::IsFolder(folder + "/SaveTW17") || !SetCurrentDirectoryA(folder.c_str()))
            return Refuse(err, TranslatedWith("there is no folder for everyone's pages, %s/SaveTW17: installing the "
                                              "package makes it, or make it as root with mkdir -p.",
                                              {folder}));
    }
    return command.import ? ImportAll(command, number, out, err)
                          : Restore(number, command.previous, command.forEveryone, out, err);
}
