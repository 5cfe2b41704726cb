#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QString>

class QApplication;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// The application's one look: palette, type scale, radii, spacing and the
// roles a screen names for its widgets. Sizes are logical pixels. The look is
// drawn by ZedeStyle (widgets/zede_style.h) from these tokens; screens never
// write style sheets.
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

// Type scale (pixel sizes).
namespace type {
inline constexpr qreal body = 18;      // body text, outlined and filled buttons
inline constexpr qreal field = 17;     // text typed into fields
inline constexpr qreal small = 16.5;   // text buttons, field labels, snack bar
inline constexpr qreal caption = 15;   // subtitles, captions, tooltips, chips
inline constexpr qreal note = 13;      // hints, badges, floating field labels
inline constexpr qreal title = 20;     // dialog and bar titles
inline constexpr qreal paneTitle = 24; // the pane header's title
inline constexpr qreal buttonLetterSpacing = -0.2;
} // namespace type

// Corner radii.
namespace radius {
inline constexpr int card = 12;
inline constexpr int button = 12;
inline constexpr int field = 12;
inline constexpr int chip = 8;
inline constexpr int icon = 8;
inline constexpr int tooltip = 6;
inline constexpr int scrollBar = 6;
} // namespace radius

// Spacing and control sizes.
namespace space {
inline constexpr int cardPadding = 16;
inline constexpr int buttonHeight = 50;     // filled, outlined, danger
inline constexpr int textButtonHeight = 44; // text buttons
inline constexpr int filledPadding = 24;    // horizontal, filled and danger buttons
inline constexpr int outlinedPadding = 16;  // horizontal, outlined buttons
inline constexpr int textPadding = 12;      // horizontal, text buttons
inline constexpr int fieldPaddingX = 16;
inline constexpr int fieldPaddingY = 14;
inline constexpr int scrollBarThin = 9;  // scroll bar thickness at rest
inline constexpr int scrollBarWide = 12; // … while hovered
inline constexpr int scrollBarMargin = 2;
inline constexpr int tooltipDelayMs = 400;
} // namespace space

// The colour with the given opacity (0..1).
QColor alpha(const QColor &c, qreal opacity);
// "rgba(r, g, b, a)"; only for the few style sheets Qt offers no other way for.
QString css(const QColor &c);

enum Weight
{
    Regular = 400,
    Medium = 500,
    SemiBold = 600,
    Bold = 700,
    ExtraBold = 800,
    Black = 900
};
// Pretendard at a pixel size (fractions allowed), with fallbacks for the glyphs it lacks.
// letterSpacing is in pixels (absolute), 0 for none.
QFont font(qreal px, int weight = Regular, qreal letterSpacing = 0);
// The families in fallback order for a language: Pretendard first.
QStringList fontFamilies(const QString &code);
// The same for the current language.
QStringList fontFamilies();
// Registers the Thai fallback font (done when Thai is chosen or Thai text is about to show).
void loadThaiFont();
// True when text holds Thai letters; loads the Thai font then, so callers can pass any text.
bool ensureScriptFor(const QString &text);

// Installs the style, palette, fonts and tooltip timing on the application.
// Safe to call more than once.
void apply(QApplication &app);

// ---------------------------------------------------------------------------
// Roles: a screen names what a widget is; the style draws it.
//
//   Filled          green button, white text (primary action)
//   Outlined        white button, ink text, 1-pixel line border (the default for QPushButton)
//   Text            transparent button, green text 16.5 bold, min height 44
//   Danger          red filled button, white text
//   DangerOutlined  white button, red text and a 1.5-pixel red border
//   Tonal           a soft button: accent text on accent at 8 %, no border, radius 10
//   Plain           a flat button: no fill, no border until hovered (list entries)
//   Choice          a checkable chip: white with a line border, filled with the accent when checked
//                   (fully round unless ButtonLook::radius is given; fill replaces white and the
//                   border)
//   Card            white frame, 1-pixel line border, radius 12
//   Divider         a 1-pixel line in the line colour
enum class Role
{
    None,
    Filled,
    Outlined,
    Text,
    Danger,
    DangerOutlined,
    Tonal,
    Plain,
    Choice,
    Card,
    Divider
};
void setRole(QWidget *w, Role role);
Role role(const QWidget *w);

// Per-button adjustments on top of its role. Unset fields keep the role's values.
// Write it with designated initializers: {.accent = Zede::color::red, .minHeight = 34}.
struct ButtonLook
{
    QColor accent = QColor(); // Filled/Danger: the fill; others: the text (and border) colour
    int minHeight = -1;       // replaces the role's minimum height
    int padding = -1;         // horizontal padding on each side
    Qt::Alignment align = {}; // text and icon alignment (Qt::AlignLeft for list entries)
    int radius = -1;          // corner radius
    QColor fill = QColor();   // Outlined/Text/Tonal/Plain: the background at rest
};
// Sets the role and the adjustments in one call.
void button(QAbstractButton *b, Role role, const ButtonLook &look = {});

// Text colour (and, when px > 0, the font) of a label or any widget's text.
// Children inherit the colour unless they set their own.
void tone(QWidget *w, const QColor &color, qreal px = 0, int weight = Regular);
// The colour set with tone(), or an invalid colour.
QColor toneOf(const QWidget *w);

// A background for any widget (bars, panes, list views, scroll areas). With a radius
// or a border it is painted rounded; padding becomes the contents margins.
struct Surface
{
    Surface(const QColor &fill, int radius = 0, const QColor &border = {}, qreal borderWidth = 1)
        : fill(fill), radius(radius), border(border), borderWidth(borderWidth)
    {
    }
    QColor fill;
    int radius;
    QColor border; // invalid: no border
    qreal borderWidth;
};
void surface(QWidget *w, const Surface &s);
inline void surface(QWidget *w, const QColor &fill)
{
    surface(w, Surface{fill});
}
// The fill set with surface(), or an invalid colour.
QColor surfaceOf(const QWidget *w);

// A small rounded label: coloured text on a background (chips, badges, notes).
void pill(QLabel *label, const QColor &background, const QColor &foreground,
          int radius = radius::chip, QMargins padding = {10, 5, 10, 5});

// A text field with its label inside: the label sits where the text goes while the
// field is empty and unfocused, and rises to the field's top edge otherwise.
void fieldLabel(QLineEdit *field, const QString &label);
QString fieldLabelOf(const QLineEdit *field);

// Marks a widget whose text is meant to be cut with an ellipsis when it does not fit
// (the fit test skips it).
void setElides(QWidget *w, bool elides = true);
bool elides(const QWidget *w);

// Marks a frame as a card: white fill, 1-pixel line border, radius 12.
void card(QWidget *frame);

// An icon from the bundled set, by meaning ("orders", "sound-off", …), tinted.
// filled picks the filled form (used for the selected state).
QIcon icon(const QString &name, const QColor &tint, bool filled = false);
QPixmap pixmap(const QString &name, const QColor &tint, int size, bool filled = false,
               qreal devicePixelRatio = 1.0);

} // namespace Zede
