#pragma once

#include <QFrame>
#include <QScrollArea>

class QLabel;
class QString;
class QHBoxLayout;
class QVBoxLayout;

// A tool tip that shows outside text as it is, markup included (tool tips otherwise
// guess rich text from the content).
QString plainToolTip(const QString &text);

// The bar at the top of a screen: title, subtitle and actions in one row.
class PaneHeader final : public QFrame
{
    Q_OBJECT

public:
    explicit PaneHeader(QWidget *parent = nullptr);
    void setTitle(const QString &title);
    void setSubtitle(const QString &subtitle);
    // A subtitle made of " · " parts that is never cut (for one that carries an instruction
    // the owner must be able to read): beside the title while it fits on one line there,
    // else under the title and the actions, across the whole header, wrapped between parts.
    // Call before adding actions.
    void setSubtitleWraps();
    void addAction(QWidget *action);
    QString title() const;
    QString subtitle() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QLabel *m_title;
    QLabel *m_subtitle;
    QString m_subtitleText;
    QWidget *m_slot = nullptr; // the subtitle's place beside the title, when it wraps
    QHBoxLayout *m_row;
};

// A scrolling column whose rows never grow wider than maxWidth: the free width is
// split on both sides, at least 24 pixels each.
class ReadableList final : public QScrollArea
{
    Q_OBJECT

public:
    explicit ReadableList(qreal maxWidth = 760, qreal top = 16, qreal bottom = 24,
                          QWidget *parent = nullptr);
    void addRow(QWidget *row);
    void addStretch();
    QVBoxLayout *rows() const { return m_rows; }
    int sidePadding() const { return m_side; }
    static int sidePaddingFor(int available, qreal maxWidth);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    qreal m_maxWidth;
    qreal m_top;
    qreal m_bottom;
    int m_side = 24;
    QWidget *m_body;
    QVBoxLayout *m_rows;
};

// Shown when a list has no rows.
class EmptyState final : public QScrollArea
{
    Q_OBJECT

public:
    EmptyState(const QString &icon, const QString &title, const QString &subtitle = {},
               QWidget *parent = nullptr);
    void setTexts(const QString &title, const QString &subtitle);
    bool hasSubtitle() const;

private:
    QLabel *m_title;
    QLabel *m_subtitle;
    QWidget *m_gap;
};
