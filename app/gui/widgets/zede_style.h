#pragma once

#include <QPalette>
#include <QProxyStyle>

class QLineEdit;

// The application's look as code, over Fusion: buttons by role, text fields, tabs,
// scroll bars, tooltips, cards, dividers, progress bars, check boxes and combo boxes,
// drawn from the Zede tokens (theme.h). Replaces an application-wide style sheet,
// which re-resolved on every polish and reparent and overrode fonts set in code.
class ZedeStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    ZedeStyle();

    static QPalette palette();
    // Rounded or bordered backgrounds (Zede::surface) are painted under the widget.
    static void paintSurface(QWidget *w, bool on);
    // The label inside a text field (Zede::fieldLabel).
    static void setFieldLabel(QLineEdit *field, const QString &label);

    void polish(QWidget *w) override;
    void unpolish(QWidget *w) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *opt, QPainter *p,
                       const QWidget *w = nullptr) const override;
    void drawControl(ControlElement ce, const QStyleOption *opt, QPainter *p,
                     const QWidget *w = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, QPainter *p,
                            const QWidget *w = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                         const QWidget *w = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex *opt,
                                     const QPoint &pos, const QWidget *w = nullptr) const override;
    QRect subElementRect(SubElement se, const QStyleOption *opt,
                         const QWidget *w = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption *opt, const QSize &size,
                           const QWidget *w = nullptr) const override;
    int pixelMetric(PixelMetric pm, const QStyleOption *opt = nullptr,
                    const QWidget *w = nullptr) const override;
    int styleHint(StyleHint sh, const QStyleOption *opt = nullptr, const QWidget *w = nullptr,
                  QStyleHintReturn *ret = nullptr) const override;
};
