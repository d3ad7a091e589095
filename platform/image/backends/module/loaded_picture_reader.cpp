// The program reads pictures through a module of its own: GdkPixbuf, librsvg
// and the libraries behind them are loaded only when a picture is imported.
#include <string>

#include "platform/image/image.h"
#include "platform/kernel/program_module.h"
#include "platform/kernel/translation.h"

namespace platform {

PictureRead ReadPicture(const std::string& path, int fitWidth, int fitHeight) {
    using Reader = void (*)(const std::string&, int, int, PictureRead&);
    static std::string why;
    static const auto reader = reinterpret_cast<Reader>(
        ProgramModuleFunction(kPictureReaderModule, kPictureReaderFunction, why));
    PictureRead read;
    if (!reader) {
        read.problem = PictureProblem::Unreadable;
        read.detail = TranslatedWith("the program's picture reader cannot be loaded: %s", {why});
        return read;
    }
    reader(path, fitWidth, fitHeight, read);
    return read;
}

}  // namespace platform
