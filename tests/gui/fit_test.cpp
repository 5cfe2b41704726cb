// Texts that fit: every screen, editor and dialog in every language at the smallest and a
// large window size. A label, push button, choice chip or tab whose text is wider than its
// room is cut on screen; a control or text pushed past the edge of its pane (a row wider than
// the pane) is out of view; widgets meant to cut their text carry Zede::setElides.
#include "catalogue/product_dialog.h"
#include "catalogue/products_screen.h"
#include "catalogue/sale_dialog.h"
#include "core/app_language.h"
#include "coupons/coupon_editor.h"
#include "coupons/coupons_screen.h"
#include "orders/order_detail.h"
#include "orders/orders_screen.h"
#include "promotions/promotions_screen.h"
#include "purchasing/purchasing_dialogs.h"
#include "purchasing/purchasing_screen.h"
#include "services/boss_api.h"
#include "services/watcher.h"
#include "settings/settings_screen.h"
#include "shell/login_screen.h"
#include "shell/shell.h"
#include "shell/shell_rail.h"
#include "shell/shell_top_bar.h"
#include "stats/stats_screen.h"
#include "theme.h"
#include "widgets/controls.h"

#include "await_task.h"
#include "shell_parts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The screens to walk: a shell entry (with a settings tab, or with something opened on
// it) or the login screen.
struct Place
{
    QString name;
    int entry;         // shell entry, -1 for the login screen
    int tab = -1;      // settings tab, -1 for none
    QString open = {}; // opened on the entry: an editor, a dialog, a state of the top bar
};

QList<Place> places()
{
    QList<Place> out{{u"orders"_s, 0},     {u"statistics"_s, 1}, {u"products"_s, 2},
                     {u"purchasing"_s, 3}, {u"coupons"_s, 4},    {u"promotions"_s, 5}};
    for (int t = 0; t < SettingsScreen::kTabs; ++t)
        out.append({u"settings-%1"_s.arg(t), Shell::kSettingsEntry, t});
    out.append({u"login"_s, -1});
    // Every chip the top bar can show at once.
    out.append({u"top-bar-waiting-silent"_s, 0, -1, u"waiting silent"_s});
    out.append({u"top-bar-offline-silent"_s, 0, -1, u"offline silent"_s});
    // The update bar takes height from the rail too.
    out.append({u"update-bar-offline"_s, 0, -1, u"update offline"_s});
    for (const QString &open : {u"coupon new"_s, u"coupon edit"_s})
        out.append({open, 4, -1, open});
    for (const QString &open : {u"product new"_s, u"product edit"_s, u"sale"_s})
        out.append({open, 2, -1, open});
    for (const QString &open : {u"purchase compose"_s, u"purchase detail"_s, u"supplier link"_s})
        out.append({open, 3, -1, open});
    out.append({u"flyers"_s, 5, -1, u"flyers"_s});
    return out;
}

// The outer loop of the data function follows this order, so the costly language switch with its
// reloads happens at most once per language.
const QStringList kLanguages{u"ko"_s, u"en"_s, u"vi"_s, u"zh"_s, u"th"_s};
const QList<QSize> kSizes{{1000, 640}, {1920, 1080}};

// Builds one report line from class, object name, text, needed and available pixels. The text is
// shortened to 40 characters so a long paragraph does not swamp the report.
QString describe(const QWidget *w, const QString &text, int need, int room)
{
    return u"%1 '%2' (%3): needs %4, has %5"_s
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40))
        .arg(need)
        .arg(room);
}

// The mark may sit on the widget or on an ancestor below root, so marking a container exempts
// everything inside it. Root itself is not consulted, otherwise one mark there would switch off
// the whole check.
bool elidesOnPurpose(const QWidget *w, const QWidget *root)
{
    for (const QWidget *p = w; p && p != root; p = p->parentWidget()) {
        if (Zede::elides(p))
            return true;
    }
    return false;
}

