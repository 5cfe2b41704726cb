#include "mart_api.h"

#include "api_util.h"
#include "seed.h"
#include "store.h"

#include <algorithm>

using namespace api;

namespace {

const QString Id = QStringLiteral("(\\d+)");

// The order an order moves through; canceled stands apart.
int stage(const QString &status)
{
    static const QStringList Flow{OrderStatus::New, OrderStatus::Accepted, OrderStatus::Delivering,
                                  OrderStatus::Done};
    return int(Flow.indexOf(status));
}

Reply storeFailed()
{
    return Reply::detail(500, QStringLiteral("서버에 저장하지 못했어요. 잠시 뒤 다시 해 주세요."));
}

Reply orderNotFound()
{
    return Reply::detail(404, QStringLiteral("주문을 찾을 수 없어요."));
}

} // namespace

MartApi::MartApi(Store &store, const ServerOptions &options)
    : m_store(store), m_options(options), m_rng(options.seed ^ 0x5eed1234u),
      m_martLat(store.document(QStringLiteral("mart"))[u"lat"].toDouble(MartLat)),
      m_martLng(store.document(QStringLiteral("mart"))[u"lng"].toDouble(MartLng))
{
    m_release.version = options.latestVersion;
    m_release.notes = options.latestNotes;
    routeSession();
    routeOrders();
    routeCatalogue();
    routePromotion();
    routeSupply();
    routeMedia();
    routeRelease();
}

MartApi::Handler MartApi::authed(Handler handler) const
{
    return [this, handler = std::move(handler)](const ApiRequest &request,
                                                const QStringList &args) {
        const QByteArray auth = request.header("authorization");
        const QByteArray scheme = auth.left(7).toLower();
        const QString token =
            scheme == "bearer " ? QString::fromLatin1(auth.mid(7).trimmed()) : QString();
        // Each request is one transaction: an order and its lines, the settings and the
        // account number, an applied price import are written whole or not at all.
        try {
            Store::Transaction tx(m_store);
            if (!m_store.tokenValid(token))
                return Reply::detail(401, QStringLiteral("로그인이 풀렸어요. 다시 로그인해 주세요."));
            Reply reply = handler(request, args);
            tx.commit();
            return reply;
        } catch (const StoreError &) {
            return storeFailed();
        }
    };
}

QJsonObject MartApi::settings() const
{
    const QJsonValue stored = m_store.document(QStringLiteral("settings"));
    return stored.isObject() ? stored.toObject() : defaultSettings();
}

QJsonObject MartApi::orderJson(const Order &order, const QString &lang) const
{
    return order.toJson(lang, m_martLat, m_martLng);
}

void MartApi::revokeTokens()
{
    m_store.revokeTokens();
}

// --- session and store identity -------------------------------------------------------------

void MartApi::routeSession()
{
    m_router.add("POST", QStringLiteral("/marts/auth/login"), [this](const ApiRequest &r, auto) {
        const auto body = r.jsonObject();
        if (!body)
            return badBody();
        const QJsonValue id = body->value(u"login_id");
        const QJsonValue pw = body->value(u"login_pw");
        if (!id.isString() || !pw.isString() || id.toString().trimmed().isEmpty() ||
            pw.toString().isEmpty())
            return Reply::detail(400, QStringLiteral("아이디와 비밀번호를 적어 주세요."));
        if (id.toString().trimmed() != m_options.loginId || pw.toString() != m_options.loginPw)
            return Reply::detail(401, QStringLiteral("아이디 또는 비밀번호가 맞지 않아요."));
        return Reply::json(QJsonObject{{QStringLiteral("token"), m_store.issueToken()},
                                       {QStringLiteral("name"), m_options.martName}});
    });

    // The replaced token keeps working for a minute so that requests already under way
    // with it do not end the new session.
    m_router.add(
        "POST", QStringLiteral("/marts/me/refresh"), authed([this](const ApiRequest &r, auto) {
            const QString old = QString::fromLatin1(r.header("authorization").mid(7).trimmed());
            const QString token = m_store.issueToken();
            m_store.retireToken(old, 60);
            return Reply::json(QJsonObject{{QStringLiteral("token"), token},
                                           {QStringLiteral("name"), m_options.martName}});
        }));

    m_router.add(
        "GET", QStringLiteral("/marts/me"), authed([this](const ApiRequest &, auto) {
            QJsonObject mart = m_store.document(QStringLiteral("mart")).toObject();
            mart.insert(QStringLiteral("name"), m_options.martName);
            const QDate end = QDate::fromString(mart[u"contract_end"].toString(), Qt::ISODate);
            if (end.isValid())
                mart.insert(QStringLiteral("contract_days_left"), seoulNow().date().daysTo(end));
            return Reply::json(mart);
        }));
}

