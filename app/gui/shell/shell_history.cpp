/*
 * Builds and shows the alert history popup in one call. The entries are read once to fill a column
 * with a title and either a note or scrolling rows, so a popup already open does not follow later
 * alerts. The frame is then sized from the number of entries, placed by the anchor and shown, and
 * only after that is the history marked as seen. Qt's parent links own everything made here.
 */
#include "shell/shell_history.h"

#include "core/app_language.h"
#include "models/order.h"
#include "services/alert_history.h"
#include "theme.h"
#include "widgets/tinted_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
} // namespace

QFrame *showHistoryPopup(QWidget *parent, QWidget *anchor, AlertHistory &history)
{
    auto *popup = new QFrame(parent, Qt::Popup);
    popup->setObjectName(u"historyPopup"_s);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    Zede::surface(popup, {Zede::color::white, Zede::radius::card, Zede::color::line});
    auto *column = new QVBoxLayout(popup);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(8);
    auto *title = namedLabel(u"historyTitle"_s, Zede::font(18, Zede::ExtraBold), popup);
    title->setText(ui("알림 내역"));
    column->addWidget(title);

    const auto &entries = history.entries();
    if (entries.isEmpty()) {
        auto *none = namedLabel(u"historyEmpty"_s, Zede::font(16.5), popup);
        Zede::tone(none, Zede::color::muted);
        none->setText(ui("아직 알림이 없어요."));
        column->addWidget(none);
    }
    auto *scroll = new QScrollArea(popup);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list starts without a parent; setWidget() below hands it to the scroll area and needs
    // the list's layout to be in place by then.
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    for (const AlertHistory::Entry &entry : entries) {
        auto *row = new QHBoxLayout;
        auto *time = namedLabel(u"historyTime"_s, Zede::font(15, Zede::SemiBold));
        Zede::tone(time, Zede::color::muted);
        time->setText(entry.at.toString(u"HH:mm:ss"_s));
        row->addWidget(time, 0, Qt::AlignTop);
        auto *text = namedLabel(u"historyText"_s, Zede::font(16.5, Zede::SemiBold));
        text->setWordWrap(true);
        QColor color = Zede::color::ink;
        switch (entry.kind) {
        case AlertHistory::Arrival: {
            QStringList numbers;
            // At most five numbers are listed, while the headline counts every order: seven ids
            // give five numbers and "…" under a count of 7.
            for (qint64 id : entry.orderIds.mid(0, 5))
                numbers << RazeVered::numberFor(id);
            if (entry.orderIds.size() > 5)
                numbers << u"…"_s;
            text->setText(ui("새 주문 {p0}건", {qint64(entry.orderIds.size())}) + u"\n"_s +
                          numbers.join(u", "_s));
            break;
        }
        case AlertHistory::ConnectionLost:
            text->setText(ui("인터넷이 끊겼어요"));
            color = Zede::color::red;
            break;
        case AlertHistory::ConnectionBack:
            text->setText(ui("인터넷이 다시 연결됐어요"));
            color = Zede::color::brandText;
            break;
        }
        Zede::tone(text, color);
        row->addSpacing(10);
        row->addWidget(text, 1);
        rows->addLayout(row);
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    scroll->setVisible(!entries.isEmpty());
    column->addWidget(scroll, 1);

    // 60 px for each entry on top of 80, capped at 460: three entries give 260, seven would give
    // 500 and get 460, and the rest is scrolled.
    popup->resize(360, entries.isEmpty() ? 110 : qMin(460, 80 + int(entries.size()) * 60));
    // The popup's right edge lines up with the anchor's, 6 px below it. This uses the popup's
    // width, so resize() has to come first.
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width(), anchor->height() + 6));
    popup->move(below.x() - popup->width(), below.y());
    popup->show();
    history.markSeen();
    return popup;
}
