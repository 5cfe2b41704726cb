/*
 * Gives the application its fonts, palette, style sheet and tinted SVG icons. apply() sets up the
 * whole look at startup: it registers the bundled fonts, then sets the default font, the palette
 * and one application-wide style sheet. Widgets choose a variant through a dynamic "role" property
 * that the sheet's selectors match, as card() does for a frame. Icons take a separate path: icon()
 * collects several sizes from pixmap(), which draws each SVG once, recolours it and keeps the
 * result in a cache shared by later callers.
 */
#include "theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QStyleHints>
#include <QSvgRenderer>
#include <QWidget>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE must be used outside any namespace.
static void initAssets()
{
    // Both loadFonts() and pixmap() come through here before they read ":/assets", so an icon can
    // be drawn even if apply() has not run yet.
    Q_INIT_RESOURCE(assets);
}

namespace Zede {

namespace {
// Logical pixels to points at the reference 96 dpi, so fractional sizes survive.
QString pt(qreal px)
{
    // 72 points to 96 pixels gives 0.75: 18 px becomes "13.500pt" and 16.5 px becomes "12.375pt".
    return QString::number(px * 0.75, 'f', 3) + u"pt"_s;
}


void loadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the loading, so the fonts are registered at most once however often apply() runs.
    loaded = true;
    initAssets();
    const QDir dir(u":/assets/fonts"_s);
    for (const QString &file : dir.entryList({u"*.otf"_s, u"*.ttf"_s}, QDir::Files))
        QFontDatabase::addApplicationFont(dir.filePath(file));
}
} // namespace

// Replaces the colour's own alpha instead of multiplying it; opacity runs from 0 to 1.
QColor alpha(const QColor &c, qreal opacity)
{
    QColor out = c;
    out.setAlphaF(float(opacity));
    return out;
}

// Alpha is written as 0 to 255, which Qt style sheets accept, not as the 0 to 1 of web CSS: an
// opacity of 0.5 comes out as 128.
QString css(const QColor &c)
{
    return u"rgba(%1, %2, %3, %4)"_s.arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QStringList fontFamilies()
{
    // Pretendard lacks Thai and some Vietnamese letters; these fill in.
    return {u"Pretendard"_s, u"Noto Sans"_s, u"Noto Sans Thai"_s, u"Noto Sans CJK KR"_s,
            u"Leelawadee UI"_s, u"Segoe UI"_s, u"Malgun Gothic"_s};
}

// Uses the same 0.75 factor as pt(), so a font set in code matches a style sheet size given in the
// same pixels. The weight is on Qt's scale, where 400 is normal and 700 bold.
QFont font(qreal px, int weight)
{
    QFont f;
    f.setFamilies(fontFamilies());
    f.setPointSizeF(px * 0.75);
    f.setWeight(QFont::Weight(weight));
    return f;
}

QString styleSheet()
{
    using namespace color;
    const QString inkCss = css(ink);
    // Between equally specific rules the later one wins, so order matters within a group. A
    // focused text field gains 1 px of border and loses 1 px of padding (1 + 14 = 2 + 13), which
    // keeps its text from shifting. Selectors on "role" are evaluated when a widget is polished;
    // changing the property afterwards needs a new polish to show.
    return QStringList{
        // Base
        u"QWidget { color: %1; }"_s.arg(inkCss),
        u"QToolTip { background: %1; color: white; border: none; border-radius: 6px;"
        " padding: 6px 10px; font-size: %2; font-weight: 600; }"_s.arg(css(alpha(ink, 0.92)), pt(15)),
        // Buttons: role property picks the kind.
        u"QPushButton { font-size: %1; font-weight: 700; border-radius: 12px; min-height: 50px;"
        " padding: 0 16px; background: white; border: 1px solid %2; color: %3; }"_s
            .arg(pt(18), css(line), inkCss),
        u"QPushButton:hover { background: %1; }"_s.arg(css(alpha(brand, 0.06))),
        u"QPushButton:focus { border: 1px solid %1; }"_s.arg(css(alpha(brand, 0.6))),
        u"QPushButton:disabled { color: %1; }"_s.arg(css(muted)),
        u"QPushButton[role=\"filled\"] { background: %1; color: white; border: none; padding: 0 24px; }"_s
            .arg(css(brand)),
        u"QPushButton[role=\"filled\"]:hover { background: %1; }"_s.arg(css(brandText)),
        u"QPushButton[role=\"filled\"]:disabled { background: %1; color: white; }"_s
            .arg(css(alpha(brand, 0.45))),
        u"QPushButton[role=\"danger\"] { background: %1; color: white; border: none; padding: 0 24px; }"_s
            .arg(css(red)),
        u"QPushButton[role=\"text\"] { background: transparent; border: none; color: %1;"
        " font-size: %2; min-height: 44px; padding: 0 12px; }"_s.arg(css(brandText), pt(16.5)),
        u"QPushButton[role=\"text\"]:hover { background: %1; }"_s.arg(css(alpha(brand, 0.06))),
        u"QToolButton { border: none; border-radius: 8px; background: transparent; padding: 6px; }"_s,
        u"QToolButton:hover { background: %1; }"_s.arg(css(alpha(brand, 0.06))),
        // Text fields
        u"QLineEdit, QPlainTextEdit, QTextEdit, QSpinBox, QComboBox { background: white;"
        " border: 1px solid %1; border-radius: 12px; padding: 14px 16px; font-size: %2;"
        " selection-background-color: %3; }"_s.arg(css(line), pt(17), css(alpha(brand, 0.25))),
        u"QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QSpinBox:focus, QComboBox:focus"
        " { border: 2px solid %1; padding: 13px 15px; }"_s.arg(css(brand)),
        // Dialogs and message boxes
        u"QDialog, QMessageBox { background: white; }"_s,
        u"QMessageBox QLabel { font-size: %1; }"_s.arg(pt(18)),
        // Tabs
        u"QTabBar::tab { background: transparent; border: none; padding: 12px 18px;"
        " font-size: %1; font-weight: 500; color: %2; border-bottom: 3px solid transparent; }"_s
            .arg(pt(18), css(secondary)),
        u"QTabBar::tab:selected { color: %1; font-weight: 700; border-bottom: 3px solid %2; }"_s
            .arg(css(brandText), css(brand)),
        u"QTabWidget::pane { border: none; border-top: 1px solid %1; }"_s.arg(css(line)),
        // Scroll bars: thumb always shown, wider while hovered.
        u"QScrollBar:vertical { background: transparent; width: 13px; margin: 2px; }"_s,
        u"QScrollBar:horizontal { background: transparent; height: 13px; margin: 2px; }"_s,
        u"QScrollBar:vertical:hover, QScrollBar:horizontal:hover { background: %1; border-radius: 6px; }"_s
            .arg(css(alpha(line, 0.6))),
        u"QScrollBar::handle { background: %1; border-radius: 4px; min-height: 32px; min-width: 32px; }"_s
            .arg(css(alpha(muted, 0.45))),
        u"QScrollBar::handle:vertical { margin: 0 2px; }"_s,
        u"QScrollBar::handle:horizontal { margin: 2px 0; }"_s,
        u"QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover,"
        " QScrollBar::handle:pressed { background: %1; border-radius: 4px; margin: 0; }"_s
            .arg(css(alpha(secondary, 0.75))),
        u"QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"_s,
        u"QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"_s,
        // Dividers and cards
        u"QFrame[role=\"divider\"] { background: %1; border: none; }"_s.arg(css(line)),
        u"QFrame[role=\"card\"] { background: white; border: 1px solid %1; border-radius: 12px; }"_s
            .arg(css(line)),
        u"QScrollArea { background: transparent; border: none; }"_s,
        u"QScrollArea > QWidget > QWidget { background: transparent; }"_s,
    }.join(u'\n');
}

void apply(QApplication &app)
{
    // Comes before the default font is set, so that the bundled families can already be found by
    // name.
    loadFonts();
    QApplication::setFont(font(18));
    // Starts from the current palette, so roles not set below keep their values.
    QPalette pal = app.palette();
    pal.setColor(QPalette::Window, color::page);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, color::ink);
    pal.setColor(QPalette::WindowText, color::ink);
    pal.setColor(QPalette::ButtonText, color::ink);
    pal.setColor(QPalette::Highlight, color::brand);
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, color::ink);
    pal.setColor(QPalette::ToolTipText, Qt::white);
    pal.setColor(QPalette::PlaceholderText, color::muted);
    QApplication::setPalette(pal);
    app.setStyleSheet(styleSheet());
    app.styleHints()->setMousePressAndHoldInterval(400);
    // Tooltips show after the pointer rests 400 ms.
    app.setProperty("toolTipWakeUpDelay", 400);
}

