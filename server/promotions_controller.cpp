// Coupons, promotion pushes and flyers.

#include "promotions_controller.h"

#include "api_util.h"
#include "images.h"
#include "seed.h"
#include "store.h"

#include <QLocale>

using namespace api;

namespace {

// One or more digits as a capture group. Handlers receive the captured text in path order as a[0],
// a[1], and it may still hold more digits than a qint64 can.
const QString Id = QStringLiteral("(\\d+)");
// addFlyerImage refuses with 409 once a flyer already holds this many images, so the tenth is
// accepted and the eleventh is not.
constexpr int FlyerImageLimit = 10;
// The last day may lie up to a year after the first, as the owner's date picker offers.
constexpr int FlyerMaxDays = 365;
// Counted from an image's stored uploaded_at. The comparison in reviewedFlyer is inclusive, so an
// image uploaded at 12:00:00 reads as passed from 12:00:30.
constexpr int ImageReviewSeconds = 30;

// The locale is fixed to English so that the thousands separator is a comma whatever the machine's
// own locale is: 3000 becomes "3,000".
QString grouped(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

// "3,000원 할인", "10% 할인", "10% 할인 (최대 5,000원)".
QString couponName(const QString &kind, qint64 value, qint64 maxDiscount)
{
    // Any kind but percent is worded as an amount in won; readCoupon has already narrowed the kind
    // to the two values before it calls this.
    if (kind != u"percent")
        return QStringLiteral("%1원 할인").arg(grouped(value));
    // A cap below 1 means no cap, so the name leaves it out.
    if (maxDiscount < 1)
        return QStringLiteral("%1% 할인").arg(value);
    // Each arg() fills the lowest numbered marker left. With 10 and 5000, %1 becomes 10 and the
    // percent sign after it stays as text, since no digit follows it; then %2 becomes "5,000".
    return QStringLiteral("%1% 할인 (최대 %2원)").arg(value).arg(grouped(maxDiscount));
}

// Reads a coupon body onto `coupon`; an error text when a value is unfit.
QString readCoupon(const QJsonObject &body, QJsonObject &coupon, const QDate &today)
{
    // The editor's name field sets no limit of its own.
    const auto typedTitle = boundedText(body.value(u"title"), LineFieldMax);
    // No result at all is an error, while an empty title passes here and gets a generated name
    // further down.
    if (!typedTitle)
        return QStringLiteral("쿠폰 이름은 %1자까지의 글자로 보내 주세요.").arg(LineFieldMax);
    QString title = *typedTitle;
    const QJsonValue kindValue = body.value(u"kind");
    // Only an absent kind falls back to amount. A null or a number turns into an empty string and
    // is refused by the next check.
    const QString kind = kindValue.isUndefined() ? QStringLiteral("amount") : kindValue.toString();
    if (kind != u"amount" && kind != u"percent")
        return QStringLiteral("쿠폰 종류는 amount나 percent만 돼요.");
    // Gives the fallback for a missing or null field and otherwise whatever wholeNumber makes of
    // it. An empty optional therefore means the field was sent but is unfit, which the combined
    // check below turns into an error.
    const auto number = [&](const char *key, qint64 fallback) {
        const QJsonValue v = body.value(QLatin1String(key));
        return v.isUndefined() || v.isNull() ? std::optional<qint64>(fallback) : wholeNumber(v);
    };
    const auto value = number("value", 0);
    const auto maxDiscount = number("max_discount", 0);
    const auto minOrder = number("min_order", 0);
    const auto totalLimit = number("total_limit", 0);
    const auto perMember = number("per_member_limit", 1);
    // The empty optionals are tested first because the values are dereferenced from here on. Zero
    // is allowed for these four fields; the range of value depends on the kind and is checked
    // separately below.
    if (!value || !maxDiscount || !minOrder || !totalLimit || !perMember || *maxDiscount < 0 ||
        *minOrder < 0 || *totalLimit < 0 || *perMember < 0)
        return QStringLiteral("쿠폰 숫자 값이 맞지 않아요.");
    // Both ends are included, so 1 and 90 pass. A missing value was read as 0 and is refused here,
    // or by the 100 won minimum for an amount.
    if (kind == u"percent" && (*value < 1 || *value > 90))
        return QStringLiteral("할인율은 1~90% 사이로 정해 주세요.");
    if (kind == u"amount" && *value < 100)
        return QStringLiteral("할인 금액은 100원 이상으로 정해 주세요.");
    // The discount must stay below the minimum order: with a minimum of 10,000 won, 9,999 passes
    // and 10,000 is refused. A minimum of 0 skips the comparison.
    if (kind == u"amount" && *minOrder > 0 && *value >= *minOrder)
        return QStringLiteral("할인 금액이 최소 주문 금액보다 작아야 해요.");
    // A last day sent as anything but text (a number, say) would read as "no last day".
    const QJsonValue endsValue = body.value(u"ends_on");
    if (!endsValue.isUndefined() && !endsValue.isNull() && !endsValue.isString())
        return QStringLiteral("마지막 날은 yyyy-MM-dd 형식의 글자로 보내 주세요.");
    const QString endsOn = endsValue.toString();
    const QDate lastDay = QDate::fromString(endsOn, Qt::ISODate);
    // Empty text means the coupon has no last day. The length check holds anything else to ten
    // characters, so a date with a time behind it, such as 2030-01-31T09:00, is refused whatever
    // the date parser makes of it.
    if (!endsOn.isEmpty() && (endsOn.size() != 10 || !lastDay.isValid()))
        return QStringLiteral("마지막 날은 yyyy-MM-dd 형식으로 보내 주세요.");
    const QJsonValue active = body.value(u"active");
    if (!active.isUndefined() && !active.isNull() && !active.isBool())
        return QStringLiteral("'active' 값은 true나 false로 보내 주세요.");
    // A coupon may end today. Without a last day the date is invalid, so this check is skipped.
    if (lastDay.isValid() && lastDay < today)
        return QStringLiteral(
            "마지막 날이 이미 지났어요. 「언제까지」를 오늘이나 그 뒤로 바꿔 주세요.");

    // Left empty, the name is written from the discount, as customers will read it.
    if (title.isEmpty())
        title = couponName(kind, *value, *maxDiscount);
    // Writing starts only after the last check, so a refused body leaves `coupon` untouched. Keys
    // not written here, such as id, used_count and starts_on, survive an update. Editable fields
    // left out of the body go back to their defaults instead of keeping the old value: a missing
    // per_member_limit becomes 1 again.
    coupon.insert(QStringLiteral("title"), title);
    coupon.insert(QStringLiteral("kind"), kind);
    coupon.insert(QStringLiteral("value"), *value);
    // A cap has meaning only for a percentage, so one sent with an amount coupon is accepted but
    // stored as 0.
    coupon.insert(QStringLiteral("max_discount"), kind == u"percent" ? *maxDiscount : 0);
    coupon.insert(QStringLiteral("min_order"), *minOrder);
    coupon.insert(QStringLiteral("ends_on"), endsOn);
    coupon.insert(QStringLiteral("total_limit"), *totalLimit);
    coupon.insert(QStringLiteral("per_member_limit"), *perMember);
    // Missing or null counts as true, so an update that omits active also puts a withdrawn coupon
    // back in use.
    coupon.insert(QStringLiteral("active"), body.value(u"active").toBool(true));
    return {};
}

// Tells whether the clock time lies in the hours closed to promotion pushes. It reads the hour as
// it stands in `now`, so callers pass Seoul time.
bool night(const QDateTime &now)
{
    const int hour = now.time().hour();
    // The span crosses midnight, hence "or" and not "and": 21:00 and 07:59 are night, 08:00 and
    // 20:59 are not.
    return hour >= 21 || hour < 8;
}

// Images pass review a short while after upload, as the marketplace's reviewers would.
QJsonObject reviewedFlyer(QJsonObject flyer, const QDateTime &now)
{
    // Works on a copy and saves nothing. The stored image stays pending, and its passed state is
    // worked out anew for each reply from the upload time.
    QJsonArray images = flyer.value(u"images").toArray();
    for (qsizetype i = 0; i < images.size(); ++i) {
        QJsonObject image = images.at(i).toObject();
        const QDateTime uploaded = parseIso(image.value(u"uploaded_at").toString());
        // Only a pending image with a readable upload time can pass by the clock. One whose time
        // was removed by setFlyerImageReview keeps the review it was given.
        if (image.value(u"review").toString() == u"pending" && uploaded.isValid() &&
            uploaded.secsTo(now) >= ImageReviewSeconds)
            image.insert(QStringLiteral("review"), QStringLiteral("ok"));
        // The upload time is needed in the store only, so it is taken out of what the client sees.
        // Saving the result of this function would lose it and stop the clock for images still
        // pending.
        image.remove(QStringLiteral("uploaded_at"));
        images[i] = image;
    }
    flyer.insert(QStringLiteral("images"), images);
    return flyer;
}

// Finds the first object with this id in a list of coupons, flyers or images, or gives -1. An
// entry without an id reads as 0, so 0 is no usable id; numbering in this file starts at 1.
qsizetype indexOfId(const QJsonArray &array, qint64 id)
{
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (array.at(i)[u"id"].toInteger() == id)
            return i;
    }
    return -1;
}

// What flyerImageType learns from the bytes: the extension becomes part of the upload path, and
// the content type is stored along with the data.
struct ImageType
{
    QString extension;
    QByteArray contentType;
};

// The picture types the owner is offered, by their first bytes; HEIC cannot be drawn here
// but is kept as sent, as the marketplace's reviewers read it.
std::optional<ImageType> flyerImageType(const QByteArray &data)
{
    const auto type = [](const char *ext, const char *mime) {
        return ImageType{QString::fromLatin1(ext), QByteArray(mime)};
    };
    // Stays empty when no signature matches. RIFF is a container for other formats too, so WEBP is
    // also looked for at offset 8, behind the four size bytes. HEIC has its mark at offset 4 and
    // its brand at offset 8. Data too short for these offsets just fails to match, since mid()
    // then returns fewer bytes or none.
    std::optional<ImageType> found;
    if (data.startsWith("\x89PNG"))
        found = type("png", "image/png");
    else if (data.startsWith("\xff\xd8"))
        found = type("jpg", "image/jpeg");
    else if (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP")
        found = type("webp", "image/webp");
    else if (data.startsWith("BM"))
        found = type("bmp", "image/bmp");
    else if (data.mid(4, 4) == "ftyp" &&
             QList<QByteArray>{"heic", "heix", "mif1", "msf1", "heim", "heis"}.contains(
                 data.mid(8, 4)))
        return type("heic", "image/heic");
    return found;
}

// Shared by the flyer handlers so that an unknown flyer gets the same 404 from each of them.
Reply flyerNotFound()
{
    return Reply::detail(404, QStringLiteral("전단지를 찾을 수 없어요."));
}

} // namespace

// Registers the coupon, push and flyer endpoints, each wrapped by m_ctx.authed. The handlers
// capture `this`, so the controller must outlive the router. State lives in three store documents,
// "coupons", "flyers" and "promo": a handler reads a whole document, edits its copy and puts it
// back with setDocument, so returning early with an error changes nothing in the store.
void PromotionsController::route(Router &router)
{
    // Coupons
    router.add(
        "GET", QStringLiteral("/marts/me/coupons"), m_ctx.authed([this](const ApiRequest &, auto) {
            // Indexing a document that lacks "items" gives an undefined value, which toArray()
            // turns into an empty list.
            return items(m_ctx.store.document(QStringLiteral("coupons"))[u"items"].toArray());
        }));
    // Passing no id makes saveCoupon add a coupon.
    router.add(
        "POST", QStringLiteral("/marts/me/coupons"),
        m_ctx.authed([this](const ApiRequest &r, auto) { return saveCoupon(r, std::nullopt); }));
    router.add("PUT", QStringLiteral("/marts/me/coupons/") + Id,
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   // An update never creates: id 0 or one too large for a number is no coupon.
                   bool ok = false;
                   const qint64 id = a[0].toLongLong(&ok);
                   if (!ok || id <= 0)
                       return Reply::detail(404, QStringLiteral("쿠폰을 찾을 수 없어요."));
                   return saveCoupon(r, id);
               }));
    router.add("DELETE", QStringLiteral("/marts/me/coupons/") + Id,
               m_ctx.authed([this](const ApiRequest &, const QStringList &a) {
                   // Digits too large for a qint64 convert to 0, which ends in dropCoupon's 404
                   // because coupon numbering starts at 1. The flyer routes below rely on the
                   // same.
                   return dropCoupon(a[0].toLongLong());
               }));

    // Promotion push
    router.add("GET", QStringLiteral("/marts/me/promo-push"),
               m_ctx.authed([this](const ApiRequest &, auto) { return pushOverview(); }));
    router.add("POST", QStringLiteral("/marts/me/promo-push"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return sendPush(r); }));

    // Flyers
    router.add("GET", QStringLiteral("/marts/me/flyers"),
               m_ctx.authed([this](const ApiRequest &, auto) { return listFlyers(); }));
    router.add("POST", QStringLiteral("/marts/me/flyers"),
               m_ctx.authed([this](const ApiRequest &r, auto) { return createFlyer(r); }));
    router.add("DELETE", QStringLiteral("/marts/me/flyers/") + Id,
               m_ctx.authed([this](const ApiRequest &, const QStringList &a) {
                   return deleteFlyer(a[0].toLongLong());
               }));
    router.add("POST", QStringLiteral("/marts/me/flyers/") + Id + QStringLiteral("/images"),
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   return addFlyerImage(r, a[0].toLongLong());
               }));
    router.add("PUT", QStringLiteral("/marts/me/flyers/") + Id + QStringLiteral("/order"),
               m_ctx.authed([this](const ApiRequest &r, const QStringList &a) {
                   return orderFlyerImages(r, a[0].toLongLong());
               }));
    router.add("DELETE", QStringLiteral("/marts/me/flyers/") + Id + QStringLiteral("/images/") + Id,
               m_ctx.authed([this](const ApiRequest &, const QStringList &a) {
                   // The captures follow the path: first the flyer's id, then the image's.
                   return deleteFlyerImage(a[0].toLongLong(), a[1].toLongLong());
               }));
}

