#pragma once

#include "models/flyer.h"

#include <QCoroTask>
#include <QDate>
#include <QWidget>

#include <functional>

class DiveVoz;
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
    // "now" for the date pickers; tests set their own.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // Never fails: a failure empties the list and raises the unavailable flag.
    QCoro::Task<void> load();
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
    QList<Flyer> m_flyers;
    bool m_unavailable = false;
    QVBoxLayout *m_column;
    QWidget *m_body = nullptr;
};
