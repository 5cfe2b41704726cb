// Purchasing from suppliers: links by invitation code, supplier catalogues, purchase orders.

#include "purchasing_controller.h"

#include "api_util.h"
#include "seed.h"
#include "store.h"

#include <QSet>

#include <cmath>

using namespace api;

namespace {

// Digits only, so the handlers can pass a[0] to toLongLong() without meeting a sign or a letter. A
// run of digits too long for qint64 comes out as 0 there, an id that no catalogue entry has.
const QString Id = QStringLiteral("(\\d+)");
constexpr int OrdersPerPage = 20;
// A purchase order holds at most this many lines, each product once; a quantity is
// at least 0.01 (a kilo weighed to ten grams) and at most 10,000, in hundredths.
constexpr qsizetype LinesMax = 200;
// The lower bound gives way for one value alone: an exact 0, and only where quantity() is called
// with zeroAllowed.
constexpr double QtyMin = 0.01;
constexpr double QtyMax = 10000;
constexpr qsizetype MemoMax = 500;
constexpr qsizetype CodeMax = 40;
constexpr qsizetype ScannedCodesMax = 1000;

// A quantity as an owner can order or receive it; nullopt for anything else.
std::optional<double> quantity(const QJsonValue &value, bool zeroAllowed)
{
    // isDouble() holds for JSON numbers alone, so "2" sent as text is refused, and so is a missing
    // field.
    if (!value.isDouble())
        return std::nullopt;
    const double qty = value.toDouble();
    // Two decimals become a whole number here: 1.25 gives 125 and passes, 1.255 gives 125.5 and is
    // refused. The comparison below needs a tolerance because most decimals have no exact binary
    // form; 0.29 * 100, for one, lands just under 29.
    const double hundredths = qty * 100;
    // NaN would slip past both bounds and the rounding test, since comparisons with it are false,
    // hence the separate isfinite(). Negative values fail on QtyMin.
    if (!std::isfinite(qty) || qty > QtyMax || (qty < QtyMin && !(zeroAllowed && qty == 0)) ||
        std::abs(hundredths - std::round(hundredths)) > 1e-6)
        return std::nullopt;
    return qty;
}

struct SupplierEntry
{
    int id;
    const char *name;
    const char *tier;
    const char *tel;
    const char *address;
};

// These ids are what the "supply" document keeps in its links, invitations and orders, so
// renumbering an entry would point stored data at another supplier.
const SupplierEntry Suppliers[] = {
    {1, "한빛식자재", "골드", "031-962-4410", "경기 고양시 덕양구 화정로 88"},
    {2, "푸른농산", "실버", "02-2658-7731", "서울 강서구 공항대로 412"},
    {3, "바다수산", "일반", "02-814-3390", "서울 동작구 노들로 674"},
};

// An item belongs to one supplier through supplierId. The strings are UTF-8 bytes and have to go
// through QString::fromUtf8() before they reach a reply.
struct SupplyItem
{
    int id;
    int supplierId;
    const char *name;
    int price;
    const char *unit;
    const char *pack;
    bool soldOut;
};

// Ids must be unique across suppliers, not just within one: supplyItem() searches the whole table
// and stops at the first match.
const SupplyItem SupplyItems[] = {
    {101, 1, "식용유 18L", 52000, "통", "18L×1", false},
    {102, 1, "밀가루 중력분 20kg", 19800, "포", "20kg×1", false},
    {103, 1, "양조간장 13L", 23900, "통", "13L×1", false},
    {104, 1, "하얀 설탕 15kg", 21500, "포", "15kg×1", false},
    {105, 1, "천일염 20kg", 14800, "포", "20kg×1", false},
    {106, 1, "즉석밥 210g×36개", 27000, "박스", "210g×36", false},
    {107, 1, "매운 라면 40개입", 29000, "박스", "40개입", false},
    {108, 1, "참기름 1.8L×6병", 55000, "박스", "1.8L×6", true},
    {201, 2, "대파 1박스 (10kg)", 18000, "박스", "10kg", false},
    {202, 2, "감자 1박스 (20kg)", 32000, "박스", "20kg", false},
    {203, 2, "양파 1망 (15kg)", 16500, "망", "15kg", false},
    {204, 2, "애호박 1박스 (50개)", 29000, "박스", "50개", false},
    {205, 2, "청양고추 4kg", 24000, "박스", "4kg", false},
    {206, 2, "깐마늘 1kg", 9800, "봉", "1kg", false},
    {207, 2, "딸기 2kg×4팩", 38000, "박스", "2kg×4", true},
    {301, 3, "고등어 자반 20손", 64000, "박스", "2마리×20", false},
    {302, 3, "생물 오징어 10마리", 42000, "박스", "10마리", false},
    {303, 3, "냉동 새우 1kg×10", 98000, "박스", "1kg×10", false},
    {304, 3, "바지락 10kg", 35000, "망", "10kg", false},
};

// Shared by suppliers() and joinSupplier(), so a client gets the same supplier shape from both.
QJsonObject supplierJson(const SupplierEntry &s)
{
    return {{QStringLiteral("id"), s.id},
            {QStringLiteral("name"), QString::fromUtf8(s.name)},
            {QStringLiteral("tier"), QString::fromUtf8(s.tier)},
            {QStringLiteral("tel"), QString::fromUtf8(s.tel)},
            {QStringLiteral("address"), QString::fromUtf8(s.address)}};
}

// The result points into the static table and stays valid for the life of the program; nullptr
// means an unknown id. The supplier is not looked at, so a caller that cares must compare
// supplierId itself.
const SupplyItem *supplyItem(qint64 id)
{
    for (const SupplyItem &item : SupplyItems) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// Works on the document the caller has already read, not on the store, so the answer fits the copy
// being edited. A document without a "linked" list counts as linked to nobody.
bool linked(const QJsonObject &doc, qint64 supplierId)
{
    for (const QJsonValue &v : doc.value(u"linked").toArray()) {
        if (v.toInteger() == supplierId)
            return true;
    }
    return false;
}

// Gives a position rather than the order because JSON values are copies: callers take the order
// out, change it and must write it back at this index. It is -1 when the id is absent or there are
// no orders yet.
qsizetype indexOfOrder(const QJsonArray &orders, qint64 id)
{
    for (qsizetype i = 0; i < orders.size(); ++i) {
        if (orders.at(i)[u"id"].toInteger() == id)
            return i;
    }
    return -1;
}

// Tells only whether the supplier exists, nullptr if not. Whether the store may deal with it is a
// separate question for linked().
const SupplierEntry *supplierEntry(qint64 id)
{
    for (const SupplierEntry &s : Suppliers) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

// Invitation codes are typed by hand: compared without case and inner blanks.
QString normalisedCode(const QString &code)
{
    // Blanks go wherever they stand, and other signs stay: " ab-12 c" becomes "AB-12C".
    // joinSupplier() passes the stored code through here as well, so both sides of its comparison
    // have the same form.
    QString out;
    for (const QChar c : code) {
        if (!c.isSpace())
            out += c.toUpper();
    }
    return out;
}

Reply supplyOrderNotFound()
{
    return Reply::detail(404, QStringLiteral("발주를 찾을 수 없어요."));
}

} // namespace

// Each handler is wrapped in m_ctx.authed(), and a new route needs the same wrapping. The lambdas
// capture this, so the controller has to live as long as they can be called.
void PurchasingController::route(Router &router)
{
    router.add("GET", QStringLiteral("/supply/mart/suppliers"),
               m_ctx.authed([this](const ApiRequest &, auto) { return suppliers(); }));
    router.add("POST", QStringLiteral("/supply/mart/join"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return joinSupplier(r); }));
    router.add("GET", QStringLiteral("/supply/mart/suppliers/") + Id + QStringLiteral("/products"),
               m_ctx.authed([this](const ApiRequest &, const QStringList &a) {
                   return supplierProducts(a[0].toLongLong());
               }));
    router.add("GET", QStringLiteral("/supply/mart/orders"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return supplyOrders(r); }));
    router.add("POST", QStringLiteral("/supply/mart/orders"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return placeSupplyOrder(r); }));
    router.add("GET", QStringLiteral("/supply/mart/orders/") + Id,
               m_ctx.authed([this](const ApiRequest &, const QStringList &a) {
                   return supplyOrder(a[0].toLongLong());
               }));
    router.add("POST", QStringLiteral("/supply/mart/orders/") + Id + QStringLiteral("/cancel"),
               m_ctx.authed([this](const ApiRequest &, const QStringList &a) {
                   return cancelSupplyOrder(a[0].toLongLong());
               }));
    router.add("POST", QStringLiteral("/supply/mart/orders/") + Id + QStringLiteral("/receive"),
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   return receiveSupplyOrder(r, a[0].toLongLong());
               }));
}

