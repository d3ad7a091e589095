// The catalogue: every bitmap with its name or id and size, the cursor, the
// icon and the strings, and how they go into the pack.
#include "resources/generator/catalogue.h"

#include <stdexcept>

#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"
#include "resources/generator/art_language.h"
#include "resources/generator/art_music_messages.h"
#include "resources/generator/art_pictures.h"
#include "resources/generator/art_print_messages.h"
#include "resources/generator/desktop_icons.h"
#include "resources/generator/dib_encoding.h"
#include "resources/generator/pack_writer.h"

namespace {

using art::ButtonKind;
using art::Canvas;

// Copies the w x h area at (x, y) of `source` to (toX, toY) of `target`.
void CopyArea(const Canvas& source, int x, int y, int w, int h, Canvas& target, int toX, int toY) {
    cairo_t* cr = target.Cr();
    cairo_save(cr);
    cairo_rectangle(cr, toX, toY, w, h);
    cairo_clip(cr);
    // SOURCE replaces the target's pixels, alpha included, instead of blending over them. It would
    // also replace everything around the area, which is why the clip comes first.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The offset puts source pixel (x, y) on (toX, toY). For the right border it is 90 - 934 =
    // -844, so source column 934 lands on column 90.
    cairo_set_source_surface(cr, source.Surface(), toX - x, toY - y);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The borders are cut from one drawing of the whole frame, so the four
// strips meet without a seam.
void AddBorders(std::vector<CataloguePicture>& bitmaps) {
    std::unique_ptr<Canvas> frame = art::DrawFrame();
    // The frame is 1024 by 768: 90 rows above, 588 in the middle and 90 below. The top and bottom
    // strips are stacked here, the left and right ones stand side by side below, and
    // ColoringScreen takes them apart with the same numbers.
    auto topBottom = std::make_unique<Canvas>(1024, 180);
    CopyArea(*frame, 0, 0, 1024, 90, *topBottom, 0, 0);
    CopyArea(*frame, 0, 678, 1024, 90, *topBottom, 0, 90);
    auto leftRight = std::make_unique<Canvas>(180, 588);
    CopyArea(*frame, 0, 90, 90, 588, *leftRight, 0, 0);
    CopyArea(*frame, 934, 90, 90, 588, *leftRight, 90, 0);
    bitmaps.push_back({"TopBottomBorder", 0, std::move(topBottom)});
    bitmaps.push_back({"LeftRightBorder", 0, std::move(leftRight)});
}

// One button's two pictures. Both states share one size, so a pressed button covers the released
// one exactly.
struct ButtonPictures {
    ButtonKind kind;
    const char* up;
    const char* down;
    int width;
    int height;
};

// The names are the keys of the pack and of Catalogue::Bitmap. The contact sheet asks for some of
// them by literal name, so a renamed entry makes that lookup throw.
constexpr ButtonPictures kButtons[] = {
    {ButtonKind::Quit, "QuitBtn", "QuitBtnDn", 128, 50},     {ButtonKind::Print, "PrintBtn", "PrintBtnDn", 64, 60},
    {ButtonKind::Clear, "ClearBtn", "ClearBtnDn", 64, 60},   {ButtonKind::Info, "InfoBtn", "InfoBtnDn", 128, 50},
    {ButtonKind::Up, "UpBtn", "UpBtnDn", 64, 60},            {ButtonKind::Down, "DownBtn", "DownBtnDn", 64, 60},
    {ButtonKind::Ok, "OKButtonUp", "OKButtonDown", 128, 50}, {ButtonKind::Goodbye, "QuitBtnUpEnd", "QuitBtnDnEnd", 124, 52},
};

struct StringEntry {
    int id;
    const char* text;
};

constexpr StringEntry kStrings[] = {
    {1, N_("Start Up")},
    {2, N_("Could not start timer.")},
    {5, "Tintwell"},
};

// The order decides the ids in the pack: 64 becomes icon 1, 48 icon 2 and 32 icon 3. IconGroup
// writes a side into a single byte.
constexpr int kIconSides[] = {64, 48, 32};

// The terminating zero is left out, so the text's length is known only from the size of the
// vector.
std::vector<uint8_t> Bytes(const char* text) { return std::vector<uint8_t>(text, text + std::char_traits<char>::length(text)); }

// Every picture with words on it, in the drawing language.
std::vector<CataloguePicture> DrawWordedPictures(const std::string& version) {
    std::vector<CataloguePicture> pictures;
    pictures.push_back({"Titles", 0, art::DrawTitles()});
    for (const ButtonPictures& button : kButtons) {
        pictures.push_back({button.up, 0, art::DrawButton(button.kind, false, button.width, button.height)});
        pictures.push_back({button.down, 0, art::DrawButton(button.kind, true, button.width, button.height)});
    }
    pictures.push_back({"AboutTextFrame", 0, art::DrawAboutFrame(version)});
    pictures.push_back({"EndingScrn", 0, art::DrawEndingScreen()});
    return pictures;
}

}  // namespace

const art::Canvas& Catalogue::Bitmap(const std::string& name) const {
    for (const LanguagePictures& language : languages) {
        if (language.code != shownLanguage) continue;
        for (const CataloguePicture& picture : language.pictures) {
            if (picture.name == name) return *picture.image;
        }
    }
    for (const CataloguePicture& picture : bitmaps) {
        if (picture.name == name) return *picture.image;
    }
    throw std::out_of_range("no bitmap named " + name);
}

const art::Canvas& Catalogue::Bitmap(int id) const {
    for (const CataloguePicture& picture : bitmaps) {
        // Named pictures also carry an id, 0, so the empty name is what marks a picture as
        // findable by id.
        if (picture.name.empty() && picture.id == id) return *picture.image;
    }
    throw std::out_of_range("no bitmap " + std::to_string(id));
}

Catalogue DrawCatalogue(const std::string& version) {
    Catalogue catalogue;
    auto& bitmaps = catalogue.bitmaps;
    AddBorders(bitmaps);
    art::DrawInLanguage("en", nullptr);
    for (CataloguePicture& picture : DrawWordedPictures(version)) bitmaps.push_back(std::move(picture));
    bitmaps.push_back({"BlankTitles", 0, art::DrawBlankTitles()});
    bitmaps.push_back({"DotPattern", 0, art::DrawDotPattern()});
    bitmaps.push_back({"IntroScr", 0, art::DrawIntroPicture()});
    bitmaps.push_back({"PrintSentMsg", 0, art::DrawPrintMessage(true)});
    bitmaps.push_back({"PrintFailedMsg", 0, art::DrawPrintMessage(false)});
    bitmaps.push_back({"MusicOnMsg", 0, art::DrawMusicMessage(true)});
    bitmaps.push_back({"MusicOffMsg", 0, art::DrawMusicMessage(false)});
    for (int group = 0; group < 8; ++group) bitmaps.push_back({"", 91 + group, art::DrawGroupTab(group)});
    for (int colour = 1; colour <= 224; ++colour) bitmaps.push_back({"", 100 + colour, art::DrawSwatch(colour)});
    catalogue.editCursor = art::DrawEditCursor();
    for (int side : kIconSides) catalogue.icons.push_back(art::DrawDesktopIcon(side));
    return catalogue;
}

bool AddLanguage(Catalogue& catalogue, const std::string& code, std::vector<uint8_t> messages,
                 const std::string& version) {
    platform::MessageCatalogue words;
    if (!words.Read(messages.data(), messages.size())) return false;
    art::DrawInLanguage(code, &words);
    catalogue.languages.push_back({code, std::move(messages), DrawWordedPictures(version)});
    art::DrawInLanguage("en", nullptr);
    return true;
}

std::vector<uint8_t> PackCatalogue(const Catalogue& catalogue, const std::vector<WaveClip>& sounds) {
    PackWriter pack;
    const ResourceKey bitmapType = ResourceKey::Id(2), cursorType = ResourceKey::Id(1), iconType = ResourceKey::Id(3),
                      stringType = ResourceKey::Id(6), iconGroupType = ResourceKey::Id(14);
    for (const CataloguePicture& picture : catalogue.bitmaps) {
        const ResourceKey key = picture.name.empty() ? ResourceKey::Id(picture.id) : ResourceKey::Named(picture.name);
        pack.Add(bitmapType, key, Dib24(*picture.image));
    }
    for (const WaveClip& clip : sounds) pack.Add(ResourceKey::Named("WAVE"), ResourceKey::Id(clip.id), clip.riff);
    pack.Add(cursorType, ResourceKey::Named("EditCursor"), MonochromeCursor(*catalogue.editCursor, 0, 0));
    std::vector<IconPart> parts;
    for (size_t i = 0; i < catalogue.icons.size(); ++i) {
        std::vector<uint8_t> image = IconImage(*catalogue.icons[i]);
        const auto id = static_cast<uint16_t>(i + 1);
        parts.push_back({catalogue.icons[i]->Width(), id, static_cast<uint32_t>(image.size())});
        pack.Add(iconType, ResourceKey::Id(id), std::move(image));
    }
    pack.Add(iconGroupType, ResourceKey::Named("TWLIcon"), IconGroup(parts));
    // A language's picture goes under "<name>.<code>", found first once that language is chosen.
    for (const LanguagePictures& language : catalogue.languages) {
        pack.Add(ResourceKey::Named(platform::kMessagesType), ResourceKey::Named(language.code), language.messages);
        for (const CataloguePicture& picture : language.pictures)
            pack.Add(bitmapType, ResourceKey::Named(picture.name + "." + language.code), Dib24(*picture.image));
    }
    for (const StringEntry& entry : kStrings) pack.Add(stringType, ResourceKey::Id(entry.id), Bytes(entry.text));
    return pack.Bytes();
}
