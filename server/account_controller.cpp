// The store's identity and settings, and the settlement account kept apart from them.

#include "account_controller.h"

#include "api_util.h"
#include "seed.h"
#include "store.h"

#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <optional>
#include <utility>

using namespace api;

namespace {

// An amount or count the owner sets, with the range the marketplace accepts and the
// words for a value outside it.
struct SettingRange
{
    const char *key;
    // The largest value still accepted; the lower limit of 0 is in takeSetting.
    qint64 max;
    const char *outOfRange;
};
// A new numeric key needs an entry here and in the Keys list of route. A key in Keys that is in
// neither this table, Flags nor Texts is ignored without an error.
constexpr SettingRange Ranges[] = {
    {"min_order", 1'000'000, "최소 주문 금액은 0원부터 1,000,000원까지 적을 수 있어요."},
    {"delivery_fee", 100'000, "배달비는 0원부터 100,000원까지 적을 수 있어요."},
    {"free_ship_over", 10'000'000, "배달비 무료 기준은 0원부터 10,000,000원까지 적을 수 있어요."},
    {"prep_min", 180, "준비 시간은 0분부터 180분까지 적을 수 있어요."},
    {"prep_extra_min", 120, "오늘 더 걸리는 시간은 0분부터 120분까지 적을 수 있어요."},
    {"bag_price", 10'000, "봉투 값은 0원부터 10,000원까지 적을 수 있어요."},
    {"ice_price", 10'000, "얼음 값은 0원부터 10,000원까지 적을 수 있어요."},
};

// Applies one settings key if the body has it; the refusal (status and words) when its
// value is unfit.
std::optional<std::pair<int, QString>> takeSetting(const QJsonObject &body, QJsonObject &settings,
                                                   const QString &key)
{
    static const QStringList Flags{QStringLiteral("delivers"),     QStringLiteral("auto_accept"),
                                   QStringLiteral("bag_offer"),    QStringLiteral("ice_offer"),
                                   QStringLiteral("price_public"), QStringLiteral("meet_local"),
                                   QStringLiteral("bank_pay")};
    static const QStringList Texts{QStringLiteral("bank_name"), QStringLiteral("bank_holder")};

    // A missing key keeps its stored value, so a PUT may carry just the settings that change.
    if (!body.contains(key))
        return std::nullopt;
    const QJsonValue value = body.value(key);
    for (const SettingRange &range : Ranges) {
        if (key != QLatin1StringView(range.key))
            continue;
        // A value of the wrong kind is answered with 400, a whole number outside the range with
        // 422: for delivery_fee, 100000 is stored and 100001 is refused.
        const auto n = wholeNumber(value);
        if (!n)
            return std::pair{400,
                             QStringLiteral("'%1' 값은 0 이상의 정수로 보내 주세요.").arg(key)};
        if (*n < 0 || *n > range.max)
            return std::pair{422, QString::fromUtf8(range.outOfRange)};
        settings.insert(key, *n);
        return std::nullopt;
    }
    if (Flags.contains(key)) {
        // Only a JSON true or false passes; 1 and "true" are refused.
        if (!value.isBool())
            return std::pair{400, QStringLiteral("'%1' 값은 true나 false로 보내 주세요.").arg(key)};
        settings.insert(key, value);
    } else if (Texts.contains(key)) {
        if (!value.isString())
            return std::pair{400, QStringLiteral("'%1' 값은 글자로 보내 주세요.").arg(key)};
        const QString text = value.toString().trimmed();
        // Counted after trimming. An empty text is accepted here; route refuses an empty bank name
        // while bank transfer is on.
        if (text.size() > 40)
            return std::pair{422, QStringLiteral("은행 이름과 예금주는 40자까지 적을 수 있어요.")};
        settings.insert(key, text);
    }
    return std::nullopt;
}

// Returns an empty string on success or when the key is absent. The list sent replaces the stored
// one as a whole, so days left out of it are gone.
QString takeOrderHours(const QJsonObject &body, QJsonObject &settings)
{
    if (!body.contains(u"order_hours"))
        return {};
    const QString error = QStringLiteral("주문 받는 시간(order_hours) 형식이 맞지 않아요.");
    const QJsonValue value = body.value(u"order_hours");
    if (!value.isArray())
        return error;
    QJsonArray hours;
    QSet<qint64> days;
    for (const QJsonValue &v : value.toArray()) {
        const QJsonObject o = v.toObject();
        const auto day = wholeNumber(o.value(u"day"));
        const QTime open = QTime::fromString(o.value(u"open").toString(), QStringLiteral("HH:mm"));
        const QTime close =
            QTime::fromString(o.value(u"close").toString(), QStringLiteral("HH:mm"));
        // One unfit or repeated day refuses the whole list. Both times must be valid even on a
        // closed day. They are not compared with each other, so 22:00 to 02:00 passes.
        if (!day || *day < 0 || *day > 6 || !open.isValid() || !close.isValid() ||
            !o.value(u"closed").isBool() || days.contains(*day))
            return error;
        days.insert(*day);
        // Rebuilt from the parsed values, so extra fields in the request are not stored.
        hours.append(QJsonObject{{QStringLiteral("day"), *day},
                                 {QStringLiteral("open"), open.toString(QStringLiteral("HH:mm"))},
                                 {QStringLiteral("close"), close.toString(QStringLiteral("HH:mm"))},
                                 {QStringLiteral("closed"), o.value(u"closed")}});
    }
    settings.insert(QStringLiteral("order_hours"), hours);
    return {};
}

// A new settlement account number: kept apart from the settings, so that answers only
// ever carry its masked form.
QString takeBankAccount(const QJsonObject &body, QJsonObject &settings,
                        std::optional<QString> &account)
{
    if (!body.contains(u"bank_account"))
        return {};
    const QJsonValue value = body.value(u"bank_account");
    // Anything but a string becomes empty and fails the digit check below.
    QString digits = value.isString() ? value.toString() : QString();
    digits.remove(QRegularExpression(QStringLiteral("[\\s-]")));
    static const QRegularExpression AccountDigits(QStringLiteral("^\\d{8,16}$"));
    if (!AccountDigits.match(digits).hasMatch())
        return QStringLiteral("계좌번호는 숫자 8~16자리로 적어 주세요.");
    // Shows the first and last three digits: 123-456-789012 is stored as 123-******012. The
    // minimum of 8 digits leaves at least two stars.
    settings.insert(
        QStringLiteral("bank_account_masked"),
        QString(digits.left(3) + u'-' + QString(digits.size() - 6, u'*') + digits.right(3)));
    settings.insert(QStringLiteral("bank_account_set"), true);
    // The full number leaves through this argument alone; route stores it once the remaining
    // checks have passed.
    account = digits;
    return {};
}

} // namespace

// The handlers capture this, so the controller must live as long as the router can call them.
void AccountController::route(Router &router)
{
    router.add("GET", QStringLiteral("/marts/me"), m_ctx.authed([this](const ApiRequest &, auto) {
        QJsonObject mart = m_ctx.store.document(QStringLiteral("mart")).toObject();
        mart.insert(QStringLiteral("name"), m_ctx.options.martName);
        const QDate end = QDate::fromString(mart[u"contract_end"].toString(), Qt::ISODate);
        // Without a valid end date the field is left out. An end one week ahead gives 7, today
        // gives 0 and yesterday -1.
        if (end.isValid())
            mart.insert(QStringLiteral("contract_days_left"), seoulNow().date().daysTo(end));
        return Reply::json(mart);
    }));

    router.add(
        "GET", QStringLiteral("/marts/me/settings"),
        m_ctx.authed([this](const ApiRequest &, auto) { return Reply::json(m_ctx.settings()); }));
    router.add(
        "PUT", QStringLiteral("/marts/me/settings"),
        m_ctx.authed([this](const ApiRequest &r, auto) {
            const auto body = r.jsonObject();
            if (!body)
                return badBody();
            // All changes go into this copy, and nothing is stored until each check has passed, so
            // a refused request leaves the settings as they were.
            QJsonObject next = m_ctx.settings();
            // Other names in the body are not copied, so a client cannot set bank_account_masked
            // or bank_account_set directly. Order hours and the account number have their own
            // functions below.
            static const QStringList Keys{
                QStringLiteral("min_order"),      QStringLiteral("delivery_fee"),
                QStringLiteral("delivers"),       QStringLiteral("prep_min"),
                QStringLiteral("prep_extra_min"), QStringLiteral("auto_accept"),
                QStringLiteral("bag_offer"),      QStringLiteral("bag_price"),
                QStringLiteral("ice_offer"),      QStringLiteral("ice_price"),
                QStringLiteral("free_ship_over"), QStringLiteral("price_public"),
                QStringLiteral("meet_local"),     QStringLiteral("bank_pay"),
                QStringLiteral("bank_name"),      QStringLiteral("bank_holder")};
            for (const QString &key : Keys) {
                if (const auto refusal = takeSetting(*body, next, key))
                    return Reply::detail(refusal->first, refusal->second);
            }
            std::optional<QString> account;
            if (const QString error = takeOrderHours(*body, next); !error.isEmpty())
                return Reply::detail(400, error);
            if (const QString error = takeBankAccount(*body, next, account); !error.isEmpty())
                return Reply::detail(422, error);
            // Looks at the merged result, not at the request: switching bank transfer on together
            // with a first account passes, while clearing the bank name with it still on is
            // refused.
            if (next[u"bank_pay"].toBool() &&
                (next[u"bank_name"].toString().isEmpty() || !next[u"bank_account_set"].toBool()))
                return Reply::detail(
                    409, QStringLiteral("계좌이체를 받으려면 정산 계좌를 먼저 등록해 주세요."));
            // Without a new number in the request, the stored account stays as it is.
            if (account)
                m_ctx.store.setDocument(QStringLiteral("payout_account"),
                                        QJsonObject{{QStringLiteral("number"), *account}});
            m_ctx.store.setDocument(QStringLiteral("settings"), next);
            return Reply::json(next);
        }));
}

// Replaces the whole document without the checks made in route; an empty object brings back the
// defaults.
void AccountController::setSettingsDocument(const QJsonObject &settings)
{
    m_ctx.store.setDocument(QStringLiteral("settings"),
                            settings.isEmpty() ? defaultSettings() : settings);
}