// Serves both adding and updating: without `existing` a new coupon is started, otherwise the
// stored one is loaded and readCoupon writes the new values over it. Nothing reaches the store
// until the body has passed.
Reply PromotionsController::saveCoupon(const ApiRequest &request, std::optional<qint64> existing)
{
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    QJsonObject doc = m_ctx.store.document(QStringLiteral("coupons")).toObject();
    QJsonArray list = doc.value(u"items").toArray();
    QJsonObject coupon;
    // -1 also marks a new coupon further down. That is unambiguous because an update whose id is
    // not found returns before then.
    const qsizetype index = existing ? indexOfId(list, *existing) : -1;
    if (existing) {
        if (index < 0)
            return Reply::detail(404, QStringLiteral("쿠폰을 찾을 수 없어요."));
        coupon = list.at(index).toObject();
    } else {
        const qint64 id = doc.value(u"next_id").toInteger(1);
        // The counter is raised in the local copy only, so a body refused below uses up no id.
        doc.insert(QStringLiteral("next_id"), id + 1);
        coupon.insert(QStringLiteral("id"), id);
        // The use count and first day are set once, at creation. readCoupon does not write them,
        // so later edits leave them alone.
        coupon.insert(QStringLiteral("used_count"), 0);
        coupon.insert(QStringLiteral("starts_on"), seoulNow().date().toString(Qt::ISODate));
    }
    const QString error = readCoupon(*body, coupon, seoulNow().date());
    if (!error.isEmpty())
        return Reply::detail(400, error);
    // An edited coupon keeps its place in the list; a new one goes to the front.
    if (index >= 0)
        list[index] = coupon;
    else
        list.prepend(coupon);
    doc.insert(QStringLiteral("items"), list);
    m_ctx.store.setDocument(QStringLiteral("coupons"), doc);
    return Reply::json(coupon);
}

