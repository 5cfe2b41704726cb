/*
 * Runs the flyer reads and writes as coroutines over one shared list, m_flyers, and reports
 * through changed() and told(). A write raises its busy flag, sends its request, and puts the
 * answer into the list. When an exception leaves the outcome open, it reloads through fresh() and
 * judges by what the server lists. The object can be destroyed while a coroutine is suspended, so
 * each one holds a QPointer to it and tests that after a co_await before it touches a member.
 * Pointers from find() do not outlive a change of the list, so they are looked up again after
 * waiting.
 */
#include "promotions/flyer_actions.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "services/boss_api.h"
#include "services/lost_answer.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString savedText()
{
    return ui("저장했어요.");
}

// The server may hold the write, but no fresh list said so.
QString unsureText()
{
    return ui("저장됐는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 저장되지 않아요.");
}

// Takes a pointer so that the result of find() can go straight in; a flyer that is not listed
// gives an empty set.
QSet<qint64> imageIdsOf(const Flyer *flyer)
{
    QSet<qint64> ids;
    if (flyer)
        for (const FlyerImage &image : flyer->images)
            ids.insert(image.id);
    return ids;
}

} // namespace

FlyerActions::FlyerActions(DiveVoz &api, BossClock::Wall now, QObject *parent)
    : QObject(parent), m_api(api), m_load(std::move(now)), m_retry(new QTimer(this))
{
    // A blip at start (or later) does not leave the section without flyers all day.
    m_retry->setObjectName(u"flyerRetry"_s);
    // One shot is enough to keep trying: each retry runs load(), which starts the timer again if
    // it fails.
    m_retry->setSingleShot(true);
    m_retry->setInterval(kRetryAfter);
    connect(m_retry, &QTimer::timeout, this, [this] { detached(load(), lcPromotions()); });
}

// The result points into m_flyers and is valid only until that list is changed or replaced. Null
// when no flyer has the id.
const Flyer *FlyerActions::find(qint64 id) const
{
    for (const Flyer &f : m_flyers)
        if (f.id == id)
            return &f;
    return nullptr;
}

// An id that is not in the list changes nothing, though changed() is still sent.
void FlyerActions::replace(const Flyer &flyer)
{
    for (Flyer &f : m_flyers)
        if (f.id == flyer.id)
            f = flyer;
    Q_EMIT changed();
}

QCoro::Task<void> FlyerActions::load()
{
    QPointer<FlyerActions> self(this);
    // The ticket marks this load among overlapping ones; the answer of a load that has been
    // overtaken is dropped below, without touching the list or the timer.
    const auto ticket = m_load.begin();
    std::optional<QList<Flyer>> flyers;
    std::optional<LoadFailure> failure;
    try {
        flyers = co_await m_api.flyers();
    } catch (...) {
        // C++ does not allow co_await in a catch handler, so here and in the writes the failure is
        // only noted, and dealt with after the try block.
        failure = LoadFailure::current();
    }
    if (!self)
        co_return;
    if (failure) {
        if (!m_load.fail(ticket, *failure))
            co_return; // a newer load is under way
        qCWarning(lcPromotions, "flyer load failed: %s", qUtf8Printable(failure->text));
        // After a list has been received, a failed load leaves it on screen and only starts the
        // retry timer.
        if (!m_load.hasValue()) {
            m_flyers.clear();
            m_unavailable = true;
        }
        m_retry->start();
    } else {
        if (!m_load.succeed(ticket, *flyers))
            co_return;
        m_flyers = std::move(*flyers);
        m_unavailable = false;
        // This load may have been started by something other than the timer, so a retry still
        // pending is called off.
        m_retry->stop();
    }
    Q_EMIT changed();
}

// Gives the list only if the load went through; an empty optional means nothing was learned, which
// is different from an empty list.
QCoro::Task<std::optional<QList<Flyer>>> FlyerActions::fresh()
{
    QPointer<FlyerActions> self(this);
    co_await load();
    if (!self || m_load.failure())
        co_return std::nullopt;
    // A copy: the promise moves from what co_return names.
    std::optional<QList<Flyer>> rows = m_flyers;
    co_return rows;
}

QCoro::Task<bool> FlyerActions::madeBefore(QDate start, QDate end)
{
    QPointer<FlyerActions> self(this);
    // Copied, because the member is reset below while the known ids are still needed.
    const Unsure unsure = *m_unsureCreate;
    const std::optional<QList<Flyer>> rows = co_await fresh();
    if (!self || !rows)
        co_return false;
    // With a list received the question is settled either way. If the flyer is not on it, create()
    // goes on to send a new request.
    m_unsureCreate.reset();
    // The flyers carry their dates as text, so the period is compared in ISO form, such as
    // 2031-04-09.
    const QString first = start.toString(Qt::ISODate), last = end.toString(Qt::ISODate);
    co_return madeByUs(*rows, unsure.known, [&](const Flyer &f) {
        return f.startsOn == first && f.endsOn == last;
    }).has_value();
}

