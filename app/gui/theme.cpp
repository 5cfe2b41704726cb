#include "theme.h"

#include "core/app_language.h"
#include "core/log.h"
#include "platform/font_folder.h"
#include "widgets/zede_style.h"
#include "widgets/zede_style_parts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QWidget>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE must be used outside any namespace.
static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace Zede {

namespace {
// Pretendard ships one file per weight (1.5 MB each); each is registered the first time
// a font of that weight is asked for, so start-up pays only for the weights it shows.
const char *pretendardFile(int weight)
{
    // The limits lie halfway between the named weights, so an odd value gets the nearest file: 540
    // loads Medium, 550 SemiBold. Black (900) shares the ExtraBold file.
    if (weight < 450)
        return ":/assets/fonts/Pretendard-Regular.otf";
    if (weight < 550)
        return ":/assets/fonts/Pretendard-Medium.otf";
    if (weight < 650)
        return ":/assets/fonts/Pretendard-SemiBold.otf";
    if (weight < 750)
        return ":/assets/fonts/Pretendard-Bold.otf";
    return ":/assets/fonts/Pretendard-ExtraBold.otf";
}

QSet<QByteArray> &addedFonts()
{
    static QSet<QByteArray> added;
    return added;
}

// Registering Pretendard file by file reads each face whole at every start (most of the
// time of the first frame's fonts). Copied once into a folder of their own, the faces are
// known from the system's cache of that folder instead. It takes only when the folder comes
// before any face is registered and before the font list is first read; otherwise the files
// are registered one by one.
void addPretendardFolder()
{
    static bool tried = false;
    if (tried || !addedFonts().isEmpty())
        return;
    tried = true;
    initAssets();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                        u"/kelbo-boss/fonts"_s;
    if (!QDir().mkpath(dir))
        return;
    const char *files[] = {
        ":/assets/fonts/Pretendard-Regular.otf", ":/assets/fonts/Pretendard-Medium.otf",
        ":/assets/fonts/Pretendard-SemiBold.otf", ":/assets/fonts/Pretendard-Bold.otf",
        ":/assets/fonts/Pretendard-ExtraBold.otf"};
    for (const char *file : files) {
        const QString from = QString::fromLatin1(file);
        const QString to = dir + u'/' + QFileInfo(from).fileName();
        if (QFileInfo(to).size() == QFileInfo(from).size())
            continue;
        QFile::remove(to);
        if (!QFile::copy(from, to))
            return;
    }
    if (!os::addFontFolder(QDir::toNativeSeparators(dir).toStdString()) ||
        !QFontDatabase::families().contains(u"Pretendard"_s))
        return;
    for (const char *file : files)
        addedFonts().insert(file);
}

void addFont(const char *path)
{
    addPretendardFolder(); // first, before any file is registered
    QSet<QByteArray> &added = addedFonts();
    if (added.contains(path))
        return;
    added.insert(path);
    initAssets();
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(path)) < 0)
        qCWarning(lcUi) << "could not load the font" << path;
}
} // namespace

QColor alpha(const QColor &c, qreal opacity)
{
    QColor out = c;
    // Replaces the alpha instead of scaling it: a colour at 0.5 given 0.8 ends at 0.8, not 0.4.
    out.setAlphaF(float(opacity));
    return out;
}