// Walks the catalogue rather than the stored links, which fixes the order of the reply and leaves
// out a linked id that has no supplier entry.
Reply PurchasingController::suppliers() const
{
    const QJsonObject doc = m_ctx.store.document(QStringLiteral("supply")).toObject();
    QJsonArray list;
    for (const SupplierEntry &s : Suppliers) {
        if (linked(doc, s.id))
            list.append(supplierJson(s));
    }
    return items(list);
}

// Nothing is written until every check has passed, so a refused attempt leaves the invitation as
// it was. Only a successful join uses it up.
Reply PurchasingController::joinSupplier(const ApiRequest &request)
{
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    const auto typed = boundedText(body->value(u"code"), CodeMax);
    if (!typed)
        return Reply::detail(
            400, QStringLiteral("초대 코드는 %1자까지의 글자로 보내 주세요.").arg(CodeMax));
    const QString code = normalisedCode(*typed);
    // Without this, a code of nothing but blanks would equal a stored invitation whose code is
    // missing or blank.
    if (code.isEmpty())
        return Reply::detail(400, QStringLiteral("초대 코드를 적어 주세요."));
    QJsonObject doc = m_ctx.store.document(QStringLiteral("supply")).toObject();
    QJsonArray invites = doc.value(u"invites").toArray();
    for (qsizetype i = 0; i < invites.size(); ++i) {
        QJsonObject invite = invites.at(i).toObject();
        if (normalisedCode(invite.value(u"code").toString()) != code)
            continue;
        // An invitation for a supplier no longer in the table leaves the loop and gets the same
        // 404 as an unknown code.
        const SupplierEntry *supplier = supplierEntry(invite.value(u"supplier_id").toInteger());
        if (!supplier)
            break;
        // Tested before the expiry, so a code both used and out of date answers 409, not 410.
        if (!invite.value(u"used_at").toString().isEmpty())
            return Reply::detail(
                409, QStringLiteral("이미 쓴 초대 코드예요. 공급사에 새 코드를 받아 주세요."));
        const QDateTime expires =
            QDateTime::fromString(invite.value(u"expires_at").toString(), Qt::ISODate);
        // An expiry that cannot be read counts as passed. A code is still good in the very second
        // it expires, because only an earlier time is refused.
        if (!expires.isValid() || expires < seoulNow())
            return Reply::detail(
                410, QStringLiteral("기간이 지난 초대 코드예요. 공급사에 새 코드를 받아 주세요."));
        if (linked(doc, supplier->id))
            return Reply::detail(409, QStringLiteral("이미 연결된 공급사예요."));
        // invite, invites and ids are copies, so each has to be put back into its parent before
        // the document is stored. Spending the code and adding the link go out in one
        // setDocument(), so neither is saved without the other.
        invite.insert(QStringLiteral("used_at"), isoText(seoulNow()));
        invites[i] = invite;
        QJsonArray ids = doc.value(u"linked").toArray();
        ids.append(supplier->id);
        doc.insert(QStringLiteral("linked"), ids);
        doc.insert(QStringLiteral("invites"), invites);
        m_ctx.store.setDocument(QStringLiteral("supply"), doc);
        return Reply::json(QJsonObject{{QStringLiteral("ok"), true},
                                       {QStringLiteral("supplier"), supplierJson(*supplier)}});
    }
    return Reply::detail(
        404, QStringLiteral("초대 코드를 찾을 수 없어요. 공급사에 다시 확인해 주세요."));
}