// Withdraws a coupon by clearing its active flag, leaving its other fields as they were.
// Withdrawing it a second time succeeds as well.
Reply PromotionsController::dropCoupon(qint64 id)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("coupons")).toObject();
    QJsonArray list = doc.value(u"items").toArray();
    const qsizetype index = indexOfId(list, id);
    if (index < 0)
        return Reply::detail(404, QStringLiteral("쿠폰을 찾을 수 없어요."));
    // Withdrawn coupons stay listed: orders that used them still point at them.
    QJsonObject coupon = list.at(index).toObject();
    coupon.insert(QStringLiteral("active"), false);
    list[index] = coupon;
    doc.insert(QStringLiteral("items"), list);
    m_ctx.store.setDocument(QStringLiteral("coupons"), doc);
    return ok();
}

// Reports whether a push may go out now, using the same two rules that sendPush enforces. A change
// to either rule has to be made in both places, or can_send will disagree with the answer to the
// actual send.
Reply PromotionsController::pushOverview() const
{
    const QDateTime now = seoulNow();
    // The limit goes by calendar day, not by 24 hours: a push sent at 20:00 no longer counts the
    // next morning.
    const QJsonArray history = m_ctx.store.document(QStringLiteral("promo"))[u"history"].toArray();
    bool sentToday = false;
    for (const QJsonValue &entry : history)
        sentToday = sentToday || parseIso(entry[u"sent_at"].toString()).date() == now.date();
    const bool isNight = m_ctx.nightRule && night(now);
    QString reason;
    // When both rules apply, the daily limit is the reason shown, as waiting for the night to end
    // on the same date would not help. With neither, the reason stays empty.
    if (sentToday)
        reason = QStringLiteral("오늘은 이미 보냈어요. 내일 다시 보낼 수 있어요.");
    else if (isNight)
        reason = QStringLiteral("밤(오후 9시~오전 8시)에는 광고를 못 보내요.");
    // Members within delivery: a steady number with a little daily movement.
    const int audience = 1240 + now.date().dayOfYear() % 37;
    // The audience stays between 1240 and 1276; on day 40 of the year it is 1240 + 40 % 37 = 1243.
    return Reply::json(QJsonObject{{QStringLiteral("audience"), audience},
                                   {QStringLiteral("can_send"), !sentToday && !isNight},
                                   {QStringLiteral("sent_today"), sentToday},
                                   {QStringLiteral("night"), isNight},
                                   {QStringLiteral("reason"), reason},
                                   {QStringLiteral("history"), history}});
}