// Whose code lays the widget out: the shell's update bar, the order detail, the
// settings screen and the purchasing dialogs belong to other files than the screens this
// test guards.
QString ownerOf(const QWidget *w, const Shell *shell)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const OrderDetail *>(p))
            return u"order detail"_s;
        if (qobject_cast<const SettingsScreen *>(p))
            return u"settings tabs"_s;
        if (qobject_cast<const SupplyComposeDialog *>(p) ||
            qobject_cast<const SupplyDetailDialog *>(p) ||
            qobject_cast<const SupplyJoinDialog *>(p))
            return u"purchasing dialogs"_s;
        if (qobject_cast<const ShellTopBar *>(p) || qobject_cast<const ShellRail *>(p) ||
            (p->isWindow() && p != shell))
            return {};
        if (p == shell)
            return u"shell bars and rail"_s;
        if (shell) {
            for (int i = 0; i < Shell::kEntries; ++i) {
                if (p == shell->screen(i))
                    return {};
            }
        }
    }
    return {};
}

// Where a control or text is pushed past the edge of a pane that does not scroll that way
// (or past the window), or "" when it can be seen whole, scrolled to if need be.
QString outOfView(const QWidget *w, const QWidget *root)
{
    QRect r = w->rect();
    for (const QWidget *c = w; c != root && c->parentWidget(); c = c->parentWidget()) {
        const QWidget *p = c->parentWidget();
        r.translate(c->pos());
        bool scrollsX = false;
        bool scrollsY = false;
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
            area && area->viewport() == p) {
            scrollsX = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            scrollsY = area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        }
        const QRect room = p->rect();
        const bool outX = r.left() < room.left() - 1 || r.right() > room.right() + 1;
        const bool outY = r.top() < room.top() - 1 || r.bottom() > room.bottom() + 1;
        if ((outX && !scrollsX) || (outY && !scrollsY))
            return u"%1 '%2' (%3): at %4..%5 x %6..%7 in %8 '%9' of %10 x %11"_s
                .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                     [w] {
                         if (auto *l = qobject_cast<const QLabel *>(w))
                             return l->text().left(30);
                         if (auto *b = qobject_cast<const QAbstractButton *>(w))
                             return b->text().left(30);
                         return QString();
                     }())
                .arg(r.left())
                .arg(r.right())
                .arg(r.top())
                .arg(r.bottom())
                .arg(QString::fromLatin1(p->metaObject()->className()), p->objectName())
                .arg(room.width())
                .arg(room.height());
        // Scrolled out of sight is fine: in a scrolling direction the widget counts as
        // scrolled into view; what shows must fit in the panes further up.
        if (scrollsX)
            r = QRect(room.left(), r.top(), qMin(r.width(), room.width()), r.height());
        if (scrollsY)
            r = QRect(r.left(), room.top(), r.width(), qMin(r.height(), room.height()));
        r = r.intersected(room);
        if (r.isEmpty())
            return {};
    }
    return {};
}

