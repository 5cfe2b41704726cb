#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QVBoxLayout>
#include <QValidator>

// An on/off switch in the brand colour.
class Switch final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Switch(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A rounded choice in a row of choices (checkable), or a static pill when not checkable.
class ChoiceChip final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ChoiceChip(const QString &text, QWidget *parent = nullptr);
    // Clear of the rounded ends on each side of the text.
    static constexpr int kChipPadding = 16;
    // As wide as the text; never narrower.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A small coloured count or label ("3", "세일").
class Pill final : public QWidget
{
    Q_OBJECT

public:
    Pill(const QString &text, const QColor &background, const QColor &foreground,
         QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_background;
    QColor m_foreground;
};

// A white card with a thin border, radius 12 and 16 pixels of inner space.
class Card final : public QFrame
{
    Q_OBJECT

public:
    explicit Card(QWidget *parent = nullptr);
    QVBoxLayout *body() const { return m_body; }

private:
    QVBoxLayout *m_body;
};

// A 1-pixel line.
QFrame *divider(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

// For amount and count fields: keeps the digits of what is typed or pasted ("3,000" becomes
// "3000", "110-123-456789" becomes "110123456789") rather than refusing the whole paste.
class DigitsOnly final : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
