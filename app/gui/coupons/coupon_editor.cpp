/*
 * Lets the owner make a new coupon or change an existing one in a single pane. The widgets and
 * m_form are kept in step both ways: typing goes through readFields() into m_form, a preset goes
 * into m_form and from there through fillFields() into the fields, and refresh() then brings the
 * preview, buttons and labels up to date. The kind and the last day have no text field and live in
 * m_form alone. build() makes the widgets and runs again on a language change. save() checks the
 * form, awaits CouponsActions and emits closed() on success, with m_saving blocking a second save
 * meanwhile.
 */
#include "coupons/coupon_editor.h"
#include "coupons/coupon_tint.h"
#include "coupons/coupons_actions.h"

#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "platform/date_picker.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A whole card that answers a click.
class ClickCard final : public QFrame
{
public:
    explicit ClickCard(std::function<void()> onClick) : m_onClick(std::move(onClick))
    {
        Zede::card(this);
        setCursor(Qt::PointingHandCursor);
        m_body = new QVBoxLayout(this);
        m_body->setContentsMargins(16, 12, 16, 12);
    }
    QVBoxLayout *body() const { return m_body; }

protected:
    // Acts on release and only inside the card, so pressing and then dragging off before letting
    // go cancels the click.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
    QVBoxLayout *m_body;
};

// Two buttons side by side, one above the other when the pane is too narrow for both.
class ButtonPair final : public QWidget
{
public:
    // Adding the buttons to the row makes them children of the pair, which then owns them; m_first
    // and m_second are kept only to ask for their sizes.
    ButtonPair(QPushButton *first, QPushButton *second) : m_first(first), m_second(second)
    {
        m_row = new QBoxLayout(QBoxLayout::LeftToRight, this);
        m_row->setContentsMargins(0, 0, 0, 0);
        m_row->setSpacing(8);
        m_row->setSizeConstraint(QLayout::SetNoConstraint); // the pair says how narrow it can go
        m_row->addWidget(first, 1);
        m_row->addWidget(second, 1);
    }
    // As narrow as the wider button and as high as both stacked, whichever way they stand now, so
    // there is room when resizeEvent() turns the row. With buttons 120 and 100 wide the pair can
    // shrink to 120.
    QSize minimumSizeHint() const override
    {
        return {qMax(m_first->sizeHint().width(), m_second->sizeHint().width()),
                m_first->sizeHint().height() * 2 + m_row->spacing()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // The width both buttons need next to each other: 120 and 100 wide with a spacing of 8
        // make 228, so at 228 they stand side by side and at 227 they are stacked.
        const int both =
            m_first->sizeHint().width() + m_second->sizeHint().width() + m_row->spacing();
        const auto direction = width() >= both ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_row->direction() != direction)
            m_row->setDirection(direction);
    }

private:
    QPushButton *m_first;
    QPushButton *m_second;
    QBoxLayout *m_row;
};

