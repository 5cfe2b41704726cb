#pragma once

#include "records.h"

#include <QJsonValue>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <stdexcept>

// The database refused a statement. Requests that meet it are answered 500 with a
// "detail"; whatever the request had written is rolled back.
class StoreError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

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
    // Nested transactions count: only the outermost begins and commits. Statements fail
    // with StoreError.
    void transaction();
    void commit();
    void rollback();

    // One transaction for a scope: committed by commit(), rolled back when the scope is
    // left without it (an exception, an early return).
    class Transaction final
    {
    public:
        explicit Transaction(Store &store) : m_store(store) { m_store.transaction(); }
        ~Transaction()
        {
            if (!m_done)
                m_store.rollback();
        }
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        void commit()
        {
            m_done = true;
            m_store.commit();
        }

    private:
        Store &m_store;
        bool m_done = false;
    };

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
    // Rows changed by any statement since the store opened: equal counts, equal contents.
    qint64 changeCount() const;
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
    int m_depth = 0;
    bool m_rollbackOnly = false; // an inner scope failed: the outermost must not commit
};
