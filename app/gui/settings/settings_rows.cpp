/*
 * Provides the building blocks of the settings tabs: free functions for labels, rows, cards and
 * buttons, and SettingsPage, which joins them to live values. Each row method creates its widgets
 * once, connects the user's action to a callback, and registers a renderer that writes the current
 * texts and value into them. render() runs those renderers, so a page is refreshed without being
 * rebuilt. Values flow one way, from the value callbacks to the widgets, while user input leaves
 * through the changed or pressed callbacks.
 */
#include "settings/settings_rows.h"

#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/tinted_label.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace settingsrows {

// Both labels start empty; the caller's renderer fills them through the returned pointers. The
// object names derive from the row's name, so "minOrder" gives "minOrderLabel" and "minOrderHint".
LabelHint labelHint(const QString &name)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *label = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    label->setObjectName(name + u"Label"_s);
    auto *hint =
        plainLabel({}, Zede::font(15, Zede::Regular), Zede::color::secondary, LabelWrap::Wrap);
    hint->setObjectName(name + u"Hint"_s);
    column->addWidget(label);
    column->addWidget(hint);
    return {box, label, hint};
}

void setHint(QLabel *hint, const QString &value)
{
    hint->setText(value);
    // An empty hint is hidden, not just blank, so the layout gives it neither a line nor the
    // spacing above it.
    hint->setVisible(!value.isEmpty());
}

// The control may be null for rows that only inform or that carry their control under the label.
// The returned widget has no parent until the caller puts it in a layout.
QWidget *row(QWidget *left, QWidget *control)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 10, 0, 10);
    h->setSpacing(20);
    h->addWidget(left, 1);
    if (control)
        h->addWidget(control, 0, Qt::AlignVCenter);
    return w;
}

Card *card(const QList<QWidget *> &rows)
{
    auto *c = new Card;
    // Dividers go between rows only: three rows get two, and the first has none above it.
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0)
            c->body()->addWidget(divider());
        c->body()->addWidget(rows[i]);
    }
    return c;
}

void stylePill(QPushButton *pill, bool selected)
{
    // The checked state is all that changes here; pill() has already set up the look for both
    // states.
    pill->setChecked(selected);
}

QPushButton *pill(const QString &name)
{
    auto *b = new QPushButton;
    b->setObjectName(name);
    // A checkable button flips itself when clicked, before any value has changed. The next
    // render() sets it again from the selected callback.
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Zede::font(15, Zede::Bold));
    b->setMinimumWidth(48);
    // Page grey without a border at rest, brand green with white text when selected.
    Zede::ButtonLook look;
    look.minHeight = 40;
    look.padding = 14;
    look.radius = 8;
    look.fill = Zede::color::page;
    Zede::button(b, Zede::Role::Choice, look);
    return b;
}

QPushButton *outlined(const QString &name, const QColor &color)
{
    auto *b = new QPushButton;
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Zede::font(16.5, Zede::Bold));
    b->setIconSize(QSize(22, 22));
    Zede::ButtonLook look;
    look.accent = color;
    look.minHeight = 44;
    look.padding = 16;
    look.radius = 10;
    Zede::button(b, Zede::Role::Outlined, look);
    return b;
}

} // namespace settingsrows

using namespace settingsrows;

namespace {

// A line edit for whole numbers with its unit drawn inside the right edge. It reports a number on
// Enter or on leaving the field, and takes values from setValue() without overwriting what is
// being typed.
class NumberField final : public QLineEdit
{
public:
    NumberField(const QString &name, std::function<void(qint64)> changed)
        : m_changed(std::move(changed))
    {
        setObjectName(name);
        setFixedWidth(150);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFont(Zede::font(18, Zede::SemiBold));
        m_unit = plainLabel({}, Zede::font(16.5, Zede::SemiBold), Zede::color::secondary);
        m_unit->setParent(this);
        m_unit->setObjectName(name + u"Unit"_s);
        connect(this, &QLineEdit::returnPressed, this, [this] {
            const qint64 n = digitsNumber(QLineEdit::text());
            // Cleared before the callback, because a render it triggers reaches setValue(), which
            // would otherwise still treat the text as being typed and leave it alone.
            setModified(false);
            m_changed(n);
        });
    }

    // The value the row is built with; the text follows unless the owner is typing.
    void setValue(qint64 value)
    {
        // Stored even when the text is kept, so that leaving the field compares with the newest
        // value. With 3000 shown and 3500 half entered, a render keeps the text 3500, and leaving
        // then reports 3500.
        m_value = value;
        if (!(hasFocus() && isModified()))
            setText(QString::number(value));
    }

