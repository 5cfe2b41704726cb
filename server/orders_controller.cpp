// Customer orders: the list, the new-order poll, status changes, packing and the
// courier's position; orders placed and changed by hand for the demo and the tests.

#include "orders_controller.h"

#include "api_util.h"
#include "seed.h"
#include "store.h"

#include <algorithm>

using namespace api;

namespace {

// Captures the order id, which handlers read as a[0]. Digits only, so "watch" is never taken for
// an id; a number too large for qint64 converts to 0.
const QString Id = QStringLiteral("(\\d+)");

// The order an order moves through; canceled stands apart.
int stage(const QString &status)
{
    // New is 0, Accepted 1, Delivering 2 and Done 3. Canceled gives -1, so setStatus deals with it
    // before comparing stages.
    static const QStringList Flow{OrderStatus::New, OrderStatus::Accepted, OrderStatus::Delivering,
                                  OrderStatus::Done};
    return int(Flow.indexOf(status));
}

Reply orderNotFound()
{
    return Reply::detail(404, QStringLiteral("주문을 찾을 수 없어요."));
}

} // namespace

void OrdersController::route(Router &router)
{
    router.add("GET", QStringLiteral("/marts/me/orders"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return listOrders(r); }));
    router.add("GET", QStringLiteral("/marts/me/orders/watch"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return watch(r); }));
    router.add("GET", QStringLiteral("/marts/me/orders/") + Id,
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   return getOrder(r, a[0].toLongLong());
               }));
    router.add("PATCH", QStringLiteral("/marts/me/orders/") + Id,
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   return setStatus(r, a[0].toLongLong());
               }));
    router.add("PUT", QStringLiteral("/marts/me/orders/") + Id + QStringLiteral("/picked"),
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   return setPicked(r, a[0].toLongLong());
               }));
    router.add("GET", QStringLiteral("/marts/me/orders/") + Id + QStringLiteral("/spot"),
               m_ctx.authed([this](const ApiRequest &, const QStringList &a) {
                   return spot(a[0].toLongLong());
               }));
}

// Keeps finished replies by limit, starting id and language, so repeated requests for an unchanged
// list cost no query for orders and no JSON building.
Reply OrdersController::listOrders(const ApiRequest &request) const
{
    const int limit =
        int(std::clamp<qint64>(queryNumber(request, QStringLiteral("limit"), 50), 1, 500));
    const qint64 before = queryNumber(request, QStringLiteral("before_id"), 0);
    const QString language = lang(request);
    const qint64 changes = m_ctx.store.changeCount();
    // Kept pages hold only for the change count they were made at. Any difference drops them all,
    // since one order can alter the live count and the paging of every page.
    if (changes != m_listsAt) {
        m_lists.clear();
        m_listsAt = changes;
    }
    // Uses the clamped limit, so 0 and 1 share an entry, as do 500 and 9,000.
    const QString key = QStringLiteral("%1 %2 %3").arg(limit).arg(before).arg(language);
    if (const auto cached = m_lists.constFind(key); cached != m_lists.cend())
        return *cached;
    if (m_lists.size() >= 64) // pages far back, each asked once
        m_lists.clear();

    const QList<Order> page = m_ctx.store.orders(limit, before);
    QJsonArray items;
    for (const Order &o : page)
        items.append(m_ctx.orderJson(o, language));
    // The last id on the page is where the next one starts, which relies on the store listing
    // newest first. A page of orders 90 to 41 answers 41, and the client sends that as before_id.
    // An empty page gives 0 and has_more false.
    const qint64 last = page.isEmpty() ? 0 : page.last().id;
    Reply reply = Reply::json(QJsonObject{
        {QStringLiteral("items"), items},
        {QStringLiteral("live"), m_ctx.store.liveCount()},
        {QStringLiteral("has_more"), last > 0 && m_ctx.store.hasOrdersBefore(last)},
        {QStringLiteral("next_before_id"), last},
    });
    m_lists.insert(key, reply);
    return reply;
}

// The poll carries ids and counts instead of whole orders, which keeps it small. The client passes
// the newest id it knows as since; without one, 0 is used.
Reply OrdersController::watch(const ApiRequest &request) const
{
    const qint64 since = queryNumber(request, QStringLiteral("since"), 0);
    QJsonArray ids;
    for (qint64 id : m_ctx.store.newIdsAfter(since))
        ids.append(id);
    return Reply::json(QJsonObject{{QStringLiteral("latest_id"), m_ctx.store.latestId()},
                                   {QStringLiteral("live"), m_ctx.store.liveCount()},
                                   {QStringLiteral("new_ids"), ids}});
}