QString css(const QColor &c)
{
    // Alpha is written as 0 to 255, not as a fraction: the opaque brand colour gives rgba(11, 143,
    // 85, 255).
    return u"rgba(%1, %2, %3, %4)"_s.arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QStringList fontFamilies(const QString &code)
{
    // Pretendard lacks Thai and some Vietnamese letters; these fill in.
    QStringList families{u"Pretendard"_s,       u"Noto Sans"_s,     u"Noto Sans Thai"_s,
                         u"Noto Sans CJK KR"_s, u"Leelawadee UI"_s, u"Segoe UI"_s,
                         u"Malgun Gothic"_s};
    // Korean faces lack the simplified-only characters (单, 订, 购), so one Chinese word
    // would mix two faces: Chinese takes a Simplified Chinese face before them.
    if (code == u"zh") {
        const qsizetype korean = families.indexOf(u"Noto Sans CJK KR"_s);
        families.insert(korean, u"Noto Sans CJK SC"_s);
        families.insert(korean, u"Microsoft YaHei UI"_s);
    }
    return families;
}

QStringList fontFamilies()
{
    return fontFamilies(AppLanguage::instance().code());
}

void loadThaiFont()
{
    addFont(":/assets/fonts/NotoSansThai-Regular.ttf");
    addFont(":/assets/fonts/NotoSansThai-Bold.ttf");
}

bool ensureScriptFor(const QString &text)
{
    // Single UTF-16 units are enough here, since the Thai block needs no surrogate pairs; the
    // first Thai letter settles the answer.
    for (QChar c : text) {
        if (c.script() == QChar::Script_Thai) {
            loadThaiFont();
            return true;
        }
    }
    return false;
}

// Pixels become points by 72/96: 18 px is 13.5 pt and 16.5 px is 12.375 pt, a size that
// setPixelSize() could not hold because it takes an int.
QFont font(qreal px, int weight, qreal letterSpacing)
{
    // Registered before the font is used, or Qt would match another weight or a fallback family.
    addFont(pretendardFile(weight));
    QFont f;
    f.setFamilies(fontFamilies());
    // Points at the reference 96 dpi, so fractional pixel sizes survive.
    f.setPointSizeF(px * 0.75);
    f.setWeight(QFont::Weight(weight));
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

namespace {
void applicationFonts()
{
    QApplication::setFont(font(type::body));
    // Class defaults; a font set in code on a widget wins over these.
    QApplication::setFont(font(type::body, Bold, type::buttonLetterSpacing), "QPushButton");
    QApplication::setFont(font(type::body, Medium), "QTabBar");
    QApplication::setFont(font(type::field), "QLineEdit");
    QApplication::setFont(font(type::field), "QPlainTextEdit");
    QApplication::setFont(font(type::field), "QComboBox");
    QApplication::setFont(font(type::caption, SemiBold), "QTipLabel");
}
} // namespace

void apply(QApplication &app)
{
    initAssets();
    if (!qobject_cast<ZedeStyle *>(QApplication::style()))
        QApplication::setStyle(new ZedeStyle);
    QApplication::setPalette(ZedeStyle::palette());
    applicationFonts();
    // Thai glyphs come from a font of their own, registered only when Thai is used.
    auto &language = AppLanguage::instance();
    if (language.code() == u"th"_s)
        loadThaiFont();
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        QObject::connect(&language, &AppLanguage::codeChanged, &app, [](const QString &code) {
            if (code == u"th"_s)
                loadThaiFont();
            applicationFonts(); // the families depend on the language
        });
    }
    Q_UNUSED(app);
}

// ---------------------------------------------------------------------------
// Roles and looks. Properties on the widget carry the look; ZedeStyle reads them.

namespace {
constexpr const char *kRole = "role";

// A new role can change height and padding as well as colours, so the layout must ask for the size
// hint again; update() alone would repaint at the old size.
void refresh(QWidget *w)
{
    w->updateGeometry();
    w->update();
}
} // namespace

void setRole(QWidget *w, Role r)
{
    QString name;
    switch (r) {
    case Role::None:
        break;
    case Role::Filled:
        name = u"filled"_s;
        break;
    case Role::Outlined:
        name = u"outlined"_s;
        break;
    case Role::Text:
        name = u"text"_s;
        break;
    case Role::Danger:
        name = u"danger"_s;
        break;
    case Role::DangerOutlined:
        name = u"dangerOutlined"_s;
        break;
    case Role::Tonal:
        name = u"tonal"_s;
        break;
    case Role::Plain:
        name = u"plain"_s;
        break;
    case Role::Choice:
        name = u"choice"_s;
        break;
    case Role::Card:
        name = u"card"_s;
        break;
    case Role::Divider:
        name = u"divider"_s;
        break;
    }
    // An invalid QVariant removes the dynamic property, so Role::None leaves no role behind rather
    // than an empty name.
    w->setProperty(kRole, name.isEmpty() ? QVariant() : QVariant(name));
    // A QFrame is drawn by the style; any other widget gets the same look as a surface.
    if ((r == Role::Card || r == Role::Divider) && !qobject_cast<QFrame *>(w))
        surface(w, r == Role::Card ? Surface{color::white, radius::card, color::line}
                                   : Surface{color::line});
    // A font already set in code wins. setFont() raises WA_SetFont itself, so the font given here
    // also stays through later role changes.
    if (r == Role::Text && !w->testAttribute(Qt::WA_SetFont))
        w->setFont(font(type::small, Bold, type::buttonLetterSpacing));
    refresh(w);
}

Role role(const QWidget *w)
{
    return ZedeStyleParts::lookOf(w).role;
}

// Every adjustment is written on each call and unset ones are removed, so calls do not add up: a
// minHeight of 34 is gone after a second call without it. Zero is a real value for the sizes, as
// only negative numbers mean unset.
void button(QAbstractButton *b, Role r, const ButtonLook &look)
{
    b->setProperty("zedeAccent", look.accent.isValid() ? QVariant(look.accent) : QVariant());
    b->setProperty("zedeFill", look.fill.isValid() ? QVariant(look.fill) : QVariant());
    b->setProperty("zedeMinHeight", look.minHeight >= 0 ? QVariant(look.minHeight) : QVariant());
    b->setProperty("zedePadding", look.padding >= 0 ? QVariant(look.padding) : QVariant());
    b->setProperty("zedeAlign", look.align ? QVariant(int(look.align)) : QVariant());
    b->setProperty("zedeRadius", look.radius >= 0 ? QVariant(look.radius) : QVariant());
    // Comes last because it triggers the new layout and repaint, which should see the adjustments
    // above.
    setRole(b, r);
}

void tone(QWidget *w, const QColor &c, qreal px, int weight)
{
    QPalette pal = w->palette();
    // The Disabled group is left alone, so disabled text keeps its own colour. Three roles are set
    // because labels, fields and buttons take their text colour from different ones.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, c);
        pal.setColor(group, QPalette::Text, c);
        pal.setColor(group, QPalette::ButtonText, c);
    }
    w->setPalette(pal);
    w->setProperty("zedeTone", c);
    // With px at 0 the weight is ignored too, and the widget keeps its font.
    if (px > 0)
        w->setFont(font(px, weight));
}

