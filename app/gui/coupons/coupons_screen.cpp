#include "coupons/coupons_screen.h"

#include "core/app_language.h"
#include "coupons/coupon_editor.h"
#include "coupons/coupon_row.h"
#include "models/json_read.h"
#include "services/boss_api.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/load_error.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"
#include "widgets/tinted_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *label(const QString &text, const QFont &font, const QColor &color = Zede::color::ink)
{
    QLabel *l = plainLabel(text, font, color);
    l->setWordWrap(true);
    return l;
}

} // namespace

CouponsScreen::CouponsScreen(DiveVoz &api, QWidget *parent)
    : QWidget(parent), m_api(api), m_root(new QVBoxLayout(this))
{
    setObjectName(u"couponsScreen"_s);
    m_root->setContentsMargins(0, 0, 0, 0);
    m_root->setSpacing(0);
    render();
    [](QPointer<CouponsScreen> self) -> QCoro::Task<void> {
        try {
            co_await self->load();
        } catch (const std::exception &e) {
            qWarning("coupons: load failed: %s", e.what());
        }
    }(this);
}

QString CouponsScreen::subtitle() const
{
    if (m_coupons.isEmpty())
        return ui("조건이 맞는 주문에서 손님이 바로 골라 써요");
    const auto active = std::count_if(m_coupons.begin(), m_coupons.end(),
                                      [](const MartCoupon &c) { return c.active; });
    return ui("쓰는 중 {p0}개 · 모두 {p1}개", {qint64(active), qint64(m_coupons.size())});
}

QCoro::Task<void> CouponsScreen::load()
{
    QPointer<CouponsScreen> self(this);
    try {
        const QList<QJsonObject> rows = co_await m_api.coupons();
        if (!self)
            co_return;
        QList<MartCoupon> coupons;
        try {
            for (const QJsonObject &row : rows)
                coupons.append(MartCoupon::fromJson(row));
        } catch (const ModelParseError &e) {
            qWarning("coupons: unreadable answer (%s)", e.what());
            throw ApiError(ApiError::Unreadable,
                           ui("서버 답을 읽지 못했어요. 잠시 뒤 다시 해 주세요."));
        }
        m_coupons = coupons;
        m_error.clear();
    } catch (const ApiError &e) {
        if (!self)
            co_return;
        m_error = e.message();
        m_errorNoNetwork = e.isNoNetwork();
    }
    m_loading = false;
    // The coupon open in the editor follows the new list (its row shows the new values).
    if (m_open) {
        for (const MartCoupon &c : std::as_const(m_coupons))
            if (c.id == m_open->id)
                m_open = c;
    }
    render();
}

void CouponsScreen::edit(std::optional<qint64> id)
{
    if (id) {
        for (const MartCoupon &c : std::as_const(m_coupons)) {
            if (c.id == *id) {
                m_open = c;
                m_making = false;
            }
        }
    } else {
        m_open.reset();
        m_making = true;
    }
    render();
}

void CouponsScreen::closeEditor(bool reload)
{
    m_open.reset();
    m_making = false;
    render();
    if (reload) {
        [](QPointer<CouponsScreen> self) -> QCoro::Task<void> {
            try {
                co_await self->load();
            } catch (const std::exception &e) {
                qWarning("coupons: reload failed: %s", e.what());
            }
        }(this);
    }
}

QCoro::Task<void> CouponsScreen::drop(qint64 id)
{
    QPointer<CouponsScreen> self(this);
    const bool yes = co_await ConfirmDialog::ask(
        this, ui("쿠폰을 내릴까요?"),
        ui("손님이 더는 못 씁니다. 이미 이 쿠폰으로 깎인 주문은 그대로 남아요."), ui("내리기"),
        ConfirmDialog::Danger, ui("그만두기"));
    if (!self || !yes)
        co_return;
    try {
        co_await m_api.dropCoupon(id);
    } catch (const ApiError &e) {
        if (self)
            SnackBar::show(this, e.message());
        co_return;
    }
    if (!self)
        co_return;
    if (m_open && m_open->id == id) {
        m_open.reset();
        render();
    }
    co_await load();
}

CouponsScreen::~CouponsScreen()
{
    // Out of the tree while a render had no place for it: nothing else would delete it.
    if (m_editor && !m_editor->parent())
        delete m_editor;
}

