#include "control.h"

#include "api_util.h"
#include "mart_api.h"

#include <QJsonArray>

using namespace api;

namespace {

// A long demo run should not grow without bound; tests clear the journal long before this.
constexpr qsizetype JournalLimit = 5000;
// A client's automatic resend follows the dropped connection within milliseconds.
constexpr qint64 ResendWindowMs = 2000;

} // namespace

// The lambdas hold this, and m_api is kept by reference, so both have to outlive the last
// dispatch. An id in a path arrives as the text a[0]; digits too long for qint64 turn into 0.
Control::Control(MartApi &api) : m_api(api)
{
    m_router.add("POST", QStringLiteral("/_control/orders"), [this](const ApiRequest &r, auto) {
        QJsonObject overrides;
        // A blank body means no overrides, while a body that is present but is not a JSON object
        // is refused before an order is placed.
        if (!r.body.trimmed().isEmpty()) {
            const auto body = r.jsonObject();
            if (!body)
                return badBody();
            overrides = *body;
        }
        const Order order = m_api.orders().placeOrder(overrides);
        return Reply::json(
            QJsonObject{{QStringLiteral("id"), order.id},
                        {QStringLiteral("order"), m_api.context().orderJson(order, api::lang(r))}});
    });
    m_router.add("DELETE", QStringLiteral("/_control/orders"), [this](const ApiRequest &, auto) {
        m_api.orders().clearOrders();
        return Reply::json(QJsonObject{{QStringLiteral("ok"), true}});
    });
    m_router.add(
        "PATCH", QStringLiteral("/_control/orders/(\\d+)"),
        [this](const ApiRequest &r, const QStringList &a) {
            const auto body = r.jsonObject();
            if (!body)
                return badBody();
            const auto order = m_api.orders().patchOrder(a[0].toLongLong(), *body);
            if (!order)
                return Reply::detail(404, QStringLiteral("주문을 찾을 수 없어요."));
            return Reply::json(QJsonObject{
                {QStringLiteral("order"), m_api.context().orderJson(*order, api::lang(r))}});
        });
    // {"status": text}: the supplier moves a purchase order on (accepted, shipped, delivered,
    // cancel_requested, rejected, …), as its own system would.
    m_router.add("PATCH", QStringLiteral("/_control/supply/orders/(\\d+)"),
                 [this](const ApiRequest &r, const QStringList &a) {
                     const auto body = r.jsonObject();
                     if (!body)
                         return badBody();
                     // A missing or non-string status reads as empty and is refused like a blank
                     // one; other text is passed on trimmed, with no list of known states here.
                     const QString status = body->value(u"status").toString().trimmed();
                     if (status.isEmpty())
                         return Reply::detail(400, QStringLiteral("status를 적어 주세요."));
                     const auto order =
                         m_api.purchasing().setSupplyStatus(a[0].toLongLong(), status);
                     if (!order)
                         return Reply::detail(404, QStringLiteral("발주를 찾을 수 없어요."));
                     return Reply::json(QJsonObject{{QStringLiteral("order"), *order}});
                 });
    // {"supplier_id", "valid_seconds"}: a supplier hands out a new invitation code; a negative
    // time gives one that has already expired.
    m_router.add("POST", QStringLiteral("/_control/supply/invites"),
                 [this](const ApiRequest &r, auto) {
                     const auto body = r.jsonObject();
                     if (!body)
                         return badBody();
                     // supplier_id falls back to 0 when left out, and valid_seconds to 7 * 24 *
                     // 3600 = 604800, one week. An empty code coming back is taken to mean an
                     // unknown supplier.
                     const QString code = m_api.purchasing().addInvitation(
                         body->value(u"supplier_id").toInteger(),
                         body->value(u"valid_seconds").toInteger(7 * 24 * 3600));
                     if (code.isEmpty())
                         return Reply::detail(404, QStringLiteral("공급사를 찾을 수 없어요."));
                     return Reply::json(QJsonObject{{QStringLiteral("code"), code}});
                 });
    // {"action": "publish"|"reject"}: ends a waiting product photo's review now.
    m_router.add(
        "POST", QStringLiteral("/_control/products/(\\d+)/review"),
        [this](const ApiRequest &r, const QStringList &a) {
            const auto body = r.jsonObject();
            // An unreadable body leaves the action empty and so gets the same 400 as an unknown
            // one. The check has to come before reviewPhoto(), which is handed only a bool: a
            // misspelt "publish" would otherwise count as a rejection.
            const QString action = body ? body->value(u"action").toString() : QString();
            if (action != u"publish" && action != u"reject")
                return Reply::detail(400, QStringLiteral("action은 publish나 reject예요."));
            if (!m_api.products().reviewPhoto(a[0].toLongLong(), action == u"publish"))
                return Reply::detail(404, QStringLiteral("검수를 기다리는 사진이 없어요."));
            return ok();
        });
    // An empty catalogue.
    m_router.add("DELETE", QStringLiteral("/_control/products"), [this](const ApiRequest &, auto) {
        m_api.products().clearProducts();
        return ok();
    });
    m_router.add("POST", QStringLiteral("/_control/fail"),
                 [this](const ApiRequest &r, auto) { return addFailure(r); });
    m_router.add("DELETE", QStringLiteral("/_control/fail"), [this](const ApiRequest &, auto) {
        // Clearing the rules alone is not enough: the resend of a request that was already cut
        // would still be cut, so the owed count goes too.
        m_rules.clear();
        m_cutResendsLeft = 0;
        return ok();
    });
    m_router.add("GET", QStringLiteral("/_control/journal"),
                 [this](const ApiRequest &, auto) { return journal(); });
    m_router.add("DELETE", QStringLiteral("/_control/journal"), [this](const ApiRequest &, auto) {
        m_journal.clear();
        return ok();
    });
    m_router.add("POST", QStringLiteral("/_control/revoke"), [this](const ApiRequest &, auto) {
        m_api.session().revokeTokens();
        return ok();
    });
    // {"night_rule": false} lets promotion pushes go out at any hour.
    m_router.add("POST", QStringLiteral("/_control/config"), [this](const ApiRequest &r, auto) {
        const auto body = r.jsonObject();
        if (!body)
            return badBody();
        // A missing or non-boolean night_rule leaves the switch as it was, and the answer is still
        // ok.
        if (body->value(u"night_rule").isBool())
            m_api.context().nightRule = body->value(u"night_rule").toBool();
        return ok();
    });
    // The store's settings as given, unchecked; {} brings back the seeded ones.
    m_router.add("PUT", QStringLiteral("/_control/settings"), [this](const ApiRequest &r, auto) {
        const auto body = r.jsonObject();
        if (!body)
            return badBody();
        m_api.account().setSettingsDocument(*body);
        return ok();
    });
    // Coupons, flyers and pushes. {"review": "ok"|"rejected"|"pending"} decides a flyer image now.
    m_router.add("POST", QStringLiteral("/_control/flyer-images/(\\d+)"),
                 [this](const ApiRequest &r, const QStringList &a) {
                     const auto body = r.jsonObject();
                     if (!body)
                         return badBody();
                     // Without a "review" key the image is passed as "ok", so an empty object is
                     // enough to approve it.
                     const QString review = body->value(u"review").toString(QStringLiteral("ok"));
                     if (!m_api.promotions().setFlyerImageReview(a[0].toLongLong(), review))
                         return Reply::detail(404, QStringLiteral("사진을 찾을 수 없어요."));
                     return ok();
                 });
    // {"used_count": n}
    m_router.add("PUT", QStringLiteral("/_control/coupons/(\\d+)"),
                 [this](const ApiRequest &r, const QStringList &a) {
                     const auto body = r.jsonObject();
                     // wholeNumber() turns away 2.5, "3" and a missing key alike, so the
                     // dereference below has a value.
                     if (!body || !wholeNumber(body->value(u"used_count")))
                         return badBody();
                     if (!m_api.promotions().setCouponUses(
                             a[0].toLongLong(), *wholeNumber(body->value(u"used_count"))))
                         return Reply::detail(404, QStringLiteral("쿠폰을 찾을 수 없어요."));
                     return ok();
                 });
    // Today's push counts as sent; {"title", "body"} optional.
    m_router.add(
        "POST", QStringLiteral("/_control/promo-push/sent"), [this](const ApiRequest &r, auto) {
            // jsonObject() refuses an empty body, so a blank one is turned into {} first and then
            // takes both default texts.
            const auto body = r.body.trimmed().isEmpty() ? std::optional<QJsonObject>(QJsonObject())
                                                         : r.jsonObject();
            if (!body)
                return badBody();
            m_api.promotions().markPushSentToday(
                body->value(u"title").toString(QStringLiteral("오늘의 특가")),
                body->value(u"body").toString(QStringLiteral("오늘만 이 값이에요.")));
            return ok();
        });
    // {"seeded": true} brings back the demo's coupons, flyers and push log; else all are emptied.
    m_router.add(
        "POST", QStringLiteral("/_control/promotions/reset"), [this](const ApiRequest &r, auto) {
            const auto body = r.body.trimmed().isEmpty() ? std::optional<QJsonObject>(QJsonObject())
                                                         : r.jsonObject();
            if (!body)
                return badBody();
            // Only a JSON true brings the seeds back; an empty body, a missing key or the text
            // "true" reads as false.
            m_api.promotions().resetPromotions(body->value(u"seeded").toBool(false));
            return ok();
        });
    // {"version", "notes", "url", "sha256", "download_status", "chunked"}: the release the update
    // check offers and how its installer is served. Keys left out take their defaults; an
    // empty "url" or "sha256" leaves that key out of the answer.
    m_router.add("POST", QStringLiteral("/_control/release"), [this](const ApiRequest &r, auto) {
        const auto body = r.jsonObject();
        if (!body)
            return badBody();
        m_api.release().setRelease(*body);
        return ok();
    });
}

