#pragma once

// Small building blocks shared by the device settings tabs (POS, scale, receipt printer).

#include "theme.h"
#include "widgets/spinner.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class ReadableList;

namespace devicetab {

using Spinner = ::Spinner;

QPushButton *button(const QString &name, Zede::Role role = Zede::Role::None);
// A choice chip: selected is a green fill with a white label, no check mark.
QPushButton *chip(const QString &name, const QString &value, int padding = 16);
void styleChip(QPushButton *chip, bool selected);
// A card's title with its lead line under it.
QWidget *heading(QLabel *title, QLabel *lead);
// The whole tab while its settings are read: a centred spinner.
QWidget *loadingPage(const QString &spinnerName);
// Waits for an export and tells, in a snack bar over the tab, why it failed or where the file
// went: `saved` (looked up) with {p0} the file's path. A cancelled dialog says nothing.
QCoro::Task<void> exportThenSay(QWidget *tab, QCoro::Task<std::optional<QString>> exporting,
                                const char *saved);

} // namespace devicetab

// The life cycle the device tabs share: a centred spinner until the link has read its
// preferences, then the tab's cards; redrawn on a language change; every change written
// at once through the link's save(), whose failure keeps the values in memory.
class DeviceTab : public QWidget
{
    Q_OBJECT

public:
    bool loaded() const { return m_loaded; }

protected:
    struct Link
    {
        std::function<QCoro::Task<void>()> load;
        std::function<QCoro::Task<void>()> save;
        const QLoggingCategory &(*log)();
    };
    // `name` is the tab's object name, `spinnerName` the loading spinner's.
    DeviceTab(const QString &name, const QString &spinnerName, Link link, QWidget *parent);

    // Where the tab's cards go (760 wide at most).
    ReadableList *list() const { return m_list; }
    // Reads the link's preferences, shows the cards and calls loadedNow(). The derived
    // constructor calls it last.
    QCoro::Task<void> init();
    QCoro::Task<void> saveSettings();
    // The spinner until loaded, then the cards.
    void showLoadedPage();

    virtual void render() = 0;
    // Work that needs the preferences (the printer tab looks for its printer).
    virtual QCoro::Task<void> loadedNow();

    void changeEvent(QEvent *event) override;

private:
    Link m_link;
    bool m_loaded = false;
    QStackedWidget *m_pages;
    ReadableList *m_list;
};
