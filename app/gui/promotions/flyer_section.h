#pragma once

#include "core/clock.h"
#include "models/flyer.h"
#include "promotions/flyer_actions.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QPointer>
#include <QWidget>

class Card;
class DiveVoz;
class FlyerImageList;
class LoadBar;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The flyers part of the promotions screen: make a flyer for a period, add up to ten
// images, drag them into order, delete images and flyers. Built once; the cards follow the
// list of its actions.
class FlyerSection final : public QWidget
{
    Q_OBJECT

public:
    explicit FlyerSection(DiveVoz &api, QWidget *parent = nullptr);

    FlyerActions *actions() const { return m_actions; }
    const QList<Flyer> &flyers() const { return m_actions->flyers(); }
    bool unavailable() const { return m_actions->unavailable(); }
    // "now" for the date pickers and the time a list was received; tests set their own.
    BossClock::Wall now = BossClock::wallNow;
    // When the shown list was received; null while none was.
    QDateTime loadedAt() const { return m_actions->state().loadedAt(); }

    QCoro::Task<void> load();
    static constexpr std::chrono::minutes kRetryAfter = FlyerActions::kRetryAfter;
    QCoro::Task<void> newFlyer();
    QCoro::Task<void> addImage(qint64 flyerId);
    // Shows the new order at once; on failure says why and reloads the server's order.
    QCoro::Task<void> reorder(qint64 flyerId, int from, int to);
    QCoro::Task<void> dropImage(qint64 flyerId, qint64 imageId);
    QCoro::Task<void> dropFlyer(qint64 flyerId);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The parts of one flyer's card that follow the flyer.
    struct CardParts
    {
        Card *card = nullptr;
        QLabel *period = nullptr;
        QLabel *count = nullptr;
        QWidget *drop = nullptr;
        FlyerImageList *images = nullptr;
        QPushButton *add = nullptr;
        QLabel *note = nullptr;
    };

    void retranslate();
    void render();
    CardParts makeCard(qint64 id);
    void fill(CardParts &parts, const Flyer &flyer);
    void snack(const QString &text);

    DiveVoz &m_api;
    FlyerActions *m_actions;
    QVBoxLayout *m_column;
    QLabel *m_heading;
    QPushButton *m_post;
    LoadBar *m_bar;
    QPointer<Card> m_banner;
    QLabel *m_bannerText = nullptr;
    QPushButton *m_bannerRetry = nullptr;
    Card *m_empty;
    QLabel *m_emptyTitle;
    QLabel *m_emptyText;
    QVBoxLayout *m_cards;
    QHash<qint64, CardParts> m_cardsById;
    bool m_picking = false; // a date picker, the file dialog or a question is open
};