QString PurchasingController::addInvitation(qint64 supplierId, qint64 validSeconds)
{
    // Checked before the store is read, so an unknown supplier leaves no invitation behind.
    if (!supplierEntry(supplierId))
        return {};
    QJsonObject doc = m_ctx.store.document(QStringLiteral("supply")).toObject();
    QJsonArray invites = doc.value(u"invites").toArray();
    const QString code = invitationCode(*QRandomGenerator::global());
    // The empty used_at is what marks a code as unused for joinSupplier() and openInvitation(). A
    // negative validSeconds puts expires_at in the past.
    invites.append(
        QJsonObject{{QStringLiteral("code"), code},
                    {QStringLiteral("supplier_id"), supplierId},
                    {QStringLiteral("expires_at"), isoText(seoulNow().addSecs(validSeconds))},
                    {QStringLiteral("used_at"), QString()}});
    doc.insert(QStringLiteral("invites"), invites);
    m_ctx.store.setDocument(QStringLiteral("supply"), doc);
    return code;
}

// Tries to reuse a stored invitation first and makes a new one only if none fits, so repeated
// calls do not pile up codes while one is still open.
QString PurchasingController::openInvitation()
{
    const QJsonObject doc = m_ctx.store.document(QStringLiteral("supply")).toObject();
    // An hour of margin keeps the caller from getting a code about to lapse. One with 30 minutes
    // left is passed over here, though joinSupplier() would still take it.
    const QDateTime soon = seoulNow().addSecs(3600);
    for (const QJsonValue &v : doc.value(u"invites").toArray()) {
        const qint64 supplierId = v[u"supplier_id"].toInteger();
        const QDateTime expires = QDateTime::fromString(v[u"expires_at"].toString(), Qt::ISODate);
        if (v[u"used_at"].toString().isEmpty() && expires.isValid() && expires > soon &&
            !linked(doc, supplierId) && supplierEntry(supplierId))
            return v[u"code"].toString();
    }
    // The first unlinked supplier in table order gets the new code, good for 7 * 24 * 3600 =
    // 604,800 seconds, a week.
    for (const SupplierEntry &s : Suppliers) {
        if (!linked(doc, s.id))
            return addInvitation(s.id, 7 * 24 * 3600);
    }
    return {};
}

