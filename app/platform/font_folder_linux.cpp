#include "platform/font_folder.h"

#include <fontconfig/fontconfig.h>

bool os::addFontFolder(const std::string &dir)
{
    // Fontconfig reads the folder's cache when it is current and writes one when it is not.
    return FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8 *>(dir.c_str())) == FcTrue;
}