// Accepts a push by adding it to the promo history. That entry is also what makes pushOverview and
// a second call on the same day report the limit as reached.
Reply PromotionsController::sendPush(const ApiRequest &request)
{
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    // Trimming comes before the checks, so text of blanks counts as empty and outer blanks do not
    // use up the length limit. A value that is not a string reads as empty too.
    const QString title = body->value(u"title").toString().trimmed();
    const QString text = body->value(u"body").toString().trimmed();
    if (title.isEmpty() || text.isEmpty())
        return Reply::detail(400, QStringLiteral("제목과 내용을 모두 적어 주세요."));
    // Characters, not UTF-16 units: an emoji counts once.
    if (title.toUcs4().size() > 40 || text.toUcs4().size() > 120)
        return Reply::detail(400, QStringLiteral("제목은 40자, 내용은 120자까지 적을 수 있어요."));
    // One reading of the clock serves the night check, the daily check and the stored time, so
    // midnight cannot fall between checking a day and recording it.
    const QDateTime now = seoulNow();
    if (m_ctx.nightRule && night(now))
        return Reply::detail(409, QStringLiteral("밤(오후 9시~오전 8시)에는 광고를 못 보내요."));
    QJsonObject doc = m_ctx.store.document(QStringLiteral("promo")).toObject();
    QJsonArray history = doc.value(u"history").toArray();
    // as_const keeps the range loop from detaching the array, which is only read here.
    for (const QJsonValue &entry : std::as_const(history)) {
        if (parseIso(entry[u"sent_at"].toString()).date() == now.date())
            return Reply::detail(409,
                                 QStringLiteral("오늘은 이미 보냈어요. 내일 다시 보내 주세요."));
    }
    // Newest first; pushOverview passes the list on in this order.
    history.prepend(QJsonObject{{QStringLiteral("title"), title},
                                {QStringLiteral("body"), text},
                                {QStringLiteral("sent_at"), isoText(now)}});
    doc.insert(QStringLiteral("history"), history);
    m_ctx.store.setDocument(QStringLiteral("promo"), doc);
    return ok();
}