    void setUnit(const QString &unit)
    {
        m_unit->setText(unit);
        m_unit->adjustSize();
        // The text margin grows with the unit so that digits never run under it: a unit 20 wide
        // reserves 30 on the right. It is worked out again whenever the unit is set, as its width
        // differs between languages.
        setTextMargins(0, 0, m_unit->width() + 10, 0);
        placeUnit();
    }

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        // Another window or a menu taking the focus is not the owner leaving the field.
        if (event->reason() == Qt::ActiveWindowFocusReason ||
            event->reason() == Qt::PopupFocusReason)
            return;
        const qint64 n = digitsNumber(QLineEdit::text());
        if (n != m_value) {
            setModified(false);
            m_changed(n);
        } else {
            // The number is the same but may be written differently, so the plain form is put
            // back. setText also clears the modified flag, which lets later renders update the
            // field.
            setText(QString::number(m_value));
        }
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QLineEdit::resizeEvent(event);
        placeUnit();
    }

private:
    void placeUnit()
    {
        // Twelve pixels from the right edge and centred vertically: in a field 150 wide, a unit 20
        // wide starts at 118.
        m_unit->move(width() - m_unit->width() - 12, (height() - m_unit->height()) / 2);
    }

    std::function<void(qint64)> m_changed;
    // A child of the field, so Qt deletes it together with the field.
    QLabel *m_unit;
    qint64 m_value = 0;
};

} // namespace

SettingsPage::SettingsPage(const QString &name, QWidget *parent)
    : QWidget(parent), m_list(new ReadableList(760, 16, 32))
{
    m_list->setObjectName(name);
    m_list->rows()->setSpacing(12);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
}

void SettingsPage::render()
{
    // Renderers run in the order they were registered. They hold plain widget pointers, so the
    // widgets of a row must stay alive as long as the page does.
    for (const auto &renderer : std::as_const(m_renderers))
        renderer();
}

QWidget *SettingsPage::switchRow(const QString &name, std::function<bool()> value,
                                 std::function<void(bool)> changed, Text label, Text hint)
{
    const LabelHint lh = labelHint(name);
    auto *sw = new Switch;
    sw->setObjectName(name + u"Switch"_s);
    connect(sw, &Switch::clicked, this, [changed](bool on) { changed(on); });
    onRender([lh, sw, value, label, hint] {
        lh.label->setText(label());
        // The hint callback may be empty, and calling an empty std::function throws, hence the
        // test. The label and value callbacks are called untested and must be given.
        setHint(lh.hint, hint ? hint() : QString());
        sw->setChecked(value());
        sw->setAccessibleName(lh.label->text());
    });
    return row(lh.box, sw);
}

QWidget *SettingsPage::numRow(const QString &name, std::function<qint64()> value,
                              std::function<void(qint64)> changed, Text label, Text unit, Text hint)
{
    const LabelHint lh = labelHint(name);
    // The changed callback moves into the field, which decides when to call it; this method
    // connects nothing itself.
    auto *field = new NumberField(name + u"Field"_s, std::move(changed));
    onRender([lh, field, value, label, unit, hint] {
        lh.label->setText(label());
        setHint(lh.hint, hint ? hint() : QString());
        field->setUnit(unit());
        field->setValue(value());
        field->setAccessibleName(lh.label->text());
    });
    return row(lh.box, field);
}

QWidget *SettingsPage::pillRow(const QString &name, const QList<int> &values,
                               std::function<QString(int)> pillText,
                               std::function<bool(int)> selected, std::function<void(int)> pressed,
                               Text label, Text hint)
{
    const LabelHint lh = labelHint(name);
    auto *pills = new QWidget;
    auto *h = new QHBoxLayout(pills);
    h->setContentsMargins(0, 6, 0, 0);
    h->setSpacing(8);
    QList<std::pair<int, QPushButton *>> buttons;
    for (int n : values) {
        auto *b = pill(name + u"Pill%1"_s.arg(n));
        // Connected to clicked, which QPushButton does not emit for setChecked(), so a render that
        // restyles the pills cannot report a press.
        connect(b, &QPushButton::clicked, this, [pressed, n] { pressed(n); });
        h->addWidget(b);
        buttons.append({n, b});
    }
    h->addStretch(1);
    // The pills go into the label's own column, under the hint. The cast relies on labelHint()
    // giving its box a QVBoxLayout.
    static_cast<QVBoxLayout *>(lh.box->layout())->addWidget(pills);
    // The button list is copied into the renderer, since the local one ends with this method.
    onRender([lh, buttons, pillText, selected, label, hint] {
        lh.label->setText(label());
        setHint(lh.hint, hint ? hint() : QString());
        for (const auto &[n, b] : buttons) {
            b->setText(pillText(n));
            stylePill(b, selected(n));
        }
    });
    return row(lh.box, nullptr);
}