// Sets the status whatever the current one is; the rules on which change may follow which are kept
// in cancelSupplyOrder() and receiveSupplyOrder(). An unknown id returns before anything is
// stored.
std::optional<QJsonObject> PurchasingController::setSupplyStatus(qint64 id, const QString &status)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("supply")).toObject();
    QJsonArray orders = doc.value(u"orders").toArray();
    const qsizetype index = indexOfOrder(orders, id);
    if (index < 0)
        return std::nullopt;
    QJsonObject order = orders.at(index).toObject();
    order.insert(QStringLiteral("status"), status);
    if (status == u"received") {
        // Booked as ordered, as the store's own receipt does.
        QJsonArray lines = order.value(u"lines").toArray();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonObject line = lines.at(i).toObject();
            // placeSupplyOrder() starts each line with a null recv_qty, meaning not yet received.
            // Filling only the nulls keeps quantities already booked, so setting "received" a
            // second time changes no line.
            if (line.value(u"recv_qty").isNull())
                line.insert(QStringLiteral("recv_qty"), line.value(u"qty"));
            lines[i] = line;
        }
        order.insert(QStringLiteral("lines"), lines);
    }
    orders[index] = order;
    doc.insert(QStringLiteral("orders"), orders);
    m_ctx.store.setDocument(QStringLiteral("supply"), doc);
    return order;
}

