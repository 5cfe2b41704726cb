#pragma once

// Small building blocks shared by the device settings tabs (POS, scale, receipt printer).

#include "widgets/spinner.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace devicetab {

using Spinner = ::Spinner;

QLabel *label(qreal px, int weight, const QColor &color, const QString &name = {});
QPushButton *button(const QString &name, const QString &role = {});
// A choice chip: selected is a green fill with a white label, no check mark.
QPushButton *chip(const QString &name, const QString &value);
void styleChip(QPushButton *chip, bool selected);
// A card's title with its lead line under it.
QWidget *heading(QLabel *title, QLabel *lead);
// The whole tab while its settings are read: a centred spinner.
QWidget *loadingPage(const QString &spinnerName);

} // namespace devicetab