// The slash keeps lookalikes apart: "/_control/fail" matches, "/_controller" does not and stays an
// ordinary API path. Gateway asks this first, so control requests neither enter the journal nor
// use up a rule.
bool Control::isControlPath(const QString &path)
{
    return path == u"/_control" || path.startsWith(u"/_control/");
}

// Copies the request into one JSON entry. Query, header values and body are decoded as UTF-8, so
// bytes that are not valid UTF-8 do not survive unchanged.
void Control::record(const ApiRequest &request)
{
    QJsonObject headers;
    for (const auto &[name, value] : request.headers) {
        const QString key = QString::fromLatin1(name);
        const QString text = QString::fromUtf8(value);
        // A plain insert would keep only the last of several headers with one name; here the
        // values "a" and "b" become "a, b", in arrival order.
        headers.insert(key,
                       headers.contains(key) ? headers.value(key).toString() + u", " + text : text);
    }
    QJsonObject entry{{QStringLiteral("method"), QString::fromLatin1(request.method)},
                      {QStringLiteral("path"), request.path},
                      {QStringLiteral("query"), QString::fromUtf8(request.rawQuery)},
                      {QStringLiteral("headers"), headers},
                      {QStringLiteral("body"), QString::fromUtf8(request.body)}};
    if (!request.parts.isEmpty()) {
        // Multipart bodies are kept as their parts; file contents as their size only.
        QJsonArray parts;
        for (const UploadPart &part : request.parts) {
            QJsonObject p{{QStringLiteral("name"), part.name},
                          {QStringLiteral("filename"), part.fileName},
                          {QStringLiteral("content_type"), part.contentType},
                          {QStringLiteral("size"), part.data.size()}};
            // A part without a file name is treated as an ordinary form field, so its text is
            // worth keeping beside the size.
            if (part.fileName.isEmpty())
                p.insert(QStringLiteral("value"), QString::fromUtf8(part.data));
            parts.append(p);
        }
        entry.insert(QStringLiteral("parts"), parts);
    }
    m_journal.append(entry);
    // Each call adds one entry, so removing one is enough: the 5001st pushes out the oldest and
    // the list stays at 5000.
    if (m_journal.size() > JournalLimit)
        m_journal.removeFirst();
}

