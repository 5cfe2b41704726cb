#include "platform/single_instance.h"

QString SingleInstance::socketFolder()
{
    // A named pipe; its name carries the user's folder and only the user may open it.
    return {};
}
