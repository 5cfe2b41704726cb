/*
 * Loads the product list, changes it in place and sends the owner's writes, checking a lost answer
 * against a fresh list before reporting a failure. The member coroutines savePrice and toggle
 * share one queue per product: they count themselves in m_asked, wait until m_writing lacks the
 * id, send, update the row through adopt or replace, then call endTurn to wake the next. The
 * static writes touch no member state and report by return value or exception. After a co_await
 * the members check that the object still exists, since it may be deleted while they are
 * suspended.
 */
#include "catalogue/products_actions.h"

#include "core/api_error.h"
#include "core/log.h"
#include "core/signal_wait.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"

#include <QPointer>

#include <algorithm>

namespace {

// Must run inside a catch block, because LoadFailure::current() gets no argument and works from
// the exception being handled.
QString failureText(const std::exception &e)
{
    if (const auto *api = dynamic_cast<const ApiError *>(&e))
        return api->message();
    return LoadFailure::current().text;
}

} // namespace

// m_now copies the clock before m_list takes it by move. Members initialise in declaration order,
// so m_now has to stay declared ahead of m_list.
ProductsActions::ProductsActions(DiveVoz &api, BossClock::Wall now, QObject *parent)
    : QObject(parent), m_api(api), m_now(now), m_list(std::move(now))
{
}

const QList<MartProduct> &ProductsActions::products() const
{
    // Static because the function returns a reference, which must stay valid after the call when
    // nothing has loaded yet.
    static const QList<MartProduct> none;
    return m_list.value() ? *m_list.value() : none;
}

// Returns a copy, so a coroutine can keep it across a co_await while the list is replaced
// underneath.
std::optional<MartProduct> ProductsActions::byId(qint64 id) const
{
    for (const MartProduct &p : products())
        if (p.id == id)
            return p;
    return std::nullopt;
}

QSet<qint64> ProductsActions::ids() const
{
    QSet<qint64> out;
    for (const MartProduct &p : products())
        out.insert(p.id);
    return out;
}

void ProductsActions::replace(const MartProduct &product)
{
    // Without a list to amend, or with an id that is not in it, nothing changes and no signal goes
    // out. m_revision stays as it is, since it counts whole lists.
    QList<MartProduct> *list = m_list.amend();
    if (!list)
        return;
    for (MartProduct &p : *list) {
        if (p.id == product.id) {
            p = product;
            Q_EMIT productChanged(product.id);
            return;
        }
    }
}

QCoro::Task<void> ProductsActions::load()
{
    QPointer<ProductsActions> self(this);
    const auto ticket = m_list.begin();
    Q_EMIT changed();
    std::optional<QList<MartProduct>> answer;
    std::optional<LoadFailure> failure;
    try {
        auto asking = m_api.products();
        answer = co_await asking;
    } catch (...) {
        failure = LoadFailure::current();
    }
    // If m_list does not accept the ticket, the load ends here with neither signal and no new
    // revision. answer is dereferenced only when no failure was caught, so it holds a list by
    // then.
    if (!self ||
        !(failure ? m_list.fail(ticket, *failure) : m_list.succeed(ticket, std::move(*answer))))
        co_return;
    if (!failure)
        ++m_revision;
    if (failure) {
        qCWarning(lcCatalogue, "the products did not load: %s", qUtf8Printable(failure->text));
        // Network down and nothing shown: the copy of the last good load, dated.
        if (failure->noNetwork && products().isEmpty()) {
            // An empty saved copy is not restored, so the failure recorded above stays the state
            // shown.
            if (auto saved = m_api.cachedProducts(); saved && !saved->second.isEmpty()) {
                m_list.restore(std::move(saved->second), saved->first);
                ++m_revision;
            }
        }
    }
    Q_EMIT changed();
    Q_EMIT loaded();
}

void ProductsActions::show(QList<MartProduct> products)
{
    m_list.succeed(m_list.begin(), std::move(products));
    ++m_revision;
    Q_EMIT changed();
}

