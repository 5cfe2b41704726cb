#include "services/watcher.h"

#include <QtGlobal>

Watcher &Watcher::i()
{
    // The composition root (or a test) builds the watcher and installs it for its lifetime.
    if (!s_instance)
        qFatal("Watcher::i() before a watcher was installed");
    return *s_instance;
}