// --- orders ---------------------------------------------------------------------------------

void MartApi::routeOrders()
{
    m_router.add("GET", QStringLiteral("/marts/me/orders"),
                 authed([this](const ApiRequest &r, auto) { return listOrders(r); }));
    m_router.add("GET", QStringLiteral("/marts/me/orders/watch"),
                 authed([this](const ApiRequest &r, auto) { return watch(r); }));
    m_router.add("GET", QStringLiteral("/marts/me/orders/") + Id,
                 authed([this](const ApiRequest &r, const QStringList &a) {
                     return getOrder(r, a[0].toLongLong());
                 }));
    m_router.add("PATCH", QStringLiteral("/marts/me/orders/") + Id,
                 authed([this](const ApiRequest &r, const QStringList &a) {
                     return setStatus(r, a[0].toLongLong());
                 }));
    m_router.add("PUT", QStringLiteral("/marts/me/orders/") + Id + QStringLiteral("/picked"),
                 authed([this](const ApiRequest &r, const QStringList &a) {
                     return setPicked(r, a[0].toLongLong());
                 }));
    m_router.add("GET", QStringLiteral("/marts/me/orders/") + Id + QStringLiteral("/spot"),
                 authed([this](const ApiRequest &, const QStringList &a) {
                     return spot(a[0].toLongLong());
                 }));
}

Reply MartApi::listOrders(const ApiRequest &request) const
{
    const int limit =
        int(std::clamp<qint64>(queryNumber(request, QStringLiteral("limit"), 50), 1, 500));
    const qint64 before = queryNumber(request, QStringLiteral("before_id"), 0);
    const QList<Order> page = m_store.orders(limit, before);
    const QString language = lang(request);
    QJsonArray items;
    for (const Order &o : page)
        items.append(orderJson(o, language));
    const qint64 last = page.isEmpty() ? 0 : page.last().id;
    return Reply::json(QJsonObject{
        {QStringLiteral("items"), items},
        {QStringLiteral("live"), m_store.liveCount()},
        {QStringLiteral("has_more"), last > 0 && m_store.hasOrdersBefore(last)},
        {QStringLiteral("next_before_id"), last},
    });
}

Reply MartApi::watch(const ApiRequest &request) const
{
    const qint64 since = queryNumber(request, QStringLiteral("since"), 0);
    QJsonArray ids;
    for (qint64 id : m_store.newIdsAfter(since))
        ids.append(id);
    return Reply::json(QJsonObject{{QStringLiteral("latest_id"), m_store.latestId()},
                                   {QStringLiteral("live"), m_store.liveCount()},
                                   {QStringLiteral("new_ids"), ids}});
}

Reply MartApi::getOrder(const ApiRequest &request, qint64 id) const
{
    const std::optional<Order> order = m_store.order(id);
    if (!order)
        return orderNotFound();
    return Reply::json(orderJson(*order, lang(request)));
}

Reply MartApi::setStatus(const ApiRequest &request, qint64 id)
{
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    const QJsonValue wanted = body->value(u"status");
    if (!wanted.isString())
        return Reply::detail(400, QStringLiteral("바꿀 상태를 보내 주세요."));
    const QString target = wanted.toString();
    if (!OrderStatus::known(target))
        return Reply::detail(400, QStringLiteral("알 수 없는 주문 상태예요: %1").arg(target));

    std::optional<Order> order = m_store.order(id);
    if (!order)
        return orderNotFound();
    const QString from = order->status;
    if (from == OrderStatus::Done)
        return Reply::detail(409, QStringLiteral("이미 완료된 주문이라 바꿀 수 없어요."));
    if (from == OrderStatus::Canceled)
        return Reply::detail(409, QStringLiteral("이미 취소된 주문이라 바꿀 수 없어요."));
    if (from == target)
        return Reply::detail(
            409, QStringLiteral("이미 '%1' 상태인 주문이에요.").arg(OrderStatus::label(from)));
    const bool forward = target == OrderStatus::Canceled || stage(target) == stage(from) + 1;
    if (!forward) {
        if (stage(target) < stage(from)) {
            return Reply::detail(409,
                                 QStringLiteral("'%1' 주문을 '%2' 상태로 되돌릴 수 없어요.")
                                     .arg(OrderStatus::label(from), OrderStatus::label(target)));
        }
        return Reply::detail(409, QStringLiteral("'%1' 주문은 '%2' 상태로 바로 넘길 수 없어요."
                                                 " 순서대로 진행해 주세요.")
                                      .arg(OrderStatus::label(from), OrderStatus::label(target)));
    }

    const QDateTime now = seoulNow();
    order->status = target;
    if (target == OrderStatus::Accepted) {
        const QJsonObject s = settings();
        order->acceptedAt = now;
        order->etaMin = s[u"prep_min"].toInt() + s[u"prep_extra_min"].toInt();
    } else if (target == OrderStatus::Delivering) {
        order->deliveringAt = now;
        if (!order->pickup) {
            // The courier sets off from the store.
            order->courierLat = m_martLat;
            order->courierLng = m_martLng;
            order->courierAt = now;
        }
    } else if (target == OrderStatus::Done) {
        order->doneAt = now;
    } else if (target == OrderStatus::Canceled) {
        order->cancelReason = body->value(u"reason").toString().trimmed();
    }
    m_store.saveOrder(*order);
    return Reply::json(orderJson(*order, lang(request)));
}