// Makes a button without a parent; the layout it is added to takes it over. The text may be empty
// when refresh() writes it later, as for the date and save buttons.
QPushButton *button(const QString &text, Zede::Role role, const QString &objectName)
{
    auto *b = new QPushButton(text);
    b->setObjectName(objectName);
    Zede::setRole(b, role);
    b->setMinimumHeight(48);
    b->setFont(Zede::font(17, Zede::Bold));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// m_form is read from m_coupon and not from the parameter, which has been moved from by then. This
// relies on m_coupon being declared before m_form in the class.
CouponEditor::CouponEditor(CouponsActions &actions, std::optional<MartCoupon> coupon,
                           QWidget *parent)
    : QWidget(parent), m_actions(actions), m_coupon(std::move(coupon)),
      m_form(CouponForm::from(m_coupon))
{
    // Another save still running (from an editor closed meanwhile) keeps this one's waiting.
    connect(&m_actions, &CouponsActions::changed, this, [this] {
        // m_save is null until build() has run, and refresh() uses the widgets without checking
        // them.
        if (m_save)
            refresh();
    });
    setObjectName(u"couponEditor"_s);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    build();
}

// An id is written as digits, so it can't be mistaken for the key of a new coupon: id 17 gives
// "17", no coupon gives "new".
QString CouponEditor::keyFor(const std::optional<MartCoupon> &coupon)
{
    return coupon ? QString::number(coupon->id) : u"new"_s;
}

QString CouponEditor::key() const
{
    return keyFor(m_coupon);
}

// Makes all the widgets from scratch and points the members at them, then fills them from m_form.
// Since it can run more than once, whatever must outlive a rebuild belongs in m_form or another
// plain member, not in a widget.
void CouponEditor::build()
{
    // takeAt() hands over only the layout item, and deleting that leaves its widget alive, so the
    // widget is released on its own. deleteLater() puts this off until control is back in the
    // event loop, and the children go with it.
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const bool isNew = !m_coupon.has_value();
    // Texts of this narrow pane wrap rather than push the pane wider than the window.
    const QFont headingFont = Zede::font(19, Zede::ExtraBold);

    // Title bar
    auto *bar = new QFrame;
    bar->setAutoFillBackground(true);
    bar->setPalette(QPalette(Zede::color::white));
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(24, 12, 16, 12);
    barRow->addWidget(
        plainLabel(isNew ? ui("쿠폰 만들기") : ui("쿠폰 고치기"), Zede::font(22, Zede::ExtraBold)),
        1);
    m_closeIcon = new QToolButton;
    m_closeIcon->setObjectName(u"couponEditorCloseIcon"_s);
    m_closeIcon->setIcon(Zede::icon(u"close"_s, Zede::color::secondary));
    m_closeIcon->setIconSize(QSize(26, 26));
    m_closeIcon->setAutoRaise(true);
    m_closeIcon->setToolTip(ui("닫기"));
    connect(m_closeIcon, &QToolButton::clicked, this, [this] { Q_EMIT closed(false); });
    barRow->addWidget(m_closeIcon);
    m_column->addWidget(bar);
    m_column->addWidget(divider());

    auto *list = m_list = new ReadableList(720);
    list->setObjectName(u"couponEditorList"_s);
    m_column->addWidget(list, 1);

    // Presets are offered for a new coupon only; on an existing one they would overwrite the
    // stored values.
    if (isNew) {
        list->addRow(
            plainLabel(ui("예시로 시작하기"), headingFont, Zede::color::ink, LabelWrap::Wrap));
        list->addRow(plainLabel(ui("누르면 아래 칸이 채워져요. 숫자만 고쳐 쓰세요."),
                                Zede::font(16), Zede::color::muted, LabelWrap::Wrap));
        auto *samples = new QWidget;
        auto *sampleColumn = new QVBoxLayout(samples);
        sampleColumn->setContentsMargins(0, 4, 0, 0);
        sampleColumn->setSpacing(8);
        const QList<CouponForm::Sample> all = CouponForm::samples();
        // The card gets the index beside the sample, because its click must still work after this
        // local list is gone.
        for (int i = 0; i < all.size(); ++i)
            sampleColumn->addWidget(sampleCard(i, all[i]));
        list->addRow(samples);
        auto *gap = new QWidget;
        gap->setFixedHeight(16);
        list->addRow(gap);
    }

    // Preview
    auto *preview = new QFrame;
    Zede::surface(preview, Zede::Surface{kCouponTint, Zede::radius::card});
    // Kept so that useSample() can scroll to it. The three labels below start out empty and get
    // their texts from refresh().
    m_preview = preview;
    preview->setObjectName(u"couponPreview"_s);
    auto *pv = new QVBoxLayout(preview);
    pv->setContentsMargins(20, 16, 20, 16);
    pv->setSpacing(4);
    pv->addWidget(plainLabel(ui("손님에게 이렇게 보여요"), Zede::font(14, Zede::SemiBold),
                             Zede::color::brandText));
    m_previewTitle = plainLabel({}, Zede::font(22, Zede::ExtraBold));
    m_previewTitle->setObjectName(u"couponPreviewTitle"_s);
    m_previewTitle->setWordWrap(true);
    m_previewDiscount = plainLabel({}, Zede::font(17, Zede::Bold), Zede::color::brandText);
    m_previewDiscount->setObjectName(u"couponPreviewDiscount"_s);
    m_previewConditions = plainLabel({}, Zede::font(15), Zede::color::secondary);
    m_previewConditions->setObjectName(u"couponPreviewConditions"_s);
    m_previewConditions->setWordWrap(true);
    pv->addWidget(m_previewTitle);
    pv->addWidget(m_previewDiscount);
    pv->addWidget(m_previewConditions);
    list->addRow(preview);

    // How much off
    list->addRow(plainLabel(ui("얼마를 깎을까요"), headingFont, Zede::color::ink, LabelWrap::Wrap));
    auto *howMuch = new Card;
    m_amountButton = button(ui("정액 (원)"), Zede::Role::Outlined, u"couponKindAmount"_s);
    m_percentButton = button(ui("정률 (%)"), Zede::Role::Outlined, u"couponKindPercent"_s);
    // Raises the height of 48 that button() sets.
    for (QPushButton *b : {m_amountButton, m_percentButton})
        b->setMinimumHeight(54);
    auto *kinds = new ButtonPair(m_amountButton, m_percentButton);
    connect(m_amountButton, &QPushButton::clicked, this, [this] { setKind(u"amount"_s); });
    connect(m_percentButton, &QPushButton::clicked, this, [this] { setKind(u"percent"_s); });
    howMuch->body()->addWidget(kinds);
    // The label and unit of this field are handed back because refresh() changes them with the
    // kind: won for a fixed amount, % for a percentage.
    howMuch->body()->addWidget(numberField(m_value, u"couponValue"_s, ui("얼마"), ui("예) 3000"),
                                           ui("원"), {}, &m_valueLabel, &m_valueSuffix));
    // The whole row is kept, as refresh() hides it for a fixed amount. Its text stays while
    // hidden, so switching to a fixed amount and back to a percentage brings the typed cap back;
    // CouponForm::build() leaves it out of a fixed amount.
    m_maxDcRow = numberField(m_maxDc, u"couponMaxDc"_s, ui("최대 할인"), ui("예) 5000"), ui("원"),
                             ui("큰 주문에서 너무 많이 깎이지 않게 막아요."));
    howMuch->body()->addWidget(m_maxDcRow);
    list->addRow(howMuch);

    // Who and when
    list->addRow(
        plainLabel(ui("누가, 언제 쓸 수 있나요"), headingFont, Zede::color::ink, LabelWrap::Wrap));
    auto *who = new Card;
    // An empty field here and in the total below is read as 0, which means no limit. The limit per
    // member starts at 1 for a new coupon and needs a typed 0, or an emptied field, to lift it.
    who->body()->addWidget(numberField(m_minOrder, u"couponMinOrder"_s, ui("최소 주문 금액"),
                                       ui("예) 20000"), ui("원"), ui("비우면 제한 없음")));
    who->body()->addWidget(numberField(m_perMember, u"couponPerMember"_s, ui("한 사람당 몇 번"),
                                       u"1"_s, ui("번"), ui("0 이면 제한 없음")));
    who->body()->addWidget(numberField(m_total, u"couponTotal"_s, ui("전체 몇 장"), ui("예) 100"),
                                       ui("장"), ui("비우면 제한 없음 · 정하면 선착순")));
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(plainLabel(ui("언제까지"), Zede::font(17, Zede::SemiBold), Zede::color::ink,
                                  LabelWrap::Wrap),
                       1);
    m_dateButton = button({}, Zede::Role::Outlined, u"couponEndsOn"_s);
    m_dateButton->setIcon(Zede::icon(u"calendar"_s, Zede::color::brand));
    m_dateButton->setIconSize(QSize(22, 22));
    // A click handler can't await, so the coroutine is handed to detached(). The same goes for the
    // save button below.
    connect(m_dateButton, &QPushButton::clicked, this,
            [this] { detached(pickEndsOn(), lcCoupons()); });
    dateRow->addWidget(m_dateButton);
    m_clearDate = new QToolButton;
    m_clearDate->setObjectName(u"couponClearEndsOn"_s);
    m_clearDate->setIcon(Zede::icon(u"close"_s, Zede::color::muted));
    m_clearDate->setIconSize(QSize(22, 22));
    m_clearDate->setAutoRaise(true);
    m_clearDate->setToolTip(ui("기한 없애기"));
    // An empty endsOn stands for no last day. The refresh() that follows also hides this button,
    // as there is nothing left to clear.
    connect(m_clearDate, &QToolButton::clicked, this, [this] {
        m_form.endsOn.clear();
        refresh();
    });
    dateRow->addWidget(m_clearDate);
    who->body()->addLayout(dateRow);
    list->addRow(who);

    // Name
    auto *nameHead = new QHBoxLayout;
    nameHead->addWidget(
        plainLabel(ui("쿠폰 이름"), headingFont, Zede::color::ink, LabelWrap::Wrap));
    nameHead->addWidget(plainLabel(ui("비워 두면 자동으로 적어요"), Zede::font(15),
                                   Zede::color::muted, LabelWrap::Wrap),
                        1);
    auto *nameHeadRow = new QWidget;
    nameHeadRow->setLayout(nameHead);
    nameHead->setContentsMargins(0, 0, 0, 0);
    list->addRow(nameHeadRow);
    auto *nameCard = new Card;
    m_title = new QLineEdit;
    m_title->setObjectName(u"couponTitle"_s);
    m_title->setFont(Zede::font(17));
    m_title->setMinimumHeight(46);
    m_title->setPlaceholderText(ui("예) 첫 주문 3,000원 할인"));
    nameCard->body()->addWidget(m_title);
    list->addRow(nameCard);
    list->addStretch();

    // Bottom bar
    m_column->addWidget(divider());
    auto *bottom = new QFrame;
    bottom->setAutoFillBackground(true);
    bottom->setPalette(QPalette(Zede::color::white));
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(24, 12, 24, 12);
    bottomRow->setSpacing(10);
    m_bottomText = plainLabel({}, Zede::font(16), Zede::color::muted);
    m_bottomText->setObjectName(u"couponDiscountText"_s);
    // Ignoring the width hint keeps a long discount text from widening the pane; the label just
    // takes what the two buttons leave over.
    m_bottomText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bottomRow->addWidget(m_bottomText, 1);
    m_close = button(ui("닫기"), Zede::Role::Outlined, u"couponEditorClose"_s);
    m_save = button({}, Zede::Role::Filled, u"couponSave"_s);
    connect(m_close, &QPushButton::clicked, this, [this] { Q_EMIT closed(false); });
    connect(m_save, &QPushButton::clicked, this, [this] { detached(save(), lcCoupons()); });
    bottomRow->addWidget(m_close);
    bottomRow->addWidget(m_save);
    m_column->addWidget(bottom);

    // One handler serves all six fields and copies every one of them, so it may only be connected
    // once they all exist. The kind and the last day change m_form directly and don't come through
    // here.
    for (QLineEdit *edit : {m_title, m_value, m_maxDc, m_minOrder, m_total, m_perMember})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (m_filling)
                return;
            readFields();
            refresh();
        });
    // Comes after the connections, with m_filling holding the handler back, so a single refresh()
    // at the end is enough.
    fillFields();
    refresh();
}

