// Text fields that carry their label inside: each dialog and tab opened as the owner
// meets it, the field checked for its label and hint, then typed into.
#include "catalogue/product_dialog.h"
#include "catalogue/sale_dialog.h"
#include "core/app_language.h"
#include "orders/order_cancel_dialog.h"
#include "platform/file_dialogs.h"
#include "promotions/promotions_screen.h"
#include "services/boss_api.h"
#include "services/printer_link.h"
#include "services/scale_link.h"
#include "settings/devices/printer_tab.h"
#include "settings/devices/scale_tab.h"
#include "shell/login_screen.h"
#include "theme.h"

#include "await_task.h"
#include "fake_launcher.h"
#include "gui_helpers.h"
#include "recording_file_dialogs.h"
#include "signed_in.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// A table of cases opens each dialog or tab through a small factory and puts its field through the
// same checks. A second test looks at the hint alone, on a bare line edit. The links are members
// because the factories return only the widget, which still needs its link.
class FieldLabelsTest : public QObject
{
    Q_OBJECT

    SignedIn m_s;
    // Serves both as the dialogs handed to the scale tab and as the ones installed for the whole
    // program.
    RecordingFileDialogs m_dialogs;
    FakeLauncher m_launcher;
    // Replaced on each call of the factory. That is fine only because the loop destroys one case's
    // widget before it opens the next.
    std::unique_ptr<PrinterLink> m_printer;
    std::unique_ptr<ScaleLink> m_scale;

    // The printer tab on a network printer.
    std::unique_ptr<QWidget> printerTab()
    {
        m_printer = std::make_unique<PrinterLink>();
        m_printer->setPlatform(PrinterLink::Platform::none);
        awaitTask(m_printer->load());
        // Set after the load, so saved values cannot replace them. The target is the text that the
        // "printer ip" case expects to find in the field.
        m_printer->setConn(u"NET"_s);
        m_printer->setTarget(u"192.168.0.7"_s);
        auto tab = std::make_unique<PrinterTab>(*m_printer, m_launcher);
        tab->resize(900, 1100);
        tab->show();
        // Detection has to be over before the field is checked. A timeout only warns, since
        // QVERIFY cannot be used where a value is returned.
        if (!QTest::qWaitFor([&] { return !tab->scanning(); }, 5000))
            qWarning("detection did not finish");
        return tab;
    }

    // The scale tab with the connection chip clicked.
    std::unique_ptr<QWidget> scaleTab(const QString &chip)
    {
        m_scale = std::make_unique<ScaleLink>();
        // What an earlier case typed is not carried into this one.
        m_scale->setTarget({});
        // This is the text the "scale port" case expects on opening, before it types 12 behind it.
        m_scale->setPort(20304);
        // Saved and awaited before the tab exists, so that the tab's own load meets the reset
        // values.
        awaitTask(m_scale->save());
        auto tab = std::make_unique<ScaleTab>(*m_scale, m_dialogs);
        tab->resize(900, 1400);
        tab->show();
        if (!QTest::qWaitFor([&] { return tab->loaded(); }, 5000))
            qWarning("the scale tab did not load");
        // The chip decides which fields exist for the owner: the network chip shows address and
        // port, the dongle chip a COM port in the same target field.
        QTest::mouseClick(child<QAbstractButton>(tab.get(), chip), Qt::LeftButton);
        return tab;
    }

    // Its values come back as the expected opening texts: the name, 300g, 2500 and 1900. Change
    // one here and the matching row of the table must change too.
    static MartProduct product()
    {
        MartProduct p;
        p.id = 7;
        p.name = u"국산 두부"_s;
        p.size = u"300g"_s;
        p.price = 2500;
        p.salePrice = 1900;
        return p;
    }

    // Shows without blocking, unlike exec(), so the test can go on to type. Ownership passes
    // through to the caller as a plain QWidget, whose virtual destructor still deletes the real
    // dialog.
    template <typename Dialog> static std::unique_ptr<QWidget> shown(std::unique_ptr<Dialog> dialog)
    {
        dialog->show();
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Zede::apply(*qApp);
        AppLanguage::instance().setInstallTranslators(false);
        AppLanguage::instance().setLanguage(u"ko"_s);
        // Has to succeed before any case runs, because the product, sale, login and promotion
        // cases use the API of this session.
        QVERIFY(m_s.start());
        // Only a pointer is handed over. The member lives as long as the test object, so it stays
        // valid for all cases.
        FileDialogs::install(&m_dialogs);
    }

