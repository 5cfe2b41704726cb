/*
 * Runs one modal form for a product: photo, name, size text and price, plus a delete button when
 * an existing product is given. run() opens it, waits for the answer and tells the caller whether
 * to reload. pick(), save() and remove() are coroutines started detached from widget signals, and
 * they hold a QPointer to the dialog because it can be destroyed during a wait. They share m_busy,
 * m_reading and m_error, and a change to these reaches the widgets through sync(). Once an add is
 * stored, m_product holds the result, so the next save is an edit.
 */
#include "catalogue/product_dialog.h"

#include "catalogue/product_row.h"
#include "catalogue/products_actions.h"
#include "core/amount.h"
#include "core/api_error.h"
#include "core/app_language.h"
#include "core/detached.h"
#include "core/log.h"
#include "platform/file_dialogs.h"
#include "services/boss_api.h"
#include "services/config.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/controls.h"
#include "widgets/dialog_answer.h"
#include "widgets/net_image.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoroFuture>

using namespace Qt::StringLiterals;

namespace {

// Side of the photo box in pixels. Pictures are asked for and decoded at twice this, 176, to stay
// sharp on a screen with a scale of 2.
constexpr int kPhoto = 88;

QString failureText(const std::exception &e)
{
    if (const auto *api = dynamic_cast<const ApiError *>(&e))
        return api->message();
    return QString::fromUtf8(e.what());
}

bool isRefusal(const std::exception &e)
{
    // An exception that is not an ApiError gives a null pointer here and counts as no refusal.
    const auto *api = dynamic_cast<const ApiError *>(&e);
    return api && api->kind() == ApiError::Refused;
}

QStringList photoExtensions()
{
    return {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"heic"_s, u"bmp"_s};
}

} // namespace

RedTextButton::RedTextButton(const QString &text, QWidget *parent) : QAbstractButton(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFont(Zede::font(16.5, Zede::Bold));
    setFocusPolicy(Qt::StrongFocus);
}

QSize RedTextButton::sizeHint() const
{
    // The 24 px are 12 on either side of the text: a text 50 px wide gives a button of 74 × 44.
    return {QFontMetrics(font()).horizontalAdvance(text()) + 24, 44};
}

void RedTextButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (underMouse() && isEnabled()) {
        p.setPen(Qt::NoPen);
        p.setBrush(Zede::alpha(Zede::color::red, 0.07));
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }
    p.setPen(isEnabled() ? Zede::color::red : Zede::alpha(Zede::color::red, 0.4));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}

PhotoBox::PhotoBox(QWidget *parent) : QWidget(parent), m_net(new NetImage(this))
{
    setFixedSize(kPhoto, kPhoto);
    m_net->setRadius(12);
    // The network image fills the whole box, so setLocal() has to hide it before the box's own
    // painting can be seen.
    m_net->setGeometry(rect());
}

void PhotoBox::setRemote(const QString &path)
{
    m_net->setSource(path.isEmpty() ? QUrl() : QUrl(thumbUrl(path, 2 * kPhoto)), 2 * kPhoto);
}

QString PhotoBox::remoteUrl() const
{
    return m_net->source().toString();
}

QSize PhotoBox::decodeBox()
{
    return {2 * kPhoto, 2 * kPhoto};
}

void PhotoBox::setLocal(const QString &file, const QImage &picture)
{
    // The file name, not the picture, marks the box as showing a local file, so a file that could
    // not be decoded still replaces the network photo.
    m_localFile = file;
    m_local = picture; // null for a format without a decoder here: the icon shows
    m_net->hide();
    update();
}

void PhotoBox::paintEvent(QPaintEvent *)
{
    if (m_localFile.isEmpty())
        return; // the network image covers the box
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 12, 12);
    p.setClipPath(clip);
    if (!m_local.isNull()) {
        // Scaled to cover the square and centred; the clip cuts the overflow. A 176 × 264 picture
        // becomes 88 × 132 and is drawn from y = (88 - 132) / 2 = -22.
        const QSizeF scaled = QSizeF(m_local.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                           scaled.width(), scaled.height()),
                    m_local);
        return;
    }
    p.fillRect(rect(), Zede::color::page);
    p.drawPixmap((width() - 32) / 2, (height() - 32) / 2,
                 Zede::pixmap(u"image"_s, Zede::color::muted, 32, false, devicePixelRatioF()));
}

