// The products screen and its dialogs against the stand-in server, offscreen.
#include "catalogue/product_dialog.h"
#include "catalogue/product_row.h"
#include "catalogue/products_screen.h"
#include "catalogue/sale_dialog.h"
#include "core/app_language.h"
#include "platform/secret_store.h"
#include "services/boss_api.h"
#include "widgets/load_error.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"

#include "await_task.h"
#include "busy_pool.h"
#include "gui_helpers.h"
#include "recording_file_dialogs.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

template <typename T> T *openDialog(const QString &name)
{
    T *found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<T *>(w); d && d->isVisible() && d->objectName() == name)
                    found = d;
            return found != nullptr;
        },
        5000);
    return found;
}

QString snack(QWidget *w)
{
    auto *bar = SnackBar::current(w);
    return bar ? bar->text() : QString();
}

// Types text (Hangul included) into a field as an input method would.
void type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    field->insert(text);
}

} // namespace

class ProductsTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;
    std::unique_ptr<StandInServer> m_server;
    MemorySecretStore m_secrets;
    std::unique_ptr<DiveVoz> m_api;
    RecordingFileDialogs m_dialogs;
    QTemporaryDir m_dir;

    std::unique_ptr<ProductsScreen> makeScreen()
    {
        auto screen = std::make_unique<ProductsScreen>(*m_api);
        screen->resize(1280, 760);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        if (!QTest::qWaitFor([&] { return !screen->loading(); }, 10000))
            qFatal("the first load did not end");
        return screen;
    }

    qint64 add(const QString &name, qint64 price, const QJsonObject &more = {})
    {
        QJsonObject body{{u"name"_s, name}, {u"price"_s, price}, {u"size"_s, u"1개"_s}};
        for (auto it = more.begin(); it != more.end(); ++it)
            body.insert(it.key(), it.value());
        const auto answer = m_server->request("POST", u"/marts/me/products"_s,
                                              QJsonDocument(body).toJson(QJsonDocument::Compact),
                                              m_api->token().toUtf8());
        return answer.json().value(u"item"_s).toObject().value(u"id"_s).toInteger();
    }

    // The bodies of the requests with this method whose path starts so (or is exactly it).
    QList<QJsonObject> sent(const QString &method, const QString &path, bool exact = false)
    {
        QList<QJsonObject> out;
        for (const QJsonValue &v : m_server->journal()) {
            const QJsonObject r = v.toObject();
            const QString at = r.value(u"path"_s).toString();
            if (r.value(u"method"_s).toString() == method &&
                (exact ? at == path : at.startsWith(path)))
                out << QJsonDocument::fromJson(r.value(u"body"_s).toString().toUtf8()).object();
        }
        return out;
    }

    std::optional<MartProduct> find(ProductsScreen &screen, qint64 id)
    {
        for (const MartProduct &p : screen.products())
            if (p.id == id)
                return p;
        return std::nullopt;
    }

    QString pngFile(const QString &name)
    {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = m_dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        m_server = std::make_unique<StandInServer>();
        QVERIFY(m_server->isRunning());
        FileDialogs::install(&m_dialogs);
    }

    void init()
    {
        AppLanguage::instance().setLanguage(u"ko"_s);
        m_api = std::make_unique<DiveVoz>(m_profile.prefs(), m_secrets, m_server->baseUrl());
        awaitTask(m_api->login(m_server->loginId(), m_server->password()));
        DiveVoz::install(m_api.get());
        QCOMPARE(m_server->control("DELETE", u"/_control/products"_s).status, 200);
        m_server->request("DELETE", u"/_control/fail"_s);
        m_server->clearJournal();
        m_dialogs.opens.clear();
        m_dialogs.saves.clear();
    }

    void cleanup() { QTest::qWait(20); }

    void searchAndHeader()
    {
        add(u"신라면"_s, 4480, {{u"in_stock"_s, false}});
        add(u"서울 우유"_s, 2980);
        add(u"비빔면"_s, 4280);
        auto screen = makeScreen();
        auto *header = screen->findChild<PaneHeader *>();
        QCOMPARE(header->subtitle(), u"3개 · 품절 1 · 값을 눌러 바로 고칩니다"_s);

        type(screen->searchField(), u"ㅅㄹㅁ"_s);
        QCOMPARE(screen->shown().size(), 1);
        QCOMPARE(screen->shown().first().name, u"신라면"_s);
        // The count is of all products, not the shown ones.
        QCOMPARE(header->subtitle(), u"3개 · 품절 1 · 값을 눌러 바로 고칩니다"_s);

        type(screen->searchField(), u" 김치 찌개"_s);
        QVERIFY(screen->shown().isEmpty());
        auto *empty = screen->findChild<EmptyState *>(u"productsEmpty"_s);
        QVERIFY(empty->isVisible());
        QStringList texts;
        for (auto *label : empty->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains(u"' 김치 찌개' 로 찾은 상품이 없어요."_s),
                 qPrintable(texts.join(u" | "_s)));
        QVERIFY(!screen->findChild<QPushButton *>(u"productsExport"_s)->isEnabled());

        // Esc clears the search; Ctrl+F comes back to it.
        QTest::keyClick(screen->searchField(), Qt::Key_Escape);
        QCOMPARE(screen->searchField()->text(), QString());
        QCOMPARE(screen->shown().size(), 3);
        screen->setFocus();
        QTest::keyClick(screen.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(screen->searchField()->hasFocus());
    }

    void priceEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QList<qint64>>("sentPrices");
        QTest::addColumn<bool>("stillEditing");
        QTest::addColumn<qint64>("listPrice");
        QTest::addColumn<QString>("message");

        QTest::newRow("grouped with unit") << u"12,000원"_s << false << QList<qint64>{12000}
                                           << false << qint64(12000) << QString();
        QTest::newRow("letters only") << u"abc"_s << false << QList<qint64>{} << true
                                      << qint64(4480) << u"값을 숫자로 적어 주세요."_s;
        QTest::newRow("zero") << u"0"_s << false << QList<qint64>{} << true << qint64(4480)
                              << u"값을 숫자로 적어 주세요."_s;
        QTest::newRow("same price")
            << u"4,480"_s << false << QList<qint64>{} << false << qint64(4480) << QString();
        QTest::newRow("server refuses") << u"5000"_s << true << QList<qint64>{5000} << true
                                        << qint64(4480) << u"잠시 뒤 다시 해 주세요."_s;
    }

    void priceEdit()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fail);
        QFETCH(QList<qint64>, sentPrices);
        QFETCH(bool, stillEditing);
        QFETCH(qint64, listPrice);
        QFETCH(QString, message);

        const qint64 id = add(u"신라면"_s, 4480);
        auto screen = makeScreen();
        screen->resize(1083, 700); // beside the shell's menu
        QTest::qWait(50);
        m_server->clearJournal();
        if (fail)
            m_server->failNext(
                1, {{"mode", "status"}, {"status", 500}, {"detail", "잠시 뒤 다시 해 주세요."}});

        // A click on the price opens the editor with the plain digits, all selected.
        const QRect item = screen->list()->visualRect(screen->list()->model()->index(0, 0));
        QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, {},
                          ProductRow::layout(item, *find(*screen, id)).price.center());
        QCOMPARE(screen->editingId(), std::optional<qint64>(id));
        QLineEdit *editor = screen->priceEditor();
        QCOMPARE(editor->text(), u"4480"_s);
        // The editor sits over the row's price, clear of the switch beside it.
        const ProductRow::Parts parts = ProductRow::layout(item, *find(*screen, id));
        QWidget *box = editor->parentWidget();
        const QRect over = box->childrenRect().united(box->rect()).translated(box->pos());
        QVERIFY2(over.right() < parts.toggle.left() && over.intersects(parts.price),
                 qPrintable(u"editor %1,%2 %3 wide; price %4..%5; switch from %6"_s.arg(over.left())
                                .arg(over.top())
                                .arg(over.width())
                                .arg(parts.price.left())
                                .arg(parts.price.right())
                                .arg(parts.toggle.left())));
        QCOMPARE(editor->selectedText(), u"4480"_s);

        type(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!screen->savingPrice());

        QList<qint64> prices;
        for (const QJsonObject &body : sent(u"PATCH"_s, u"/marts/me/products/"_s))
            prices << body.value(u"price"_s).toInteger();
        QCOMPARE(prices, sentPrices);
        QCOMPARE(screen->editingId().has_value(), stillEditing);
        if (stillEditing)
            QCOMPARE(editor->text(), typed); // nothing the owner typed is lost
        QCOMPARE(find(*screen, id)->price, listPrice);
        QCOMPARE(snack(screen.get()), message);
    }

    void clickOutsideSaves()
    {
        const qint64 id = add(u"두부"_s, 1980);
        auto screen = makeScreen();
        screen->startEdit(id);
        type(screen->priceEditor(), u"2100"_s);
        QTest::mouseClick(screen->searchField(), Qt::LeftButton);
        QTRY_COMPARE(find(*screen, id)->price, 2100);
        QVERIFY(!screen->editingId());
    }

    void soldOutSwitchRollsBackOnACutConnection()
    {
        const qint64 id = add(u"두부"_s, 1980);
        auto screen = makeScreen();
        m_server->failNext(1, {{"mode", "cut"}, {"path", "/marts/me/products/"}});
        auto toggling = screen->toggle(id);
        QCOMPARE(find(*screen, id)->inStock, false); // at once
        awaitTask(std::move(toggling));
        QCOMPARE(find(*screen, id)->inStock, true);
        QCOMPARE(snack(screen.get()), u"연결이 끊겼어요. 다시 해 주세요."_s);

        awaitTask(screen->toggle(id));
        QCOMPARE(find(*screen, id)->inStock, false);
        QCOMPARE(sent(u"PATCH"_s, u"/marts/me/products/"_s).last().value(u"in_stock"_s),
                 QJsonValue(false));
    }

    void loadFailures()
    {
        add(u"두부"_s, 1980);
        {
            auto screen = makeScreen(); // stores the copy
            QCOMPARE(screen->products().size(), 1);
        }
        // Network down with nothing on screen: the stored copy, without an error.
        m_server->failNext(1, {{"mode", "cut"}, {"path", "/marts/me/products"}});
        {
            auto screen = makeScreen();
            QVERIFY(!screen->failed());
            QCOMPARE(screen->products().size(), 1);
        }
        // An answer that is not a product list is a failure, not an empty catalogue.
        m_server->failNext(1, {{"mode", "garbage"}, {"path", "/marts/me/products"}});
        {
            auto screen = makeScreen();
            QVERIFY(screen->failed());
            QVERIFY(screen->findChild<LoadError *>(u"productsError"_s)->isVisible());
        }
        // A stored copy that is empty does not hide the failure.
        QCOMPARE(m_server->control("DELETE", u"/_control/products"_s).status, 200);
        awaitTask(m_api->products());
        m_server->failNext(1, {{"mode", "cut"}, {"path", "/marts/me/products"}});
        auto screen = makeScreen();
        QVERIFY(screen->failed());
        auto *pane = screen->findChild<LoadError *>(u"productsError"_s);
        QVERIFY(pane->showsNoNetwork());
        // Retry brings the list back.
        add(u"순두부"_s, 1480);
        Q_EMIT pane->retry();
        QTRY_VERIFY(!screen->failed());
        QCOMPARE(screen->products().size(), 1);
    }

    void productDialogValidation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("error");
        QTest::newRow("no name, name first")
            << u"  "_s << u"abc"_s << u"상품 이름을 적어 주세요."_s;
        QTest::newRow("letters for price")
            << u"두부"_s << u"abc"_s << u"값을 숫자로 적어 주세요."_s;
        QTest::newRow("zero price") << u"두부"_s << u"0원"_s << u"값을 숫자로 적어 주세요."_s;
    }

    void productDialogValidation()
    {
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, error);
        ProductDialog dialog(nullptr, *m_api, std::nullopt);
        QVERIFY(!dialog.findChild<QWidget *>(u"productDelete"_s)); // a new product has no delete
        type(dialog.findChild<QLineEdit *>(u"productName"_s), name);
        type(dialog.findChild<QLineEdit *>(u"productPrice"_s), price);
        awaitTask(dialog.save());
        QCOMPARE(dialog.error(), error);
        QCOMPARE(dialog.findChild<TintedText *>(u"productError"_s)->text(), error);
        QVERIFY(sent(u"POST"_s, u"/marts/me/products"_s).isEmpty());
    }

    void addWithPhoto()
    {
        auto screen = makeScreen();
        m_dialogs.answer(pngFile(u"tofu.png"_s));
        auto opening = screen->openProduct(std::nullopt);
        auto *dialog = openDialog<ProductDialog>(u"productDialog"_s);
        QVERIFY(dialog);
        awaitTask(dialog->pick());
        QCOMPARE(m_dialogs.opens.size(), 1);
        QCOMPARE(m_dialogs.opens.first().first().extensions,
                 (QStringList{u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"heic"_s, u"bmp"_s}));
        QCOMPARE(dialog->findChild<QPushButton *>(u"productPick"_s)->text(), u"다른 사진"_s);
        QVERIFY(dialog->findChild<PhotoBox *>()->showsLocal());
        type(dialog->findChild<QLineEdit *>(u"productName"_s), u" 부침 두부 "_s);
        type(dialog->findChild<QLineEdit *>(u"productSize"_s), u"300g"_s);
        type(dialog->findChild<QLineEdit *>(u"productPrice"_s), u"1,980원"_s);
        awaitTask(dialog->save());
        awaitTask(std::move(opening)); // closed, the list reloaded
        QCOMPARE(screen->products().size(), 1);
        const MartProduct added = screen->products().first();
        QCOMPARE(added.name, u"부침 두부"_s);
        QCOMPARE(added.price, 1980);
        QVERIFY(added.photoWaiting());
        const QJsonObject body = sent(u"POST"_s, u"/marts/me/products"_s).first();
        QCOMPARE(body, (QJsonObject{{u"name"_s, u"부침 두부"_s},
                                    {u"size"_s, u"300g"_s},
                                    {u"price"_s, 1980},
                                    {u"in_stock"_s, true},
                                    {u"photo_url"_s, u""_s},
                                    {u"sort"_s, 0}}));
    }

    // A picked photo is read by a worker, never the window's thread: while every worker is
    // busy the dialog goes on, nothing is picked yet, and saving waits for the picture.
    void pickedPhotoIsReadByAWorker()
    {
        const QString file = pngFile(u"tofu.png"_s);
        ProductDialog dialog(nullptr, *m_api, std::nullopt);
        dialog.show();
        auto *save = dialog.findChild<QPushButton *>(u"productSave"_s);
        auto *box = dialog.findChild<PhotoBox *>();
        m_dialogs.answer(file);
        {
            BusyPool busy;
            auto picking = dialog.pick();
            QVERIFY(!dialog.pickedFile());
            QVERIFY(!save->isEnabled());
            QVERIFY(!box->showsLocal());
            busy.free();
            awaitTask(std::move(picking));
        }
        QCOMPARE(dialog.pickedFile(), std::optional<QString>(file));
        QVERIFY(save->isEnabled());
        // The red picture fills the box.
        const QImage painted = box->grab().toImage();
        QCOMPARE(painted.pixelColor(painted.rect().center()), QColor(Qt::red));
    }

    // A picture above the pixel bound is refused before it is decoded, in words the owner
    // can act on; the photo picked before stays.
    void pickedPhotoAboveThePixelBoundIsRefused()
    {
        const QString tofu = pngFile(u"tofu.png"_s);
        const QString hugeFile = m_dir.filePath(u"huge.png"_s);
        QFile huge(hugeFile);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(blackPng(8000, 6500)); // 52 MP
        huge.close();
        ProductDialog dialog(nullptr, *m_api, std::nullopt);
        m_dialogs.answer(tofu);
        awaitTask(dialog.pick());
        m_dialogs.answer(hugeFile);
        awaitTask(dialog.pick());
        const QString refused = u"사진이 너무 커요(5천만 화소 넘음). 더 작은 사진을 골라 주세요."_s;
        QCOMPARE(dialog.error(), refused);
        QCOMPARE(dialog.findChild<TintedText *>(u"productError"_s)->text(), refused);
        QCOMPARE(dialog.pickedFile(), std::optional<QString>(tofu));
    }

    void photoUploadFailureKeepsTheProduct()
    {
        const QString file = pngFile(u"gone.png"_s);
        ProductDialog dialog(nullptr, *m_api, std::nullopt);
        m_dialogs.answer(file);
        awaitTask(dialog.pick());
        type(dialog.findChild<QLineEdit *>(u"productName"_s), u"두부"_s);
        type(dialog.findChild<QLineEdit *>(u"productPrice"_s), u"1980"_s);
        QFile::remove(file); // gone between pick and upload
        awaitTask(dialog.save());
        QVERIFY(!dialog.error().isEmpty());
        QVERIFY(!dialog.busy());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.findChild<QLineEdit *>(u"productName"_s)->text(), u"두부"_s);
        QCOMPARE(dialog.pickedFile(), std::optional<QString>(file));

        // The product itself is stored; a second save goes on with it instead of adding it again.
        pngFile(u"gone.png"_s);
        awaitTask(dialog.save());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(sent(u"POST"_s, u"/marts/me/products"_s, true).size(), 1);
        QCOMPARE(awaitTask(m_api->products()).size(), 1);
    }

    void editAndDelete()
    {
        const qint64 id = add(u"두부"_s, 1980, {{u"in_stock"_s, false}});
        auto screen = makeScreen();
        auto opening = screen->openProduct(id);
        auto *dialog = openDialog<ProductDialog>(u"productDialog"_s);
        QVERIFY(dialog);
        type(dialog->findChild<QLineEdit *>(u"productPrice"_s), u"2100"_s);
        awaitTask(dialog->save());
        awaitTask(std::move(opening));
        const QJsonObject body = sent(u"PATCH"_s, u"/marts/me/products/%1"_s.arg(id)).first();
        QCOMPARE(body.value(u"in_stock"_s), QJsonValue(false)); // kept
        QCOMPARE(find(*screen, id)->price, 2100);

        auto again = screen->openProduct(id);
        dialog = openDialog<ProductDialog>(u"productDialog"_s);
        auto removing = dialog->remove();
        auto *confirm = openDialog<QDialog>(u"confirmDialog"_s);
        QVERIFY(confirm);
        QTest::mouseClick(confirm->findChild<QPushButton *>(u"confirmYes"_s), Qt::LeftButton);
        awaitTask(std::move(removing));
        awaitTask(std::move(again));
        QVERIFY(screen->products().isEmpty());
    }

    void saleDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QJsonObject>("body");

        const QJsonObject none;
        QTest::newRow("equal to the usual price")
            << u"5,000"_s << 3 << u"평소 값보다 싸야 해요."_s << none;
        QTest::newRow("letters only") << u"abc"_s << 3 << u"세일 값을 적어 주세요."_s << none;
        QTest::newRow("3 hours across the month end")
            << u"4,999원"_s << 3 << QString()
            << QJsonObject{
                   {u"price"_s, 4999}, {u"start"_s, u""_s}, {u"end"_s, u"2027-02-01T02:30"_s}};
        QTest::newRow("until taken down")
            << u"4000"_s << 0 << QString()
            << QJsonObject{{u"price"_s, 4000}, {u"start"_s, u""_s}, {u"end"_s, u""_s}};
    }

    void saleDialog()
    {
        QFETCH(QString, typed);
        QFETCH(int, hours);
        QFETCH(QString, error);
        QFETCH(QJsonObject, body);
        const qint64 id = add(u"콜라"_s, 5000);
        MartProduct product = MartProduct::fromJson(
            m_server->request("GET", u"/marts/me/products"_s, {}, m_api->token().toUtf8())
                .json()[u"items"][0]
                .toObject());
        QCOMPARE(product.id, id);
        SaleDialog dialog(nullptr, *m_api, product,
                          [] { return QDateTime(QDate(2027, 1, 31), QTime(23, 30, 41)); });
        QVERIFY(!dialog.findChild<QWidget *>(u"saleEnd"_s)); // not on sale: nothing to take down
        QCOMPARE(dialog.hours(), 3);
        dialog.choose(hours);
        type(dialog.findChild<QLineEdit *>(u"salePrice"_s), typed);
        awaitTask(dialog.send(true));
        const QList<QJsonObject> bodies = sent(u"PUT"_s, u"/marts/me/products/%1/sale"_s.arg(id));
        if (!error.isEmpty()) {
            QCOMPARE(dialog.error(), error);
            QVERIFY(bodies.isEmpty());
        } else {
            QCOMPARE(bodies, QList<QJsonObject>{body});
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
    }

    void endingASale()
    {
        const qint64 id = add(u"콜라"_s, 5000);
        m_server->request("PUT", u"/marts/me/products/%1/sale"_s.arg(id),
                          R"({"price": 4000, "start": "", "end": ""})", m_api->token().toUtf8());
        auto screen = makeScreen();
        QVERIFY(find(*screen, id)->onSale);
        auto opening = screen->openSale(id);
        auto *dialog = openDialog<SaleDialog>(u"saleDialog"_s);
        QVERIFY(dialog);
        type(dialog->findChild<QLineEdit *>(u"salePrice"_s), u"3000"_s);
        awaitTask(dialog->send(false));
        awaitTask(std::move(opening));
        QCOMPARE(sent(u"PUT"_s, u"/marts/me/products/%1/sale"_s.arg(id)).last(),
                 (QJsonObject{{u"price"_s, 0}, {u"start"_s, u""_s}, {u"end"_s, u""_s}}));
        QVERIFY(!find(*screen, id)->onSale);
    }

    void exportWritesTheShownRowsOnly()
    {
        add(u"신라면"_s, 4480);
        add(u"비빔면"_s, 4280, {{u"photo_url"_s, u"/uploads/products/b.png"_s}});
        add(u"흰우유"_s, 2980);
        auto screen = makeScreen();
        type(screen->searchField(), u"면"_s);
        const QString path = m_dir.filePath(u"상품목록"_s);
        m_dialogs.answer(path);
        awaitTask(screen->exportShown());
        QCOMPARE(m_dialogs.saves.last().suggestedName,
                 u"상품_%1.csv"_s.arg(QDate::currentDate().toString(u"yyyy-MM-dd"_s)));
        QFile file(path + u".csv"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(
            lines.at(0),
            u"번호,상품 이름,중량·개수,평소 값,지금 값,판매,타임세일,세일 값,세일 시작,세일 끝,사진"_s);
        QVERIFY(lines.at(1).contains(u",신라면,1개,4480,4480,판매,,,,,없음"_s));
        QVERIFY(lines.at(2).contains(u",비빔면,1개,4280,4280,판매,,,,,있음"_s));
        QCOMPARE(snack(screen.get()), u"저장했어요 · %1.csv"_s.arg(path));
    }
};

QTEST_MAIN(ProductsTest)
#include "products_test.moc"
