/*
 * Checks the small widgets, the theme's fonts and the image cache's size rules one at a time,
 * without a shell or a real server. Cases that differ only in values come as rows from a _data
 * function and are read back with QFETCH. The load page test is the long one: it moves a Loadable
 * through begin, fail and succeed, turns it into a LoadView and renders that after each step. The
 * language and the installed image cache are shared by the whole process, so tests that change
 * them depend on a reset.
 */
#include "core/api_error.h"
#include "core/app_language.h"
#include "theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/load_error.h"
#include "widgets/load_page.h"
#include "widgets/net_image.h"
#include "widgets/pane.h"
#include "widgets/status_chip.h"

#include "await_task.h"
#include "canned_http.h"
#include "gui_helpers.h"
#include "test_profile.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>

using namespace Qt::StringLiterals;

class WidgetsTest : public QObject
{
    Q_OBJECT

    TestProfile m_profile;

private Q_SLOTS:
    void init()
    {
        // Runs before each data row too. loadErrorByKind() leaves the language English and the
        // Chinese font test leaves it Chinese, while other tests compare Korean texts.
        AppLanguage::instance().setInstallTranslators(false);
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    void loadErrorByKind_data()
    {
        // The kind travels as a plain int and is cast back to ApiError::Kind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no network")
            << int(ApiError::NoNetwork) << "인터넷이 안 잡혀요. 연결을 확인해 주세요."
            << "no-network"
            << "인터넷이 안 잡혀요. 연결을 확인해 주세요.";
        QTest::newRow("refusal") << int(ApiError::Refused) << "계약이 끝났어요."
                                 << "error"
                                 << "계약이 끝났어요.";
        // Nothing is left once "Exception: " is removed, so the general sentence stands in for an
        // empty message.
        QTest::newRow("only the prefix") << int(ApiError::Refused) << "Exception: "
                                         << "error"
                                         << "불러오지 못했어요.";
        QTest::newRow("prefix removed once")
            << int(ApiError::Refused) << "Exception: 다운로드 실패(404)"
            << "error"
            << "다운로드 실패(404)";
    }

    void loadErrorByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, icon);
        QFETCH(QString, shown);
        // fromException() hands back a pane without a parent, so the unique_ptr owns it.
        std::unique_ptr<LoadError> pane(
            LoadError::fromException(ApiError(static_cast<ApiError::Kind>(kind), message)));
        // The icon is compared by the name kept in a property, not by its pixels.
        QCOMPARE(pane->findChild<QLabel *>(u"loadErrorIcon"_s)->property("iconName").toString(),
                 icon);
        QCOMPARE(pane->findChild<QLabel *>(u"loadErrorText"_s)->text(), shown);
        QSignalSpy retry(pane.get(), &LoadError::retry);
        pane->findChild<QPushButton *>(u"retryButton"_s)->click();
        QCOMPARE(retry.count(), 1);
        // The fallback sentence must follow the language at the time of the call. The second check
        // is needed because the first would also hold if both sides had stayed Korean.
        AppLanguage::instance().setLanguage(u"en"_s);
        QCOMPARE(LoadError::textFor(u"Exception: "_s), ui("불러오지 못했어요."));
        QVERIFY(!LoadError::textFor(u"Exception: "_s).contains(u"불러"));
    }

    void readableListPadding()
    {
        // The space left over is split in two: (1000 - 760) / 2 = 120. At 700 there is none, so
        // the minimum of 24 applies, and 808 is the width where both rules agree: (808 - 760) / 2
        // = 24.
        QCOMPARE(ReadableList::sidePaddingFor(1000, 760), 120);
        QCOMPARE(ReadableList::sidePaddingFor(700, 760), 24);
        QCOMPARE(ReadableList::sidePaddingFor(808, 760), 24);
        ReadableList list(760);
        list.resize(1000, 400);
        list.show();
        // The padding follows the viewport, which can be narrower than the list's 1000 pixels. It
        // may settle only after the list is shown, hence the retrying compare.
        QTRY_COMPARE(list.sidePadding(), (list.viewport()->width() - 760) / 2);
    }

    void emptyStateWithoutSubtitle()
    {
        EmptyState none(u"empty"_s, u"주문이 없어요"_s);
        QVERIFY(!none.hasSubtitle());
        EmptyState both(u"empty"_s, u"주문이 없어요"_s, u"새 주문이 오면 여기에 보여요"_s);
        QVERIFY(both.hasSubtitle());
    }

    void statusChipWording()
    {
        StatusChip chip(OrderStatus::done, true);
        QCOMPARE(chip.text(), u"수령 완료"_s);
        QCOMPARE(chip.color(), QColor(0x55, 0x55, 0x5F));
        // Changing the status of an existing chip has to replace the colour it was built with.
        chip.setStatus(OrderStatus::newOrder, false);
        QCOMPARE(chip.color(), QColor(0xE8, 0x59, 0x0C));
    }

    // The bundled faces, registered from their folder's cache or file by file, answer every
    // weight the theme asks for with the face of that weight.
    void everyWeightIsDrawnInItsPretendardFace()
    {
        Zede::apply(*qApp);
        const struct
        {
            int weight;
            const char *style;
        } faces[] = {{Zede::Regular, "Regular"},
                     {Zede::Medium, "Medium"},
                     {Zede::SemiBold, "SemiBold"},
                     {Zede::Bold, "Bold"},
                     {Zede::ExtraBold, "ExtraBold"}};
        for (const auto &face : faces) {
            // QFontInfo tells which face was really matched, while the QFont would only repeat the
            // request. A missing weight would show up here as a neighbour's style name.
            const QFontInfo info(Zede::font(18, face.weight));
            QCOMPARE(info.family(), u"Pretendard"_s);
            QCOMPARE(info.styleName(), QString::fromLatin1(face.style));
        }
    }

    void chineseTakesASimplifiedChineseFaceBeforeTheKoreanOnes()
    {
        // A character is drawn by the first family in the list that has it. Chinese and Korean
        // fonts share many code points but draw some differently, so the order decides which forms
        // a Chinese reader sees.
        const QStringList zh = Zede::fontFamilies(u"zh"_s);
        QCOMPARE(zh.first(), u"Pretendard"_s);
        for (const QString &korean : {u"Noto Sans CJK KR"_s, u"Malgun Gothic"_s}) {
            QVERIFY(zh.indexOf(u"Microsoft YaHei UI"_s) < zh.indexOf(korean));
            QVERIFY(zh.indexOf(u"Noto Sans CJK SC"_s) < zh.indexOf(korean));
        }
        QVERIFY(zh.indexOf(u"Microsoft YaHei UI"_s) < zh.indexOf(u"Noto Sans CJK SC"_s));
        for (const QString &other : {u"ko"_s, u"en"_s, u"vi"_s, u"th"_s})
            QVERIFY(!Zede::fontFamilies(other).contains(u"Microsoft YaHei UI"_s));
        // font() has to take its families from the current language, not from the one set when the
        // test began.
        AppLanguage::instance().setLanguage(u"zh"_s);
        QCOMPARE(Zede::font(16).families(), zh);
    }

    void decodeSizeStaysInRange_data()
    {
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<int>("decodeWidth");
        QTest::addColumn<QSize>("decoded");
        // A decode width of 0 means no scaling.
        QTest::newRow("full size") << QSize(800, 600) << 0 << QSize(800, 600);
        // A picture is never enlarged: 100 is below the 176 asked for, so the declared size stays.
        QTest::newRow("narrower than asked") << QSize(100, 50) << 176 << QSize(100, 50);
        // The height follows the width: 600 × 176 / 800 = 132.
        QTest::newRow("scaled down") << QSize(800, 600) << 176 << QSize(176, 132);
        // 1 × 176 / 4000 would come to 0 in whole numbers, and a picture without rows is empty, so
        // the height is held at 1.
        QTest::newRow("flat strip keeps one row") << QSize(4000, 1) << 176 << QSize(176, 1);
        // height × width would pass the int range: 2e9 × 176.
        QTest::newRow("declares 2,000,000,000 rows")
            << QSize(200, 2'000'000'000) << 176 << QSize(176, 1'760'000'000);
        // 2,000,000,000 × 176 / 177 is 1,988,700,564.97, so the fraction is dropped, not rounded.
        QTest::newRow("tall and thin")
            << QSize(177, 2'000'000'000) << 176 << QSize(176, 1'988'700'564);
        // 2,147,483,647 × 999 / 1000 gives 2,145,336,163: the result fits an int although the
        // product on the way does not.
        QTest::newRow("tallest declarable")
            << QSize(1000, std::numeric_limits<int>::max()) << 999 << QSize(999, 2'145'336'163);
    }

    void decodeSizeStaysInRange()
    {
        QFETCH(QSize, declared);
        QFETCH(int, decodeWidth);
        QFETCH(QSize, decoded);
        // Only sizes are computed and no picture is decoded, so the huge heights cost no memory.
        QCOMPARE(ImageCache::decodeSize(declared, decodeWidth), decoded);
    }

    // A server picture is read for its declared size first; one above the pixel bound is
    // refused unread (a failure: the fallback icon), however small it is asked for.
    void serverPicturesAboveThePixelBoundFail_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shown");
        // 12 million pixels must pass and 52 million must not, so the bound lies between the two
        // rows.
        QTest::newRow("4000 × 3000, a phone photo") << QSize(4000, 3000) << true;
        QTest::newRow("8000 × 6500, 52 MP") << QSize(8000, 6500) << false;
    }
    void serverPicturesAboveThePixelBoundFail()
    {
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        const QByteArray png = blackPng(size.width(), size.height());
        CannedHttp canned;
        // Content-Length is taken from the real picture, so a failed row comes from its size and
        // not from a body cut short.
        canned.setRaw("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                      QByteArray::number(png.size()) + "\r\nConnection: close\r\n\r\n" + png);
        // The cache must be installed before setSource() and outlive the image, which is declared
        // after it and so destroyed first. The install(nullptr) at the end keeps the process from
        // holding a pointer to a dead local.
        ImageCache cache;
        ImageCache::install(&cache);
        NetImage image;
        image.setSource(canned.baseUrl().resolved(QUrl(u"/big.png"_s)), 176);
        // Waits for the end of loading and not for Ready, so the refused picture ends the wait as
        // well.
        QTRY_VERIFY(image.state() != NetImage::Loading);
        QCOMPARE(image.state(), shown ? NetImage::Ready : NetImage::Failed);
        ImageCache::install(nullptr);
    }

    void confirmAnswers_data()
    {
        // The object name of the button to click; empty means the dialog is closed without a
        // button, which must count as a no.
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << "confirmYes" << true;
        QTest::newRow("cancel") << "confirmNo" << false;
        QTest::newRow("dismissed") << "" << false;
    }

    void confirmAnswers()
    {
        QFETCH(QString, press);
        QFETCH(bool, answer);
        QWidget parent;
        parent.show();
        // The answer is scheduled first because awaitTask() below doesn't return until the dialog
        // has been answered. By the time the timer fires, ask() has to have made the dialog a
        // child of parent.
        QTimer::singleShot(50, &parent, [&parent, press] {
            auto *dialog = parent.findChild<ConfirmDialog *>();
            QVERIFY(dialog);
            if (press.isEmpty())
                dialog->reject(); // Escape or the window's close button
            else
                dialog->findChild<QPushButton *>(press)->click();
        });
        const bool result =
            awaitTask(ConfirmDialog::ask(&parent, u"배달을 마쳤나요?"_s, {}, u"배달 완료"_s));
        QCOMPARE(result, answer);
    }

    // One page walks a load through its states: first-load failure, retry, content, a
    // failed reload (content kept, dated), a saved copy (dated), and the two options.
    void loadPageWalksTheStates()
    {
        // The clock given to the Loadable reads this variable by reference, so changing it later
        // moves the time for the page as well.
        QDateTime now(QDate(2026, 12, 15), QTime(9, 0));
        Loadable<int> state([&now] { return now; });
        auto *content = new QLabel(u"content"_s);
        auto *empty = new QLabel(u"empty"_s);
        LoadPage page(content, empty);
        page.resize(600, 400);
        page.show();
        QSignalSpy retries(&page, &LoadPage::retry);
        // The page doesn't watch the Loadable, so each change of state needs a render() to be
        // seen. Whether a result counts as empty is the caller's word.
        const auto render = [&](bool isEmpty = false) {
            page.render(LoadView::of(state), isEmpty);
        };

        auto ticket = state.begin();
        render();
        QCOMPARE(page.shows(), LoadPage::Shows::spinner);
        // The ticket ties the outcome to the load that begin() started. The true marks a missing
        // network, which the error pane shows in its own way.
        state.fail(ticket, {u"인터넷 연결을 확인해 주세요."_s, true});
        render();
        QCOMPARE(page.shows(), LoadPage::Shows::error);
        QVERIFY(page.error()->showsNoNetwork());
        QVERIFY(page.bar()->isHidden());
        // The button only emits retry. Starting the next load is left to the owner, here the
        // begin() that follows.
        QTest::mouseClick(child<QPushButton>(page.error(), u"retryButton"_s), Qt::LeftButton);
        QCOMPARE(retries.size(), 1);

        ticket = state.begin();
        render();
        QCOMPARE(page.shows(), LoadPage::Shows::spinner);
        state.succeed(ticket, 0);
        // The true makes the page empty, not the value 0.
        render(true);
        QCOMPARE(page.shows(), LoadPage::Shows::empty);
        state.succeed(state.begin(), 3);
        render();
        QCOMPARE(page.shows(), LoadPage::Shows::content);
        QVERIFY(content->isVisible());
        QVERIFY(page.bar()->isHidden());

        // A reload fails later: the content stays, the bar says since when.
        now = now.addSecs(20 * 60);
        state.fail(state.begin(), {u"서버가 잠깐 쉬고 있어요(500)."_s, false});
        render();
        QCOMPARE(page.shows(), LoadPage::Shows::content);
        QVERIFY(page.bar()->isVisible());
        // 09:00 is when the content arrived, not 09:20 when the reload failed. Both fall on the
        // same day, so the date is left out.
        QCOMPARE(page.bar()->text(), u"새로 불러오지 못했어요 · 09:00에 받은 내용이에요"_s);
        // The bar's text says only that the reload failed; the reason goes into the tooltip.
        QCOMPARE(shownToolTip(page.bar()->findChild<QLabel *>(u"loadBarText"_s)->toolTip()),
                 u"서버가 잠깐 쉬고 있어요(500)."_s);
        QTest::mouseClick(child<QPushButton>(&page, u"loadBarRetry"_s), Qt::LeftButton);
        QCOMPARE(retries.size(), 2);
        // The next day the time says its date.
        now = now.addDays(1);
        // No new load took place. Only the clock moved to 16 December, and the text is worked out
        // again at render time.
        render();
        QCOMPARE(page.bar()->text(),
                 u"새로 불러오지 못했어요 · 2026-12-15 09:00에 받은 내용이에요"_s);
        state.succeed(state.begin(), 4);
        render();
        QVERIFY(page.bar()->isHidden());

        // A saved copy says so, with its date, until the server answers.
        Loadable<int> copy([&now] { return now; });
        // restore() supplies content without a begin() or an answer from the server, so the page
        // shows it at once instead of a spinner.
        copy.restore(1, QDateTime(QDate(2026, 12, 14), QTime(18, 30)));
        page.render(LoadView::of(copy));
        QCOMPARE(page.shows(), LoadPage::Shows::content);
        QCOMPARE(page.bar()->text(), u"저장해 둔 내용이에요 · 2026-12-14 18:30에 받았어요"_s);

        // The options: the error pane instead of kept content; a silent saved copy.
        LoadPage strict(new QLabel, nullptr, {.keepOnFailure = false, .sayCopy = false});
        strict.show();
        // The same copy that put a note in the bar of the first page must leave this bar hidden.
        strict.render(LoadView::of(copy));
        QCOMPARE(strict.shows(), LoadPage::Shows::content);
        QVERIFY(strict.bar()->isHidden());
        // The state still holds the 4 from its last success, so this page has content before the
        // reload fails. The first page kept its content after such a failure; here the error has
        // to replace it.
        strict.render(LoadView::of(state));
        state.fail(state.begin(), {u"서버가 잠깐 쉬고 있어요(500)."_s, false});
        strict.render(LoadView::of(state));
        QCOMPARE(strict.shows(), LoadPage::Shows::error);
        QCOMPARE(strict.error()->text(), u"서버가 잠깐 쉬고 있어요(500)."_s);
    }
};

// A class with Q_OBJECT defined in a .cpp needs its moc output included in the same file, after
// the class, or its meta-object would be missing at link time.
QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
