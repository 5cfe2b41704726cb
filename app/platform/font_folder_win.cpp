#include "platform/font_folder.h"

// Windows reads a registered font's names cheaply; the files are registered one by one.
bool os::addFontFolder(const std::string &)
{
    return false;
}
