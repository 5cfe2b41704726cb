#include "platform/alerts.h"

// The interface has no code of its own; this file gives its meta-object a home.
