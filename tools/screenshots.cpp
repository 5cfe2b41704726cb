// Renders the screens offscreen against the stand-in server with the demo store,
// in Korean and other languages, into PNG files for a person to look at.
//
//   screenshots [--out DIR] [--lang ko,en,th]
#include "catalogue/product_dialog.h"
#include "catalogue/products_screen.h"
#include "catalogue/sale_dialog.h"
#include "core/app_language.h"
#include "coupons/coupon_editor.h"
#include "coupons/coupons_screen.h"
#include "orders/order_cancel_dialog.h"
#include "orders/order_detail.h"
#include "orders/orders_screen.h"
#include "platform/launcher.h"
#include "platform/secret_store.h"
#include "promotions/promotions_screen.h"
#include "purchasing/purchasing_dialogs.h"
#include "purchasing/purchasing_screen.h"
#include "root_app.h"
#include "services/alert_history.h"
#include "services/boss_api.h"
#include "services/printer_link.h"
#include "services/scale_link.h"
#include "services/session.h"
#include "services/updater.h"
#include "services/watcher.h"
#include "settings/settings_screen.h"
#include "shell/login_screen.h"
#include "shell/shell.h"
#include "stats/stats_screen.h"
#include "theme.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"

#include "await_task.h"
#include "fake_launcher.h"
#include "recording_alerts.h"
#include "stand_in_server.h"
#include "test_profile.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
// Runs the event loop while it waits, so timers, repaints and network replies are handled. A plain
// sleep would leave the widgets as they were.
void settle(int ms = 120)
{
    QTest::qWait(ms);
}

// Takes a picture of one widget as NAME.png in the folder and prints its path. The grab paints the
// widget and its child widgets but not separate windows, so a dialog has to be passed in itself.
void save(QWidget *w, const QString &dir, const QString &name)
{
    // Gives changes made just before the call time to be laid out and painted; callers add a
    // longer wait where images have to load.
    settle();
    const QString path = QDir(dir).filePath(name + u".png"_s);
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}
} // namespace