    // Each field shows its label inside with the hint under it, keeps the label while
    // the owner types, and keeps what was there before (filled fields) or typed.
    void labelInsideKeptWhileTyping()
    {
        // One row of the table. The widget is made by a function so that it is built only when its
        // turn comes, and no two cases are open together.
        struct Case
        {
            const char *name;
            std::function<std::unique_ptr<QWidget>()> open;
            QString field;
            QString label;
            // Left empty where the field must show no hint; a null QString compares equal to an
            // empty one.
            QString hint;
            QString before; // the field's text when it opens
        };
        // The order dialog appears twice, for cancelling and for rejecting, as both forms must
        // give the field the same label and hint.
        const QList<Case> cases{
            {"cancel reason",
             [] { return shown(std::make_unique<OrderCancelDialog>(false)); },
             u"cancelReason"_s,
             u"사유 (손님에게 그대로 보여요)"_s,
             u"예: 재고가 없어요"_s,
             {}},
            {"reject reason",
             [] { return shown(std::make_unique<OrderCancelDialog>(true)); },
             u"cancelReason"_s,
             u"사유 (손님에게 그대로 보여요)"_s,
             u"예: 재고가 없어요"_s,
             {}},
            {"printer ip", [this] { return printerTab(); }, u"ipField"_s, u"IP 주소"_s,
             u"192.168.0.50"_s, u"192.168.0.7"_s},
            {"scale ip",
             [this] { return scaleTab(u"scaleConnNetwork"_s); },
             u"scaleTargetField"_s,
             u"저울 IP 주소"_s,
             u"192.168.0.50"_s,
             {}},
            {"scale port",
             [this] { return scaleTab(u"scaleConnNetwork"_s); },
             u"scalePortField"_s,
             u"포트"_s,
             {},
             u"20304"_s},
            {"scale com port",
             [this] { return scaleTab(u"scaleConnDongle"_s); },
             u"scaleTargetField"_s,
             u"COM 포트"_s,
             u"COM5"_s,
             {}},
            {"new product name",
             [this] {
                 // Without a product the dialog is for a new one and the name must open empty; the
                 // next case passes a product and expects its name.
                 return shown(std::make_unique<ProductDialog>(nullptr, m_s.api(), std::nullopt));
             },
             u"productName"_s,
             u"상품 이름"_s,
             {},
             {}},
            {"product name",
             [this] {
                 return shown(std::make_unique<ProductDialog>(nullptr, m_s.api(), product()));
             },
             u"productName"_s,
             u"상품 이름"_s,
             {},
             u"국산 두부"_s},
            {"product size",
             [this] {
                 return shown(std::make_unique<ProductDialog>(nullptr, m_s.api(), product()));
             },
             u"productSize"_s, u"중량·개수"_s, u"예) 500g · 10개입"_s, u"300g"_s},
            {"product price",
             [this] {
                 return shown(std::make_unique<ProductDialog>(nullptr, m_s.api(), product()));
             },
             u"productPrice"_s,
             u"값"_s,
             {},
             u"2500"_s},
            {"sale price",
             [this] {
                 // The sample has both a price of 2500 and a sale price of 1900, so the expected
                 // 1900 shows that the field takes the right one.
                 return shown(std::make_unique<SaleDialog>(
                     nullptr, m_s.api(), product(), [] { return QDateTime::currentDateTime(); }));
             },
             u"salePrice"_s,
             u"세일 값"_s,
             {},
             u"1900"_s},
            {"login id",
             [this] { return shown(std::make_unique<LoginScreen>(m_s.api())); },
             u"loginId"_s,
             u"아이디"_s,
             {},
             {}},
            {"login password",
             [this] { return shown(std::make_unique<LoginScreen>(m_s.api())); },
             u"loginPassword"_s,
             u"비밀번호"_s,
             {},
             {}},
            {"push title",
             [this] {
                 auto screen = std::make_unique<PromotionsScreen>(PromotionsScreen::Services{
                     m_s.api(), [] { return QDateTime::currentDateTime(); }});
                 screen->resize(1100, 1600);
                 screen->show();
                 // The title field is checked only once loading has ended, with a longer limit
                 // than the device tabs get.
                 if (!QTest::qWaitFor([&] { return !screen->loading(); }, 10000))
                     qWarning("the promotions did not load");
                 return std::unique_ptr<QWidget>(std::move(screen));
             },
             u"pushTitle"_s,
             u"제목"_s,
             {},
             {}},
        };
        for (const Case &c : cases) {
            std::unique_ptr<QWidget> root = c.open();
            auto *field = root->findChild<QLineEdit *>(c.field);
            // Builds the failure message from the field's state at the time of the call. It reads
            // through field, so it must not be called before the null check below.
            const auto why = [&](const char *what) -> QByteArray {
                return (QByteArray(c.name) + ' ' + what + ": label '" +
                        Zede::fieldLabelOf(field).toUtf8() + "', text '" + field->text().toUtf8() +
                        "', hint '" + field->placeholderText().toUtf8() + '\'');
            };
            // Reports only the case name, since why() would use a null field here. A failed check
            // returns from the whole function, so the cases after it do not run.
            QVERIFY2(field && field->isVisibleTo(root.get()), c.name);
            QVERIFY2(Zede::fieldLabelOf(field) == c.label, why("opened").constData());
            QVERIFY2(field->placeholderText() == c.hint, why("opened").constData());
            QVERIFY2(field->text() == c.before, why("opened").constData());
            // The label is not written a second time beside or above the field.
            for (const QLabel *l : root->findChildren<QLabel *>())
                QVERIFY2(!(l->isVisibleTo(root.get()) && l->text() == c.label),
                         why("label also beside").constData());

            field->setFocus();
            // Puts the cursor at the end with nothing selected, so the typing adds to the text
            // instead of replacing it: 300g becomes 300g12.
            field->end(false);
            QTest::keyClicks(field, u"12"_s);
            QVERIFY2(field->text() == c.before + u"12"_s, why("typed").constData());
            QVERIFY2(Zede::fieldLabelOf(field) == c.label, why("typed").constData());
            // Leaving the field may trigger clean-up or a redraw of the label, so text and label
            // are checked again: a price of 250012 must stay exactly that.
            field->clearFocus();
            QVERIFY2(field->text() == c.before + u"12"_s, why("left").constData());
            QVERIFY2(Zede::fieldLabelOf(field) == c.label, why("left").constData());
        }
    }

