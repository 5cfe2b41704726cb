/*
 * Builds receipts as lists of RLine. Text is composed, measured in paper columns one code point at
 * a time, cut or padded into cells, and last passed through line(), which also blanks control
 * characters. The row builders give the name or label whatever the fixed quantity and amount cells
 * leave of m_cols, so header, item and sum rows line up. Measured widths are cached per thread, so
 * lookups need no lock.
 */
#include "services/receipt_layout.h"
#include "core/amount.h"

#include "core/log.h"

#include <QHash>
#include <QStringBuilder>
#include <QtNumeric>

#include <algorithm>
#include <exception>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A guess from Unicode ranges, which columns() keeps when the conversion to code page 949 gives no
// bytes or throws.
bool isWide(char32_t cp)
{
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6);
}

// Columns one code point takes on paper: the printer draws every double-byte code of
// code page 949 two columns wide ("·", "×", "…", "℃", "①" included) and a character the
// code page lacks as one "?".
int columns(char32_t cp)
{
    if (cp < 0x80)
        return 1;
    // ASCII and the Hangul syllables are settled before the cache; code page 949 holds all 11,172
    // of these syllables as two bytes each.
    if (cp >= 0xAC00 && cp <= 0xD7A3)
        return 2;
    thread_local QHash<char32_t, int> known;
    if (const auto it = known.constFind(cp); it != known.cend())
        return *it;
    int width = isWide(cp) ? 2 : 1;
    try {
        std::u16string one;
        if (cp > 0xFFFF) {
            one += char16_t(QChar::highSurrogate(cp));
            one += char16_t(QChar::lowSurrogate(cp));
        } else {
            one += char16_t(cp);
        }
        // The bytes without the terminating NUL.
        const std::size_t bytes = SewooPrinter::cp949(one).size() - 1;
        if (bytes > 0)
            width = int(bytes);
    } catch (...) {
        qCWarning(lcPrinter) << "no code page 949 converter, widths estimated:"
                             << BossLog::currentError();
    }
    // An estimate is stored too, so a missing converter is tried and logged once per character and
    // thread, not each time the character is measured.
    known.insert(cp, width);
    return width;
}

// What reaches the printer: composed (text from a Mac spells 가 as ᄀ + ᅡ, which code
// page 949 lacks and would print as "??").
QString composed(const QString &s)
{
    return s.normalized(QString::NormalizationForm_C);
}

// Length in UTF-16 units of the code point at i (a surrogate pair is one code point).
qsizetype codePointAt(QStringView s, qsizetype i, char32_t &cp)
{
    const char16_t c = s[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() &&
        QChar::isLowSurrogate(s[i + 1].unicode())) {
        cp = QChar::surrogateToUcs4(c, s[i + 1].unicode());
        return 2;
    }
    // A surrogate without its partner counts as a code point of its own, so the length is at least
    // 1 and the callers' loops go forward.
    cp = c;
    return 1;
}

// The longest start of s that fits in w columns, and its width.
QStringView prefixWithin(QStringView s, int w, int &width)
{
    width = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        const qsizetype n = codePointAt(s, i, cp);
        const int cw = columns(cp);
        // Stops at the first character that would not fit, even if a narrower one follows: with w
        // = 5, "가나다" gives "가나" and width 4. The returned view points into the text behind s,
        // which must outlive it.
        if (width + cw > w)
            break;
        width += cw;
        i += n;
    }
    return s.first(i);
}

qint64 saturatedProduct(qint64 a, qint64 b)
{
    qint64 r = 0;
    // Zero cannot overflow, so differing signs mean the true product lies below the range and
    // equal signs above it.
    if (qMulOverflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<qint64>::min()
                                    : std::numeric_limits<qint64>::max();
    return r;
}

qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 r = 0;
    // A sum overflows only when both terms have the same sign, so b alone tells which end was
    // passed.
    if (qAddOverflow(a, b, &r))
        return b < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

// Control characters from the server (a memo's line break, a stray ESC) would become
// printer commands; they print as spaces instead and keep their one column.
RLine line(const QString &text, int align = RLine::left, bool bold = false)
{
    std::u16string out = composed(text).toStdU16String();
    for (char16_t &c : out) {
        // Covers the C0 codes, DEL and the C1 codes. Each is swapped one for one, so a memo of two
        // lines stays a single RLine with a space at the break.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            c = u' ';
    }
    return RLine{std::move(out), align, bold};
}

const RLine kBlank{};

QString repeated(char16_t c, int n)
{
    return QString(n, QChar(c));
}

} // namespace

