// The entry of the picture reader's module, which the program loads to import a picture.
#include "platform/image/image.h"

extern "C" __attribute__((visibility("default"))) void TintwellReadPicture(const std::string& path, int fitWidth,
                                                                           int fitHeight, platform::PictureRead& read) {
    read = platform::ReadPicture(path, fitWidth, fitHeight);
}
