/*
 * Draws the sign-in form and sends the id and password to the client. What the form shows follows
 * from m_busy and m_error: the methods change these two and then call render(), which turns them
 * into texts and the button's state. Enter in the password field, a click and Enter on the button
 * all end in login(), which checks the fields, marks the form busy and returns while the request
 * runs. Success emits loggedIn(); a failure clears the busy mark and shows the reason.
 */
#include "shell/login_screen.h"

#include "core/app_language.h"
#include "services/boss_api.h"
#include "theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LoginScreen::LoginScreen(DiveVoz &client, QWidget *parent)
    : QWidget(parent), m_client(client), m_title(new QLabel(this)), m_lead(new QLabel(this)),
      m_id(new QLineEdit(this)), m_pw(new QLineEdit(this)), m_errorLabel(new QLabel(this)),
      m_button(new QPushButton(this)), m_note(new QLabel(this))
{
    setObjectName(u"loginScreen"_s);
    m_id->setObjectName(u"loginId"_s);
    m_pw->setObjectName(u"loginPassword"_s);
    m_pw->setEchoMode(QLineEdit::Password);
    for (QLineEdit *field : {m_id, m_pw})
        field->setFont(Zede::font(17, Zede::Bold));
    m_errorLabel->setObjectName(u"loginError"_s);
    m_errorLabel->setTextFormat(Qt::PlainText); // the server's words, never markup
    Zede::tone(m_errorLabel, Zede::color::red, 15.5, Zede::Bold);
    m_button->setObjectName(u"loginButton"_s);
    Zede::button(m_button, Zede::Role::Filled, {.minHeight = 54});
    m_title->setFont(Zede::font(26, Zede::Black));
    Zede::tone(m_lead, Zede::color::secondary, 15, Zede::SemiBold);
    Zede::tone(m_note, Zede::color::secondary, 14);
    for (QLabel *label : {m_title, m_lead, m_errorLabel, m_note}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    auto *icon = new QLabel;
    icon->setObjectName(u"loginIcon"_s);
    icon->setPixmap(Zede::pixmap(u"store"_s, Zede::color::brand, 56, true, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);

    // Centred, at most 380 wide, scrollable when the window is short.
    auto *column = new QWidget;
    // A fixed width: with a free one the wrapped note decides it and the column squeezes.
    column->setFixedWidth(380);
    // The fields and labels were created with the screen as parent; adding them to this layout
    // moves them into the column, so they scroll with it.
    auto *inner = new QVBoxLayout(column);
    inner->setContentsMargins(0, 24, 0, 24);
    inner->setSpacing(0);
    inner->addWidget(icon);
    inner->addSpacing(14);
    inner->addWidget(m_title);
    inner->addSpacing(8);
    inner->addWidget(m_lead);
    inner->addSpacing(28);
    inner->addWidget(m_id);
    inner->addSpacing(12);
    inner->addWidget(m_pw);
    inner->addSpacing(14);
    inner->addWidget(m_errorLabel);
    inner->addSpacing(14);
    inner->addWidget(m_button);
    inner->addSpacing(20);
    inner->addWidget(m_note);

    auto *page = new QWidget;
    auto *centre = new QVBoxLayout(page);
    centre->addStretch(1);
    centre->addWidget(column, 0, Qt::AlignHCenter);
    centre->addStretch(1);
    auto *scroll = new QScrollArea(this);
    // Lets the page grow to the height of the view, which gives the two equal stretches room to
    // centre the column. Without it the page would keep its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Enter in the id field only moves on; it does not submit.
    connect(m_id, &QLineEdit::returnPressed, m_pw, [this] { m_pw->setFocus(); });
    connect(m_pw, &QLineEdit::returnPressed, this, &LoginScreen::login);
    connect(m_button, &QPushButton::clicked, this, &LoginScreen::login);
    // Outside a dialog a focused button answers Space only; at the counter Enter is the key.
    m_button->installEventFilter(this);
    render();
}

void LoginScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Waits for the next turn of the event loop, when the show event has been handled. With the
    // field as context, the call is dropped if the field is deleted before then.
    QTimer::singleShot(0, m_id, [id = m_id] { id->setFocus(); });
}

bool LoginScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_button->isEnabled())
                login();
            // The key is consumed even while the button is disabled, so neither the button nor a
            // parent acts on it a second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LoginScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void LoginScreen::render()
{
    m_title->setText(ui("켈보마트 사장님"));
    m_lead->setText(ui("계산대에 두고 주문을 받는 프로그램이에요."));
    Zede::fieldLabel(m_id, ui("아이디"));
    Zede::fieldLabel(m_pw, ui("비밀번호"));
    m_errorLabel->setText(m_error);
    // A hidden label takes no height, but the spacings of 14 around it stay: without an error the
    // button sits 28 below the password field.
    m_errorLabel->setVisible(!m_error.isEmpty());
    m_button->setText(m_busy ? ui("들어가는 중…") : ui("로그인"));
    m_button->setEnabled(!m_busy);
    m_note->setText(ui("계정은 켈보로드와 계약할 때 받습니다.\n잊으셨으면 문의해 주세요."));
}

void LoginScreen::login()
{
    // The button is disabled while busy, but Enter in the password field still gets here; this
    // stops a second request.
    if (m_busy)
        return;
    // Only the id is trimmed: " kim " is sent as "kim" and an id of spaces counts as empty, while
    // spaces in a password are part of it and go out as typed.
    const QString id = m_id->text().trimmed();
    const QString pw = m_pw->text();
    if (id.isEmpty()) {
        m_error = ui("아이디를 적어 주세요.");
        render();
        return;
    }
    if (pw.isEmpty()) {
        m_error = ui("비밀번호를 적어 주세요.");
        render();
        return;
    }
    m_busy = true;
    m_error.clear();
    render();

    // The screen may be deleted before the answer comes; the pointer then reads null and both
    // callbacks do nothing.
    QPointer<LoginScreen> self(this);
    m_client.login(id, pw).then(
        [self] {
            // m_busy stays set after a success, so the form takes no further login.
            if (self)
                Q_EMIT self->loggedIn();
        },
        [self](const std::exception &e) {
            if (!self)
                return;
            self->m_busy = false;
            // An ApiError carries a message meant for display; other exceptions have only what(),
            // read as UTF-8.
            const auto *api = dynamic_cast<const ApiError *>(&e);
            self->m_error = api ? api->message() : QString::fromUtf8(e.what());
            self->render();
        });
}
