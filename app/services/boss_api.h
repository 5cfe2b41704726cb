#pragma once

#include "core/api_error.h"
#include "models/coupon.h"
#include "models/flyer.h"
#include "models/json_write.h"
#include "models/mart_settings.h"
#include "models/order.h"
#include "models/product.h"
#include "models/promo_push.h"
#include "models/stats.h"
#include "models/supply.h"

#include <QCoroTask>
#include <QDate>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <set>

class Preferences;
class QNetworkAccessManager;
class SecretStore;

// A stored copy of an answer and the local time it was stored.
struct CachedRecord
{
    QDateTime at;
    QJsonValue value;
};

struct SupplyOrderPage
{
    bool hasMore = false;
    QList<SupplyOrder> items;
    qint64 nextBeforeId = 0;
};

// The one client of the marketplace server. It owns the session (token and store
// name), sends every request with a time-out, turns failures into the owner's words
// (ApiError) and ends the session when the server rejects it.
//
// The store-management answers (settings, products, coupons, statistics, flyers,
// purchasing) are handed over as JSON objects; the screens read them into their models.
class DiveVoz final : public QObject
{
    Q_OBJECT

public:
    struct Response
    {
        int status = 0;
        QByteArray body;
        QByteArray token; // the Authorization header the request was sent with
    };

    // The client the application uses; main() or a test installs it.
    static DiveVoz &i();
    static void install(DiveVoz *client);

    DiveVoz(Preferences &prefs, SecretStore &secrets, QUrl baseUrl, QObject *parent = nullptr);
    ~DiveVoz() override;
    Q_DISABLE_COPY_MOVE(DiveVoz)

    // The base URL from the setting "api.base_url", else the build's default.
    static QUrl configuredBaseUrl(const Preferences &prefs);
    // HTTPS, or plain HTTP to a loopback host (development and the demo).
    static bool isAllowedBaseUrl(const QUrl &url);

    QString token() const { return m_token; }
    QString martName() const { return m_martName; }
    bool hasSession() const { return !m_token.isEmpty(); }
    QUrl baseUrl() const { return m_baseUrl; }
    QNetworkAccessManager *network() const { return m_network; }

    // Called when the server rejects the session (401/403) and after a logout.
    std::function<void()> onExpired;

    void setTimeouts(std::chrono::milliseconds normal, std::chrono::milliseconds upload);

    // {"Authorization": "Bearer " + token}.
    QList<std::pair<QByteArray, QByteArray>> headers() const;
    // A request to base URL + path (+ query) carrying the session headers.
    QNetworkRequest request(const QString &path,
                            const QList<std::pair<QString, QString>> &query = {},
                            bool withSession = true) const;

    QCoro::Task<void> restore();
    QCoro::Task<void> login(QString id, QString password);
    QCoro::Task<void> refresh();
    QCoro::Task<void> logout();

    // A body that is not a JSON object, or a field of the wrong type, fails as Unreadable.
    QCoro::Task<MartInfo> me();
    QCoro::Task<MartSettings> settings();
    // Sends the whole record (the fields the application does not edit as they came) and
    // gives the server's answer.
    QCoro::Task<MartSettings> saveSettings(MartSettings settings);

    QCoro::Task<OrderPage> orders();
    QCoro::Task<RazeVered> order(qint64 id);
    // The order as a receipt prints it: in Korean, whatever the owner's language, since the
    // printer speaks only code page 949.
    QCoro::Task<RazeVered> receiptOrder(qint64 id);
    QCoro::Task<RazeVered> setStatus(RazeVered order, OrderStatus status, QString reason);
    QCoro::Task<std::set<int>> setPicked(qint64 orderId, std::set<int> picked);
    // Never fails: none for any error or a courier that is not live.
    QCoro::Task<std::optional<CourierSpot>> courierSpot(qint64 orderId);

    QCoro::Task<QList<MartProduct>> products();
    // The stored product, read strictly: a field of the wrong type fails as Unreadable.
    QCoro::Task<MartProduct> addProduct(QJsonObject product);
    QCoro::Task<MartProduct> saveProduct(qint64 id, QJsonObject product);
    QCoro::Task<void> deleteProduct(qint64 id);
    QCoro::Task<MartProduct> uploadProductPhoto(qint64 id, QString filePath);
    QCoro::Task<MartProduct> setSale(qint64 id, qint64 price, std::optional<QDateTime> end);

    // Read with MartCoupon::fromJson: a row that cannot be read fails the whole answer.
    QCoro::Task<QList<MartCoupon>> coupons();
    // Creates the coupon when its id is 0, else replaces the one with that id; the server's copy.
    QCoro::Task<MartCoupon> saveCoupon(MartCoupon coupon);
    QCoro::Task<void> dropCoupon(qint64 id);