Reply Control::journal() const
{
    QJsonArray list;
    for (const QJsonObject &entry : m_journal)
        list.append(entry);
    return items(list);
}

Reply Control::addFailure(const ApiRequest &request)
{
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    static const QStringList Modes{QStringLiteral("status"),   QStringLiteral("delay"),
                                   QStringLiteral("cut"),      QStringLiteral("garbage"),
                                   QStringLiteral("truncate"), QStringLiteral("done_cut"),
                                   QStringLiteral("done_late")};
    const QString mode = body->value(u"mode").toString(QStringLiteral("status"));
    if (!Modes.contains(mode))
        return Reply::detail(400, QStringLiteral("mode는 %1 중 하나예요.").arg(Modes.join(u", ")));
    Rule rule;
    rule.left = body->value(u"count").toInt(1);
    rule.pathPrefix = body->value(u"path").toString();
    rule.method = body->value(u"method").toString().toUpper().toLatin1();
    rule.fault.mode = Fault::Mode(Modes.indexOf(mode) + 1);
    rule.fault.status = body->value(u"status").toInt(500);
    if (body->value(u"detail").isString())
        rule.fault.detail = body->value(u"detail").toString();
    rule.fault.delayMs = std::clamp(body->value(u"delay_ms").toInt(1000), 0, 120000);
    if (rule.left < 1 || rule.fault.status < 100 || rule.fault.status > 599)
        return Reply::detail(400, QStringLiteral("count는 1 이상, status는 100~599여야 해요."));
    // A new script starts afresh: a resend still owed to an earlier cut is not cut any more.
    m_cutResendsLeft = 0;
    m_rules.append(rule);
    return ok();
}

Fault Control::takeFault(const ApiRequest &request)
{
    const QByteArray signature =
        request.method + ' ' + request.path.toUtf8() + '?' + request.rawQuery + '\n' + request.body;
    if (m_cutResendsLeft > 0 && m_lastCut == signature && m_lastCutAt.elapsed() < ResendWindowMs) {
        --m_cutResendsLeft;
        Fault cut;
        cut.mode = Fault::Mode::Cut;
        return cut;
    }
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        Rule &rule = m_rules[i];
        if (!request.path.startsWith(rule.pathPrefix) ||
            (!rule.method.isEmpty() && rule.method != request.method))
            continue;
        const Fault fault = rule.fault;
        if (--rule.left == 0)
            m_rules.removeAt(i);
        if (fault.mode == Fault::Mode::Cut &&
            (request.method == "GET" || request.method == "HEAD")) {
            m_lastCut = signature;
            m_cutResendsLeft = request.tls ? 3 : 1;
            m_lastCutAt.start();
        }
        return fault;
    }
    return {};
}
