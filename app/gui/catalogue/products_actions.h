#pragma once

#include "core/clock.h"
#include "core/loadable.h"
#include "models/product.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

class DiveVoz;

// What the products screen loads and writes, without widgets: the list as one load state, and
// the writes of the in-place price and the sold-out switch. Writes to one product go one at a
// time, each sending the list's entry as it is at its turn, so one never undoes the other; a
// write whose answer was lost is checked against a fresh copy of the product.
class ProductsActions final : public QObject
{
    Q_OBJECT

public:
    // A save of the whole product built from a list older than this first takes the server's
    // copy of the product and applies the owner's change to it.
    static constexpr std::chrono::minutes kFreshFor{5};

    explicit ProductsActions(DiveVoz &api, BossClock::Wall now = BossClock::wallNow,
                             QObject *parent = nullptr);

    const Loadable<QList<MartProduct>> &list() const { return m_list; }
    // The shown products (empty before the first answer).
    const QList<MartProduct> &products() const;
    std::optional<MartProduct> byId(qint64 id) const;
    QSet<qint64> ids() const;
    // Counts the lists received (or restored): a new one replaces the whole list.
    int revision() const { return m_revision; }

    // What a load does with the server's answer.
    void show(QList<MartProduct> products);

    // Asks for the list; what is shown stays until the answer. With the network down and
    // nothing shown, the copy saved at the last good load is shown, marked as one.
    QCoro::Task<void> load();

    // Saves a new usual price; none when the server holds it (also after a lost answer),
    // else the failure's text.
    QCoro::Task<std::optional<QString>> savePrice(qint64 id, qint64 price);
    bool savingPrice() const { return m_savingPrice.has_value(); }
    std::optional<qint64> savingPriceOf() const { return m_savingPrice; }
    // Flips the switch at once and saves it; a refusal puts back what the server holds.
    QCoro::Task<void> toggle(qint64 id);

    // After an add whose answer was lost: the id of the product it made, found in a fresh list
    // by its name, size and price among those not in known; none when the add did not land.
    // A failed reload fails.
    // The dialogs' writes. Each throws the failure the owner is to read; an answer lost after
    // the server carried the write out is no failure: the server's copy is checked first.
    // An edit of the whole product (stale: built from an old list, so the fields the owner did
    // not change come from the server's copy); the stored product's id.
    static QCoro::Task<qint64> saveEdited(DiveVoz &api, MartProduct send, bool stale);
    // The id of a new product. lookFirst: an earlier add may have landed unseen, so a fresh
    // list is searched for it before anything is sent; a lost answer is looked up the same way.
    // Throws UnsureAdd when the list cannot tell, so the next press looks again.
    static QCoro::Task<qint64> addNew(DiveVoz &api, MartProduct send, QSet<qint64> known,
                                      bool lookFirst);
    class UnsureAdd final : public std::runtime_error
    {
    public:
        UnsureAdd() : std::runtime_error("an add may have landed unseen") {}
    };
    // A new photo for review; waiting: the one waiting before, told apart from this upload's.
    static QCoro::Task<void> uploadPhoto(DiveVoz &api, qint64 id, QString file, QString waiting);
    static QCoro::Task<void> removeProduct(DiveVoz &api, qint64 id);
    // A timed sale at price until end (none: until taken down), or price 0: the sale ends.
    static QCoro::Task<void> putSale(DiveVoz &api, qint64 id, qint64 price,
                                     std::optional<QDateTime> end);

    // The product as the server holds it now; none when it is gone or the list cannot be read.
    static QCoro::Task<std::optional<MartProduct>> heldProduct(DiveVoz &api, qint64 id);
    static QCoro::Task<std::optional<qint64>> addedProduct(DiveVoz &api, MartProduct sent,
                                                           QSet<qint64> known);

Q_SIGNALS:
    // The load state changed (a load began or ended); the list may be new.
    void changed();
    // One product changed in place.
    void productChanged(qint64 id);
    // A load ended (with either outcome).
    void loaded();
    // A write of the switch failed: the failure's text, for the owner.
    void failed(const QString &text);
    // A price save was answered (with either outcome).
    void priceSaveEnded();
    // A write to one product ended; the next one for it may go.
    void writeEnded();

private:
    void replace(const MartProduct &product);
    // After a write the server carried out: the product as its answer (or a fresh copy) has it,
    // else the list's entry changed by guess.
    void adopt(qint64 id, const std::optional<MartProduct> &stored,
               const std::function<MartProduct(const MartProduct &)> &guess);
    // Writes to one product wait in a loop on writeEnded for m_writing to let them go (not in
    // a coroutine of its own: GCC 12 mishandles the awaited temporary there).
    void endTurn(qint64 id);

    DiveVoz &m_api;
    BossClock::Wall m_now;
    Loadable<QList<MartProduct>> m_list;
    std::optional<qint64> m_savingPrice;
    QSet<qint64> m_writing;     // products with a write on its way
    QHash<qint64, int> m_asked; // writes asked per product, on their way or waiting
    int m_revision = 0;
};