Reply OrdersController::getOrder(const ApiRequest &request, qint64 id) const
{
    const std::optional<Order> order = m_ctx.store.order(id);
    if (!order)
        return orderNotFound();
    return Reply::json(m_ctx.orderJson(*order, lang(request)));
}

// Moves an order one step along its flow or cancels it. The body is checked first (400), then the
// order's existence (404), then whether the move is allowed (409); nothing is changed or saved
// until all of these pass.
Reply OrdersController::setStatus(const ApiRequest &request, qint64 id)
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
    // The cancel dialog's reason field sets no limit of its own.
    const auto reason = boundedText(body->value(u"reason"), LineFieldMax);
    if (!reason)
        return Reply::detail(
            400, QStringLiteral("취소 이유는 %1자까지의 글자로 보내 주세요.").arg(LineFieldMax));

    std::optional<Order> order = m_ctx.store.order(id);
    if (!order)
        return orderNotFound();
    const QString from = order->status;
    // Done and Canceled are final. They are tested before the comparison with the target, so
    // repeating a finished state gets the message about a finished order.
    if (from == OrderStatus::Done)
        return Reply::detail(409, QStringLiteral("이미 완료된 주문이라 바꿀 수 없어요."));
    if (from == OrderStatus::Canceled)
        return Reply::detail(409, QStringLiteral("이미 취소된 주문이라 바꿀 수 없어요."));
    if (from == target)
        return Reply::detail(
            409, QStringLiteral("이미 '%1' 상태인 주문이에요.").arg(OrderStatus::label(from)));
    // Canceling is allowed from each state that gets this far. Otherwise the target must be
    // exactly the next stage: New to Accepted is 1 against 0 + 1 and passes, New to Delivering is
    // 2 against 1 and does not.
    const bool forward = target == OrderStatus::Canceled || stage(target) == stage(from) + 1;
    if (!forward) {
        // Going back and skipping ahead are both refused, each with its own explanation.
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
        const QJsonObject s = m_ctx.settings();
        order->acceptedAt = now;
        // The estimate is fixed on acceptance from the settings of that moment: 20 minutes of
        // preparation and 10 extra give 30. Changing the settings later does not touch it here.
        order->etaMin = s[u"prep_min"].toInt() + s[u"prep_extra_min"].toInt();
    } else if (target == OrderStatus::Delivering) {
        order->deliveringAt = now;
        // A pickup order has no courier. For the others the time is set along with the place, so
        // spot() shows the store for the first 15 seconds.
        if (!order->pickup) {
            // The courier sets off from the store.
            order->courierLat = m_ctx.martLat;
            order->courierLng = m_ctx.martLng;
            order->courierAt = now;
        }
    } else if (target == OrderStatus::Done) {
        order->doneAt = now;
    } else if (target == OrderStatus::Canceled) {
        order->cancelReason = *reason;
    }
    m_ctx.store.saveOrder(*order);
    return Reply::json(m_ctx.orderJson(*order, lang(request)));
}

// Replaces the whole list of packed lines instead of adding to it, so an empty array unpacks
// everything. Lines are numbered from 0 by their place in the order.
Reply OrdersController::setPicked(const ApiRequest &request, qint64 id)
{
    std::optional<Order> order = m_ctx.store.order(id);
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
        // Checked before narrowing to int. An order of three lines accepts 0, 1 and 2; one wrong
        // number refuses the whole list.
        if (!position || *position < 0 || *position >= order->items.size()) {
            return Reply::detail(400, QStringLiteral("없는 줄 번호예요: %1 (0~%2)")
                                          .arg(v.toVariant().toString())
                                          .arg(order->items.size() - 1));
        }
        // Repeats are dropped and the rest sorted below, so 2, 0, 2 is stored as 0, 2.
        if (!picked.contains(int(*position)))
            picked.append(int(*position));
    }
    if (!order->live())
        return Reply::detail(409, QStringLiteral("이미 끝난 주문이라 바꿀 수 없어요."));
    std::sort(picked.begin(), picked.end());
    order->picked = picked;
    m_ctx.store.saveOrder(*order);

    // Answers with the cleaned list as stored, which may differ from what the client sent.
    QJsonArray answer;
    for (int p : std::as_const(picked))
        answer.append(p);
    return Reply::json(QJsonObject{{QStringLiteral("picked"), answer}});
}