// Texts wider than their room, as readable lines, split by owner ("" = this test's screens).
QMap<QString, QStringList> overflows(QWidget *root, const Shell *shell)
{
    QMap<QString, QStringList> out;
    const auto report = [&](const QWidget *w, const QString &line) {
        out[ownerOf(w, shell)].append(line);
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0 || elidesOnPurpose(w, root))
            continue;
        // Controls and texts must stand inside their panes.
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) ||
            qobject_cast<QLineEdit *>(w)) {
            if (const QString where = outOfView(w, root); !where.isEmpty())
                report(w, where + u" (out of view)"_s);
        }
        // Widgets that paint their own text say when they had to cut it.
        if (w->property("zedeTextCut").toBool())
            report(w, u"%1 '%2': its painted text is cut"_s.arg(
                          QString::fromLatin1(w->metaObject()->className()), w->objectName()));
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QString text = label->text();
            if (text.isEmpty() || !label->pixmap().isNull() ||
                (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)))
                continue;
            const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                             -label->margin(), -label->margin());
            const QFontMetrics fm = label->fontMetrics();
            if (label->wordWrap()) {
                // Wrapped text must fit in height, and no single word may be wider than the box.
                const int need =
                    fm.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text)
                        .height();
                if (need > box.height() + 2)
                    report(w, describe(w, text, need, box.height()) + u" (height)"_s);
                continue;
            }
            int need = 0;
            for (const QString &line : text.split(u'\n'))
                need = qMax(need, fm.horizontalAdvance(line));
            if (need > box.width() + 1)
                report(w, describe(w, text, need, box.width()));
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            QString text = button->text();
            text.remove(u'&');
            if (text.isEmpty())
                continue;
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 8;
            const int need = button->fontMetrics().horizontalAdvance(text) + icon;
            if (need > button->width())
                report(w, describe(w, text, need, button->width()));
        } else if (auto *chip = qobject_cast<ChoiceChip *>(w)) {
            // Painted in bold when chosen; the text stays clear of the rounded ends.
            QFont bold = chip->font();
            bold.setWeight(QFont::Bold);
            const int need =
                QFontMetrics(bold).horizontalAdvance(chip->text()) + ChoiceChip::kChipPadding * 2;
            if (need > chip->width())
                report(w, describe(w, chip->text(), need, chip->width()));
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            QFont bold = tabs->font();
            bold.setWeight(QFont::Bold);
            const QFontMetrics fm(bold);
            for (int i = 0; i < tabs->count(); ++i) {
                const int icon = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width() + 6;
                const int need = fm.horizontalAdvance(tabs->tabText(i)) + icon;
                const int room = tabs->tabRect(i).width();
                if (need > room)
                    report(w, describe(w, tabs->tabText(i), need, room) + u" (tab %1)"_s.arg(i));
            }
        }
    }
    return out;
}

} // namespace

class FitTest : public QObject
{
    Q_OBJECT

    SignedIn m_s;
    ShellParts m_parts;
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<LoginScreen> m_login;
    std::unique_ptr<QWidget> m_opened; // a dialog opened for the row
    QDateTime m_clock = QDateTime::currentDateTime();
    QByteArray m_expectation; // QEXPECT_FAIL keeps a pointer to its comment

    template <typename T> T *screen(int entry) { return qobject_cast<T *>(m_shell->screen(entry)); }

