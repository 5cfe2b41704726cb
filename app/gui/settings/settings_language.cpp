/*
 * Shows the supported languages as a column of buttons in one card and switches the whole
 * application when one is clicked. A click only calls AppLanguage::setLanguage; the picker
 * restyles its rows when codeChanged comes back, so the marked row follows the language in force
 * rather than the click. The picker listens for that signal itself and registers nothing with the
 * page's onRender.
 */
#include "settings/settings_language.h"

#include "core/app_language.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/tinted_label.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace settingsrows;

namespace {

// Rows are created once in the constructor and kept in m_rows with their language code; render()
// only changes their look and the two heading texts.
class LanguagePicker final : public QWidget
{
public:
    LanguagePicker()
    {
        setObjectName(u"languagePicker"_s);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_title = plainLabel({}, Zede::font(20, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
        m_title->setObjectName(u"languageTitle"_s);
        m_lead =
            plainLabel({}, Zede::font(15, Zede::Regular), Zede::color::secondary, LabelWrap::Wrap);
        m_lead->setObjectName(u"languageLead"_s);
        column->addWidget(m_title);
        column->addSpacing(4);
        column->addWidget(m_lead);
        column->addSpacing(8);
        for (const RidaVoruvuvoVaridu &option : supportedLanguages()) {
            auto *b = new QPushButton;
            b->setObjectName(u"language_"_s + option.code);
            b->setCursor(Qt::PointingHandCursor);
            // Set once and left out of render(): the label does not go through ui(), so it reads
            // the same in whichever language is chosen.
            b->setText(option.label);
            b->setLayoutDirection(Qt::RightToLeft); // the check mark at the end
            b->setIconSize(QSize(24, 24));
            // The lambda outlives the loop, so it captures its own copy of the code instead of the
            // loop's reference.
            const QString code = option.code;
            connect(b, &QPushButton::clicked, this,
                    [code] { AppLanguage::instance().setLanguage(code); });
            column->addWidget(divider());
            column->addWidget(b);
            m_rows.append({code, b});
        }
        connect(&AppLanguage::instance(), &AppLanguage::codeChanged, this, [this] { render(); });
        // The title and lead were created with empty text, and no row is marked yet; this first
        // pass fills them in.
        render();
    }

    void render()
    {
        m_title->setText(ui("언어"));
        m_lead->setText(ui("고르면 주문·상품·통계까지 모든 화면이 바로 바뀝니다."));
        const QString current = AppLanguage::instance().code();
        for (const auto &[code, b] : m_rows) {
            // The comparison is on the code, not the label, so a current code that matches no row
            // leaves them all unmarked.
            const bool on = code == current;
            b->setFont(Zede::font(18, on ? Zede::ExtraBold : Zede::Medium));
            b->setIcon(on ? Zede::icon(u"check"_s, Zede::color::brand, true) : QIcon());
            b->setProperty("current", on);
            Zede::ButtonLook look;
            look.accent = on ? Zede::color::brandText : Zede::color::ink;
            look.minHeight = 52;
            look.padding = 4;
            look.align = Qt::AlignLeft;
            Zede::button(b, Zede::Role::Plain, look);
        }
    }

private:
    QLabel *m_title;
    QLabel *m_lead;
    QList<std::pair<QString, QPushButton *>> m_rows;
};

} // namespace

LanguagePage::LanguagePage(QWidget *parent) : SettingsPage(u"languageTab"_s, parent)
{
    list()->addRow(card({new LanguagePicker}));
    list()->addStretch();
}
