/*
 * Builds one row of icon, text, progress and buttons, then redraws it from the offer's present
 * state whenever the offer signals a change. The buttons just call get, skip and cancel on the
 * offer; what comes of that returns through its changed signal, so the bar keeps no download state
 * of its own. Button captions are set in render(), not in the constructor, so calling it again
 * refreshes them too. The offer is held by reference and must outlive the bar.
 */
#include "shell/shell_update_bar.h"

#include "core/app_language.h"
#include "services/update_offer.h"
#include "theme.h"
#include "widgets/pane.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
} // namespace

ShellUpdateBar::ShellUpdateBar(UpdateOffer &offer, QString versionText, QWidget *parent)
    : QFrame(parent), m_offer(offer), m_versionText(std::move(versionText))
{
    setObjectName(u"updateBar"_s);
    Zede::surface(this, Zede::alpha(Zede::color::brand, 0.12));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 6, 16, 6);
    row->setSpacing(10);
    auto *icon = new QLabel;
    icon->setPixmap(
        Zede::pixmap(u"update"_s, Zede::color::brandText, 22, false, devicePixelRatioF()));
    row->addWidget(icon);
    m_text = namedLabel(u"updateText"_s, Zede::font(16.5, Zede::SemiBold));
    m_text->setTextFormat(Qt::PlainText); // the server's notes
    Zede::tone(m_text, Zede::color::brandText);
    // Ignored takes the text's own width out of the layout's sums, so long notes cannot push the
    // band wider; the stretch of 1 then gives the label whatever the other widgets leave.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_text, 1);
    m_progress = new QProgressBar;
    m_progress->setObjectName(u"updateProgress"_s);
    m_progress->setFixedSize(120, 6);
    m_progress->setTextVisible(false);
    QPalette track = m_progress->palette();
    track.setColor(QPalette::Base, Qt::white);
    track.setColor(QPalette::Highlight, Zede::color::brand);
    m_progress->setPalette(track);
    row->addWidget(m_progress);
    m_progressText = namedLabel(u"updateProgressText"_s, Zede::font(16.5, Zede::SemiBold));
    Zede::tone(m_progressText, Zede::color::brandText);
    row->addWidget(m_progressText);
    m_get = new QPushButton;
    m_get->setObjectName(u"updateGet"_s);
    Zede::ButtonLook getLook;
    getLook.minHeight = 34;
    Zede::button(m_get, Zede::Role::Filled, getLook);
    connect(m_get, &QPushButton::clicked, this, [this] { m_offer.get(); });
    row->addWidget(m_get);
    m_later = new QPushButton;
    m_later->setObjectName(u"updateLater"_s);
    Zede::button(m_later, Zede::Role::Text);
    connect(m_later, &QPushButton::clicked, this, [this] { m_offer.skip(); });
    row->addWidget(m_later);
    m_cancel = new QPushButton;
    m_cancel->setObjectName(u"updateCancel"_s);
    Zede::button(m_cancel, Zede::Role::Text);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_offer.cancel(); });
    row->addWidget(m_cancel);
    connect(&m_offer, &UpdateOffer::changed, this, &ShellUpdateBar::render);
    // Hidden until render() finds an offer. One made before this bar was built shows only after a
    // render() call or the next changed().
    hide();
}

void ShellUpdateBar::render()
{
    const std::optional<AppUpdate> update = m_offer.offered();
    setVisible(update.has_value());
    if (!update)
        return;
    const bool downloading = m_offer.downloading();
    const bool installing = m_offer.installing();
    const double progress = m_offer.progress();
    m_text->setText(update->notes.isEmpty()
                        ? ui("새 판이 나왔어요 — {p0} → v{p1}", {m_versionText, update->version})
                        : ui("새 판이 나왔어요 (v{p0}) · {p1}", {update->version, update->notes}));
    m_text->setToolTip(plainToolTip(update->notes)); // the server's text, never markup
    // Both progress widgets follow downloading alone, so the installing text set below is seen
    // only while the offer also reports downloading.
    m_progress->setVisible(downloading);
    m_progressText->setVisible(downloading);
    m_get->setVisible(!downloading);
    m_later->setVisible(!downloading);
    m_cancel->setVisible(downloading && !installing);
    m_cancel->setText(ui("취소"));
    if (installing) {
        // A range of 0 to 0 turns QProgressBar into a busy indicator. Installing is tested first
        // because downloading may still be true at that point.
        m_progress->setRange(0, 0);
        m_progressText->setText(ui("설치 준비 중…"));
    } else if (downloading) {
        if (progress > 0) {
            // Thousandths move the bar in finer steps than the whole percent of the text: 0.1234
            // gives the value 123 and the text 12%.
            m_progress->setRange(0, 1000);
            m_progress->setValue(int(progress * 1000));
            m_progressText->setText(ui("내려받는 중 {p0}%", {qRound(progress * 100)}));
        } else {
            m_progress->setRange(0, 0); // endless until the size is known
            m_progressText->setText(ui("설치 준비 중…"));
        }
    }
    m_get->setText(ui("받기"));
    m_later->setText(ui("나중에"));
    // The band keeps the height of its tallest state, so pressing "받기" moves nothing below it.
    int tallest = 0;
    // Hidden widgets still give a size hint, so those of the other states count as well. The hints
    // depend on the captions, hence the measuring after they are set. A tallest hint of 34 makes
    // the band 34 + 6 + 6 = 46 high.
    for (QWidget *w : {static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_progressText),
                       static_cast<QWidget *>(m_get), static_cast<QWidget *>(m_later),
                       static_cast<QWidget *>(m_cancel)})
        tallest = qMax(tallest, w->sizeHint().height());
    const QMargins margins = layout()->contentsMargins();
    setFixedHeight(tallest + margins.top() + margins.bottom());
}