Reply PurchasingController::supplierProducts(qint64 supplierId) const
{
    // An unknown supplier and one that is merely not linked get the same 404, as neither id can be
    // in the "linked" list.
    if (!linked(m_ctx.store.document(QStringLiteral("supply")).toObject(), supplierId))
        return Reply::detail(404, QStringLiteral("연결된 공급사가 아니에요."));
    QJsonArray list;
    // Sold-out items stay in the list with their flag set; placeSupplyOrder() is where they are
    // refused.
    for (const SupplyItem &item : SupplyItems) {
        if (item.supplierId != supplierId)
            continue;
        list.append(QJsonObject{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("name"), QString::fromUtf8(item.name)},
            {QStringLiteral("price"), item.price},
            {QStringLiteral("unit"), QString::fromUtf8(item.unit)},
            {QStringLiteral("image_url"), QStringLiteral("/uploads/supply/%1.png").arg(item.id)},
            {QStringLiteral("pack"), QString::fromUtf8(item.pack)},
            {QStringLiteral("sold_out"), item.soldOut}});
    }
    return items(list);
}

Reply PurchasingController::supplyOrders(const ApiRequest &request) const
{
    // 0 stands for no cursor and starts at the newest order. Otherwise the page holds orders with
    // an id strictly below before_id.
    const qint64 before = queryNumber(request, QStringLiteral("before_id"), 0);
    QJsonArray orders = m_ctx.store.document(QStringLiteral("supply"))[u"orders"].toArray();
    QList<QJsonObject> sorted;
    for (const QJsonValue &v : orders)
        sorted.append(v.toObject());
    // Paging by id needs descending ids, so the order is made here and does not depend on how the
    // document keeps them.
    std::sort(sorted.begin(), sorted.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a[u"id"].toInteger() > b[u"id"].toInteger();
    });
    QJsonArray page;
    bool more = false;
    for (const QJsonObject &o : std::as_const(sorted)) {
        if (before > 0 && o[u"id"].toInteger() >= before)
            continue;
        // Tested before appending, so more turns true only when a further matching order really
        // exists. With ids 1 to 45 the pages run 45 to 26, 25 to 6 and 5 to 1, and only the last
        // has has_more false.
        if (page.size() == OrdersPerPage) {
            more = true;
            break;
        }
        page.append(o);
    }
    // The last id on the page is the cursor for the next request. On an empty page it is 0, which
    // would start again from the newest, so has_more is what tells a client to stop.
    return Reply::json(QJsonObject{
        {QStringLiteral("items"), page},
        {QStringLiteral("has_more"), more},
        {QStringLiteral("next_before_id"), page.isEmpty() ? 0 : page.last()[u"id"].toInteger()}});
}

Reply PurchasingController::supplyOrder(qint64 id) const
{
    const QJsonArray orders = m_ctx.store.document(QStringLiteral("supply"))[u"orders"].toArray();
    const qsizetype index = indexOfOrder(orders, id);
    if (index < 0)
        return supplyOrderNotFound();
    return item(orders.at(index).toObject());
}