// Builds one row of label, digits field and unit, with an optional help line below. The field is
// returned through the edit reference, which sets the caller's member; labelOut and suffixOut are
// needed only where those texts change later. The returned box has no parent until the caller adds
// it to a layout.
QWidget *CouponEditor::numberField(QLineEdit *&edit, const QString &objectName,
                                   const QString &labelText, const QString &hint,
                                   const QString &suffix, const QString &help, QLabel **labelOut,
                                   QLabel **suffixOut, QLabel **)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *name =
        plainLabel(labelText, Zede::font(17, Zede::SemiBold), Zede::color::ink, LabelWrap::Wrap);
    row->addWidget(name, 1);
    edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setFixedWidth(150);
    edit->setMinimumHeight(46);
    edit->setFont(Zede::font(18, Zede::Bold));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setPlaceholderText(hint);
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
    // The validator is a child of the field and is deleted with it.
    edit->setValidator(new DigitsOnly(edit));
    row->addWidget(edit);
    auto *unit = plainLabel(suffix, Zede::font(17), Zede::color::secondary);
    unit->setMinimumWidth(24);
    row->addWidget(unit);
    column->addLayout(row);
    if (!help.isEmpty())
        column->addWidget(plainLabel(help, Zede::font(14), Zede::color::muted, LabelWrap::Wrap));
    if (labelOut)
        *labelOut = name;
    if (suffixOut)
        *suffixOut = unit;
    return box;
}

