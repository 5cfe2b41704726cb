#pragma once

#include "models/stats.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

// Painting helpers shared by the statistics cards, charts and calendar.
namespace statspaint {

constexpr int kPad = 20;
QFont titleFont();
QFont noteFont();
// The height of a text wrapped to a width (at least one line).
int wrappedHeight(const QFont &font, int width, const QString &text);
// Draws a wrapped text from the top-left of rect and returns its height.
int drawWrapped(QPainter &p, const QRect &rect, const QFont &font, const QColor &color,
                const QString &text, int flags = Qt::AlignLeft);
// One line, cut with an ellipsis when it does not fit.
void drawElided(QPainter &p, const QRect &rect, const QFont &font, const QColor &color,
                const QString &text, int flags = Qt::AlignLeft | Qt::AlignVCenter);
// The largest font of the given size and weight, scaled down, at which text fits width.
QFont fitted(qreal px, int weight, const QString &text, int width);
// White fill, 1-pixel line border, radius 12.
void drawCard(QPainter &p, const QRectF &rect);
// A label, a large value and an optional line under it; the height figureHeight() gives.
void drawFigure(QPainter &p, const QRect &rect, const QString &label, const QString &value,
                const QColor &valueColor, const QString &line, const QColor &lineColor,
                qreal valuePx = 30);
int figureHeight(int width, const QString &label, qreal valuePx = 30, const QString &line = {});
// A bar on a grey track: the filled share (0..1) of the width.
void drawBar(QPainter &p, const QRectF &track, qreal share, const QColor &fill);

} // namespace statspaint

// A painted card: white, bordered, with a title and an optional note under it. Its height
// follows its width; the layout of the analysis view asks heightForWidth.
class StatsCard : public QWidget
{
    Q_OBJECT

public:
    explicit StatsCard(QWidget *parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {400, heightForWidth(400)}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    virtual QString title() const { return {}; }
    virtual QString note() const { return {}; }
    virtual QColor noteColor() const;
    // The body under the title and note, inside the padding.
    virtual int bodyHeight(int width) const = 0;
    virtual void paintBody(QPainter &p, const QRect &body) = 0;
    // Where the body starts for the current width (hover tests in subclasses).
    QRect bodyRect() const;

private:
    int headHeight(int width) const;
};

// One figure of the analysis: label, value, and the comparison or a sub-line.
class FigureCard final : public StatsCard
{
    Q_OBJECT

public:
    explicit FigureCard(QWidget *parent = nullptr);
    void setFigure(QString label, QString value, QColor valueColor, QString line, QColor lineColor);
    QString value() const { return m_value; }
    QString line() const { return m_line; }
    QColor lineColor() const { return m_lineColor; }
    int heightForWidth(int width) const override;

protected:
    int bodyHeight(int width) const override;
    void paintBody(QPainter &p, const QRect &body) override;

private:
    QString m_label, m_value, m_line;
    QColor m_valueColor, m_lineColor;
};

// "결제 방식": received and pending money, one split bar per payment method.
class PayCard final : public StatsCard
{
    Q_OBJECT

public:
    explicit PayCard(QWidget *parent = nullptr);
    void setOverview(const Overview &overview);

protected:
    QString title() const override;
    int bodyHeight(int width) const override;
    void paintBody(QPainter &p, const QRect &body) override;

private:
    int layout(QPainter *p, const QRect &body) const; // paints when p is given; returns the height
    Overview m_data;
};

// "받는 방법·손님": delivery against pickup, customers, discounts and fees.
class FulfilCard final : public StatsCard
{
    Q_OBJECT

public:
    explicit FulfilCard(QWidget *parent = nullptr);
    void setOverview(const Overview &overview);
    // The rows as shown: label and value (an empty label is a divider).
    QList<std::pair<QString, QString>> rows() const;

protected:
    QString title() const override;
    int bodyHeight(int width) const override;
    void paintBody(QPainter &p, const QRect &body) override;

private:
    Overview m_data;
};

// "많이 팔린 상품": the first 20 (wide) or 10 (narrow), in two columns when wide and more than 5.
class BestSellers final : public StatsCard
{
    Q_OBJECT

public:
    explicit BestSellers(QWidget *parent = nullptr);
    void setProducts(const QList<ProductStat> &products);
    void setWide(bool wide);
    // How many rows each column holds for the current products and width.
    QList<int> columnSizes() const;
    static QList<int> columnSizes(qsizetype count, bool wide);

protected:
    QString title() const override;
    QString note() const override;
    int bodyHeight(int width) const override;
    void paintBody(QPainter &p, const QRect &body) override;

private:
    QList<ProductStat> shown() const;
    void paintRow(QPainter &p, const QRect &row, int rank, const ProductStat &item, qint64 top);
    QImage thumb(const QString &key);

    QList<ProductStat> m_products;
    bool m_wide = true;
    QHash<QString, QImage> m_thumbs; // by image key; a null image: failed or empty
};
