/*
 * Keeps JSON documents, session tokens, products, orders and uploaded files in one SQLite
 * database. open() has to succeed before the other methods are used, as their queries go through
 * the connection it makes. Apart from the schema, statements pass through run(), which throws
 * StoreError when one fails. Rows become Order and Product objects by column position, and an
 * order is always written together with its lines in a transaction. Transactions may nest: m_depth
 * counts them, and only the outermost one reaches the database.
 */
#include "store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cstdio>

namespace {

// Texts may be NULL: QtSql binds an empty QString as NULL, and reads NULL back as empty.
const char *const Schema[] = {
    "CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, expires_at INTEGER)",
    "CREATE TABLE IF NOT EXISTS products ("
    " id INTEGER PRIMARY KEY, name TEXT, name_en TEXT,"
    " size TEXT, price INTEGER NOT NULL, in_stock INTEGER NOT NULL,"
    " photo_url TEXT, sort INTEGER NOT NULL DEFAULT 0,"
    " photo_pending TEXT, photo_source TEXT,"
    " photo_pending_at TEXT, sale_price INTEGER NOT NULL DEFAULT 0,"
    " sale_from TEXT, sale_to TEXT,"
    " barcode TEXT, category TEXT)",
    "CREATE TABLE IF NOT EXISTS orders ("
    " id INTEGER PRIMARY KEY, status TEXT, pickup INTEGER NOT NULL,"
    " delivery_fee INTEGER NOT NULL, extra_fee INTEGER NOT NULL, address TEXT,"
    " recipient TEXT, phone TEXT, memo TEXT,"
    " created_at TEXT, accepted_at TEXT, delivering_at TEXT,"
    " done_at TEXT, cancel_reason TEXT, want_bag INTEGER NOT NULL,"
    " want_ice INTEGER NOT NULL, eta_min INTEGER NOT NULL, lat REAL, lng REAL,"
    " picked TEXT, courier_lat REAL, courier_lng REAL, courier_at TEXT,"
    " pay TEXT)",
    "CREATE TABLE IF NOT EXISTS order_lines ("
    " order_id INTEGER NOT NULL, pos INTEGER NOT NULL, product_id INTEGER NOT NULL,"
    " name TEXT, name_en TEXT, size TEXT, qty INTEGER NOT NULL,"
    " price INTEGER NOT NULL, image TEXT, PRIMARY KEY (order_id, pos))",
    "CREATE INDEX IF NOT EXISTS orders_by_status ON orders(status)",
    "CREATE TABLE IF NOT EXISTS uploads (path TEXT PRIMARY KEY, content_type TEXT,"
    " data BLOB NOT NULL)",
};

// The sequence is shared: orderFrom() reads by index and orderBinds() lists its values in this
// order, 24 of them, the number also given to placeholders(). A new column has to be added in all
// these places and in Schema, and a table that already exists does not gain it from CREATE TABLE
// IF NOT EXISTS.
const QString OrderColumns = QStringLiteral(
    "id, status, pickup, delivery_fee, extra_fee, address, recipient, phone, memo, created_at,"
    " accepted_at, delivering_at, done_at, cancel_reason, want_bag, want_ice, eta_min, lat, lng,"
    " picked, courier_lat, courier_lng, courier_at, pay");

// Tied in the same way to productFrom(), productBinds() and placeholders(16).
const QString ProductColumns = QStringLiteral(
    "id, name, name_en, size, price, in_stock, photo_url, sort, photo_pending, photo_source,"
    " photo_pending_at, sale_price, sale_from, sale_to, barcode, category");

// Said on the console for whoever runs the server; the request that met it fails.
[[noreturn]] void fatal(const QSqlQuery &query)
{
    std::fprintf(stderr, "boss-server: database error: %s\n  in: %s\n",
                 qPrintable(query.lastError().text()), qPrintable(query.lastQuery()));
    std::fflush(stderr);
    throw StoreError(query.lastError().text().toStdString());
}

// For failures of BEGIN and COMMIT, where there is no query to quote; step names the operation
// instead.
[[noreturn]] void fatal(const QSqlDatabase &db, const char *step)
{
    std::fprintf(stderr, "boss-server: database error: %s\n  in: %s\n",
                 qPrintable(db.lastError().text()), step);
    std::fflush(stderr);
    throw StoreError(db.lastError().text().toStdString());
}

// Binds the values to the question marks in order and executes. The query returned stands before
// its first row, so callers must call next() before they read a value.
QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        fatal(query);
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (!query.exec())
        fatal(query);
    return query;
}