// The order is taken whole or not at all: one bad line returns early, before an id is used or the
// document is stored.
Reply PurchasingController::placeSupplyOrder(const ApiRequest &request)
{
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    QJsonObject doc = m_ctx.store.document(QStringLiteral("supply")).toObject();
    const auto supplierNumber = wholeNumber(body->value(u"supplier_id"));
    if (!supplierNumber)
        return Reply::detail(400, QStringLiteral("공급사(supplier_id)를 정수로 보내 주세요."));
    const qint64 supplierId = *supplierNumber;
    const SupplierEntry *supplier = nullptr;
    for (const SupplierEntry &s : Suppliers) {
        if (s.id == supplierId && linked(doc, s.id))
            supplier = &s;
    }
    if (!supplier)
        return Reply::detail(404, QStringLiteral("연결된 공급사가 아니에요."));
    const QJsonValue items = body->value(u"items");
    // A missing list is let through to the check for an empty one, which has the fitting message;
    // this reply is for a value of the wrong type.
    if (!items.isUndefined() && !items.isArray())
        return Reply::detail(400, QStringLiteral("담은 상품(items)은 목록으로 보내 주세요."));
    const QJsonArray wanted = items.toArray();
    if (wanted.isEmpty())
        return Reply::detail(400, QStringLiteral("담은 상품이 없어요."));
    if (wanted.size() > LinesMax)
        return Reply::detail(
            400, QStringLiteral("한 번에 %1가지 상품까지 발주할 수 있어요.").arg(LinesMax));
    const auto memo = boundedText(body->value(u"memo"), MemoMax);
    if (!memo)
        return Reply::detail(400,
                             QStringLiteral("메모는 %1자까지의 글자로 보내 주세요.").arg(MemoMax));

    QJsonArray lines;
    QSet<qint64> seen;
    double total = 0;
    for (const QJsonValue &v : wanted) {
        const auto productNumber = wholeNumber(v[u"product_id"]);
        // A missing or fractional id becomes 0, which no item has, so it ends in the same 400 as
        // an unknown product.
        const qint64 productId = productNumber.value_or(0);
        const SupplyItem *product = supplyItem(productId);
        // supplyItem() searches every supplier's goods, so the owner must be compared: item 201 in
        // an order to supplier 1 is refused. Indexing an element that is not an object yields an
        // undefined value, which is why isObject() can wait until here.
        if (!v.isObject() || !product || product->supplierId != supplierId)
            return Reply::detail(400, QStringLiteral("이 공급사에 없는 상품이에요: %1")
                                          .arg(v[u"product_id"].toVariant().toString()));
        // Repeats are refused rather than added up. A line's id is its product id, and
        // receiveSupplyOrder() could not tell two such lines apart.
        if (seen.contains(productId))
            return Reply::detail(400, QStringLiteral("같은 상품이 두 번 담겼어요: %1")
                                          .arg(QString::fromUtf8(product->name)));
        seen.insert(productId);
        const auto qty = quantity(v[u"qty"], false);
        if (!qty)
            return Reply::detail(
                400,
                QStringLiteral("수량은 0.01부터 10,000까지, 소수 둘째 자리까지 보내 주세요: %1")
                    .arg(QString::fromUtf8(product->name)));
        if (product->soldOut)
            return Reply::detail(
                409,
                QStringLiteral("품절된 상품이 있어요: %1").arg(QString::fromUtf8(product->name)));
        // Name and price are copied into the line, so a later catalogue change does not alter an
        // order already placed.
        lines.append(QJsonObject{{QStringLiteral("id"), product->id},
                                 {QStringLiteral("product_id"), product->id},
                                 {QStringLiteral("name"), QString::fromUtf8(product->name)},
                                 {QStringLiteral("qty"), *qty},
                                 {QStringLiteral("recv_qty"), QJsonValue::Null},
                                 {QStringLiteral("price"), product->price}});
        // Summed as double and rounded once when the order is built, which removes small binary
        // remainders. The total needs 64 bits: 10,000 of each of supplier 3's four items comes to
        // 2,390,000,000, more than a 32-bit int holds.
        total += *qty * product->price;
    }
    // Numbering starts at 1 in a document without next_id. The raised counter is stored together
    // with the order, so a number is not given out twice, and newer orders have higher ids, as
    // supplyOrders() expects.
    const qint64 id = doc.value(u"next_id").toInteger(1);
    QJsonObject order{{QStringLiteral("id"), id},
                      {QStringLiteral("supplier_id"), supplier->id},
                      {QStringLiteral("supplier_name"), QString::fromUtf8(supplier->name)},
                      {QStringLiteral("status"), QStringLiteral("placed")},
                      {QStringLiteral("created_at"), supplyTimeText(seoulNow())},
                      {QStringLiteral("total"), qint64(std::llround(total))},
                      {QStringLiteral("memo"), *memo},
                      {QStringLiteral("lines"), lines}};
    QJsonArray orders = doc.value(u"orders").toArray();
    orders.prepend(order);
    doc.insert(QStringLiteral("orders"), orders);
    doc.insert(QStringLiteral("next_id"), id + 1);
    m_ctx.store.setDocument(QStringLiteral("supply"), doc);
    return item(order);
}