    // Opens what the row names on the shown entry; returns the window to walk.
    QWidget *open(QString what)
    {
        if (what == u"update offline") {
            m_shell->setUpdateState(AppUpdate{u"0.2.0"_s, u"Receipts print faster."_s, {}, {}},
                                    false, 0);
            what = u"offline"_s;
        }
        if (what == u"waiting silent" || what == u"offline silent" || what == u"offline") {
            if (what.endsWith(u"silent"))
                m_parts.alerts.setAudio(false);
            m_shell->onLive(12);
            if (what.startsWith(u"offline")) {
                m_s.server().failNext(
                    1, {{"mode", "status"}, {"status", 503}, {"path", "/marts/me/orders/watch"}});
                m_clock = m_clock.addSecs(31);
                awaitTask(m_parts.watcher->pollNow());
                if (!m_parts.watcher->offline())
                    qWarning("the watcher did not go offline");
            }
            return m_shell.get();
        }
        if (what.startsWith(u"coupon")) {
            auto *coupons = screen<CouponsScreen>(4);
            if (what == u"coupon new") {
                coupons->edit();
                coupons->editor()->useSample(2); // a percentage with a cap and a last day
            } else if (!coupons->coupons().isEmpty()) {
                coupons->edit(coupons->coupons().first().id);
            }
            return m_shell.get();
        }
        if (what == u"flyers") {
            auto *list = m_shell->screen(5)->findChild<QAbstractScrollArea *>(u"promotionsList"_s);
            if (list)
                list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
            return m_shell.get();
        }
        QDialog *dialog = nullptr;
        if (what.startsWith(u"product") || what == u"sale") {
            const QList<MartProduct> &all = screen<ProductsScreen>(2)->products();
            if (all.isEmpty())
                qFatal("no products to open");
            MartProduct onSale = all.first();
            for (const MartProduct &p : all)
                if (p.onSale)
                    onSale = p;
            if (what == u"product new")
                dialog = new ProductDialog(m_shell.get(), m_s.api(), std::nullopt);
            else if (what == u"product edit")
                dialog = new ProductDialog(m_shell.get(), m_s.api(), onSale);
            else
                dialog = new SaleDialog(m_shell.get(), m_s.api(), onSale,
                                        [] { return QDateTime::currentDateTime(); });
            dialog->show();
        } else {
            auto *purchasing = screen<PurchasingScreen>(3);
            if (what == u"purchase compose" && !purchasing->suppliers().isEmpty()) {
                auto *compose = purchasing->compose(purchasing->suppliers().first());
                (void)QTest::qWaitFor([compose] { return !compose->products().isEmpty(); }, 8000);
                for (int k = 0; k < compose->products().size() && k < 3; ++k)
                    if (!compose->products()[k].soldOut)
                        compose->bump(compose->products()[k].id, k + 1);
                dialog = compose;
            } else if (what == u"purchase detail" && !purchasing->orders().isEmpty()) {
                dialog = purchasing->detail(purchasing->orders().first());
            } else if (what == u"supplier link") {
                dialog = purchasing->join();
            }
            if (!dialog)
                qFatal("nothing to open for %s", qPrintable(what));
        }
        m_opened.reset(dialog);
        return dialog;
    }

    // Puts back what open() changed.
    void close(const QString &what)
    {
        m_opened.reset();
        if (what.startsWith(u"coupon"))
            screen<CouponsScreen>(4)->closeEditor(false);
        if (what.startsWith(u"update"))
            m_shell->setUpdateState(std::nullopt, false, 0);
        if (what.endsWith(u"silent") || what.endsWith(u"offline")) {
            m_parts.alerts.setAudio(true);
            m_shell->onLive(0);
            if (m_parts.watcher->offline())
                awaitTask(m_parts.watcher->pollNow());
        }
    }