// An empty value is bound as NULL and not as 0.0, which is a real coordinate.
QVariant optionalReal(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<double> readReal(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

QString pickedText(const QList<int> &picked)
{
    QJsonArray array;
    for (int p : picked)
        array.append(p);
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Reads what pickedText() writes, such as [0,2]. Empty or malformed text gives an empty array and
// so an empty list, not an error; an element that is not a number reads as 0.
QList<int> readPicked(const QString &text)
{
    QList<int> picked;
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue &v : array)
        picked.append(v.toInt());
    return picked;
}

// Leaves items empty: the lines are in their own table, and readOrders() adds them.
Order orderFrom(const QSqlQuery &q)
{
    Order o;
    o.id = q.value(0).toLongLong();
    o.status = q.value(1).toString();
    o.pickup = q.value(2).toBool();
    o.deliveryFee = q.value(3).toInt();
    o.extraFee = q.value(4).toInt();
    o.address = q.value(5).toString();
    o.recipient = q.value(6).toString();
    o.phone = q.value(7).toString();
    o.memo = q.value(8).toString();
    o.createdAt = parseIso(q.value(9).toString());
    o.acceptedAt = parseIso(q.value(10).toString());
    o.deliveringAt = parseIso(q.value(11).toString());
    o.doneAt = parseIso(q.value(12).toString());
    o.cancelReason = q.value(13).toString();
    o.wantBag = q.value(14).toBool();
    o.wantIce = q.value(15).toBool();
    o.etaMin = q.value(16).toInt();
    o.lat = readReal(q.value(17));
    o.lng = readReal(q.value(18));
    o.picked = readPicked(q.value(19).toString());
    o.courierLat = readReal(q.value(20));
    o.courierLng = readReal(q.value(21));
    o.courierAt = parseIso(q.value(22).toString());
    o.pay = q.value(23).toString();
    return o;
}

QVariantList orderBinds(const Order &o)
{
    return {o.id,
            o.status,
            o.pickup,
            o.deliveryFee,
            o.extraFee,
            o.address,
            o.recipient,
            o.phone,
            o.memo,
            isoText(o.createdAt),
            isoText(o.acceptedAt),
            isoText(o.deliveringAt),
            isoText(o.doneAt),
            o.cancelReason,
            o.wantBag,
            o.wantIce,
            o.etaMin,
            optionalReal(o.lat),
            optionalReal(o.lng),
            pickedText(o.picked),
            optionalReal(o.courierLat),
            optionalReal(o.courierLng),
            isoText(o.courierAt),
            o.pay};
}

Product productFrom(const QSqlQuery &q)
{
    Product p;
    p.id = q.value(0).toLongLong();
    p.name = q.value(1).toString();
    p.nameEn = q.value(2).toString();
    p.size = q.value(3).toString();
    p.price = q.value(4).toInt();
    p.inStock = q.value(5).toBool();
    p.photoUrl = q.value(6).toString();
    p.sort = q.value(7).toInt();
    p.photoPending = q.value(8).toString();
    p.photoSource = q.value(9).toString();
    p.photoPendingAt = parseIso(q.value(10).toString());
    p.salePrice = q.value(11).toInt();
    p.saleFrom = parseIso(q.value(12).toString());
    p.saleTo = parseIso(q.value(13).toString());
    p.barcode = q.value(14).toString();
    p.category = q.value(15).toString();
    return p;
}

QVariantList productBinds(const Product &p)
{
    return {p.id,
            p.name,
            p.nameEn,
            p.size,
            p.price,
            p.inStock,
            p.photoUrl,
            p.sort,
            p.photoPending,
            p.photoSource,
            isoText(p.photoPendingAt),
            p.salePrice,
            isoText(p.saleFrom),
            isoText(p.saleTo),
            p.barcode,
            p.category};
}

// placeholders(3) gives "?, ?, ?". The count has to match the column list, or SQLite refuses the
// statement.
QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(u", ");
}

} // namespace