// Although served to a GET, this can write: a stale position is worked out anew and saved. Orders
// not on their way, and pickups, only answer live: false.
Reply OrdersController::spot(qint64 id)
{
    std::optional<Order> order = m_ctx.store.order(id);
    if (!order)
        return orderNotFound();
    if (order->status != OrderStatus::Delivering || order->pickup)
        return Reply::json(QJsonObject{{QStringLiteral("live"), false}});

    // The courier's phone reports now and then; between reports the last position stands.
    const QDateTime now = seoulNow();
    // A position from 12:00:00 is repeated at 12:00:14 and replaced at 12:00:15. One dated in the
    // future gives a negative difference and stands until 15 seconds past its time. Past this
    // block both coordinates are set, so they can be read without a check.
    if (!order->courierLat || !order->courierLng || !order->courierAt.isValid() ||
        order->courierAt.secsTo(now) >= 15) {
        const auto [lat, lng] = courierPosition(*order, now);
        order->courierLat = lat;
        order->courierLng = lng;
        order->courierAt = now;
        // Saved so that the next polls, from whichever client, get this same point until it is 15
        // seconds old.
        m_ctx.store.saveOrder(*order);
    }
    return Reply::json(QJsonObject{{QStringLiteral("live"), true},
                                   {QStringLiteral("lat"), *order->courierLat},
                                   {QStringLiteral("lng"), *order->courierLng},
                                   {QStringLiteral("at"), isoText(order->courierAt)}});
}

// Makes an order from the current products and settings, brings it to the wanted status, lays the
// overrides on top and then fixes the values that depend on the basket. The steps must stay in
// this order, as each builds on the result of the one before.
Order OrdersController::placeOrder(const QJsonObject &overrides)
{
    const QJsonObject s = m_ctx.settings();
    const OrderFactory factory(m_ctx.store.products(), s);
    const QDateTime now = seoulNow();
    const QJsonValue pickup = overrides.value(u"pickup");
    Order order;
    // Draws whole orders until one is of the wanted kind, instead of switching the flag on a
    // finished order. When pickup is absent or not a boolean, the first draw is taken.
    do {
        order = factory.place(m_ctx.rng, now);
    } while (pickup.isBool() && order.pickup != pickup.toBool());

    const QString status = overrides.value(u"status").toString();
    // Comes before apply(), so that fields given explicitly have the last word over what advancing
    // the order fills in. An unknown status leaves the order as it was placed.
    if (OrderStatus::known(status))
        advanceOrder(order, status, m_ctx.rng, now, s[u"prep_min"].toInt());
    order.apply(overrides);
    if (overrides.contains(u"items") && !overrides.contains(u"picked")) {
        // Packed lines follow the new basket: all of it once packing is over.
        QList<int> picked;
        // Walking the new lines drops numbers past their end. If 0 and 3 were packed and the new
        // basket has two lines, an accepted order keeps 0, while one being delivered gets 0 and 1.
        for (int i = 0; i < order.items.size(); ++i) {
            if (order.picked.contains(i) || order.status == OrderStatus::Delivering ||
                order.status == OrderStatus::Done)
                picked.append(i);
        }
        order.picked = picked;
    }
    if (overrides.contains(u"items") && !overrides.contains(u"delivery_fee")) {
        const int freeOver = s[u"free_ship_over"].toInt();
        // The fee drawn earlier belonged to the old basket. With a fee of 3,000 and free delivery
        // from 40,000, goods of 39,999 pay 3,000 and goods of 40,000 pay nothing. A threshold of 0
        // or less means delivery is never free; pickups pay no fee.
        order.deliveryFee = !order.pickup && (freeOver <= 0 || order.goods() < freeOver)
                                ? s[u"delivery_fee"].toInt()
                                : 0;
    }
    order.id = 0;
    // The id comes from the store; whatever the order held before is cleared first.
    order.id = m_ctx.store.insertOrder(order);
    return order;
}

// Writes the fields without the checks of setStatus, so it can put an order into a state the
// normal flow would refuse. An unknown id gives nullopt and saves nothing.
std::optional<Order> OrdersController::patchOrder(qint64 id, const QJsonObject &fields)
{
    std::optional<Order> order = m_ctx.store.order(id);
    if (!order)
        return std::nullopt;
    order->apply(fields);
    // A position sent without a time counts as reported now; with an old time, spot() would
    // replace it at the next poll.
    if (fields.contains(u"courier_lat") && !fields.contains(u"courier_at"))
        order->courierAt = seoulNow();
    m_ctx.store.saveOrder(*order);
    return order;
}

void OrdersController::clearOrders()
{
    // The kept list pages are not dropped here; listOrders goes by the store's change count for
    // that.
    m_ctx.store.clearOrders();
}
