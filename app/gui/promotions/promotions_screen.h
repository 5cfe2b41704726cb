#pragma once

#include "core/clock.h"
#include "models/promo_push.h"
#include "widgets/reloadable.h"

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <optional>

class DiveVoz;
class FlyerSection;
class LoadPage;
class PaneHeader;
class PromotionsActions;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The sixth menu entry: a promotion push to the members within delivery (once a day,
// never at night) with its log, and the flyers below.
class PromotionsScreen final : public QWidget, public Reloadable
{
    Q_OBJECT

public:
    struct Services
    {
        DiveVoz &api;
        // The local clock, read at each redraw of the push card.
        BossClock::Wall now = BossClock::wallNow;
    };

    static constexpr int kTitleMax = 40;
    static constexpr int kBodyMax = 120;
    static constexpr int kHistoryShown = 20;

    explicit PromotionsScreen(Services services, QWidget *parent = nullptr);
    ~PromotionsScreen() override;

    bool loading() const override { return m_loading; }
    bool sending() const;
    const std::optional<PromoPush> &overview() const;
    PromotionsActions *actions() const { return m_actions; }
    FlyerSection *flyers() const { return m_flyers; }
    bool night() const;
    bool canSend() const;

    QCoro::Task<void> loadAll();
    // The push overview and the flyers again; what is typed in the push card stays.
    void reload() override;
    // When the flyers were received: their review states change while the day goes on.
    QDateTime loadedAt() const override;
    // Asks, then sends the trimmed title and body.
    QCoro::Task<void> sendPush();
    // Redraws the push card (the night rule is read again).
    void refreshPush();
    // The history rows again, from the overview.
    void renderHistory();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildList();
    void retranslate();
    void renderPage();

    Services m_services;
    PromotionsActions *m_actions;
    bool m_loading = true;
    bool m_asking = false; // the confirmation is open
    QString m_typedTitle;
    QString m_typedBody;

    FlyerSection *m_flyers;
    LoadPage *m_page = nullptr;
    PaneHeader *m_header = nullptr;
    QLabel *m_cardTitle = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_bodyName = nullptr;
    QLabel *m_previewHead = nullptr;
    QLabel *m_audience = nullptr;
    QLineEdit *m_title = nullptr;
    QLabel *m_titleCount = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_textCount = nullptr;
    QWidget *m_preview = nullptr;
    QLabel *m_previewTitle = nullptr;
    QLabel *m_previewBody = nullptr;
    QWidget *m_warn = nullptr;
    QLabel *m_warnText = nullptr;
    QPushButton *m_send = nullptr;
    QVBoxLayout *m_history = nullptr;
};
