#pragma once

// Adds every font file of a folder to this process's fonts through the system's font list,
// which keeps a cache per folder: after the first start a face is not read again to learn
// its name and letters. Call it before the first text is laid out. False where the system
// has no such list or refused; the caller then registers the files one by one.
#include <string>

namespace os {
bool addFontFolder(const std::string &dir);
}