// Shows the title in the owner's language (sample.shown), whereas a click puts the Korean
// sample.title into the form. The click passes the index on, and useSample() looks the preset up
// again.
QWidget *CouponEditor::sampleCard(int index, const CouponForm::Sample &sample)
{
    auto *card = new ClickCard([this, index] { useSample(index); });
    card->setObjectName(u"couponSample%1"_s.arg(index));
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *tile = new QLabel;
    // Drawn for the pixel ratio of the current screen, so the icon stays sharp on a scaled
    // display.
    tile->setPixmap(Zede::pixmap(u"coupons"_s, Zede::color::brand, 28, false, devicePixelRatioF()));
    tile->setFixedSize(44, 44);
    tile->setAlignment(Qt::AlignCenter);
    Zede::surface(tile, kCouponTint);
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(
        plainLabel(sample.shown, Zede::font(17, Zede::Bold), Zede::color::ink, LabelWrap::Wrap));
    auto *line = plainLabel(CouponForm::sampleLine(sample), Zede::font(15), Zede::color::muted);
    line->setWordWrap(true);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    row->addWidget(plainLabel(ui("채우기"), Zede::font(16, Zede::Bold), Zede::color::brandText));
    auto *chevron = new QLabel;
    chevron->setPixmap(
        Zede::pixmap(u"chevron"_s, Zede::color::brand, 22, false, devicePixelRatioF()));
    row->addWidget(chevron);
    card->body()->addLayout(row);
    return card;
}