// Applies the timed review to each flyer for the reply, with one clock reading for the whole list,
// and writes nothing back.
Reply PromotionsController::listFlyers()
{
    const QDateTime now = seoulNow();
    QJsonArray list;
    for (const QJsonValue &f : m_ctx.store.document(QStringLiteral("flyers"))[u"items"].toArray())
        list.append(reviewedFlyer(f.toObject(), now));
    return items(list);
}

// Creates a flyer from its period alone. Its pictures are added afterwards, one by one, through
// addFlyerImage.
Reply PromotionsController::createFlyer(const ApiRequest &request)
{
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    // A missing or non-text date reads as an empty string, which parses to an invalid date and is
    // refused below.
    const QDate starts = QDate::fromString(body->value(u"starts_on").toString(), Qt::ISODate);
    const QDate ends = QDate::fromString(body->value(u"ends_on").toString(), Qt::ISODate);
    if (!starts.isValid() || !ends.isValid())
        return Reply::detail(400, QStringLiteral("시작일과 종료일을 yyyy-MM-dd로 보내 주세요."));
    if (ends < starts)
        return Reply::detail(400, QStringLiteral("종료일이 시작일보다 빨라요."));
    // Only the end is held against today, so a flyer whose period has already begun can still be
    // created.
    if (ends < seoulNow().date())
        return Reply::detail(400, QStringLiteral("이미 끝난 기간이에요."));
    // The difference counts days after the first: 2025-01-01 to 2026-01-01 is 365 and passes,
    // while 2026-01-02 is refused.
    if (starts.daysTo(ends) > FlyerMaxDays)
        return Reply::detail(
            400, QStringLiteral("종료일은 시작일부터 %1일 안으로 골라 주세요.").arg(FlyerMaxDays));

    QJsonObject doc = m_ctx.store.document(QStringLiteral("flyers")).toObject();
    const qint64 id = doc.value(u"next_id").toInteger(1);
    const QJsonObject flyer{{QStringLiteral("id"), id},
                            {QStringLiteral("starts_on"), starts.toString(Qt::ISODate)},
                            {QStringLiteral("ends_on"), ends.toString(Qt::ISODate)},
                            {QStringLiteral("images"), QJsonArray()}};
    QJsonArray list = doc.value(u"items").toArray();
    list.prepend(flyer);
    // The copy of the document is edited, not rebuilt, so next_image_id is kept beside the flyer
    // counter.
    doc.insert(QStringLiteral("next_id"), id + 1);
    doc.insert(QStringLiteral("items"), list);
    m_ctx.store.setDocument(QStringLiteral("flyers"), doc);
    return item(flyer);
}

