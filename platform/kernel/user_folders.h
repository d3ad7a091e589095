// The desktop's folders for the user's own files.
#pragma once

#include <string>

namespace platform {

// The pictures folder, as `xdg-user-dir PICTURES` names it: XDG_PICTURES_DIR
// from user-dirs.dirs in $XDG_CONFIG_HOME (else ~/.config), else ~/Pictures.
// Empty when there is no home folder to start from.
std::string UserPicturesFolder();

// Makes `path` and every missing folder above it. On failure `why` says what
// stopped it. The last folder is the program's own, so a link in its place
// (in a shared folder, say) is refused rather than followed.
bool MakeFolders(const std::string& path, std::string& why);

}  // namespace platform