// A second call after a successful one gets 409, since neither "cancelled" nor "cancel_requested"
// can be cancelled again. The document is stored only when the status has changed.
Reply PurchasingController::cancelSupplyOrder(qint64 id)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("supply")).toObject();
    QJsonArray orders = doc.value(u"orders").toArray();
    const qsizetype index = indexOfOrder(orders, id);
    if (index < 0)
        return supplyOrderNotFound();
    QJsonObject order = orders.at(index).toObject();
    const QString status = order.value(u"status").toString();
    // Before the supplier confirms, the store cancels itself; afterwards it can only ask.
    if (status == u"placed")
        order.insert(QStringLiteral("status"), QStringLiteral("cancelled"));
    else if (status == u"accepted")
        order.insert(QStringLiteral("status"), QStringLiteral("cancel_requested"));
    else
        return Reply::detail(409, QStringLiteral("이미 처리된 발주라 취소할 수 없어요."));
    orders[index] = order;
    doc.insert(QStringLiteral("orders"), orders);
    m_ctx.store.setDocument(QStringLiteral("supply"), doc);
    return item(order);
}

Reply PurchasingController::receiveSupplyOrder(const ApiRequest &request, qint64 id)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("supply")).toObject();
    QJsonArray orders = doc.value(u"orders").toArray();
    const qsizetype index = indexOfOrder(orders, id);
    if (index < 0)
        return supplyOrderNotFound();
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    QJsonObject order = orders.at(index).toObject();
    const QString status = order.value(u"status").toString();
    // Goods may be booked straight from "accepted", without the order ever being marked shipped.
    // "received" is not in the list, so a second receipt gets 409 and cannot overwrite the first.
    if (status != u"accepted" && status != u"shipped" && status != u"delivered")
        return Reply::detail(409, QStringLiteral("지금은 입고 처리할 수 없는 발주예요."));

    const QJsonValue items = body->value(u"items");
    const QJsonValue codes = body->value(u"codes");
    // Both lists may be left out: an empty JSON object books every line as ordered.
    if ((!items.isUndefined() && !items.isArray()) || (!codes.isUndefined() && !codes.isArray()))
        return Reply::detail(
            400, QStringLiteral("받은 수량(items)과 코드(codes)는 목록으로 보내 주세요."));
    QJsonArray lines = order.value(u"lines").toArray();
    if (items.toArray().size() > lines.size())
        return Reply::detail(400, QStringLiteral("받은 수량(items)이 발주한 줄보다 많아요."));
    if (codes.toArray().size() > ScannedCodesMax)
        return Reply::detail(
            400, QStringLiteral("코드(codes)는 %1개까지 보낼 수 있어요.").arg(ScannedCodesMax));
    for (const QJsonValue &code : codes.toArray()) {
        if (!boundedText(code, CodeMax))
            return Reply::detail(
                400, QStringLiteral("코드(codes)는 %1자까지의 글자로 보내 주세요.").arg(CodeMax));
    }
    // Lines not named in the body arrive exactly as ordered.
    QHash<qint64, double> received;
    for (const QJsonValue &v : items.toArray()) {
        const auto lineId = wholeNumber(v[u"id"]);
        // Zero is allowed here, unlike when ordering, because a line that did not arrive must be
        // named with 0. Leaving it out would book it in full.
        const auto qty = quantity(v[u"recv_qty"], true);
        if (!lineId || !qty)
            return Reply::detail(
                400,
                QStringLiteral("받은 수량은 0부터 10,000까지, 소수 둘째 자리까지 보내 주세요."));
        // If an id comes twice, the later quantity replaces the earlier one; they are not added.
        received.insert(*lineId, *qty);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject line = lines.at(i).toObject();
        // Falls back to product_id for a stored line that has no id of its own. placeSupplyOrder()
        // writes the same number to both.
        const qint64 lineId = line.value(u"id").toInteger(line.value(u"product_id").toInteger());
        // With 5 and 2 ordered and only the first line named with 4, the lines are booked as 4 and
        // 2. A recv_qty already present is overwritten, whereas setSupplyStatus() would keep it.
        line.insert(QStringLiteral("recv_qty"),
                    received.value(lineId, line.value(u"qty").toDouble()));
        lines[i] = line;
    }
    order.insert(QStringLiteral("lines"), lines);
    order.insert(QStringLiteral("status"), QStringLiteral("received"));
    orders[index] = order;
    doc.insert(QStringLiteral("orders"), orders);
    m_ctx.store.setDocument(QStringLiteral("supply"), doc);
    return item(order);
}