// Puts the picture's bytes in the store under a new random path and returns that path, which the
// caller records as the image's url.
QString PromotionsController::storeFlyerImage(const UploadPart &part, const QString &extension,
                                              const QByteArray &contentType)
{
    // The random number is written as 16 hex digits, padded with zeros: 255 would give
    // 00000000000000ff. The uploaded file's own name plays no part in the path.
    const QString path = QStringLiteral("/uploads/flyers/%1.%2")
                             .arg(m_ctx.rng.generate64(), 16, 16, QChar(u'0'))
                             .arg(extension);
    m_ctx.store.putUpload(path, contentType, part.data);
    return path;
}

// Image entries live inside their flyer, so they go with it. The id counters are not lowered, so a
// deleted id is not handed out again.
Reply PromotionsController::deleteFlyer(qint64 id)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("flyers")).toObject();
    QJsonArray list = doc.value(u"items").toArray();
    const qsizetype index = indexOfId(list, id);
    if (index < 0)
        return flyerNotFound();
    list.removeAt(index);
    doc.insert(QStringLiteral("items"), list);
    m_ctx.store.setDocument(QStringLiteral("flyers"), doc);
    return ok();
}

// Checks the flyer, the file, its type, the picture itself and the image limit, in that order,
// before storing anything. A refused upload therefore leaves neither bytes nor an entry behind.
Reply PromotionsController::addFlyerImage(const ApiRequest &request, qint64 id)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("flyers")).toObject();
    QJsonArray list = doc.value(u"items").toArray();
    const qsizetype index = indexOfId(list, id);
    if (index < 0)
        return flyerNotFound();
    const UploadPart *image = request.part(QStringLiteral("image"));
    if (!image || image->data.isEmpty())
        return Reply::detail(400, QStringLiteral("사진 파일(image)이 없어요."));
    const std::optional<ImageType> type = flyerImageType(image->data);
    // Unrecognised data is refused for its type only up to PictureMaxBytes; anything larger goes
    // on to pictureRefusal. The use of `type` further down depends on that call turning such data
    // down.
    if (!type && image->data.size() <= PictureMaxBytes)
        return Reply::detail(400, QStringLiteral("사진을 읽을 수 없어요. JPG, PNG, WEBP, HEIC, BMP "
                                                 "파일을 올려 주세요."));
    // The same rules as product photos: the right first bytes need a picture behind them.
    if (const auto refused = pictureRefusal(image->data, type && type->extension == u"heic"))
        return Reply::detail(refused->first, refused->second);
    QJsonObject flyer = list.at(index).toObject();
    QJsonArray images = flyer.value(u"images").toArray();
    if (images.size() >= FlyerImageLimit)
        return Reply::detail(
            409, QStringLiteral("전단지 사진은 %1장까지 올릴 수 있어요.").arg(FlyerImageLimit));
    // Image ids come from one counter for the whole document, not one per flyer.
    // setFlyerImageReview relies on this, as it looks an image up by its id alone.
    const qint64 imageId = doc.value(u"next_image_id").toInteger(1);
    // Building this entry also stores the bytes, through storeFlyerImage. The review starts as
    // pending, and uploaded_at starts the clock that reviewedFlyer reads.
    images.append(QJsonObject{
        {QStringLiteral("id"), imageId},
        {QStringLiteral("url"), storeFlyerImage(*image, type->extension, type->contentType)},
        {QStringLiteral("review"), QStringLiteral("pending")},
        {QStringLiteral("uploaded_at"), isoText(seoulNow())}});
    flyer.insert(QStringLiteral("images"), images);
    list[index] = flyer;
    doc.insert(QStringLiteral("next_image_id"), imageId + 1);
    doc.insert(QStringLiteral("items"), list);
    m_ctx.store.setDocument(QStringLiteral("flyers"), doc);
    // The stored flyer keeps uploaded_at, while the reply goes through reviewedFlyer, which
    // removes it and shows earlier images with their current review.
    return item(reviewedFlyer(flyer, seoulNow()));
}

