/*
 * Builds the styled buttons, chips, headings and spinner page for the settings tabs, and runs the
 * life cycle those tabs inherit. A derived constructor starts init(), which awaits the link's
 * load, sets m_loaded, then calls render() and loadedNow(). A tab can be destroyed while one of
 * these coroutines is suspended, so they check a QPointer or copy what they need before waiting.
 */
#include "settings/devices/device_tab_kit.h"

#include "core/app_language.h"
#include "core/log.h"
#include "services/export.h"
#include "theme.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace devicetab {

QPushButton *button(const QString &name, Zede::Role role)
{
    auto *b = new QPushButton;
    b->setObjectName(name);
    if (role != Zede::Role::None)
        Zede::setRole(b, role);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(QSize(22, 22));
    return b;
}

// The radius of 22 is half the minimum height of 44, so a chip of that height has fully round
// ends. The value sits in a property, apart from the visible text, which the caller sets.
QPushButton *chip(const QString &name, const QString &value, int padding)
{
    auto *b = button(name);
    b->setProperty("value", value);
    b->setCheckable(true);
    Zede::ButtonLook look;
    look.minHeight = 44;
    look.padding = padding;
    look.radius = 22;
    Zede::button(b, Zede::Role::Choice, look);
    return b;
}

void styleChip(QPushButton *b, bool selected)
{
    b->setChecked(selected);
    b->setFont(Zede::font(18, selected ? Zede::Bold : Zede::SemiBold));
}

QWidget *heading(QLabel *title, QLabel *lead)
{
    auto *box = new QWidget;
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(title);
    v->addWidget(lead);
    return box;
}

QWidget *loadingPage(const QString &spinnerName)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *spinner = new Spinner(44);
    spinner->setObjectName(spinnerName);
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    return page;
}

QCoro::Task<void> exportThenSay(QWidget *tab, QCoro::Task<std::optional<QString>> exporting,
                                const char *saved)
{
    // Only ExportError becomes a message; other exceptions leave through the task. `saved` is a
    // bare pointer looked up after the wait, so it must still be valid then, as a string literal
    // is.
    QPointer<QWidget> self(tab);
    std::optional<QString> path;
    QString error;
    try {
        path = co_await exporting;
    } catch (const ExportError &e) {
        error = e.message();
    }
    if (!self)
        co_return;
    if (!error.isEmpty())
        SnackBar::show(tab, error);
    else if (path)
        SnackBar::show(tab, ui(saved, {QDir::toNativeSeparators(*path)}));
}

} // namespace devicetab

DeviceTab::DeviceTab(const QString &name, const QString &spinnerName, Link link, QWidget *parent)
    : QWidget(parent), m_link(std::move(link)), m_pages(new QStackedWidget(this)),
      m_list(new ReadableList(760, 24, 32))
{
    setObjectName(name);
    // The order of adding matters: showLoadedPage() expects the spinner at index 0 and the list at
    // index 1.
    m_pages->addWidget(devicetab::loadingPage(spinnerName));
    m_list->rows()->setSpacing(16);
    m_pages->addWidget(m_list);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pages);
}

void DeviceTab::showLoadedPage()
{
    m_pages->setCurrentIndex(m_loaded ? 1 : 0);
}

QCoro::Task<void> DeviceTab::init()
{
    QPointer<DeviceTab> self(this);
    // Copied into the coroutine so that the handler can log even when the tab, and m_link with it,
    // is gone.
    const auto log = m_link.log;
    try {
        auto loading = m_link.load();
        co_await loading;
    } catch (...) {
        // Unreadable preferences leave the defaults; the tab still works.
        qCWarning(log) << "device settings not read:" << BossLog::currentError();
    }
    if (!self)
        co_return;
    // Reached after a failed load too, so an error does not leave the spinner up. It must precede
    // render(), since showLoadedPage() picks the page by this flag.
    m_loaded = true;
    render();
    auto after = loadedNow();
    co_await after;
}

QCoro::Task<void> DeviceTab::loadedNow()
{
    co_return;
}

QCoro::Task<void> DeviceTab::saveSettings()
{
    const auto log = m_link.log;
    try {
        auto saving = m_link.save();
        co_await saving;
    } catch (...) {
        // Kept in memory; the next change writes them again.
        qCWarning(log) << "device settings not saved:" << BossLog::currentError();
    }
}

void DeviceTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}
