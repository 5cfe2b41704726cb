#include "platform/single_instance.h"

#include <QStandardPaths>

QString SingleInstance::socketFolder()
{
    // The user's runtime folder (mode 700): no other user can reach or take the name.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