    // The hint is drawn only under the raised label; lowered, the label takes its place.
    void hintShowsOnlyUnderTheRaisedLabel()
    {
        QWidget window;
        // Made first, so the window's first focus lands here and not on the labelled field.
        auto *other = new QLineEdit(&window);
        auto *field = new QLineEdit(&window);
        // Moved down so that the two fields do not lie on top of each other.
        field->move(0, 80);
        Zede::fieldLabel(field, u"사유"_s);
        field->setPlaceholderText(u"예: 재고가 없어요"_s);
        window.show();
        // A widget reports focus only while its window is active, so the focus checks below depend
        // on this and on the wait after it.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The hint is hidden by making its palette colour transparent, while placeholderText()
        // stays set. An alpha of 0 therefore means not drawn, and the palette is read afresh on
        // each call.
        const auto hintAlpha = [field] {
            return field->palette().color(QPalette::PlaceholderText).alpha();
        };

        QVERIFY(!field->hasFocus());
        // Empty and without focus, the label sits in the hint's place, so the hint must be
        // transparent.
        QCOMPARE(hintAlpha(), 0);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Focus alone raises the label, even with no text typed.
        QVERIFY(hintAlpha() > 0);
        QTest::keyClicks(field, u"a"_s);
        other->setFocus();
        QTRY_VERIFY(!field->hasFocus());
        QVERIFY(hintAlpha() > 0); // raised by its text; the hint is not drawn over text
        // The field has no focus now, so the text was the last thing holding the label up.
        // Clearing it lowers the label again.
        field->clear();
        QCOMPARE(hintAlpha(), 0);

        // A hint that repeats the label stays hidden, raised or not.
        field->setPlaceholderText(u"사유"_s);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, u"a"_s);
        // The field is empty but still has focus, which gave a visible hint earlier. That it stays
        // hidden now can only come from the hint being equal to the label.
        field->clear();
        QCOMPARE(hintAlpha(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need; initTestCase() relies on it through
// qApp.
QTEST_MAIN(FieldLabelsTest)
#include "field_labels_test.moc"
