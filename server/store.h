#pragma once

#include "records.h"

#include <QJsonValue>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The server's state in SQLite. Used from the Qt thread only: the HTTP front hands every
// request over to that thread, which keeps QtSql's one-connection-per-thread rule and makes
// each request's reads and writes atomic without locks.
class Store final
{
public:
    explicit Store(const QString &path);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    bool open(QString *error);
    bool isEmpty() const;
    void transaction();
    void commit();

    // Small JSON values kept whole by name: store identity, settings, coupons, flyers…
    QJsonValue document(const QString &name) const;
    void setDocument(const QString &name, const QJsonValue &value);

    QString issueToken();
    bool tokenValid(const QString &token) const;
    // Lets a replaced token live on for a moment, so requests already in flight still pass.
    void retireToken(const QString &token, int graceSeconds);
    void revokeTokens();
    // Removes every order (tests start from an empty list).
    void clearOrders();

    std::optional<Order> order(qint64 id) const;
    QList<Order> orders(int limit, qint64 beforeId) const; // newest first
    QList<Order> allOrders() const;                        // oldest first
    bool hasOrdersBefore(qint64 id) const;
    qint64 insertOrder(const Order &order); // id 0 takes the next id
    void saveOrder(const Order &order);
    int liveCount() const;
    qint64 latestId() const;
    QList<qint64> newIdsAfter(qint64 since) const;

    QList<Product> products() const;
    std::optional<Product> product(qint64 id) const;
    qint64 insertProduct(const Product &product);
    void saveProduct(const Product &product);
    bool deleteProduct(qint64 id);

    void putUpload(const QString &path, const QByteArray &contentType, const QByteArray &data);
    // (content type, bytes), or nullopt when nothing was uploaded under that path.
    std::optional<std::pair<QByteArray, QByteArray>> upload(const QString &path) const;

private:
    QList<Order> readOrders(const QString &where, const QVariantList &binds,
                            const QString &tail) const;
    void writeLines(const Order &order);

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
};