    // A body that is not a JSON object, or a field of the wrong type, fails as Unreadable.
    QCoro::Task<OrderStats> stats(int year);
    QCoro::Task<MonthDays> statsDays(int year, int month);
    QCoro::Task<Overview> overview(int days);

    // A body that is not a JSON object, or a flyer field of the wrong type, fails as Unreadable.
    QCoro::Task<PromoPush> promoPushOverview();
    QCoro::Task<void> sendPromoPush(QString title, QString body);

    QCoro::Task<QList<Flyer>> flyers();
    QCoro::Task<Flyer> createFlyer(QDate firstDay, QDate lastDay);
    QCoro::Task<void> deleteFlyer(qint64 id);
    QCoro::Task<Flyer> uploadFlyerImage(qint64 flyerId, QString filePath);
    QCoro::Task<Flyer> reorderFlyerImages(qint64 flyerId, QList<qint64> imageIds);
    QCoro::Task<void> deleteFlyerImage(qint64 flyerId, qint64 imageId);

    QCoro::Task<QJsonObject> posImport(QString posKind, QString filePath, bool apply);

    QCoro::Task<QList<Supplier>> supplySuppliers();
    QCoro::Task<void> supplyJoin(QString code);
    QCoro::Task<QList<SupplyProduct>> supplyProducts(qint64 supplierId);
    QCoro::Task<SupplyOrderPage> supplyOrders(qint64 beforeId = 0);
    QCoro::Task<SupplyOrder> supplyOrder(qint64 id);
    QCoro::Task<SupplyOrder> placeSupplyOrder(QList<std::pair<qint64, double>> quantities,
                                              QString memo, qint64 supplierId);
    // The order as the server holds it after the step (a cancel may become a cancel request).
    QCoro::Task<SupplyOrder> cancelSupplyOrder(qint64 id);
    QCoro::Task<SupplyOrder> receiveSupplyOrder(qint64 id);

    std::optional<CachedRecord> cached(const QString &name) const;
    std::optional<std::pair<QDateTime, OrderPage>> cachedOrders() const;
    // None when nothing usable is stored (a copy of the wrong shape included).
    std::optional<std::pair<QDateTime, QList<MartProduct>>> cachedProducts() const;

    // Reading answers.
    static QJsonObject _json(const QByteArray &body);
    static QString _reason(const QJsonObject &body, int status);
    static QList<QJsonObject> _rowsFrom(const QByteArray &body, const QStringList &keys);
    static QJsonObject _oneFrom(const QByteArray &body);
    static QJsonObject _item(const QJsonObject &body);
    // _reason, and for 401/403 the end of the session first.
    QString _detail(const QJsonObject &body, int status);

    // Sends and waits with the time-out; maps transport failures to NoNetwork.
    // Writes go out at most once: a dropped connection is never answered by a resend.
    QCoro::Task<Response> _send(const char *method, QNetworkRequest request, QByteArray body = {},
                                bool upload = false);

Q_SIGNALS:
    // The token or the store name changed (login, refresh, logout, restore).
    void sessionChanged();

private:
    using Query = QList<std::pair<QString, QString>>;
    struct Upload
    {
        QString partName;
        QString filePath;
        Query textParts;
    };
    // One request: method, path under the base URL, query, JSON body or a multipart upload.
    struct Call
    {
        const char *method;
        QString path;
        Query query = {};
        std::optional<QByteArray> json = std::nullopt;
        std::optional<Upload> upload = std::nullopt;
        // Saved as this copy once read, when the session that asked is still the current one.
        QString cacheAs = {};
    };

    // Every operation names the owner's language, so whatever text the server sends
    // back (names, refusals) can come in it; a call whose query has its own "lang"
    // (the receipt's order, in Korean) keeps it.
    Query withLang(Query query) const;
    QNetworkRequest requestFor(const Call &call) const;
    QCoro::Task<Response> send(Call call);
    // send(), and any status but 200 fails with the server's message.
    QCoro::Task<Response> sendOk(Call call);
    // sendOk(), then reads the answer; a record of the wrong shape fails as Unreadable.
    template <typename T>
    QCoro::Task<T> fetch(Call call, std::function<T(const QByteArray &)> read);

    void setSession(const QString &token, const QString &martName);
    // The Authorization header of a request is the current session's.
    bool isCurrent(const QByteArray &authorization) const;
    // Starts logout() for a refused session without waiting; its failure is logged.
    void expire();
    void _cache(const QString &name, const QByteArray &body);
    QList<std::pair<QString, QString>> langQuery() const;

    Preferences &m_prefs;
    SecretStore &m_secrets;
    QUrl m_baseUrl;
    QNetworkAccessManager *m_network;
    QString m_token;
    QString m_martName;
    std::chrono::milliseconds m_timeout{12000};
    std::chrono::milliseconds m_uploadTimeout{45000};
};
