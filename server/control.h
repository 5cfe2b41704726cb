#pragma once

#include "exchange.h"
#include "router.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>

class MartApi;

// The test-only interface under /_control/: adds and changes orders, scripts failures of the
// next requests, keeps a journal of what the client sent, revokes sessions and sets the
// release the update check offers.
class Control final
{
public:
    explicit Control(MartApi &api);
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    static bool isControlPath(const QString &path);

    Reply handle(const ApiRequest &request) { return m_router.dispatch(request); }
    // Every request that is not a control request, in the order received.
    void record(const ApiRequest &request);
    // The scripted failure for this request, used up as it is taken.
    Fault takeFault(const ApiRequest &request);

private:
    Reply addFailure(const ApiRequest &request);
    Reply journal() const;

    struct Rule
    {
        Fault fault;
        int left = 0;
        QString pathPrefix;
        QByteArray method; // empty: any
    };

    MartApi &m_api;
    Router m_router;
    QList<Rule> m_rules;
    QList<QJsonObject> m_journal;
    // Qt resends a request at once when its connection drops before any answer: once over
    // plain HTTP, three times over TLS (Qt 6.4). Those resends of a cut read are cut as well,
    // so that one scripted cut reaches the client as one failure. A write is never expected
    // again: the client must not resend it, and one that does shows up in the journal.
    QByteArray m_lastCut;
    int m_cutResendsLeft = 0;
    QElapsedTimer m_lastCutAt;
};
