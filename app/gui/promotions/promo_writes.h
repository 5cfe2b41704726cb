#pragma once
// The promotion writes that need more than one request, without widgets.

#include <QCoroTask>
#include <QString>

class DiveVoz;

// After a push whose answer was lost: whether it went out, read from a fresh overview (today's
// push is gone and the log holds this title). A failed reload fails.
QCoro::Task<bool> pushWentOut(DiveVoz &api, QString title);