// `size` is in logical pixels and `dpr` scales the bitmap: 24 at 1.5 is drawn as 36 by 36. Entries
// stay cached for the life of the process. An icon name with no file gives a fully transparent
// pixmap, which is cached too.
QPixmap pixmap(const QString &name, const QColor &tint, int size, bool filled, qreal dpr)
{
    initAssets();
    static QHash<QString, QPixmap> cache;
    // Everything that changes the drawing must be in the key, or one caller would get another's
    // icon. An example is "bell|#ff102030|24|o1.5".
    const QString key = name % u'|' % tint.name(QColor::HexArgb) % u'|' % QString::number(size)
                        % (filled ? u"|f" : u"|o") % QString::number(dpr);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QString path = u":/assets/icons/"_s + name + (filled ? u"-filled.svg"_s : u".svg"_s);
    // An icon without a filled variant falls back to its outline.
    if (filled && !QFile::exists(path))
        path = u":/assets/icons/"_s + name + u".svg"_s;
    QSvgRenderer renderer(path);
    const int px = qRound(size * dpr);
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is given its ratio, cached and returned.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, px, px));
        // SourceIn keeps the drawn shape's coverage and takes the colour from the tint, so the
        // SVG's own colours do not matter and its smooth edges survive.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pm.rect(), tint);
    }
    // Set only after painting: the drawing above counts in device pixels, and with the ratio
    // already set its 36 px rectangle would overshoot a 24 px logical area.
    pm.setDevicePixelRatio(dpr);
    cache.insert(key, pm);
    return pm;
}

QIcon icon(const QString &name, const QColor &tint, bool filled)
{
    QIcon out;
    // Drawn at ratio 1.0 in several sizes, so QIcon can pick a close one; a 24 px icon on a screen
    // of ratio 2 can use the 48 px bitmap.
    for (int size : {16, 20, 24, 32, 40, 48, 64})
        out.addPixmap(pixmap(name, tint, size, filled, 1.0));
    return out;
}

// The sheet's card rule selects QFrame, so the widget passed must be one to get the white box and
// border. Call it before the widget is first shown, so that the role is there when the style is
// applied.
void card(QWidget *frame)
{
    frame->setProperty("role", u"card"_s);
    frame->setAttribute(Qt::WA_StyledBackground, true);
}

} // namespace Zede