Reply MartApi::setPicked(const ApiRequest &request, qint64 id)
{
    std::optional<Order> order = m_store.order(id);
    if (!order)
        return orderNotFound();
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    const QJsonValue list = body->value(u"picked");
    if (!list.isArray())
        return Reply::detail(400, QStringLiteral("담은 줄 목록(picked)을 보내 주세요."));
    QList<int> picked;
    for (const QJsonValue &v : list.toArray()) {
        const std::optional<qint64> position = wholeNumber(v);
        if (!position || *position < 0 || *position >= order->items.size()) {
            return Reply::detail(400, QStringLiteral("없는 줄 번호예요: %1 (0~%2)")
                                          .arg(v.toVariant().toString())
                                          .arg(order->items.size() - 1));
        }
        if (!picked.contains(int(*position)))
            picked.append(int(*position));
    }
    if (!order->live())
        return Reply::detail(409, QStringLiteral("이미 끝난 주문이라 바꿀 수 없어요."));
    std::sort(picked.begin(), picked.end());
    order->picked = picked;
    m_store.saveOrder(*order);

    QJsonArray answer;
    for (int p : std::as_const(picked))
        answer.append(p);
    return Reply::json(QJsonObject{{QStringLiteral("picked"), answer}});
}

Reply MartApi::spot(qint64 id)
{
    std::optional<Order> order = m_store.order(id);
    if (!order)
        return orderNotFound();
    if (order->status != OrderStatus::Delivering || order->pickup)
        return Reply::json(QJsonObject{{QStringLiteral("live"), false}});

    // The courier's phone reports now and then; between reports the last position stands.
    const QDateTime now = seoulNow();
    if (!order->courierLat || !order->courierLng || !order->courierAt.isValid() ||
        order->courierAt.secsTo(now) >= 15) {
        const auto [lat, lng] = courierPosition(*order, now);
        order->courierLat = lat;
        order->courierLng = lng;
        order->courierAt = now;
        m_store.saveOrder(*order);
    }
    return Reply::json(QJsonObject{{QStringLiteral("live"), true},
                                   {QStringLiteral("lat"), *order->courierLat},
                                   {QStringLiteral("lng"), *order->courierLng},
                                   {QStringLiteral("at"), isoText(order->courierAt)}});
}

Order MartApi::placeOrder(const QJsonObject &overrides)
{
    const QJsonObject s = settings();
    const OrderFactory factory(m_store.products(), s);
    const QDateTime now = seoulNow();
    const QJsonValue pickup = overrides.value(u"pickup");
    Order order;
    do {
        order = factory.place(m_rng, now);
    } while (pickup.isBool() && order.pickup != pickup.toBool());

    const QString status = overrides.value(u"status").toString();
    if (OrderStatus::known(status))
        advanceOrder(order, status, m_rng, now, s[u"prep_min"].toInt());
    order.apply(overrides);
    if (overrides.contains(u"items") && !overrides.contains(u"picked")) {
        // Packed lines follow the new basket: all of it once packing is over.
        QList<int> picked;
        for (int i = 0; i < order.items.size(); ++i) {
            if (order.picked.contains(i) || order.status == OrderStatus::Delivering ||
                order.status == OrderStatus::Done)
                picked.append(i);
        }
        order.picked = picked;
    }
    if (overrides.contains(u"items") && !overrides.contains(u"delivery_fee")) {
        const int freeOver = s[u"free_ship_over"].toInt();
        order.deliveryFee = !order.pickup && (freeOver <= 0 || order.goods() < freeOver)
                                ? s[u"delivery_fee"].toInt()
                                : 0;
    }
    order.id = 0;
    order.id = m_store.insertOrder(order);
    return order;
}

std::optional<Order> MartApi::patchOrder(qint64 id, const QJsonObject &fields)
{
    std::optional<Order> order = m_store.order(id);
    if (!order)
        return std::nullopt;
    order->apply(fields);
    if (fields.contains(u"courier_lat") && !fields.contains(u"courier_at"))
        order->courierAt = seoulNow();
    m_store.saveOrder(*order);
    return order;
}

void MartApi::clearOrders()
{
    m_store.clearOrders();
}