void CouponsScreen::render()
{
    // The editor survives a render when its key stays; otherwise it goes.
    const std::optional<MartCoupon> wanted = m_making ? std::nullopt : m_open;
    const bool wantEditor = m_making || m_open.has_value();
    if (m_editor && (!wantEditor || m_editor->key() != CouponEditor::keyFor(wanted))) {
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    if (m_editor)
        m_editor->setParent(nullptr);
    if (m_body) {
        // Out of the tree at once, so nothing finds the old rows; deleted once events are done.
        m_body->hide();
        m_body->setParent(nullptr);
        m_body->deleteLater();
        m_body = nullptr;
    }
    m_rightPane = nullptr;
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Shown once built: children added to a shown widget appear only on the next loop turn.
    const auto attach = qScopeGuard([this] {
        m_root->addWidget(m_body);
        m_body->show();
    });

    if (m_loading) {
        column->addWidget(new Spinner(40), 0, Qt::AlignCenter);
        return;
    }
    if (!m_error.isEmpty()) {
        auto *error = new LoadError(m_error, m_errorNoNetwork);
        error->setObjectName(u"couponsError"_s);
        connect(error, &LoadError::retry, this, [this] {
            [](QPointer<CouponsScreen> self) -> QCoro::Task<void> {
                try {
                    co_await self->load();
                } catch (const std::exception &e) {
                    qWarning("coupons: retry failed: %s", e.what());
                }
            }(this);
        });
        column->addWidget(error);
        return;
    }

    auto *header = new PaneHeader;
    header->setObjectName(u"couponsHeader"_s);
    header->setTitle(ui("쿠폰"));
    header->setSubtitle(subtitle());
    auto *make = new QPushButton(Zede::icon(u"add"_s, Zede::color::white), ui("쿠폰 만들기"));
    make->setObjectName(u"couponsMake"_s);
    make->setProperty("role", u"filled"_s);
    make->setIconSize(QSize(24, 24));
    connect(make, &QPushButton::clicked, this, [this] { edit(); });
    header->addAction(make);
    column->addWidget(header);
    column->addWidget(divider());

    auto *panes = new QHBoxLayout;
    panes->setSpacing(0);
    QWidget *list = buildList();
    list->setFixedWidth(400);
    panes->addWidget(list);
    panes->addWidget(divider(Qt::Vertical));
    m_rightPane = new QVBoxLayout;
    m_rightPane->setContentsMargins(0, 0, 0, 0);
    panes->addLayout(m_rightPane, 1);
    column->addLayout(panes, 1);
    placeEditor();
}

void CouponsScreen::placeEditor()
{
    if (m_making || m_open) {
        if (!m_editor) {
            m_editor = new CouponEditor(m_api, m_making ? std::nullopt : m_open);
            QSet<qint64> known;
            for (const MartCoupon &c : m_coupons)
                known.insert(c.id);
            m_editor->setKnownCoupons(known);
            connect(m_editor, &CouponEditor::closed, this, &CouponsScreen::closeEditor);
        }
        m_rightPane->addWidget(m_editor);
        m_editor->show();
        return;
    }
    m_rightPane->addWidget(buildGuide());
}

QWidget *CouponsScreen::buildList()
{
    if (m_coupons.isEmpty()) {
        auto *empty = new EmptyState(u"coupons"_s, ui("아직 만든 쿠폰이 없어요."),
                                     ui("「쿠폰 만들기」를 누르면 예시로 바로 시작할 수 있어요."));
        empty->setObjectName(u"couponsEmpty"_s);
        return empty;
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"couponsList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    for (const MartCoupon &coupon : std::as_const(m_coupons)) {
        const bool selected = !m_making && m_open && m_open->id == coupon.id;
        auto *row = new CouponRow(coupon, selected);
        connect(row, &CouponRow::opened, this, [this](qint64 id) { edit(id); });
        connect(row, &CouponRow::dropAsked, this, [this](qint64 id) {
            [](QPointer<CouponsScreen> self, qint64 id) -> QCoro::Task<void> {
                try {
                    co_await self->drop(id);
                } catch (const std::exception &e) {
                    qWarning("coupons: withdrawing failed: %s", e.what());
                }
            }(this, id);
        });
        column->addWidget(row);
    }
    column->addStretch(1);
    scroll->setWidget(rows);
    return scroll;
}

QWidget *CouponsScreen::buildGuide()
{
    auto *list = new ReadableList(640);
    list->setObjectName(u"couponsGuide"_s);
    auto *card = new Card;
    card->body()->setSpacing(14);
    card->body()->addWidget(label(ui("쿠폰은 이렇게 써요"), Zede::font(21, Zede::ExtraBold)));
    struct Step
    {
        const char *icon;
        const char *title;
        const char *text;
    };
    const Step steps[] = {
        {"coupons", uiKey("1. 얼마를 깎을지"),
         uiKey(
             "정액은 3,000원처럼 딱 정한 금액, 정률은 10%처럼 비율이에요. 정률은 최대 할인을 꼭 정하세요.")},
        {"basket", uiKey("2. 얼마 이상 살 때"),
         uiKey("최소 주문 금액을 걸면 장바구니가 커져요. 할인액의 5~10배가 무난해요.")},
        {"person", uiKey("3. 몇 번까지"),
         uiKey("한 사람당 1번이 기본이에요. 전체 장수를 정하면 선착순이 돼요.")},
        {"calendar", uiKey("4. 언제까지"),
         uiKey("기한을 두면 손님이 미루지 않고 바로 써요. 보통 1~2주.")},
        {"check-circle", uiKey("손님은 받을 필요 없어요"),
         uiKey("조건이 맞는 주문이면 주문서에서 바로 골라 써요.")},
    };
    for (const Step &step : steps) {
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        auto *icon = new QLabel;
        icon->setPixmap(Zede::pixmap(QString::fromLatin1(step.icon), Zede::color::brand, 28, false,
                                     devicePixelRatioF()));
        icon->setAlignment(Qt::AlignTop);
        row->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(label(ui(step.title), Zede::font(18, Zede::Bold)));
        texts->addWidget(label(ui(step.text), Zede::font(16), Zede::color::secondary));
        row->addLayout(texts, 1);
        card->body()->addLayout(row);
    }
    list->addRow(card);
    list->addStretch();
    return list;
}

void CouponsScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}
