#pragma once

#include "models/promo_push.h"
#include "widgets/reloadable.h"

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class DiveVoz;
class FlyerSection;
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
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    };

    static constexpr int kTitleMax = 40;
    static constexpr int kBodyMax = 120;
    static constexpr int kHistoryShown = 20;

    explicit PromotionsScreen(Services services, QWidget *parent = nullptr);
    ~PromotionsScreen() override;

    bool loading() const override { return m_loading; }
    bool sending() const { return m_sending; }
    std::optional<PromoPush> overview() const { return m_overview; }
    FlyerSection *flyers() const { return m_flyers; }
    bool night() const;
    bool canSend() const;

    QCoro::Task<void> loadAll();
    QCoro::Task<void> loadPush();
    // The push overview and the flyers again; what is typed in the push card stays.
    void reload() override;
    // When the flyers were received: their review states change while the day goes on.
    QDateTime loadedAt() const override;
    // Asks, then sends the trimmed title and body.
    QCoro::Task<void> sendPush();
    // Redraws the push card (the night rule is read again).
    void refreshPush();

protected:
    void changeEvent(QEvent *event) override;

private:
    void build();
    void renderHistory();

    Services m_services;
    std::optional<PromoPush> m_overview;
    bool m_sending = false;
    bool m_loading = true;
    QString m_typedTitle;
    QString m_typedBody;

    QVBoxLayout *m_root;
    QWidget *m_body = nullptr;
    FlyerSection *m_flyers;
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
