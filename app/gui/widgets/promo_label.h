#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

// A plain-text label in its own colour, on one line cut with an ellipsis unless it wraps.
class ToneLabel final : public QLabel
{
    Q_OBJECT

public:
    ToneLabel(const QString &text, const QFont &font, const QColor &color,
              QWidget *parent = nullptr);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// A ToneLabel; outside text is always shown as plain text.
ToneLabel *toneLabel(const QString &text, const QFont &font, const QColor &color);
