#pragma once

// What the purchasing dialogs share: labels, buttons, their header and size, failure texts.

#include <QSize>
#include <QString>

#include <exception>

class QDialog;
class QFont;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace supply_dialog {

// The owner's words of a failure: an ApiError's message, else the exception's text.
QString failureText(const std::exception &e);
// A label for text that may come from outside: never read as markup.
QLabel *plainLabel(const QFont &font, const QString &name);
QPushButton *button(const QString &text, const QString &role, const QString &name);
// The header of the dialogs: the title and a close button "닫기".
QHBoxLayout *headerRow(QDialog *dialog, QWidget *title);
// A modal dialog named `name`, at most `most` and no larger than its window; returns the
// column its content goes in.
QVBoxLayout *framed(QDialog *dialog, const QString &name, QWidget *parent, QSize most);
// A scroll area that scrolls only up and down, its content following its width.
QScrollArea *verticalScroll();

} // namespace supply_dialog