// Must run before endTurn, while this write is still counted in m_asked. With one flip waiting the
// count is 2, so the row keeps the owner's switch and takes the other fields from stored. guess is
// used when stored is empty or carries another id.
void ProductsActions::adopt(qint64 id, const std::optional<MartProduct> &stored,
                            const std::function<MartProduct(const MartProduct &)> &guess)
{
    const auto current = byId(id);
    if (!current)
        return;
    // The server's answer; with the switch as the owner left it when a flip clicked meanwhile
    // is on its way after this write.
    const bool more = m_asked.value(id) > 1;
    if (stored && stored->id == id)
        replace(more ? stored->copyWith(current->inStock) : *stored);
    else
        replace(guess(*current));
}

// The id leaves m_writing before the signal, because waiting writes may resume inside the emit and
// test it at once.
void ProductsActions::endTurn(qint64 id)
{
    m_writing.remove(id);
    if (--m_asked[id] <= 0)
        m_asked.remove(id);
    Q_EMIT writeEnded();
}

QCoro::Task<std::optional<QString>> ProductsActions::savePrice(qint64 id, qint64 price)
{
    // One price save runs at a time across the whole list. None here means nothing was sent, and
    // priceSaveEnded is not emitted.
    if (m_savingPrice || !byId(id))
        co_return std::nullopt;
    QPointer<ProductsActions> self(this);
    m_savingPrice = id;
    // Captures this directly, so it may be called only after the object is known to exist.
    const auto ended = [this] {
        m_savingPrice.reset();
        Q_EMIT priceSaveEnded();
    };
    // Counted before waiting, so that the write now on its way sees in adopt that another follows.
    ++m_asked[id];
    // A loop, since writeEnded does not say which product ended, and another waiter for this id
    // may have taken the turn first.
    while (m_writing.contains(id)) {
        if (!co_await signalOrGone(this, &ProductsActions::writeEnded))
            co_return std::nullopt;
    }
    m_writing.insert(id);
    // The list's entry now, with a switch clicked meanwhile: the price never undoes it. From a
    // list loaded long ago, the server's copy instead (the POS import or another computer may
    // have changed it since).
    std::optional<MartProduct> current = byId(id);
    if (current && m_list.olderThan(kFreshFor)) {
        const auto fresh = co_await heldProduct(m_api, id);
        if (!self)
            co_return std::nullopt;
        if (fresh) {
            current = *fresh;
            replace(*fresh);
        }
    }
    // The product left the list during the wait. Both the price save and the turn are released, or
    // later writes would wait forever.
    if (!current) {
        ended();
        endTurn(id);
        co_return std::nullopt;
    }
    // The whole product is sent, so the switch goes along as current has it and only the price
    // differs.
    const MartProduct send = current->copyWith(std::nullopt, price);
    std::optional<QString> failure;
    std::optional<MartProduct> stored;
    bool lost = false;
    try {
        MartProduct answer = co_await m_api.saveProduct(send.id, send.toJson());
        stored = std::move(answer);
    } catch (const std::exception &e) {
        // The outcome is kept in variables because C++ forbids co_await inside a catch block; the
        // check of the server's copy follows below.
        failure = failureText(e);
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return failure;
    if (failure && lost) {
        // The server's copy says whether it landed.
        stored = co_await heldProduct(m_api, send.id);
        if (!self)
            co_return failure;
        // For a price of 12000 sent, a server copy at 12000 clears the failure, while one still at
        // 10000 lets it stand.
        if (stored && stored->price == price)
            failure.reset();
    }
    if (!failure) {
        adopt(send.id, stored,
              [price](const MartProduct &p) { return p.copyWith(std::nullopt, price); });
    } else if (!lost) {
        // Refused: the row shows what the server holds (a 409 says it changed elsewhere); the
        // price typed stays in its field.
        const auto held = co_await heldProduct(m_api, send.id);
        if (!self)
            co_return failure;
        if (held)
            adopt(send.id, held, [](const MartProduct &p) { return p; });
    }
    // m_savingPrice is already clear when priceSaveEnded goes out, so a slot may start another
    // price save. One for the same product queues until endTurn.
    ended();
    endTurn(send.id); // last: the next write of this product may run at once
    co_return failure;
}

QCoro::Task<void> ProductsActions::toggle(qint64 id)
{
    const auto product = byId(id);
    if (!product)
        co_return;
    QPointer<ProductsActions> self(this);
    const bool was = product->inStock;
    // The row flips before any request. A second quick click therefore reads the flipped value,
    // flips it back and queues behind the first write.
    replace(product->copyWith(!was));
    // A price of this product on its way goes first: the switch then sends the new price
    // instead of putting the old one back.
    ++m_asked[id];
    while (m_writing.contains(id)) {
        if (!co_await signalOrGone(this, &ProductsActions::writeEnded))
            co_return;
    }
    m_writing.insert(id);
    // Falls back to the product as clicked if it left the list during the wait; otherwise the
    // current entry is sent, with any price saved meanwhile.
    MartProduct send = product->copyWith(!was);
    if (const auto now = byId(id))
        send = *now;
    if (m_list.olderThan(kFreshFor)) {
        const auto fresh = co_await heldProduct(m_api, id);
        if (!self)
            co_return;
        if (fresh) {
            // Takes the server's fields but keeps the owner's switch, which is the change being
            // saved.
            send = fresh->copyWith(send.inStock);
            replace(send);
        }
    }
    std::optional<QString> failure;
    std::optional<MartProduct> stored;
    bool lost = false;
    try {
        MartProduct answer = co_await m_api.saveProduct(id, send.toJson());
        stored = std::move(answer);
    } catch (const std::exception &e) {
        failure = failureText(e);
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return;
    if (!failure)
        adopt(id, stored, [](const MartProduct &p) { return p; });
    if (failure) {
        // Back to what the server holds, which a lost answer may show saved after all.
        const auto held = co_await heldProduct(m_api, id);
        if (!self)
            co_return;
        // Without a readable server copy the switch returns to its value before the click.
        bool serverInStock = was;
        if (held)
            serverInStock = held->inStock;
        if (auto current = byId(id))
            replace(current->copyWith(serverInStock));
        // Silent only when the answer was lost and the server holds the value sent. Sent sold out
        // and held sold out gives no message; held in stock puts the row back and emits failed.
        if (!(lost && held && held->inStock == send.inStock))
            Q_EMIT failed(*failure);
    }
    endTurn(id);
}

// Reads the whole list to find one product. None covers both a missing product and a failed
// request, so callers cannot take it as proof of deletion.
QCoro::Task<std::optional<MartProduct>> ProductsActions::heldProduct(DiveVoz &api, qint64 id)
{
    try {
        const QList<MartProduct> fresh = co_await api.products();
        for (const MartProduct &p : fresh)
            if (p.id == id)
                co_return p;
    } catch (const std::exception &e) {
        qCWarning(lcCatalogue, "no fresh copy of %lld: %s", static_cast<long long>(id), e.what());
    }
    co_return std::nullopt;
}

// Unlike heldProduct, lets a failed reload throw, which addNew needs to tell "not there" from
// "cannot tell".
QCoro::Task<std::optional<qint64>> ProductsActions::addedProduct(DiveVoz &api, MartProduct sent,
                                                                 QSet<qint64> known)
{
    const QList<MartProduct> rows = co_await api.products();
    const auto made = madeByUs(rows, known, [&sent](const MartProduct &p) {
        return p.name == sent.name && p.size == sent.size && p.price == sent.price;
    });
    co_return made ? std::optional<qint64>(made->id) : std::nullopt;
}

QCoro::Task<qint64> ProductsActions::saveEdited(DiveVoz &api, MartProduct send, bool stale)
{
    // Only the switch, photo and sort order come from the server; the other fields stay as sent.
    // If no copy can be read, the product goes out unchanged.
    if (stale) {
        const std::optional<MartProduct> fresh = co_await heldProduct(api, send.id);
        if (fresh) {
            send.inStock = fresh->inStock;
            send.photoUrl = fresh->photoUrl;
            send.sort = fresh->sort;
        }
    }
    // Carries the original exception out of the catch block, where co_await is not allowed, so it
    // can be rethrown with its type intact.
    std::exception_ptr lost;
    try {
        const MartProduct answer = co_await api.saveProduct(send.id, send.toJson());
        co_return answer.id;
    } catch (const std::exception &e) {
        if (!answerMayBeLost(e))
            throw;
        lost = std::current_exception();
    }
    // Saved unseen when the server's copy holds what was sent.
    const auto held = co_await heldProduct(api, send.id);
    if (!held || held->name != send.name || held->size != send.size || held->price != send.price)
        std::rethrow_exception(lost);
    co_return held->id;
}

QCoro::Task<void> ProductsActions::uploadPhoto(DiveVoz &api, qint64 id, QString file,
                                               QString waiting)
{
    std::exception_ptr lost;
    try {
        co_await api.uploadProductPhoto(id, file);
        co_return;
    } catch (const std::exception &e) {
        if (!answerMayBeLost(e))
            throw;
        lost = std::current_exception();
    }
    const auto held = co_await heldProduct(api, id);
    // The pending photo must exist and differ from the earlier one. With "a" waiting before, "a"
    // still means failure and "b" means the upload landed.
    if (!held || held->photoPending.isEmpty() || held->photoPending == waiting)
        std::rethrow_exception(lost);
}

QCoro::Task<void> ProductsActions::removeProduct(DiveVoz &api, qint64 id)
{
    std::exception_ptr lost;
    try {
        co_await api.deleteProduct(id);
        co_return;
    } catch (const std::exception &e) {
        if (!answerMayBeLost(e))
            throw;
        lost = std::current_exception();
    }
    // Deleted unseen when a fresh list no longer has it.
    bool gone = false;
    try {
        const QList<MartProduct> fresh = co_await api.products();
        gone = std::none_of(fresh.begin(), fresh.end(),
                            [id](const MartProduct &p) { return p.id == id; });
    } catch (const std::exception &e) {
        qCWarning(lcCatalogue, "no fresh list after a delete: %s", e.what());
    }
    if (!gone)
        std::rethrow_exception(lost);
}

QCoro::Task<void> ProductsActions::putSale(DiveVoz &api, qint64 id, qint64 price,
                                           std::optional<QDateTime> end)
{
    std::exception_ptr lost;
    try {
        co_await api.setSale(id, price, end);
        co_return;
    } catch (const std::exception &e) {
        if (!answerMayBeLost(e))
            throw;
        lost = std::current_exception();
    }
    // The answer was lost, not necessarily the sale: the server's copy says.
    const auto held = co_await heldProduct(api, id);
    // A price of 8000 counts as landed when the product is on sale at 8000; a price of 0 when it
    // is not on sale.
    if (!held || !(price > 0 ? held->onSale && held->salePrice == price : !held->onSale))
        std::rethrow_exception(lost);
}

// known must hold the ids from before the first attempt. If it included a product that landed
// unseen, the search would skip it and a second one would be added.
QCoro::Task<qint64> ProductsActions::addNew(DiveVoz &api, MartProduct send, QSet<qint64> known,
                                            bool lookFirst)
{
    std::optional<qint64> made;
    bool unreadable = false;
    if (lookFirst) {
        try {
            const std::optional<qint64> found = co_await addedProduct(api, send, known);
            made = found;
        } catch (const std::exception &) {
            unreadable = true;
        }
        if (unreadable)
            throw UnsureAdd();
        // The earlier add did land, so its id is returned and nothing more is sent.
        if (made)
            co_return *made;
    }
    std::exception_ptr lost;
    try {
        const MartProduct answer = co_await api.addProduct(send.toJson());
        co_return answer.id;
    } catch (const std::exception &e) {
        if (!answerMayBeLost(e))
            throw;
        lost = std::current_exception();
    }
    // Three outcomes: a match gives its id, a readable list without one rethrows the lost failure,
    // and an unreadable list throws UnsureAdd.
    try {
        const std::optional<qint64> found = co_await addedProduct(api, send, known);
        made = found;
    } catch (const std::exception &) {
        unreadable = true;
    }
    if (unreadable)
        throw UnsureAdd();
    if (!made)
        std::rethrow_exception(lost); // the list says it did not land: the failure stands
    co_return *made;
}