QCoro::Task<void> FlyerActions::create(QDate start, QDate end)
{
    QPointer<FlyerActions> self(this);
    if (m_creating)
        co_return;
    m_creating = true;
    Q_EMIT changed();
    // Lowers the flag and redraws. It captures locals by reference, so it may be called only while
    // this coroutine is alive.
    const auto done = [&] {
        if (!self)
            return;
        m_creating = false;
        Q_EMIT changed();
    };
    // The last try of this period may have landed unseen: it is not made a second time.
    if (m_unsureCreate && m_unsureCreate->start == start && m_unsureCreate->end == end) {
        const bool made = co_await madeBefore(start, end);
        if (!self)
            co_return;
        if (made) {
            Q_EMIT told(savedText());
            done();
            co_return;
        }
    }
    // The ids held before the request, so that an older flyer with the same dates can be told from
    // a new one.
    QSet<qint64> known;
    for (const Flyer &f : std::as_const(m_flyers))
        known.insert(f.id);
    std::optional<LoadFailure> failure;
    bool lost = false;
    try {
        Flyer flyer = co_await m_api.createFlyer(start, end);
        if (!self)
            co_return;
        // The answer goes to the top of the list at once, with no reload.
        m_flyers.prepend(std::move(flyer));
        m_unavailable = false;
    } catch (const std::exception &e) {
        failure = LoadFailure::current();
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return;
    if (failure && lost) {
        // Whether the flyer was made is the server's to say: a fresh list, the new flyer
        // found by its period.
        const std::optional<QList<Flyer>> rows = co_await fresh();
        if (!self)
            co_return;
        const QString first = start.toString(Qt::ISODate), last = end.toString(Qt::ISODate);
        if (!rows) {
            // Keeps the period and the ids known before this try, so that the next create() for
            // the same dates looks at the list first.
            m_unsureCreate = Unsure{start, end, known};
            Q_EMIT told(unsureText());
        } else if (madeByUs(*rows, known, [&](const Flyer &f) {
                       return f.startsOn == first && f.endsOn == last;
                   })) {
            Q_EMIT told(savedText());
        } else {
            Q_EMIT told(failure->text);
        }
    } else if (failure) {
        Q_EMIT told(failure->text);
    }
    done();
}

QCoro::Task<void> FlyerActions::upload(qint64 flyerId, QString path)
{
    QPointer<FlyerActions> self(this);
    if (busy(flyerId))
        co_return;
    m_busy.insert(flyerId);
    Q_EMIT changed();
    // Taken before the request goes out; after a lost answer, any id beyond these counts as the
    // upload.
    const QSet<qint64> known = imageIdsOf(find(flyerId));
    std::optional<LoadFailure> failure;
    bool lost = false;
    try {
        const Flyer flyer = co_await m_api.uploadFlyerImage(flyerId, path);
        if (!self)
            co_return;
        replace(flyer);
    } catch (const std::exception &e) {
        failure = LoadFailure::current();
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return;
    if (failure && lost) {
        // Uploads to one flyer go one at a time, so an image it did not have is this one.
        const std::optional<QList<Flyer>> rows = co_await fresh();
        if (!self)
            co_return;
        // A picture cannot be told from another by what the server lists: the owner looks
        // (the list is tried again by itself).
        if (!rows)
            Q_EMIT told(
                ui("이미지가 올라갔는지 확인하지 못했어요. 잠시 뒤 목록에서 확인해 주세요."));
        else if (!(imageIdsOf(find(flyerId)) - known).isEmpty())
            Q_EMIT told(savedText());
        else
            Q_EMIT told(failure->text);
    } else if (failure) {
        Q_EMIT told(failure->text);
    }
    m_busy.remove(flyerId);
    Q_EMIT changed();
}

QCoro::Task<void> FlyerActions::reorder(qint64 flyerId, int from, int to)
{
    QPointer<FlyerActions> self(this);
    const Flyer *current = find(flyerId);
    // An upload or a delete of this flyer is on its way: its answer brings the images back.
    if (!current || from == to || m_busy.contains(flyerId))
        co_return;
    // A copy, since replace() overwrites the flyer that current points to.
    const Flyer next = current->moved(from, to);
    replace(next);
    // Overwrites an order still waiting. If A is on its way and B and then C are made, only C is
    // left to send when A is answered.
    m_nextOrder.insert(flyerId, next.imageIds());
    if (m_reordering.contains(flyerId))
        co_return; // sent once the order on its way is answered
    // Nothing is awaited between the test and this insert, so a flyer has one sending loop at a
    // time. Later calls leave their order in m_nextOrder for it.
    m_reordering.insert(flyerId);
    Q_EMIT changed();
    QList<qint64> sent;
    std::optional<LoadFailure> failure;
    bool lost = false;
    while (m_nextOrder.contains(flyerId)) {
        // Taking the entry out means that one found after the answer was made during the request.
        // sent lives outside the loop for the comparison after a failure.
        sent = m_nextOrder.take(flyerId);
        try {
            const Flyer flyer = co_await m_api.reorderFlyerImages(flyerId, sent);
            if (!self)
                co_return;
            // A newer order made meanwhile stays on screen and goes next.
            if (!m_nextOrder.contains(flyerId))
                replace(flyer);
        } catch (const std::exception &e) {
            failure = LoadFailure::current();
            lost = answerMayBeLost(e);
        }
        if (!self)
            co_return;
        if (failure)
            break;
    }
    m_reordering.remove(flyerId);
    Q_EMIT changed();
    if (!failure)
        co_return;
    // The server's order comes back; an order made after the failed one is not sent.
    m_nextOrder.remove(flyerId);
    // Reloads after every kind of failure, since the list already shows an order that the server
    // may not have taken.
    const std::optional<QList<Flyer>> rows = co_await fresh();
    if (!self)
        co_return;
    const Flyer *now = find(flyerId);
    // The last order counts as saved only if the fresh list shows exactly the ids that were sent,
    // in that sequence.
    if (lost && rows && now && now->imageIds() == sent)
        Q_EMIT told(savedText());
    else if (lost && !rows)
        Q_EMIT told(unsureText());
    else
        Q_EMIT told(failure->text);
}

QCoro::Task<void> FlyerActions::dropImage(qint64 flyerId, qint64 imageId)
{
    QPointer<FlyerActions> self(this);
    if (busy(flyerId))
        co_return;
    m_busy.insert(flyerId);
    Q_EMIT changed();
    std::optional<LoadFailure> failure;
    bool lost = false;
    try {
        co_await m_api.deleteFlyerImage(flyerId, imageId);
        if (!self)
            co_return;
        // Looked up again, because a load may have replaced the list during the request.
        if (const Flyer *f = find(flyerId))
            replace(f->without(imageId));
    } catch (const std::exception &e) {
        failure = LoadFailure::current();
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return;
    // The image counts as deleted when the fresh list lacks it, and also when the whole flyer is
    // gone, as the id set is then empty.
    if (failure && lost) {
        const std::optional<QList<Flyer>> rows = co_await fresh();
        if (!self)
            co_return;
        if (!rows)
            Q_EMIT told(failure->text);
        else if (!imageIdsOf(find(flyerId)).contains(imageId))
            Q_EMIT told(ui("지웠어요."));
        else
            Q_EMIT told(failure->text);
    } else if (failure) {
        Q_EMIT told(failure->text);
    }
    m_busy.remove(flyerId);
    Q_EMIT changed();
}

QCoro::Task<void> FlyerActions::dropFlyer(qint64 flyerId)
{
    QPointer<FlyerActions> self(this);
    if (busy(flyerId))
        co_return;
    m_busy.insert(flyerId);
    Q_EMIT changed();
    std::optional<LoadFailure> failure;
    bool lost = false;
    try {
        co_await m_api.deleteFlyer(flyerId);
        if (!self)
            co_return;
        // No signal here: the changed() at the end covers both the removal and the busy flag.
        m_flyers.removeIf([flyerId](const Flyer &f) { return f.id == flyerId; });
    } catch (const std::exception &e) {
        failure = LoadFailure::current();
        lost = answerMayBeLost(e);
    }
    if (!self)
        co_return;
    if (failure && lost) {
        const std::optional<QList<Flyer>> rows = co_await fresh();
        if (!self)
            co_return;
        // rows is tested first because a failed load can itself empty m_flyers, and a flyer
        // missing from that proves nothing.
        if (rows && !find(flyerId))
            Q_EMIT told(ui("지웠어요."));
        else
            Q_EMIT told(failure->text);
    } else if (failure) {
        Q_EMIT told(failure->text);
    }
    m_busy.remove(flyerId);
    Q_EMIT changed();
}
