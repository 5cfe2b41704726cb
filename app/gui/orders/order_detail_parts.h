#pragma once

// Small pieces the order detail's card files (order_detail_cards.cpp, order_detail_items.cpp)
// share; not for other screens.
#include <QColor>
#include <QFont>
#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace OrderDetailParts {

inline constexpr int kCardSpacing = 12; // a card body's spacing, which its rows used to inherit

// A fixed-size label for an icon.
QLabel *iconLabel(int size);
// Only what changed is set again: every set relays the card out or repaints it.
void setIcon(QLabel *l, const QString &name, const QColor &tint, int size);
void setTone(QLabel *l, const QColor &color);
void setFontOnce(QWidget *w, const QFont &font);
// A row of a card in a widget of its own, so it can come and go with the order.
QWidget *rowWidget(QHBoxLayout *&row, int spacing);

} // namespace OrderDetailParts
