#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QApplication;
class QWidget;

// The application's one look: palette, type scale and the style of every
// standard control. Sizes are logical pixels.
namespace Zede {

namespace color {
inline const QColor brand{0x0B, 0x8F, 0x55};
inline const QColor brandText{0x0A, 0x86, 0x4F};
inline const QColor ink{0x19, 0x1A, 0x1E};
inline const QColor secondary{0x55, 0x55, 0x5F};
inline const QColor muted{0x6E, 0x6E, 0x79};
inline const QColor line{0xE3, 0xE3, 0xE8};
inline const QColor page{0xF4, 0xF4, 0xF6};
inline const QColor red{0xE0, 0x31, 0x31};
inline const QColor blue{0x19, 0x71, 0xC2};
inline const QColor orange{0xE8, 0x59, 0x0C};
inline const QColor white{0xFF, 0xFF, 0xFF};
} // namespace color

// The colour with the given opacity (0..1).
QColor alpha(const QColor &c, qreal opacity);
// "rgba(r, g, b, a)" for style sheets.
QString css(const QColor &c);

enum Weight { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700, ExtraBold = 800 };
// Pretendard at a pixel size (fractions allowed), with fallbacks for the glyphs it lacks.
QFont font(qreal px, int weight = Regular);
// The families in fallback order: Pretendard first.
QStringList fontFamilies();

// Loads the bundled fonts and applies palette, font, style sheet and tooltip
// timing to the application. Safe to call more than once.
void apply(QApplication &app);
QString styleSheet();

// An icon from the bundled set, by meaning ("orders", "sound-off", …), tinted.
// filled picks the filled form (used for the selected state).
QIcon icon(const QString &name, const QColor &tint, bool filled = false);
QPixmap pixmap(const QString &name, const QColor &tint, int size, bool filled = false,
               qreal devicePixelRatio = 1.0);

// Marks a frame as a card: white fill, 1-pixel line border, radius 12.
void card(QWidget *frame);

} // namespace Zede