int ReceiptLayout::dispWidth(QStringView s)
{
    const QString text = composed(s.toString());
    int width = 0;
    for (qsizetype i = 0; i < text.size();) {
        char32_t cp = 0;
        i += codePointAt(text, i, cp);
        width += columns(cp);
    }
    return width;
}

QString ReceiptLayout::padLeft(const QString &s, int w)
{
    const QString text = composed(s);
    const int gap = w - dispWidth(text);
    // Text wider than w comes back whole, as cutting digits would change an amount. 1,234,567원
    // takes exactly the 11 columns of an amount cell: 9 for digits and commas, 2 for 원.
    return gap > 0 ? repeated(u' ', gap) % text : text;
}

QString ReceiptLayout::padRight(const QString &s, int w)
{
    const QString text = composed(s);
    int width = 0;
    const QStringView kept = prefixWithin(text, w, width);
    return kept % repeated(u' ', std::max(0, w - width));
}

QString ReceiptLayout::fit(const QString &s, int w)
{
    const QString text = composed(s);
    if (dispWidth(text) <= w)
        return text;
    int width = 0;
    // Three columns go to the dots: "가나다라마" (10 columns) at w = 9 becomes "가나다...". Below w = 3
    // the dots alone come back, wider than w.
    return prefixWithin(text, std::max(0, w - 3), width) % u"..."_s;
}

QString ReceiptLayout::won(qint64 amount)
{
    // Not ::won: the receipt stays Korean whatever the owner's language.
    return groupedNumber(amount) % u"원"_s;
}

QString ReceiptLayout::headerRow() const
{
    // 15 is the 4 columns of the quantity plus the 11 of the amount; at 42 columns the name gets
    // 27.
    return padRight(u"상품명"_s, m_cols - 15) % padLeft(u"수량"_s, 4) % padLeft(u"금액"_s, 11);
}

QString ReceiptLayout::itemRow(const QString &name, qint64 qty, qint64 amount) const
{
    // fit() can end a column short when a wide character falls on the limit, so padRight() still
    // has to fill the cell and keep the numbers in place.
    return padRight(fit(name, m_cols - 15), m_cols - 15) % padLeft(QString::number(qty), 4) %
           padLeft(won(amount), 11);
}

QString ReceiptLayout::amountRow(const QString &label, qint64 amount) const
{
    return padRight(label, m_cols - 11) % padLeft(won(amount), 11);
}