    // Blocks until no screen of the shell is loading. Texts measured earlier could belong to a
    // loading state and not to the data.
    void waitForLoads()
    {
        auto idle = [this] {
            auto *orders = qobject_cast<OrdersScreen *>(m_shell->screen(0));
            auto *stats = qobject_cast<StatsScreen *>(m_shell->screen(1));
            auto *products = qobject_cast<ProductsScreen *>(m_shell->screen(2));
            auto *purchasing = qobject_cast<PurchasingScreen *>(m_shell->screen(3));
            auto *coupons = qobject_cast<CouponsScreen *>(m_shell->screen(4));
            auto *promotions = qobject_cast<PromotionsScreen *>(m_shell->screen(5));
            auto *settings = qobject_cast<SettingsScreen *>(m_shell->screen(Shell::kSettingsEntry));
            // A screen whose cast gave null counts as idle, so it cannot hold up the wait.
            return !(orders && orders->loading()) && !(products && products->loading()) &&
                   !(purchasing && purchasing->loading()) && !(coupons && coupons->loading()) &&
                   !(promotions && promotions->loading()) && !(settings && settings->loading()) &&
                   !(stats &&
                     (stats->overviewLoading() || stats->yearLoading() || stats->daysLoading()));
        };
        QVERIFY(QTest::qWaitFor(idle, 15000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        Zede::apply(*qApp);
        AppLanguage::instance().setInstallTranslators(false);
        QVERIFY(m_s.start());
        m_parts.alerts.setAudio(true);
        m_parts.watch(m_s, [this] { return m_clock; }).setTicks([this] {
            return m_clock.toMSecsSinceEpoch();
        });
        m_parts.update(m_s);
        m_shell = std::make_unique<Shell>(m_parts.services(m_s));
        m_shell->resize(kSizes.first());
        m_shell->show();
        m_login = std::make_unique<LoginScreen>(m_s.api());
        awaitTask(m_parts.watcher->start()); // a first answer, so an outage can begin
        waitForLoads();
    }

    void cleanupTestCase()
    {
        m_shell.reset();
        m_login.reset();
        awaitTask(m_parts.watcher->stop());
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("open");
        // Grouped by language so each language is switched to once.
        for (const QString &language : kLanguages) {
            for (const QSize &size : kSizes) {
                for (const Place &place : places()) {
                    const QByteArray tag =
                        (place.name + u'/' + language + u'/' + QString::number(size.width()) +
                         u'x' + QString::number(size.height()))
                            .toUtf8();
                    QTest::newRow(tag.constData())
                        << language << size << place.entry << place.tab << place.open;
                }
            }
        }
    }

    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(int, entry);
        QFETCH(int, tab);
        QFETCH(QString, open);
        if (AppLanguage::instance().code() != language) {
            AppLanguage::instance().setLanguage(language);
            // What installing the tables sends in the application: widgets that retranslate
            // on this event (the statistics chips) show the language too.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(qApp, &change);
            // The windows get the change posted; the top bar's row is laid out again after it.
            QTRY_COMPARE(m_shell->findChild<QLabel *>(u"todayCountCaption"_s)->text(),
                         ui("오늘 주문"));
            waitForLoads();
        }
        QWidget *root = nullptr;
        if (entry < 0) {
            m_shell->hide();
            m_login->resize(size);
            m_login->show();
            root = m_login.get();
        } else {
            m_login->hide();
            m_shell->show();
            m_shell->resize(size);
            m_shell->select(entry);
            if (tab >= 0)
                qobject_cast<SettingsScreen *>(m_shell->screen(entry))->setTab(tab);
            root = open.isEmpty() ? m_shell.get() : this->open(open);
        }
        const auto reset = qScopeGuard([&] {
            if (!open.isEmpty())
                close(open);
        });
        QTest::qWait(tab >= 4 && tab <= 6 ? 400
                                          : 60); // layouts settle; device tabs read their settings
        const QMap<QString, QStringList> found =
            overflows(root, entry < 0 ? nullptr : m_shell.get());
        QStringList ours = found.value(QString());
        // A row too wide for the smallest window makes the window grow past the screen's room;
        // the shell's pages share one minimum, so a page that is not shown can do it too.
        if (root->size() != size && (root == m_shell.get() || root == m_login.get()))
            ours.prepend(u"the window is %1 x %2, not the size asked for"_s.arg(root->width())
                             .arg(root->height()));
        // The rail's entries stand whole in the window's height, without a scroll bar.
        if (root == m_shell.get()) {
            auto *rail = m_shell->findChild<QAbstractScrollArea *>(u"railScroll"_s);
            if (rail && rail->verticalScrollBar()->maximum() > 0)
                ours.prepend(u"the rail scrolls: %1 more pixels than its %2"_s
                                 .arg(rail->verticalScrollBar()->maximum())
                                 .arg(rail->viewport()->height()));
        }
        QVERIFY2(ours.isEmpty(), qPrintable(ours.join(u"\n"_s)));
        for (auto it = found.begin(); it != found.end(); ++it) {
            if (it.key().isEmpty())
                continue;
            // Laid out by code this branch does not own; its owners fix these from the look API.
            m_expectation = (it.key() + u": "_s + it.value().join(u"; "_s)).toUtf8();
            QEXPECT_FAIL("", m_expectation.constData(), Continue);
            QVERIFY2(it.value().isEmpty(), qPrintable(it.value().join(u"\n"_s)));
        }
    }
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