ProductDialog::ProductDialog(QWidget *parent, DiveVoz &api, std::optional<MartProduct> product,
                             QSet<qint64> known, Stale stale)
    : QDialog(parent), m_api(api), m_product(std::move(product)), m_known(std::move(known)),
      m_stale(std::move(stale))
{
    setObjectName(u"productDialog"_s);
    setModal(true);
    setFixedWidth(460);
    // Read from m_product, because the product argument has been moved from by now.
    const bool adding = !m_product.has_value();
    setWindowTitle(adding ? ui("상품 추가") : ui("상품 고치기"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 22, 24, 12);
    column->setSpacing(10);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    auto *title = new QLabel(windowTitle());
    title->setObjectName(u"productDialogTitle"_s);
    title->setFont(Zede::font(21, Zede::ExtraBold));
    column->addWidget(title);

    auto *photoRow = new QHBoxLayout;
    photoRow->setSpacing(16);
    m_photo = new PhotoBox;
    m_photo->setObjectName(u"productPhoto"_s);
    if (m_product)
        m_photo->setRemote(m_product->shownPhoto());
    photoRow->addWidget(m_photo, 0, Qt::AlignTop);
    auto *photoSide = new QVBoxLayout;
    photoSide->setSpacing(6);
    m_pick = new QPushButton;
    m_pick->setObjectName(u"productPick"_s);
    m_pick->setIcon(Zede::icon(u"image"_s, Zede::color::ink));
    connect(m_pick, &QPushButton::clicked, this, [this] { detached(pick(), lcCatalogue()); });
    photoSide->addWidget(m_pick, 0, Qt::AlignLeft);
    auto *note = plainLabel(
        ui("사진은 검수를 거친 뒤 손님 앱에 나갑니다.\n값과 품절은 검수와 상관없이 바로 돕니다."),
        Zede::font(13.5), Zede::color::muted, LabelWrap::Wrap);
    photoSide->addWidget(note);
    photoRow->addLayout(photoSide, 1);
    column->addLayout(photoRow);

    column->addSpacing(4);
    m_name = new QLineEdit(m_product ? m_product->name : QString());
    m_name->setObjectName(u"productName"_s);
    m_name->setMaxLength(60);
    Zede::fieldLabel(m_name, ui("상품 이름"));
    column->addWidget(m_name);
    m_size = new QLineEdit(m_product ? m_product->size : QString());
    m_size->setObjectName(u"productSize"_s);
    m_size->setPlaceholderText(ui("예) 500g · 10개입"));
    Zede::fieldLabel(m_size, ui("중량·개수"));
    column->addWidget(m_size);
    auto *priceRow = new QHBoxLayout;
    m_price = new QLineEdit(m_product ? QString::number(m_product->price) : QString());
    m_price->setObjectName(u"productPrice"_s);
    Zede::fieldLabel(m_price, ui("값"));
    m_price->setInputMethodHints(Qt::ImhDigitsOnly);
    // This filters the typing; save() still has to check the text, since the field can be empty or
    // hold 0.
    m_price->setValidator(new DigitsOnly(m_price));
    m_price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_price->setMaxLength(14);
    connect(m_price, &QLineEdit::returnPressed, this, [this] {
        if (!m_busy)
            detached(save(), lcCatalogue());
    });
    priceRow->addWidget(m_price, 1);
    auto *unit = new QLabel(ui("원"));
    unit->setFont(Zede::font(17, Zede::SemiBold));
    priceRow->addWidget(unit);
    column->addLayout(priceRow);

    m_errorLabel =
        plainLabel(QString(), Zede::font(15, Zede::SemiBold), Zede::color::red, LabelWrap::Wrap);
    m_errorLabel->setObjectName(u"productError"_s);
    column->addWidget(m_errorLabel);
    column->addStretch(1);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(24, 8, 24, 20);
    // When adding, m_delete stays null, which is why sync() tests it. It also stays null after a
    // save has turned the add into an edit.
    if (!adding) {
        m_delete = new RedTextButton(ui("지우기"));
        m_delete->setObjectName(u"productDelete"_s);
        connect(m_delete, &QAbstractButton::clicked, this,
                [this] { detached(remove(), lcCatalogue()); });
        actions->addWidget(m_delete);
    }
    actions->addStretch(1);
    m_close = new QPushButton(ui("닫기"));
    m_close->setObjectName(u"productClose"_s);
    Zede::setRole(m_close, Zede::Role::Text);
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(m_close);
    m_save = new QPushButton;
    m_save->setObjectName(u"productSave"_s);
    Zede::setRole(m_save, Zede::Role::Filled);
    // Return in the price field already calls save(), so this button must not take the key as the
    // dialog's default button too.
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, [this] { detached(save(), lcCatalogue()); });
    actions->addWidget(m_save);
    outer->addLayout(actions);

    // Must run before the size is taken: the pick and save buttons get their texts here and the
    // empty error label is hidden, which changes sizeHint().
    sync();
    // A hint of 400 opens at 490; from 630 on, the height stops at 720 and the scroll area absorbs
    // the difference.
    resize(460, qMin(720, sizeHint().height() + 90)); // room for a two-line error
    m_name->setFocus(Qt::OtherFocusReason);
}