int main(int argc, char *argv[])
{
    // Has to come before QApplication is constructed, which picks the platform plugin. A platform
    // named in the environment is kept, while an empty value counts as unset.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(BOSS_VERSION));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({u"out"_s, u"Folder for the PNG files."_s, u"DIR"_s, u"screenshots"_s});
    parser.addOption({u"lang"_s, u"Languages, comma-separated."_s, u"CODES"_s, u"ko,en,th"_s});
    parser.process(app);
    const QString out = parser.value(u"out"_s);
    QDir().mkpath(out);

    Zede::apply(app);
    TestProfile profile;
    // The server is told to offer 0.2.0, the same version the fallback near the end of the loop
    // uses.
    StandInServer server(
        StandInServer::Options{false, {}, {}, {u"--latest-version"_s, u"0.2.0"_s}});
    if (!server.isRunning()) {
        std::fprintf(stderr, "the stand-in server did not start\n");
        return 1;
    }
    // From here on the declaration order matters: locals are destroyed in reverse, so the watcher
    // and the session go before the API object and the profile they were built from.
    MemorySecretStore secrets;
    DiveVoz api(profile.prefs(), secrets, server.baseUrl());
    DiveVoz::install(&api);
    FakeLauncher launcher;
    Launcher::install(&launcher);
    Updater updater;
    updater.setBaseUrl(server.baseUrl());
    updater.setPreferences(&profile.prefs());
    updater.setLauncher(&launcher);
    Updater::install(&updater);
    RecordingAlerts alerts;
    alerts.setAudio(true);
    // The watcher's clock jumps forward on demand so the offline bar can be shown.
    QDateTime clock = QDateTime::currentDateTime();
    // The lambda captures the clock by reference, so a later change to the variable is seen at the
    // next call. The clock must be declared before the watcher to outlive it. It stands still
    // unless the loop moves it.
    Watcher watcher(api, profile.prefs(), alerts, nullptr, {}, [&clock] { return clock; });
    watcher.setTicks([&clock] { return clock.toMSecsSinceEpoch(); }); // the outage rule's clock
    Watcher::install(&watcher);
    AlertHistory history;
    Session session({api, watcher});

    // One full round of pictures per language. The server, profile, clock, history and alerts are
    // shared by the rounds, so a step that changes them for a picture has to put back what the
    // next round relies on. Empty parts are dropped: "ko,,th" makes two rounds.
    for (const QString &code : parser.value(u"lang"_s).split(u',', Qt::SkipEmptyParts)) {
        // The language is set before the window is built, so texts fetched during construction are
        // already in it.
        AppLanguage::instance().setLanguage(code.trimmed());
        // The round before ended logged in; this one has to begin at the login page.
        awaitTask(api.logout());
        // The sound-off picture toggles this setting, so its starting value has to be known.
        watcher.sound = true;

        ZudeRivivevAva root({api, session, watcher, profile.prefs(), history, updater, launcher});
        root.resize(1280, 820);
        root.show();
        root.showLogin();
        save(&root, out, code + u"-01-login"_s);

        // The login page is driven through its own fields and button, found by object name, so
        // renaming one of those breaks this step.
        auto *login = qobject_cast<LoginScreen *>(root.currentPage());
        login->findChild<QLineEdit *>(u"loginId"_s)->setText(server.loginId());
        login->findChild<QLineEdit *>(u"loginPassword"_s)->setText(u"wrong-password"_s);
        // The click only starts the request. The wait below ends when the page is no longer busy,
        // or after five seconds, and the picture is taken either way.
        login->findChild<QPushButton *>(u"loginButton"_s)->click();
        (void)QTest::qWaitFor([login] { return !login->busy(); }, 5000);
        save(&root, out, code + u"-02-login-error"_s);

        // The right password goes straight to the API, not through the form. The login is awaited
        // before the watcher starts, since its requests need the session.
        awaitTask(api.login(server.loginId(), server.password()));
        awaitTask(watcher.start());
        auto *shell =
            new Shell({api, watcher, profile.prefs(), history, updater, launcher, nullptr});
        root.replaceAll(shell);
        // Fixed figures handed straight to the shell: 3 live orders, and 27 orders with 684500 for
        // today.
        shell->onLive(3);
        shell->onToday(27, 684500);
        history.addArrival({1201, 1202}, QDateTime::currentDateTime());
        auto *orders = qobject_cast<OrdersScreen *>(shell->screen(0));
        (void)QTest::qWaitFor([orders] { return orders && !orders->loading(); }, 8000);
        // The list counts as loaded before its pictures have come, hence a fixed wait on top.
        settle(1200); // thumbnails
        save(&root, out, code + u"-50-orders"_s);
        // The filter goes first, so that shown() below holds the orders on their way.
        orders->setFilter(OrdersScreen::Filter::delivering);
        for (const RazeVered &o : orders->shown())
            if (!o.pickup) {
                // The first order that is not a pickup is enough: a pickup has no delivery to
                // follow on the map.
                orders->select(o.id);
                break;
            }
        settle(2000); // the map image and the courier
        save(&root, out, code + u"-51-orders-delivering"_s);
        root.resize(1000, 640); // the smallest window the shell allows
        settle(800);
        save(&root, out, code + u"-54-orders-narrow"_s);
        // An arrival without desktop notifications shows in the window.
        Q_EMIT watcher.notice(ui("새 주문 {p0}건", {1}), ui("켈보마트 사장님에서 확인해 주세요."));
        save(&root, out, code + u"-56-orders-narrow-arrival"_s);
        // The notice would otherwise still cover part of the pictures that follow.
        if (auto *bar = SnackBar::current(&root))
            bar->dismiss();
        {
            // The dialog lives in its own block, so it is destroyed before the window returns to
            // its full size.
            OrderCancelDialog cancel(false, &root);
            cancel.openFocused();
            settle(200);
            save(&cancel, out, code + u"-55-cancel-dialog"_s);
            cancel.close();
        }
        root.resize(1280, 820);
        settle(300);
        // The dialog is handed over through the signal, so the connection must be in place before
        // openBigMap() is called. If none was opened the pointer stays null and the picture is
        // skipped.
        QDialog *bigMap = nullptr;
        QObject::connect(orders->detail(), &OrderDetail::bigMapOpened, &root,
                         [&bigMap](QDialog *d) { bigMap = d; });
        orders->detail()->openBigMap();
        settle(2000);
        if (bigMap) {
            save(bigMap, out, code + u"-52-big-map"_s);
            bigMap->close();
        }
        orders->setFilter(OrdersScreen::Filter::doneToday);
        settle(800);
        save(&root, out, code + u"-53-orders-done-today"_s);
        // Back to the unfiltered list before the walk through the entries, which begins with this
        // screen.
        orders->setFilter(OrdersScreen::Filter::all);
        for (int i = 0; i < Shell::kEntries; ++i) {
            // The arguments are filled into the literal before the language code is put in front:
            // entry 3 in Korean gives ko-13-shell-3.png.
            shell->select(i);
            save(&root, out, code + u"-1%1-shell-%2"_s.arg(i).arg(i));
        }
        // Screens are fetched by position and cast to the expected type. If the order of the
        // entries changes, the cast gives null and the section is left out without a message, so
        // the positions here must follow the shell's.
        if (auto *stats = qobject_cast<StatsScreen *>(shell->screen(1))) {
            shell->select(1);
            (void)QTest::qWaitFor(
                [stats] {
                    // The overview, the year and the days load separately, and the analysis
                    // picture needs all three.
                    return !stats->overviewLoading() && !stats->yearLoading() &&
                           !stats->daysLoading();
                },
                8000);
            settle(1200); // thumbnails
            save(&root, out, code + u"-70-stats-analysis"_s);
            auto *scroll = stats->findChild<QScrollArea *>(u"statsAnalysisScroll"_s);
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            save(&root, out, code + u"-71-stats-analysis-end"_s);
            // Back to the top, or the small analysis picture further down would start at the end
            // of the page.
            scroll->verticalScrollBar()->setValue(0);
            stats->setView(StatsScreen::Monthly);
            save(&root, out, code + u"-72-stats-monthly"_s);
            root.resize(1000, 700);
            save(&root, out, code + u"-73-stats-monthly-small"_s);
            stats->setView(StatsScreen::Analysis);
            save(&root, out, code + u"-74-stats-analysis-small"_s);
            // Each section that narrows the window restores this size, since the next one expects
            // it.
            root.resize(1280, 820);
        }
        if (auto *settings = qobject_cast<SettingsScreen *>(shell->screen(Shell::kSettingsEntry))) {
            shell->select(Shell::kSettingsEntry);
            (void)QTest::qWaitFor([settings] { return !settings->loading(); }, 8000);
            for (int t = 0; t < SettingsScreen::kTabs; ++t) {
                settings->setTab(t);
                settle(t >= 4 && t <= 6 ? 800 : 200); // the device tabs read their settings
                save(&root, out, code + u"-6%1-settings-tab"_s.arg(t));
                // The device tabs once more on a network connection, then back as they were.
                const QString before = t == 5 ? ScaleLink::i().conn() : PrinterLink::i().conn();
                // Tab 5 is the scale and tab 6 the printer. The other tabs get no name, so no chip
                // is looked up and their connection value goes unused.
                const char *net = t == 5 ? "scaleConnNetwork" : t == 6 ? "connNet" : nullptr;
                if (auto *chip = net ? settings->findChild<QPushButton *>(QString::fromLatin1(net))
                                     : nullptr) {
                    // A real click, which changes the connection itself and not just the look of
                    // the tab.
                    chip->click();
                    settle(400);
                    save(&root, out, code + u"-6%1-settings-tab-network"_s.arg(t));
                    // The old connection is set and its saving awaited before the next tab opens;
                    // otherwise later tabs and languages would start from the network setting.
                    if (t == 5) {
                        ScaleLink::i().setConn(before);
                        awaitTask(ScaleLink::i().save());
                    } else {
                        PrinterLink::i().setConn(before);
                        awaitTask(PrinterLink::i().save());
                    }
                }
            }
            settings->setTab(0);
        }
        if (auto *coupons = qobject_cast<CouponsScreen *>(shell->screen(4))) {
            shell->select(4);
            (void)QTest::qWaitFor([coupons] { return !coupons->loading(); }, 8000);
            save(&root, out, code + u"-70-coupons"_s);
            // Without an id the editor starts a new coupon, filled from a sample so that the
            // picture shows more than empty fields.
            coupons->edit();
            if (coupons->editor())
                coupons->editor()->useSample(2);
            save(&root, out, code + u"-71-coupon-new"_s);
            // The picture is taken even when the store has no coupons; it then shows the new
            // coupon still open.
            if (!coupons->coupons().isEmpty())
                coupons->edit(coupons->coupons().first().id);
            save(&root, out, code + u"-72-coupon-edit"_s);
            coupons->closeEditor(false);
            // The editor was closed first and is opened afresh at the small size.
            root.resize(1000, 640);
            coupons->edit();
            if (coupons->editor())
                coupons->editor()->useSample(2);
            save(&root, out, code + u"-73-coupon-new-narrow"_s);
            if (auto *list = root.findChild<ReadableList *>(u"couponEditorList"_s)) {
                // The maximum is read after the picture above, whose wait let the list be laid out
                // and its scroll range settle.
                list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
                save(&root, out, code + u"-74-coupon-new-narrow-bottom"_s);
            }
            coupons->closeEditor(false);
            if (!coupons->coupons().isEmpty())
                coupons->edit(coupons->coupons().first().id);
            save(&root, out, code + u"-75-coupon-edit-narrow"_s);
            coupons->closeEditor(false);
            root.resize(1280, 820);
        }
        if (auto *promotions = qobject_cast<PromotionsScreen *>(shell->screen(5))) {
            shell->select(5);
            (void)QTest::qWaitFor([promotions] { return !promotions->loading(); }, 8000);
            settle(1200); // flyer thumbnails
            save(&root, out, code + u"-80-promotions"_s);
            // Typed in as sample content, so it stays Korean whatever the language of the round.
            if (auto *title = promotions->findChild<QLineEdit *>(u"pushTitle"_s))
                title->setText(u"딸기 한 팩 9,900원!"_s);
            if (auto *list = promotions->findChild<ReadableList *>(u"promotionsList"_s)) {
                list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
                save(&root, out, code + u"-81-flyers"_s);
            }
        }
        if (auto *purchasing = qobject_cast<PurchasingScreen *>(shell->screen(3))) {
            shell->select(3);
            (void)QTest::qWaitFor([purchasing] { return !purchasing->loading(); }, 8000);
            save(&root, out, code + u"-90-purchasing"_s);
            if (!purchasing->suppliers().isEmpty()) {
                auto *compose = purchasing->compose(purchasing->suppliers().first());
                (void)QTest::qWaitFor([compose] { return !compose->products().isEmpty(); }, 8000);
                // At most three products, with rising amounts 1, 2 and 3. A sold-out one is passed
                // over but still uses up its turn: if the second is sold out, the first gets 1 and
                // the third 3.
                for (int k = 0; k < compose->products().size() && k < 3; ++k)
                    if (!compose->products()[k].soldOut)
                        compose->bump(compose->products()[k].id, k + 1);
                settle(800); // thumbnails
                save(compose, out, code + u"-91-purchase-compose"_s);
                compose->close();
            }
            // One accepted order will do; without one there is no detail picture.
            for (const SupplyOrder &o : purchasing->orders())
                if (o.category() == SupplyStatus::accepted) {
                    auto *detail = purchasing->detail(o);
                    settle(600);
                    save(detail, out, code + u"-92-purchase-detail"_s);
                    detail->close();
                    break;
                }
            auto *join = purchasing->join();
            join->findChild<QLineEdit *>(u"supplyCode"_s)->setText(u"ABCD-1234"_s);
            // Awaited, so that the server's answer to the made-up code is on the dialog when it is
            // grabbed.
            awaitTask(join->link());
            save(join, out, code + u"-93-supplier-link-refused"_s);
            join->close();
        }
        if (auto *products = qobject_cast<ProductsScreen *>(shell->screen(2))) {
            shell->select(2);
            (void)QTest::qWaitFor([products] { return !products->loading(); }, 8000);
            settle(1500); // thumbnails
            if (!products->shown().isEmpty()) {
                // A copy, because the edits and searches below change what shown() returns while
                // the dialogs still need this product.
                const MartProduct first = products->shown().first();
                products->startEdit(first.id);
                save(&root, out, code + u"-70-products-price-edit"_s);
                products->priceEditor()->setText(
                    first.shownName()); // letters: refused, editor stays
                products->saveEdit();
                save(&root, out, code + u"-71-products-price-refused"_s);
                // The product's own price goes back in, so the editor can save and close with the
                // price unchanged.
                products->priceEditor()->setText(QString::number(first.price));
                products->saveEdit();
                // Initial consonants only, which a name such as 두부 matches with the first letter
                // of each syllable.
                products->setSearch(u"ㄷㅂ"_s);
                save(&root, out, code + u"-72-products-initials"_s);
                products->setSearch(u"없는 상품"_s);
                save(&root, out, code + u"-73-products-no-match"_s);
                // An empty search lifts the filter again.
                products->setSearch({});
                // The dialogs are opened with show(), which returns at once; exec() would block
                // here until someone closed them.
                ProductDialog edit(&root, api, first);
                edit.show();
                settle(800);
                save(&edit, out, code + u"-74-product-dialog"_s);
                edit.close();
                // No product is passed, which makes this the dialog for adding one.
                ProductDialog adding(&root, api, std::nullopt);
                adding.show();
                adding.save(); // empty: the name is asked for
                save(&adding, out, code + u"-75-product-dialog-new"_s);
                adding.close();
                // Starts from the first product so the dialog has something to show when nothing
                // is on sale. The loop does not stop at a match, so the last product on sale is
                // taken.
                MartProduct onSale = first;
                for (const MartProduct &p : products->products())
                    if (p.onSale)
                        onSale = p;
                SaleDialog sale(&root, api, onSale, [] { return QDateTime::currentDateTime(); });
                sale.show();
                save(&sale, out, code + u"-76-sale-dialog"_s);
                sale.close();
            }
        }
        shell->select(0);
        shell->toggleFold();
        settle(400);
        save(&root, out, code + u"-20-rail-folded"_s);
        // Unfolded again, so the pictures that follow show the full rail.
        shell->toggleFold();
        settle(400);

        shell->toggleSound(); // off
        save(&root, out, code + u"-21-sound-off"_s);
        shell->toggleSound(); // on again

        // Offline: the server stops answering and the clock moves past 30 seconds.
        server.failNext(1,
                        {{"mode", "status"}, {"status", 503}, {"path", "/marts/me/orders/watch"}});
        // 40 seconds puts the clock past the limit of 30. The failure has to be arranged and the
        // clock moved before the poll, which is where the watcher notices both. The jump is not
        // taken back, so each language starts 40 seconds later on this clock.
        clock = clock.addSecs(40);
        awaitTask(watcher.pollNow());
        save(&root, out, code + u"-30-offline"_s);
        // Every chip at once, in the smallest window.
        alerts.setAudio(false);
        root.resize(1000, 640);
        save(&root, out, code + u"-31-offline-silent-narrow"_s);
        // The alerts object outlives this round, so its audio is switched on again for the next
        // language.
        alerts.setAudio(true);
        root.resize(1280, 820);
        // The failure was arranged for one request, so this poll can reach the server again and
        // end the outage before the update pictures.
        awaitTask(watcher.pollNow());

        const auto update = awaitTask(updater.check());
        // If the check brings no update, a bare 0.2.0 stands in, so both update states can be
        // pictured. This one is a download at 42 percent; the second call shows the same update
        // waiting, with no progress.
        shell->setUpdateState(update.value_or(AppUpdate{u"0.2.0"_s, {}, {}, {}}), true, 0.42);
        save(&root, out, code + u"-40-update-downloading"_s);
        shell->setUpdateState(update.value_or(AppUpdate{u"0.2.0"_s, {}, {}, {}}), false, 0);
        save(&root, out, code + u"-41-update-offered"_s);
        // Hidden before the window is destroyed at the end of the round, and the next language
        // builds a new one.
        root.hide();
    }
    return 0;
}
