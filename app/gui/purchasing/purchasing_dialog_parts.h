#pragma once

// What the purchasing dialogs share: buttons, their header and size.

#include "theme.h"

#include <QSize>
#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace supply_dialog {

QPushButton *button(const QString &text, Zede::Role role, const QString &name);
// The header of the dialogs: the title and a close button "닫기".
QHBoxLayout *headerRow(QDialog *dialog, QWidget *title);
// A modal dialog named `name`, at most `most` and no larger than its window; returns the
// column its content goes in.
QVBoxLayout *framed(QDialog *dialog, const QString &name, QWidget *parent, QSize most);
// A scroll area that scrolls only up and down, its content following its width.
QScrollArea *verticalScroll();

} // namespace supply_dialog