// Accepts only a complete reordering of the flyer's images. For images 1, 2, 3 the list [3, 1, 2]
// passes; [3, 3, 1] fails at the repeated 3, and [3, 1] fails the size comparison at the end.
Reply PromotionsController::orderFlyerImages(const ApiRequest &request, qint64 id)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("flyers")).toObject();
    QJsonArray list = doc.value(u"items").toArray();
    const qsizetype index = indexOfId(list, id);
    if (index < 0)
        return flyerNotFound();
    const auto body = request.jsonObject();
    if (!body)
        return badBody();
    QJsonObject flyer = list.at(index).toObject();
    const QJsonArray images = flyer.value(u"images").toArray();
    // A missing or non-array image_ids reads as an empty list, which passes only for a flyer
    // without images.
    const QJsonArray wanted = body->value(u"image_ids").toArray();
    QJsonArray ordered;
    for (const QJsonValue &v : wanted) {
        // A value that is no whole number becomes -1, which matches no image id given out here.
        const qsizetype at = indexOfId(images, v.toInteger(-1));
        if (at < 0 || indexOfId(ordered, v.toInteger()) >= 0)
            return Reply::detail(400, QStringLiteral("사진 목록이 전단지와 맞지 않아요."));
        // The stored entry is moved whole, so each image keeps its url, review and upload time.
        ordered.append(images.at(at));
    }
    // The loop let through known ids without repeats, so an equal count proves that no image was
    // left out.
    if (ordered.size() != images.size())
        return Reply::detail(400, QStringLiteral("사진 목록이 전단지와 맞지 않아요."));
    flyer.insert(QStringLiteral("images"), ordered);
    list[index] = flyer;
    doc.insert(QStringLiteral("items"), list);
    m_ctx.store.setDocument(QStringLiteral("flyers"), doc);
    return item(reviewedFlyer(flyer, seoulNow()));
}

