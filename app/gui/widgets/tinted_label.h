#pragma once

#include "theme.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QList>

#include <utility>

// The one label for text in a colour of its own: always plain text (text from the server,
// files or customers is never read as markup), on one line cut with an ellipsis, or wrapped.
// Painted, because the application's style sheet sets the text colour of every QLabel.
class TintedLabel final : public QLabel
{
    Q_OBJECT

public:
    TintedLabel(const QString &text, const QFont &font, const QColor &color,
                QWidget *parent = nullptr);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // Remembered per width for the text shown: a card lays its labels out several times a
    // build, and a wrapped text's layout is the dearest part of it.
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    mutable QString m_measured;
    mutable bool m_measuredWrap = false;
    mutable QList<std::pair<int, int>> m_heights;
};

enum class LabelWrap
{
    OneLine,
    Wrap
};

// A TintedLabel: the factory every screen uses for its texts.
TintedLabel *plainLabel(const QString &text, const QFont &font,
                        const QColor &color = Zede::color::ink,
                        LabelWrap wrap = LabelWrap::OneLine);

// A label in the style sheet's colour, with an object name; plain text like every label.
QLabel *namedLabel(const QString &objectName, const QFont &font, QWidget *parent = nullptr);

// A theme icon in one colour, drawn at size pixels inside a square size + margin wide.
QLabel *iconLabel(const QString &icon, const QColor &tint, int size, QWidget *ref, int margin = 0);
