// The resource generator: draws every picture and makes every sound and page,
// then writes the resource pack, the page files, the icons for the desktop and
// a contact sheet to look at.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "resources/generator/catalogue.h"
#include "resources/generator/contact_sheet.h"
#include "resources/generator/desktop_icons.h"
#include "resources/generator/pages.h"
#include "resources/generator/sounds.h"

namespace {

// Takes five arguments, makes the catalogue, pages and sounds in memory, then writes the outputs
// one after another. The catalogue feeds the pack, the PNG icon and the contact sheet; the pages
// feed their own files and the sheet as well. WriteFile creates missing parent folders and
// replaces an existing file. The first step that reports failure ends the run with 1, and files
// written before it stay on disk.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is counted too, so five arguments make argc 6. A wrong count returns 2, which a
    // caller can tell from the 1 of a failed write.
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s VERSION PACK DATA_FOLDER CONTACT_SHEET ICON_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string version = argv[1];
    const std::filesystem::path pack = argv[2], data = argv[3], sheet = argv[4], icons = argv[5];

    const Catalogue catalogue = DrawCatalogue(version);
    const std::vector<PageFile> pages = MakePages();
    if (!WriteFile(pack, PackCatalogue(catalogue, MakeSounds()))) {
        std::fprintf(stderr, "cannot write %s\n", pack.c_str());
        return 1;
    }
    for (const PageFile& page : pages) {
        if (!WriteFile(data / "SaveTW17" / page.name, page.bytes)) {
            std::fprintf(stderr, "cannot write page %s\n", page.name.c_str());
            return 1;
        }
    }
    const std::filesystem::path icon = data / "tintwell17.png";
    // Cairo's PNG writer does not create folders, so this comes after the page writes, which make
    // the data folder. front() needs at least one icon in the catalogue.
    if (cairo_surface_write_to_png(catalogue.icons.front()->Surface(), icon.c_str()) != CAIRO_STATUS_SUCCESS ||
        !WriteContactSheet(catalogue, pages, sheet)) {
        std::fprintf(stderr, "cannot write %s or %s\n", icon.c_str(), sheet.c_str());
        return 1;
    }
    if (!art::WriteDesktopIcons(icons)) {
        std::fprintf(stderr, "cannot write the desktop icons into %s\n", icons.c_str());
        return 1;
    }
    return 0;
}