// Only notes the path; the database is opened in open(). The connection name is fixed, so one
// process can have one open Store at a time: Qt replaces a connection when its name is added
// again.
Store::Store(const QString &path) : m_path(path), m_connection(QStringLiteral("boss-store")) {}

Store::~Store()
{
    m_db.close();
    // removeDatabase() expects that no QSqlDatabase object still refers to the connection, so the
    // member is emptied first; otherwise Qt warns that the connection is still in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

// error must point to a string; it is written only when the result is false.
bool Store::open(QString *error)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    if (!m_db.open()) {
        *error = m_db.lastError().text();
        return false;
    }
    // Each statement says IF NOT EXISTS, so opening an existing database keeps its tables and
    // rows.
    for (const char *sql : Schema) {
        QSqlQuery query(m_db);
        if (!query.exec(QString::fromLatin1(sql))) {
            *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

// Looks at products alone; a store with orders or documents but no products is still empty here.
bool Store::isEmpty() const
{
    QSqlQuery q = run(m_db, QStringLiteral("SELECT COUNT(*) FROM products"));
    q.next();
    return q.value(0).toInt() == 0;
}

void Store::transaction()
{
    // SQLite does not allow a BEGIN inside a transaction, so an inner call only raises the depth.
    // If BEGIN fails, the exception leaves before the increment and the depth stays 0.
    if (m_depth == 0) {
        if (!m_db.transaction())
            fatal(m_db, "BEGIN");
        m_rollbackOnly = false;
    }
    ++m_depth;
}

void Store::commit()
{
    if (m_depth <= 0)
        return;
    // An inner commit makes nothing permanent yet. When insertOrder() runs inside a caller's
    // transaction, the depth goes from 2 to 1 here and its rows wait for the outer commit.
    if (--m_depth > 0)
        return;
    // An inner part has been given up, and committing the rest would keep half of the work. The
    // exception tells the outer caller that its own writes are gone too.
    if (m_rollbackOnly) {
        m_db.rollback();
        throw StoreError("an inner write failed; the transaction was rolled back");
    }
    if (!m_db.commit()) {
        // SQLite can leave the transaction open after a failed COMMIT, and the next BEGIN would
        // then fail. The depth is already 0 here, so a later rollback() does nothing.
        m_db.rollback();
        fatal(m_db, "COMMIT");
    }
}

void Store::rollback()
{
    // With no transaction open there is nothing to undo, so a call after the outermost commit()
    // has no effect.
    if (m_depth <= 0)
        return;
    if (--m_depth > 0) {
        // The inner part cannot be undone by itself, so the whole transaction is marked; the
        // writes stay in place until the outermost call ends it.
        m_rollbackOnly = true;
        return;
    }
    // Printed and not thrown, unlike a failed BEGIN or COMMIT, so that a caller already dealing
    // with an error keeps that one.
    if (!m_db.rollback())
        std::fprintf(stderr, "boss-server: rollback failed: %s\n",
                     qPrintable(m_db.lastError().text()));
}

QJsonValue Store::document(const QString &name) const
{
    QSqlQuery q = run(m_db, QStringLiteral("SELECT value FROM documents WHERE name = ?"), {name});
    // Undefined tells a name never stored from a stored JSON null. toObject() on it gives an empty
    // object, so the statistics work before any coupon has been used.
    if (!q.next())
        return QJsonValue(QJsonValue::Undefined);
    // Wrapped in an array so that any JSON value, not only objects, round-trips.
    const QJsonDocument doc = QJsonDocument::fromJson(q.value(0).toString().toUtf8());
    return doc.array().at(0);
}

void Store::setDocument(const QString &name, const QJsonValue &value)
{
    // The array that document() takes off again: the value true is stored as [true].
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    run(m_db, QStringLiteral("INSERT OR REPLACE INTO documents (name, value) VALUES (?, ?)"),
        {name, QString::fromUtf8(text)});
}

QString Store::issueToken()
{
    // Eight 32-bit words from the system's random source are 32 bytes, which makes a token of 64
    // hex digits. It is stored with expires_at NULL, meaning no end until it is retired or
    // revoked.
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const QString token = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
    run(m_db, QStringLiteral("INSERT INTO tokens (token, expires_at) VALUES (?, NULL)"), {token});
    return token;
}

bool Store::tokenValid(const QString &token) const
{
    if (token.isEmpty())
        return false;
    // The expiry must lie after the present second: a token set to end at 1060 is accepted at 1059
    // and refused at 1060.
    QSqlQuery q = run(m_db,
                      QStringLiteral("SELECT 1 FROM tokens WHERE token = ?"
                                     " AND (expires_at IS NULL OR expires_at > ?)"),
                      {token, QDateTime::currentSecsSinceEpoch()});
    return q.next();
}

// Touches only a token that has no expiry yet, so repeated refreshes cannot prolong it: retired at
// 1000 with 60 seconds it ends at 1060, and another call at 1030 changes nothing. An unknown token
// matches no row and raises no error.
void Store::retireToken(const QString &token, int graceSeconds)
{
    run(m_db,
        QStringLiteral("UPDATE tokens SET expires_at = ? WHERE token = ? AND expires_at IS NULL"),
        {QDateTime::currentSecsSinceEpoch() + graceSeconds, token});
}

void Store::revokeTokens()
{
    // Takes away retired tokens as well, including those still within their grace time.
    run(m_db, QStringLiteral("DELETE FROM tokens"));
}

void Store::clearOrders()
{
    // Both tables are emptied or neither, so no order is left without its lines. Numbering then
    // starts again at 1, as latestId() finds no rows.
    Transaction tx(*this);
    run(m_db, QStringLiteral("DELETE FROM order_lines"));
    run(m_db, QStringLiteral("DELETE FROM orders"));
    tx.commit();
}

// Serves order(), orders() and allOrders(). where and tail become part of the SQL text, so values
// belong in binds; tail carries the sorting and the limit.
QList<Order> Store::readOrders(const QString &where, const QVariantList &binds,
                               const QString &tail) const
{
    QSqlQuery q = run(m_db,
                      QStringLiteral("SELECT ") + OrderColumns + QStringLiteral(" FROM orders ") +
                          where + u' ' + tail,
                      binds);
    QList<Order> result;
    QHash<qint64, qsizetype> index;
    while (q.next()) {
        // Remembers where each order stands in result, so its lines can be attached directly while
        // the sorting asked for in tail is kept. size() is read before the append, so the first
        // order gets 0.
        index.insert(q.value(0).toLongLong(), result.size());
        result.append(orderFrom(q));
    }
    // Without orders there are no lines to look up, and the second query is spared.
    if (result.isEmpty())
        return result;

    // Lines of all the orders read, in one query.
    QStringList ids;
    // The ids are written into the statement, not bound, because SQLite limits the number of bound
    // values and allOrders() can bring in any number of orders.
    for (const Order &o : std::as_const(result))
        ids.append(QString::number(o.id));
    QSqlQuery lines = run(m_db, QStringLiteral("SELECT order_id, product_id, name, name_en, size,"
                                               " qty, price, image FROM order_lines"
                                               " WHERE order_id IN (") +
                                    ids.join(u',') + QStringLiteral(") ORDER BY order_id, pos"));
    while (lines.next()) {
        OrderLine line;
        line.productId = lines.value(1).toLongLong();
        line.name = lines.value(2).toString();
        line.nameEn = lines.value(3).toString();
        line.size = lines.value(4).toString();
        line.qty = lines.value(5).toInt();
        line.price = lines.value(6).toInt();
        line.image = lines.value(7).toString();
        result[index.value(lines.value(0).toLongLong())].items.append(line);
    }
    return result;
}

std::optional<Order> Store::order(qint64 id) const
{
    const QList<Order> found = readOrders(QStringLiteral("WHERE id = ?"), {id}, {});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

// Pages from the newest order down; the lowest id of one page is the beforeId of the next. With
// ids 1 to 50 and a limit of 20, the first call gives 50 to 31, and beforeId 31 gives 30 to 11. A
// beforeId of 0 or less starts at the top.
QList<Order> Store::orders(int limit, qint64 beforeId) const
{
    if (beforeId > 0) {
        return readOrders(QStringLiteral("WHERE id < ?"), {beforeId},
                          QStringLiteral("ORDER BY id DESC LIMIT %1").arg(limit));
    }
    return readOrders({}, {}, QStringLiteral("ORDER BY id DESC LIMIT %1").arg(limit));
}

QList<Order> Store::allOrders() const
{
    return readOrders({}, {}, QStringLiteral("ORDER BY id"));
}

// Tells whether a page that ends at this id has another one after it; LIMIT 1 stops at the first
// match.
bool Store::hasOrdersBefore(qint64 id) const
{
    QSqlQuery q = run(m_db, QStringLiteral("SELECT 1 FROM orders WHERE id < ? LIMIT 1"), {id});
    return q.next();
}

qint64 Store::insertOrder(const Order &order)
{
    // The order and its lines together, or neither.
    Transaction tx(*this);
    // A copy, because the argument is const and the row and its lines must carry the same id. The
    // caller's object keeps its old id, so the new one is returned.
    Order stored = order;
    // An id of 0 or less asks for the next number: with 41 as the highest it becomes 42. A given
    // id that is already taken makes the INSERT fail.
    if (stored.id <= 0)
        stored.id = latestId() + 1;
    run(m_db,
        QStringLiteral("INSERT INTO orders (") + OrderColumns + QStringLiteral(") VALUES (") +
            placeholders(24) + u')',
        orderBinds(stored));
    writeLines(stored);
    tx.commit();
    return stored.id;
}

void Store::saveOrder(const Order &order)
{
    Transaction tx(*this);
    run(m_db,
        QStringLiteral("INSERT OR REPLACE INTO orders (") + OrderColumns +
            QStringLiteral(") VALUES (") + placeholders(24) + u')',
        orderBinds(order));
    // Replacing the order row does not touch its lines. Left in place, they would clash with the
    // new ones on (order_id, pos), and a shortened order would keep its surplus lines.
    run(m_db, QStringLiteral("DELETE FROM order_lines WHERE order_id = ?"), {order.id});
    writeLines(order);
    tx.commit();
}

// Numbers the lines from 0, which is the order readOrders() brings them back in. The order must
// have no lines stored when this is called.
void Store::writeLines(const Order &order)
{
    for (qsizetype pos = 0; pos < order.items.size(); ++pos) {
        const OrderLine &line = order.items.at(pos);
        run(m_db,
            QStringLiteral("INSERT INTO order_lines (order_id, pos, product_id, name, name_en,"
                           " size, qty, price, image) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {order.id, qint64(pos), line.productId, line.name, line.nameEn, line.size, line.qty,
             line.price, line.image});
    }
}

int Store::liveCount() const
{
    QSqlQuery q = run(m_db, QStringLiteral("SELECT COUNT(*) FROM orders"
                                           " WHERE status IN ('new', 'accepted', 'delivering')"));
    q.next();
    return q.value(0).toInt();
}

// total_changes() counts the rows written through this connection since it was opened, in tokens
// and documents as well as orders. Two readings can be compared to see whether something was
// written, but the count starts afresh when the database is reopened.
qint64 Store::changeCount() const
{
    QSqlQuery q = run(m_db, QStringLiteral("SELECT total_changes()"));
    q.next();
    return q.value(0).toLongLong();
}

qint64 Store::latestId() const
{
    // MAX() over an empty table is NULL; COALESCE turns it into 0, so the first order gets id 1.
    QSqlQuery q = run(m_db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM orders"));
    q.next();
    return q.value(0).toLongLong();
}

// Leaves out since itself, and also newer orders that have already moved on from 'new'.
QList<qint64> Store::newIdsAfter(qint64 since) const
{
    QSqlQuery q = run(m_db,
                      QStringLiteral("SELECT id FROM orders WHERE id > ? AND status = 'new'"
                                     " ORDER BY id"),
                      {since});
    QList<qint64> ids;
    while (q.next())
        ids.append(q.value(0).toLongLong());
    return ids;
}

QList<Product> Store::products() const
{
    // Products with the same sort value fall back to their id, which keeps the list steady between
    // calls.
    QSqlQuery q = run(m_db, QStringLiteral("SELECT ") + ProductColumns +
                                QStringLiteral(" FROM products ORDER BY sort, id"));
    QList<Product> result;
    while (q.next())
        result.append(productFrom(q));
    return result;
}

std::optional<Product> Store::product(qint64 id) const
{
    QSqlQuery q = run(m_db,
                      QStringLiteral("SELECT ") + ProductColumns +
                          QStringLiteral(" FROM products WHERE id = ?"),
                      {id});
    if (!q.next())
        return std::nullopt;
    return productFrom(q);
}

qint64 Store::insertProduct(const Product &product)
{
    Product stored = product;
    // Without a positive id the product gets one above the highest, or 1 in an empty table. The
    // number of a deleted product is given out again if it was the highest.
    if (stored.id <= 0) {
        QSqlQuery q = run(m_db, QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM products"));
        q.next();
        stored.id = q.value(0).toLongLong();
    }
    run(m_db,
        QStringLiteral("INSERT INTO products (") + ProductColumns + QStringLiteral(") VALUES (") +
            placeholders(16) + u')',
        productBinds(stored));
    return stored.id;
}

// Writes the whole row, so every field must be filled in and not only the changed ones; an id not
// stored yet is added.
void Store::saveProduct(const Product &product)
{
    run(m_db,
        QStringLiteral("INSERT OR REPLACE INTO products (") + ProductColumns +
            QStringLiteral(") VALUES (") + placeholders(16) + u')',
        productBinds(product));
}

// Returns false when no product has this id. Lines of past orders hold their own name, price and
// image, so they stay readable.
bool Store::deleteProduct(qint64 id)
{
    QSqlQuery q = run(m_db, QStringLiteral("DELETE FROM products WHERE id = ?"), {id});
    return q.numRowsAffected() > 0;
}

// A second upload to the same path replaces both the data and its content type.
void Store::putUpload(const QString &path, const QByteArray &contentType, const QByteArray &data)
{
    run(m_db,
        QStringLiteral(
            "INSERT OR REPLACE INTO uploads (path, content_type, data) VALUES (?, ?, ?)"),
        {path, QString::fromLatin1(contentType), data});
}

std::optional<std::pair<QByteArray, QByteArray>> Store::upload(const QString &path) const
{
    QSqlQuery q =
        run(m_db, QStringLiteral("SELECT content_type, data FROM uploads WHERE path = ?"), {path});
    if (!q.next())
        return std::nullopt;
    return std::pair{q.value(0).toString().toLatin1(), q.value(1).toByteArray()};
}