// Derives texts and enabled states from m_picked, m_busy, m_reading and m_error, so it has to
// follow a change to one of them. Reading a photo blocks picking and saving but not closing.
void ProductDialog::sync()
{
    m_pick->setText(m_picked ? ui("다른 사진") : ui("사진 고르기"));
    m_pick->setEnabled(!m_busy && !m_reading);
    m_save->setText(m_busy ? ui("저장하는 중…") : ui("저장"));
    m_save->setEnabled(!m_busy && !m_reading);
    m_close->setEnabled(!m_busy);
    if (m_delete)
        m_delete->setEnabled(!m_busy);
    m_errorLabel->setText(m_error);
    m_errorLabel->setVisible(!m_error.isEmpty());
}

QCoro::Task<bool> ProductDialog::run(QWidget *parent, DiveVoz &api,
                                     std::optional<MartProduct> product, QSet<qint64> known,
                                     Stale stale)
{
    // The dialog is a child of parent and goes with it if parent is destroyed during the wait. The
    // pointer is then null and the refusal counts as false.
    QPointer<ProductDialog> dialog =
        new ProductDialog(parent, api, std::move(product), std::move(known), std::move(stale));
    dialog->open();
    const int answer = co_await dialogAnswer(dialog.data());
    // A refusal means the server holds something else than the list shows: it is asked again.
    const bool refused = dialog && dialog->m_refused;
    // Left to the event loop, because this code may be running inside a signal of the dialog
    // itself.
    if (dialog)
        dialog->deleteLater();
    co_return answer == QDialog::Accepted || refused;
}

QCoro::Task<void> ProductDialog::pick()
{
    QPointer<ProductDialog> self(this);
    try {
        // Built before the wait: GCC 12 cannot keep a braced list alive across co_await.
        QList<FileTypeGroup> groups;
        groups.append(FileTypeGroup{ui("사진"), photoExtensions()});
        const std::optional<QString> file = co_await FileDialogs::i().openFile(groups);
        // A cancelled file dialog leaves the photo picked earlier and the error text as they are.
        if (!self || !file)
            co_return;
        // Read by a worker: a huge picture or a slow drive must not freeze the dialog. Saving
        // waits for it, so that the photo picked is the one sent.
        m_reading = true;
        sync();
        auto reading = decodePictureFile(*file, PhotoBox::decodeBox());
        const DecodedPicture picture = co_await reading;
        if (!self)
            co_return;
        // Has to be cleared here and in the catch below, or picking and saving would stay blocked.
        m_reading = false;
        if (picture.tooLarge) {
            m_error = ui("사진이 너무 커요(5천만 화소 넘음). 더 작은 사진을 골라 주세요.");
            sync();
            co_return;
        }
        // Kept even when the decoded picture is null: the file itself is what save() uploads.
        m_picked = *file;
        m_error.clear();
        m_photo->setLocal(*file, picture.image);
        sync();
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_reading = false;
        m_error = failureText(e);
        sync();
    }
}