QColor toneOf(const QWidget *w)
{
    return ZedeStyleParts::lookOf(w).tone;
}

void surface(QWidget *w, const Surface &s)
{
    w->setProperty("zedeSurface", s.fill);
    w->setProperty("zedeSurfaceRadius", s.radius);
    w->setProperty("zedeSurfaceBorder", s.border.isValid() ? QVariant(s.border) : QVariant());
    w->setProperty("zedeSurfaceBorderWidth", s.borderWidth);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, s.fill);
    // Item views fill their viewport from Base, not Window.
    if (qobject_cast<QAbstractItemView *>(w))
        pal.setColor(QPalette::Base, s.fill);
    w->setPalette(pal);
    // Qt's own background fill can draw a square, borderless, opaque surface. Other surfaces go to
    // paintSurface() with that fill switched off, since it would cover the area outside rounded
    // corners. Surface{color::line} is plain; a card with radius 12 and a border is not.
    const bool plain = s.radius == 0 && !s.border.isValid() && s.fill.alpha() == 255;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
        // The viewport paints for a scroll area.
        area->viewport()->setAutoFillBackground(true);
        area->viewport()->setPalette(pal);
        return;
    }
    ZedeStyle::paintSurface(w, !plain);
    w->setAutoFillBackground(plain);
    w->update();
}

QColor surfaceOf(const QWidget *w)
{
    return ZedeStyleParts::lookOf(w).surface;
}

void pill(QLabel *label, const QColor &background, const QColor &foreground, int r,
          QMargins padding)
{
    // tone() and surface() each copy the current palette and change only their own roles, so the
    // text colour set here survives the next call.
    tone(label, foreground);
    surface(label, Surface{background, r});
    label->setContentsMargins(padding);
}

void fieldLabel(QLineEdit *field, const QString &label)
{
    ZedeStyle::setFieldLabel(field, label);
}

QString fieldLabelOf(const QLineEdit *field)
{
    return field->property("zedeFieldLabel").toString();
}

void setElides(QWidget *w, bool elides)
{
    w->setProperty("zedeElides", elides);
}

bool elides(const QWidget *w)
{
    return w->property("zedeElides").toBool();
}

void card(QWidget *frame)
{
    setRole(frame, Role::Card);
}

namespace {
// One SVG drawn once per pixel size, as a white mask; tints are laid over copies of it.
QImage iconMask(const QString &path, int px)
{
    static QHash<QString, QImage> masks;
    const QString key = path % u'|' % QString::number(px);
    if (auto it = masks.constFind(key); it != masks.constEnd())
        return *it;
    QImage mask(px, px, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QSvgRenderer renderer(path);
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, px, px));
    }
    masks.insert(key, mask);
    return mask;
}

// Draws an icon at the size asked for when it is first shown, not at every size up front.
class TintedIconEngine final : public QIconEngine
{
public:
    TintedIconEngine(QString name, QColor tint, bool filled)
        : m_name(std::move(name)), m_tint(std::move(tint)), m_filled(filled)
    {
    }

    QIconEngine *clone() const override { return new TintedIconEngine(m_name, m_tint, m_filled); }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const int side = qMin(size.width(), size.height());
        if (side <= 0)
            return {};
        QPixmap pm = Zede::pixmap(m_name, m_tint, side, m_filled, scale);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
            if (!generated.isNull())
                pm = generated;
        }
        return pm;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap pm = scaledPixmap(rect.size(), mode, state, dpr);
        const QSize shown = pm.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                          (rect.height() - shown.height()) / 2),
                                  shown),
                            pm);
    }
    QString key() const override { return QStringLiteral("zedeTinted"); }

private:
    QString m_name;
    QColor m_tint;
    bool m_filled;
};
} // namespace

QPixmap pixmap(const QString &name, const QColor &tint, int size, bool filled, qreal dpr)
{
    initAssets();
    static QHash<QString, QPixmap> cache;
    const QString key = name % u'|' % tint.name(QColor::HexArgb) % u'|' % QString::number(size) %
                        (filled ? u"|f" : u"|o") % QString::number(dpr);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QString path = u":/assets/icons/"_s + name + (filled ? u"-filled.svg"_s : u".svg"_s);
    if (filled && !QFile::exists(path))
        path = u":/assets/icons/"_s + name + u".svg"_s;
    const int px = qRound(size * dpr);
    QImage tinted = iconMask(path, px);
    {
        QPainter p(&tinted);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(tinted.rect(), tint);
    }
    QPixmap pm = QPixmap::fromImage(std::move(tinted));
    pm.setDevicePixelRatio(dpr);
    cache.insert(key, pm);
    return pm;
}

QIcon icon(const QString &name, const QColor &tint, bool filled)
{
    return QIcon(new TintedIconEngine(name, tint, filled));
}

} // namespace Zede