std::vector<RLine> ReceiptLayout::orderLines(const RazeVered &order, const QString &martName,
                                             const QDateTime &printedAt) const
{
    const int c = m_cols;
    const QString doubleRule = repeated(u'=', c);
    const QString rule = repeated(u'-', c);
    std::vector<RLine> lines;
    // At most 25 lines surround the items, so the vector does not grow again while it is filled.
    lines.reserve(26 + std::size_t(order.items.size()));

    lines.push_back(kBlank);
    if (!martName.trimmed().isEmpty())
        lines.push_back(line(martName.trimmed(), RLine::centre, true));
    lines.push_back(line(order.pickup ? u"픽업 주문서"_s : u"배달 주문서"_s, RLine::centre, true));
    lines.push_back(line(doubleRule));
    lines.push_back(line(u"주문번호  "_s % order.no()));
    lines.push_back(
        line(u"주문시각  "_s % order.createdAt.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s)));
    lines.push_back(line(order.pickup ? u"받는방법  직접 수령"_s : u"받는방법  배달"_s));
    if (!order.pickup && !order.address.trimmed().isEmpty())
        lines.push_back(line(u"주소    "_s % order.address));
    if (!order.recipient.trimmed().isEmpty())
        lines.push_back(line(u"받는분  "_s % order.recipient));
    if (!order.phone.trimmed().isEmpty())
        lines.push_back(line(u"연락처  "_s % order.phone));
    if (order.etaMin > 0)
        lines.push_back(line(u"준비시간  약 "_s % QString::number(order.etaMin) % u"분"_s));
    if (!order.memo.trimmed().isEmpty())
        lines.push_back(line(u"요청    "_s % order.memo));
    lines.push_back(line(rule));
    lines.push_back(line(headerRow()));
    lines.push_back(line(rule));

    // The sum of the item rows; the total near the end is order.total as given, not worked out
    // from this.
    qint64 goods = 0;
    for (const OrderItem &item : order.items) {
        QStringList parts;
        const QString shown = item.shownName();
        if (!shown.trimmed().isEmpty())
            parts << shown;
        if (!item.size.trimmed().isEmpty())
            parts << item.size;
        const QString name = parts.isEmpty() ? u"상품"_s : parts.join(u' ');
        const qint64 amount = saturatedProduct(item.qty, item.price);
        goods = saturatedSum(goods, amount);
        lines.push_back(line(itemRow(name, item.qty, amount)));
    }

    lines.push_back(line(rule));
    lines.push_back(line(amountRow(u"상품 합계"_s, goods)));
    if (order.deliveryFee > 0)
        lines.push_back(line(amountRow(u"배달비"_s, order.deliveryFee)));
    // Korean like the rest of the receipt, not the owner's language.
    QStringList wanted;
    if (order.wantBag)
        wanted << u"봉투"_s;
    if (order.wantIce)
        wanted << u"아이스팩"_s;
    const QString extras = wanted.join(u" · "_s);
    // With a fee, the chosen extras are the label of its row, or 추가 when none is chosen. Without a
    // fee they are listed with no amount, and with neither the line is left out.
    if (order.extraFee > 0)
        lines.push_back(line(amountRow(extras.isEmpty() ? u"추가"_s : extras, order.extraFee)));
    else if (!extras.isEmpty())
        lines.push_back(line(u"추가  "_s % extras));
    lines.push_back(line(doubleRule));
    lines.push_back(line(amountRow(u"합계"_s, order.total), RLine::left, true));
    lines.push_back(kBlank);
    lines.push_back(line(u"발행 "_s % printedAt.toString(u"yyyy-MM-dd HH:mm:ss"_s), RLine::centre));
    lines.push_back(line(u"감사합니다"_s, RLine::centre));
    lines.push_back(kBlank);
    return lines;
}

std::vector<RLine> ReceiptLayout::testLines(const QString &martName, const QString &connection,
                                            const QDateTime &now) const
{
    const QString rule = repeated(u'-', m_cols);
    // A blank name gets a default title here, while orderLines() leaves that line out.
    const QString name = martName.trimmed();
    return {kBlank,
            line(name.isEmpty() ? u"우리 마트"_s : name, RLine::centre, true),
            line(u"영수증 프린터 테스트"_s, RLine::centre),
            line(rule),
            line(u"연결  "_s % connection),
            line(u"시각  "_s % now.toString(u"yyyy-MM-dd HH:mm:ss"_s)),
            line(rule),
            line(u"한글 출력이 보이면 정상입니다."_s),
            line(u"가나다라 ABCD 0123456789"_s),
            kBlank};
}

std::vector<RLine> ReceiptLayout::rulerLines()
{
    // The units line is the last digit of each column number; the tens line puts
    // 10, 20, … 60 so that their last digit stands in that column.
    QString units;
    QString tens = repeated(u' ', rulerCols);
    for (int col = 1; col <= rulerCols; ++col) {
        units += QChar(u'0' + col % 10);
        // The number starts one column early: 10 goes to indexes 8 and 9, which are columns 9 and
        // 10. Replacing two characters by two keeps the line's length, which holds for two-digit
        // numbers.
        if (col % 10 == 0)
            tens.replace(col - 2, 2, QString::number(col));
    }
    return {kBlank,
            line(u"폭 맞추기 눈금"_s, RLine::centre, true),
            line(u"안 끊기고 보이는 마지막 숫자 = 칸수"_s),
            line(tens),
            line(units),
            kBlank};
}
