#pragma once

#include "core/loadable.h"
#include "models/flyer.h"

#include <QCoroTask>
#include <QDate>
#include <QWidget>

#include <chrono>
#include <functional>

class DiveVoz;
class QTimer;
class QVBoxLayout;

// The flyers part of the promotions screen: make a flyer for a period, add up to ten
// images, drag them into order, delete images and flyers.
class FlyerSection final : public QWidget
{
    Q_OBJECT

public:
    explicit FlyerSection(DiveVoz &api, QWidget *parent = nullptr);

    const QList<Flyer> &flyers() const { return m_flyers; }
    bool unavailable() const { return m_unavailable; }
    // "now" for the date pickers and the time a list was received; tests set their own.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // When the shown list was received; null while none was.
    QDateTime loadedAt() const { return m_load.loadedAt(); }

    // Never fails. A failure before any list came raises the unavailable flag; a later one
    // keeps the list with a dated bar. Either way it is tried again after kRetryAfter.
    QCoro::Task<void> load();
    static constexpr std::chrono::minutes kRetryAfter{1};
    QCoro::Task<void> newFlyer();
    QCoro::Task<void> addImage(qint64 flyerId);
    // Shows the new order at once; on failure says why and reloads the server's order.
    QCoro::Task<void> reorder(qint64 flyerId, int from, int to);
    QCoro::Task<void> dropImage(qint64 flyerId, qint64 imageId);
    QCoro::Task<void> dropFlyer(qint64 flyerId);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    QWidget *flyerCard(const Flyer &flyer);
    void replace(const Flyer &flyer);
    const Flyer *find(qint64 id) const;
    void snack(const QString &text);
    // Runs an operation nobody awaits; its failures are already shown.
    void run(QCoro::Task<void> task);

    DiveVoz &m_api;
    // The load's state: its request, failure and time; m_flyers is the list as edited since.
    Loadable<QList<Flyer>> m_load{[this] { return now(); }};
    QTimer *m_retry;
    QList<Flyer> m_flyers;
    bool m_unavailable = false;
    QVBoxLayout *m_column;
    QWidget *m_body = nullptr;
};
