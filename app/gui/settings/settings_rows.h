#pragma once

// The rows the settings tabs are built from, and the page they sit on.

#include "models/mart_settings.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class Card;
class QLabel;
class QPushButton;
class ReadableList;

namespace settingsrows {

// A row's label (18 bold) with an optional hint under it (15, grey).
struct LabelHint
{
    QWidget *box;
    QLabel *label;
    QLabel *hint;
};
LabelHint labelHint(const QString &name);
void setHint(QLabel *hint, const QString &value);

// A label column that takes the free width and a control at the right.
QWidget *row(QWidget *left, QWidget *control);
// Rows in a card, separated by thin lines.
Card *card(const QList<QWidget *> &rows);
// A rounded choice: brand green with white text when selected, page grey otherwise.
QPushButton *pill(const QString &name);
void stylePill(QPushButton *pill, bool selected);
QPushButton *outlined(const QString &name, const QColor &color);

} // namespace settingsrows

// What the tabs kept on the server read and change: the settings screen.
class SettingsHost
{
public:
    virtual ~SettingsHost() = default;
    virtual std::optional<MartSettings> settings() const = 0;
    virtual std::optional<MartInfo> mart() const = 0;
    virtual bool saving() const = 0;
    // Saves the shown settings with one change; nothing while none are shown.
    virtual void edit(const MartSettings::Edit &edit) = 0;
    // Saves one change and waits for the outcome, which the screen has already told the
    // owner; true when the server holds it.
    virtual QCoro::Task<bool> save(MartSettings::Edit change) = 0;
    virtual void setTab(int index) = 0;
};

// One tab's content: a readable list of cards whose rows render() brings in line with
// the state and the language.
class SettingsPage : public QWidget
{
public:
    // The list is named `name` (the tab's name in tests and screenshots).
    explicit SettingsPage(const QString &name, QWidget *parent = nullptr);

    void render();

protected:
    using Text = std::function<QString()>;

    ReadableList *list() const { return m_list; }
    void onRender(std::function<void()> renderer) { m_renderers << std::move(renderer); }

    QWidget *switchRow(const QString &name, std::function<bool()> value,
                       std::function<void(bool)> changed, Text label, Text hint);
    // A number field 150 wide with its unit inside. Enter passes the number even when it
    // did not change; leaving the field passes it only when it differs from the shown value.
    QWidget *numRow(const QString &name, std::function<qint64()> value,
                    std::function<void(qint64)> changed, Text label, Text unit, Text hint);
    // A label with a row of pills under it, one per value (named name + "Pill" + value).
    QWidget *pillRow(const QString &name, const QList<int> &values,
                     std::function<QString(int)> pillText, std::function<bool(int)> selected,
                     std::function<void(int)> pressed, Text label, Text hint);

private:
    ReadableList *m_list;
    QList<std::function<void()>> m_renderers;
};