QCoro::Task<void> ProductDialog::save()
{
    // Needed besides the disabled button, because Return in the price field gets here while a
    // photo is being read.
    if (m_busy || m_reading)
        co_return;
    const QString name = m_name->text().trimmed();
    const std::optional<qint64> price = typedDigits(m_price->text());
    if (name.isEmpty()) {
        m_error = ui("상품 이름을 적어 주세요.");
        sync();
        co_return;
    }
    // A text that yields no number and a price of 0 end the same way, before anything is sent.
    if (!price || *price <= 0) {
        m_error = ui("값을 숫자로 적어 주세요.");
        sync();
        co_return;
    }
    if (m_product && m_product->undercutsSale(*price)) {
        m_error = ProductRow::undercutText(*m_product);
        sync();
        co_return;
    }
    // From here the buttons are locked and reject() merely hides the dialog, until the save
    // succeeds or the catch below unlocks the form.
    m_busy = true;
    m_error.clear();
    sync();

    // Takes the form's fields and carries over what the form does not show: stock state, photo
    // address and sort. A new product goes out with id 0 and in stock.
    MartProduct send;
    send.id = m_product ? m_product->id : 0;
    send.name = name;
    send.size = m_size->text().trimmed();
    send.price = *price;
    send.inStock = m_product ? m_product->inStock : true;
    send.photoUrl = m_product ? m_product->photoUrl : QString();
    send.sort = m_product ? m_product->sort : 0;

    QPointer<ProductDialog> self(this);
    bool changed = false; // something is stored already (the product of a failed photo)
    try {
        qint64 storedId = 0;
        if (m_product) {
            // m_stale is asked at the moment of saving, as the list may have aged while the dialog
            // stood open. An empty function counts as not stale.
            const qint64 answer =
                co_await ProductsActions::saveEdited(m_api, send, m_stale && m_stale());
            storedId = answer;
            if (!self)
                co_return;
        } else {
            try {
                const qint64 made =
                    co_await ProductsActions::addNew(m_api, send, m_known, m_unsure);
                storedId = made;
            } catch (const ProductsActions::UnsureAdd &) {
                // The answer was lost, so the product may be stored. The flag goes into the next
                // addNew() and makes the outer catch show unsureText().
                if (self)
                    m_unsure = true;
                throw;
            } catch (const std::exception &) {
                // Another kind of failure ends the doubt, so the outer catch shows that failure's
                // own text.
                if (self)
                    m_unsure = false;
                throw;
            }
            if (!self)
                co_return;
            // Cleared before the upload; otherwise a failed photo would be reported as an add in
            // doubt.
            m_unsure = false;
        }
        if (!self)
            co_return;
        changed = true;
        // An answer of 0 brings no id, so the one sent stands: an edit of product 42 answered with
        // 0 uploads its photo to 42.
        const qint64 id = storedId != 0 ? storedId : send.id;
        if (!m_product && id != 0) {
            // Added: a second press after a failed upload goes on with this product
            // rather than adding it again.
            send.id = id;
            m_product = send;
        }
        if (m_picked) {
            // The photo waiting for review before this upload: a new one there after a lost
            // answer is this upload's.
            const QString waiting = m_product ? m_product->photoPending : QString();
            co_await ProductsActions::uploadPhoto(m_api, id, *m_picked, waiting);
        }
        if (!self)
            co_return;
        saveDone(this, m_closeWhenDone, ui("저장했어요."));
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        m_busy = false;
        m_error = m_unsure ? unsureText() : failureText(e);
        // Once set, it stays set through later tries, so run() returns true even if the dialog is
        // then cancelled.
        m_refused = m_refused || isRefusal(e);
        sync();
        // Closed meanwhile: the list below reloads if anything was stored.
        saveFailed(this, m_closeWhenDone, m_error, changed ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Esc and the window's close button arrive here too. Rejecting during a save would end the wait in
// run(), which deletes the dialog before the outcome is known. Hiding keeps the object, and
// m_closeWhenDone tells the save's ending that the user has left.
void ProductDialog::reject()
{
    if (m_busy) {
        m_closeWhenDone = true;
        hide();
        return;
    }
    QDialog::reject();
}

QString ProductDialog::unsureText()
{
    return ui("저장됐는지 확인하지 못했어요. 연결되면 다시 눌러 주세요. 두 번 저장되지 않아요.");
}

QCoro::Task<void> ProductDialog::remove()
{
    if (m_busy || !m_product)
        co_return;
    QPointer<ProductDialog> self(this);
    // Asked before m_busy is set, so declining leaves the form as it was.
    const bool yes =
        co_await ConfirmDialog::ask(this, ui("이 상품을 지울까요?"),
                                    ui("내일 다시 들어올 물건이면 지우지 말고 품절로 꺼 두세요."),
                                    ui("지우기"), ConfirmDialog::Danger, ui("닫기"));
    if (!self || !yes)
        co_return;
    m_busy = true;
    m_error.clear();
    sync();
    std::optional<QString> failure;
    try {
        co_await ProductsActions::removeProduct(m_api, m_product->id);
    } catch (const std::exception &e) {
        failure = failureText(e);
        m_refused = m_refused || isRefusal(e);
    }
    if (!self)
        co_return;
    if (!failure) {
        saveDone(this, m_closeWhenDone, ui("지웠어요."));
        co_return;
    }
    // Unlocked before sync(), so that the buttons come back together with the error text.
    m_busy = false;
    m_error = *failure;
    sync();
    saveFailed(this, m_closeWhenDone, m_error);
}