// Copies m_form into the fields. Without m_filling, the first setText() would run the textChanged
// handler, and its readFields() would put the old texts of the fields not yet set back into
// m_form. After a preset, setting the title would already lose the new value.
void CouponEditor::fillFields()
{
    m_filling = true;
    const auto set = [](QLineEdit *edit, const QString &text) {
        // setText() moves the cursor to the end and drops the undo history, so a field that
        // already holds the text is left alone.
        if (edit->text() != text)
            edit->setText(text);
    };
    set(m_title, m_form.title);
    set(m_value, m_form.value);
    set(m_maxDc, m_form.maxDc);
    set(m_minOrder, m_form.minOrder);
    set(m_total, m_form.total);
    set(m_perMember, m_form.perMember);
    m_filling = false;
}

// Takes the texts as typed. The title keeps its outer spaces here, so a space can be typed between
// words; they are trimmed only for the preview and on saving.
void CouponEditor::readFields()
{
    m_form.title = m_title->text();
    m_form.value = m_value->text();
    m_form.maxDc = m_maxDc->text();
    m_form.minOrder = m_minOrder->text();
    m_form.total = m_total->text();
    m_form.perMember = m_perMember->text();
}

// Derives everything shown outside the text fields from m_form, m_saving and the state of
// m_actions. It never writes to m_form or to the text of a field, so it can be called after any
// change without setting off the textChanged handler.
void CouponEditor::refresh()
{
    const bool percent = m_form.isPercent();
    Zede::setRole(m_amountButton, percent ? Zede::Role::Outlined : Zede::Role::Filled);
    Zede::setRole(m_percentButton, percent ? Zede::Role::Filled : Zede::Role::Outlined);
    // Has the style drop and work out the look of both buttons again, so that the role just set
    // shows at once.
    for (QPushButton *b : {m_amountButton, m_percentButton}) {
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
    m_valueLabel->setText(percent ? ui("몇 %") : ui("얼마"));
    m_value->setPlaceholderText(percent ? ui("예) 10") : ui("예) 3000"));
    m_valueSuffix->setText(percent ? u"%"_s : ui("원"));
    m_maxDcRow->setVisible(percent);

    const QString name = m_form.title.trimmed();
    const QString discount = m_form.discountText();
    // Without a name the discount text moves up into the title and its own line is hidden, so it
    // isn't shown twice. A name of spaces alone counts as none.
    m_previewTitle->setText(name.isEmpty() ? discount : name);
    m_previewDiscount->setText(discount);
    m_previewDiscount->setVisible(!name.isEmpty());
    m_previewConditions->setText(m_form.conditions().join(u" · "_s));

    m_dateButton->setText(m_form.endsOn.isEmpty() ? ui("기한 없음") : m_form.endsOn);
    m_clearDate->setVisible(!m_form.endsOn.isEmpty());

    m_bottomText->setText(discount);
    m_save->setText(m_saving ? ui("저장 중…") : ui("저장"));
    // The element type is spelled out because the list mixes QPushButton and QToolButton pointers,
    // from which none can be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{m_save, m_close, m_closeIcon})
        w->setEnabled(!m_saving);
    // Must follow the loop, which enables the save button whenever this editor isn't saving.
    // Saving also waits for any other save in m_actions and for a write to this same coupon;
    // closing stays possible during those.
    m_save->setEnabled(!m_saving && !m_actions.saving() &&
                       !(m_coupon && m_actions.writing(m_coupon->id)));
}

// Overwrites the whole form with a preset, including anything typed so far. An index outside the
// list does nothing.
void CouponEditor::useSample(int index)
{
    const QList<CouponForm::Sample> all = CouponForm::samples();
    if (index < 0 || index >= all.size())
        return;
    m_form.use(all[index], today());
    fillFields();
    refresh();
    // The filled fields sit below the samples: bring the preview and the first field into
    // view, the field first when the pane is too short for both.
    m_list->widget()->layout()->activate();
    const int gap = m_list->rows()->spacing();
    const int top = m_preview->geometry().top() - gap;
    const QRect field(m_value->mapTo(m_list->widget(), QPoint()), m_value->size());
    const int bottom = field.bottom() + gap;
    QScrollBar *bar = m_list->verticalScrollBar();
    const int shown = m_list->viewport()->height();
    // Scrolls only if part of the range is out of view. With top 588 and bottom 912, a viewport
    // 400 high gives max(588, 512) = 588, with the preview at the top; one 200 high gives max(588,
    // 712) = 712, which keeps the field visible and cuts off the preview.
    if (top < bar->value() || bottom > bar->value() + shown)
        bar->setValue(qMax(top, bottom - shown));
}

void CouponEditor::setKind(const QString &kind)
{
    m_form.kind = kind;
    refresh();
}

QCoro::Task<void> CouponEditor::pickEndsOn()
{
    // The editor can be destroyed while the picker is open. The pointer turns null then, and no
    // member may be touched after the await before it has been checked.
    QPointer<CouponEditor> self(this);
    const QDate first = today();
    const QDate last = first.addDays(730);
    // An empty or unreadable last day gives an invalid date, and the picker then opens two weeks
    // from today.
    QDate initial = QDate::fromString(m_form.endsOn, Qt::ISODate);
    if (!initial.isValid())
        initial = first.addDays(14);
    // A stored last day already past opens on today, the first day that can be picked.
    initial = std::clamp(initial, first, last);
    // Built before it is awaited: GCC 12 loses temporaries inside co_await.
    const DatePick pick{ui("언제까지"), first, initial, last};
    const std::optional<QDate> picked = co_await DatePicker::i().pickDate(pick);
    // No date comes back when nothing was picked, and the last day set before stays.
    if (!self || !picked)
        co_return;
    m_form.endsOn = picked->toString(Qt::ISODate);
    refresh();
}

QCoro::Task<void> CouponEditor::save()
{
    QPointer<CouponEditor> self(this);
    // Busy from the first press: a second click, Enter or key repeat sends nothing more.
    if (m_saving || m_actions.saving())
        co_return;
    // Takes the fields once more, so that the check and the saved coupon rest on what they hold
    // right now.
    readFields();
    if (const QString problem = m_form.problem(); !problem.isEmpty()) {
        SnackBar::show(this, problem);
        co_return;
    }
    // Set before the await, since control returns to the event loop there and further clicks can
    // arrive. refresh() shows the busy state on the buttons.
    m_saving = true;
    refresh();
    // A new coupon is built on a blank one. m_coupon goes along as well and is empty in that case.
    const CouponsActions::Result result =
        co_await m_actions.save(m_form.build(m_coupon.value_or(MartCoupon::blank())), m_coupon);
    // The editor may be gone by the time the answer arrives; nothing is shown or emitted then,
    // though the save itself has run.
    if (!self)
        co_return;
    m_saving = false;
    if (result.outcome == CouponsActions::Outcome::done) {
        if (!result.message.isEmpty())
            SnackBar::show(this, result.message);
        Q_EMIT closed(false); // the list was reloaded with the save
        co_return;
    }
    // On any other outcome the editor stays open with the typed values, and the buttons come back
    // for another try.
    refresh();
    if (!result.message.isEmpty())
        SnackBar::show(this, result.message);
}

// The texts are looked up while the widgets are built, so a new language needs a rebuild.
// readFields() has to come first, because build() replaces the fields and fills the new ones from
// m_form. m_title is null if the event arrives before the first build().
void CouponEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_title) {
        readFields();
        build();
    }
    QWidget::changeEvent(event);
}