// The image is looked up within the named flyer only, so an image id belonging to another flyer
// gives the picture's 404.
Reply PromotionsController::deleteFlyerImage(qint64 flyerId, qint64 imageId)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("flyers")).toObject();
    QJsonArray list = doc.value(u"items").toArray();
    const qsizetype index = indexOfId(list, flyerId);
    if (index < 0)
        return flyerNotFound();
    QJsonObject flyer = list.at(index).toObject();
    QJsonArray images = flyer.value(u"images").toArray();
    const qsizetype at = indexOfId(images, imageId);
    if (at < 0)
        return Reply::detail(404, QStringLiteral("사진을 찾을 수 없어요."));
    images.removeAt(at);
    flyer.insert(QStringLiteral("images"), images);
    list[index] = flyer;
    doc.insert(QStringLiteral("items"), list);
    m_ctx.store.setDocument(QStringLiteral("flyers"), doc);
    return ok();
}

// Sets an image's review directly instead of waiting for the clock. The id comes without its
// flyer, so the flyers are searched in turn until one holds it; false means none did and nothing
// was written. The review text is stored as given.
bool PromotionsController::setFlyerImageReview(qint64 imageId, const QString &review)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("flyers")).toObject();
    QJsonArray list = doc.value(u"items").toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject flyer = list.at(i).toObject();
        QJsonArray images = flyer.value(u"images").toArray();
        const qsizetype at = indexOfId(images, imageId);
        if (at < 0)
            continue;
        QJsonObject image = images.at(at).toObject();
        image.insert(QStringLiteral("review"), review);
        image.remove(QStringLiteral("uploaded_at")); // decided now, not by the clock
        // Image, images and flyer are copies, so the change has to be written back at each level
        // up to the document before it is saved.
        images[at] = image;
        flyer.insert(QStringLiteral("images"), images);
        list[i] = flyer;
        doc.insert(QStringLiteral("items"), list);
        m_ctx.store.setDocument(QStringLiteral("flyers"), doc);
        return true;
    }
    return false;
}

// Replaces the use count instead of adding to it, without comparing it to the coupon's
// total_limit. False means there is no such coupon.
bool PromotionsController::setCouponUses(qint64 couponId, qint64 used)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("coupons")).toObject();
    QJsonArray list = doc.value(u"items").toArray();
    const qsizetype index = indexOfId(list, couponId);
    if (index < 0)
        return false;
    QJsonObject coupon = list.at(index).toObject();
    coupon.insert(QStringLiteral("used_count"), used);
    list[index] = coupon;
    doc.insert(QStringLiteral("items"), list);
    m_ctx.store.setDocument(QStringLiteral("coupons"), doc);
    return true;
}

// Records a push dated now without sendPush's checks on length, night hours or an earlier push
// today. From then on pushOverview and sendPush treat today's push as used.
void PromotionsController::markPushSentToday(const QString &title, const QString &body)
{
    QJsonObject doc = m_ctx.store.document(QStringLiteral("promo")).toObject();
    QJsonArray history = doc.value(u"history").toArray();
    history.prepend(QJsonObject{{QStringLiteral("title"), title},
                                {QStringLiteral("body"), body},
                                {QStringLiteral("sent_at"), isoText(seoulNow())}});
    doc.insert(QStringLiteral("history"), history);
    m_ctx.store.setDocument(QStringLiteral("promo"), doc);
}

// Either hands the store to seedPromotions or replaces the three documents with empty ones.
void PromotionsController::resetPromotions(bool seeded)
{
    if (seeded) {
        seedPromotions(m_ctx.store, seoulNow());
        return;
    }
    // List and counter are reset together: restarting the numbering while old coupons remained
    // would give two of them the same id.
    m_ctx.store.setDocument(
        QStringLiteral("coupons"),
        QJsonObject{{QStringLiteral("next_id"), 1}, {QStringLiteral("items"), QJsonArray()}});
    // Flyers need both counters, one for flyers and one for the images inside them.
    m_ctx.store.setDocument(QStringLiteral("flyers"),
                            QJsonObject{{QStringLiteral("next_id"), 1},
                                        {QStringLiteral("next_image_id"), 1},
                                        {QStringLiteral("items"), QJsonArray()}});
    // With an empty history no push counts as sent today, so the daily limit is lifted as well.
    m_ctx.store.setDocument(QStringLiteral("promo"),
                            QJsonObject{{QStringLiteral("history"), QJsonArray()}});
}
