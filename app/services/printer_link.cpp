#include "services/printer_link.h"

#include "platform/device_queries.h"
#include "platform/preferences.h"
#include "services/app_language.h"
#include "services/sewoo_jobs.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtNumeric>

#include <algorithm>
#include <exception>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kConnKey = u"printer.conn"_s;
const QString kTargetKey = u"printer.target"_s;
const QString kBaudKey = u"printer.baud"_s;
const QString kAutoPrintKey = u"printer.autoprint"_s;
// The only width key: an older one held a value from a different layout.
const QString kColsKey = u"printer.cols2"_s;

// Our printer library's answer for a device this user may not open.
constexpr int kPermissionCode = -4;

const QString kPowerShell = u"powershell"_s;
const QString kFindPrinterScript =
    u"Get-CimInstance Win32_PnPEntity | Where-Object {$_.Name -match "
    "'SEWOO|SLK-?T|miniprinter|Receipt|POS.?Printer|WOOSIM' -or $_.Manufacturer -match "
    "'SEWOO|WOOSIM'} | Select-Object -First 1 -ExpandProperty Name"_s;
const QString kListPortsScript =
    u"$k='HKLM:\\HARDWARE\\DEVICEMAP\\SERIALCOMM';if(Test-Path $k){(Get-ItemProperty $k)."
    "PSObject.Properties|Where-Object{$_.Value -match '^COM\\d+$'}|ForEach-Object{$_.Value}}"_s;

// Windows PowerShell 5.1 writes redirected output in the console's code page (949 on a
// Korean PC), so Korean device names would not read as UTF-8: switch the output to
// UTF-8 (without a byte order mark) before the script says anything.
const QString kUtf8Output = u"[Console]::OutputEncoding=New-Object System.Text.UTF8Encoding $false;"_s;

QStringList powerShellArguments(const QString &script)
{
    return {u"-NoProfile"_s, u"-NonInteractive"_s, u"-Command"_s, kUtf8Output + script};
}

bool isWide(char32_t cp)
{
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF)
           || (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF)
           || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60)
           || (cp >= 0xFFE0 && cp <= 0xFFE6);
}

// Columns one code point takes on paper: the printer draws every double-byte code of
// code page 949 two columns wide ("·", "×", "…", "℃", "①" included) and a character the
// code page lacks as one "?".
int columns(char32_t cp)
{
    if (cp < 0x80)
        return 1;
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
    } catch (const std::exception &e) {
        qWarning("printer: no code page 949 converter, widths estimated: %s", e.what());
    }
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
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
        cp = QChar::surrogateToUcs4(c, s[i + 1].unicode());
        return 2;
    }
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
    if (qMulOverflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

qint64 saturatedSum(qint64 a, qint64 b)
{
    qint64 r = 0;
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

PrinterLink &PrinterLink::i()
{
    static PrinterLink link;
    return link;
}

PrinterLink::PrinterLink(QObject *parent)
    : QObject(parent)
    , m_platform(buildPlatform())
{
}

PrinterLink::~PrinterLink() = default;

PrinterLink::Platform PrinterLink::buildPlatform()
{
#ifdef Q_OS_WIN
    return Platform::windows;
#else
    return SewooPrinter::supported() ? Platform::posix : Platform::none;
#endif
}

Preferences &PrinterLink::prefs() const
{
    return m_prefs ? *m_prefs : Preferences::i();
}

DeviceQueries &PrinterLink::devices() const
{
    return m_devices ? *m_devices : DeviceQueries::system();
}

QDateTime PrinterLink::now() const
{
    return m_now ? m_now() : QDateTime::currentDateTime();
}

void PrinterLink::bump()
{
    ++m_revision;
    Q_EMIT revisionChanged(m_revision);
}

void PrinterLink::setBusy(bool busy)
{
    m_busy = busy;
    bump();
}

QCoro::Task<void> PrinterLink::load()
{
    if (m_loaded)
        co_return;
    const Preferences &p = prefs();
    m_conn = p.text(kConnKey, u"USB"_s);
    m_target = p.text(kTargetKey);
    m_baud = int(std::clamp<qint64>(p.integer(kBaudKey, 9600), 0, std::numeric_limits<int>::max()));
    m_autoPrint = p.flag(kAutoPrintKey, false);
    m_cols = int(std::clamp<qint64>(p.integer(kColsKey, 42), minCols, maxCols));
    m_loaded = true;
}

QCoro::Task<void> PrinterLink::save()
{
    Preferences &p = prefs();
    p.set(kConnKey, m_conn);
    p.set(kTargetKey, m_target);
    p.set(kBaudKey, m_baud);
    p.set(kAutoPrintKey, m_autoPrint);
    p.set(kColsKey, m_cols);
    co_return;
}

QCoro::Task<void> PrinterLink::setCols(int n)
{
    m_cols = std::clamp(n, minCols, maxCols);
    co_await save();
    bump();
}

QString PrinterLink::setting() const
{
    if (m_conn == u"COM")
        return m_target.trimmed() % u',' % QString::number(m_baud);
    if (m_conn == u"NET")
        return u"NET,"_s % m_target.trimmed();
    return u"USB,"_s;
}

bool PrinterLink::ready() const
{
    return m_conn == u"USB" || !m_target.trimmed().isEmpty();
}

// --- Layout -----------------------------------------------------------------

int PrinterLink::_dispWidth(QStringView s)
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

QString PrinterLink::_padLeft(const QString &s, int w)
{
    const QString text = composed(s);
    const int gap = w - _dispWidth(text);
    return gap > 0 ? repeated(u' ', gap) % text : text;
}

QString PrinterLink::_padRight(const QString &s, int w)
{
    const QString text = composed(s);
    int width = 0;
    const QStringView kept = prefixWithin(text, w, width);
    return kept % repeated(u' ', std::max(0, w - width));
}

QString PrinterLink::_fit(const QString &s, int w)
{
    const QString text = composed(s);
    if (_dispWidth(text) <= w)
        return text;
    int width = 0;
    return prefixWithin(text, std::max(0, w - 3), width) % u"..."_s;
}

QString PrinterLink::_won(qint64 amount)
{
    // Grouped by hand: the receipt must not follow the owner's language.
    const bool negative = amount < 0;
    QString digits = QString::number(amount);
    if (negative)
        digits.remove(0, 1);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return (negative ? u"-"_s : QString()) % digits % u"원"_s;
}

QString PrinterLink::_headerRow() const
{
    return _padRight(u"상품명"_s, m_cols - 15) % _padLeft(u"수량"_s, 4) % _padLeft(u"금액"_s, 11);
}

QString PrinterLink::_itemRow(const QString &name, qint64 qty, qint64 amount) const
{
    return _padRight(_fit(name, m_cols - 15), m_cols - 15) % _padLeft(QString::number(qty), 4)
           % _padLeft(_won(amount), 11);
}

QString PrinterLink::_amountRow(const QString &label, qint64 amount) const
{
    return _padRight(label, m_cols - 11) % _padLeft(_won(amount), 11);
}

std::vector<RLine> PrinterLink::orderLines(const RazeVered &order, const QString &martName) const
{
    const int c = m_cols;
    const QString doubleRule = repeated(u'=', c);
    const QString rule = repeated(u'-', c);
    std::vector<RLine> lines;
    lines.reserve(26 + std::size_t(order.items.size()));

    lines.push_back(kBlank);
    if (!martName.trimmed().isEmpty())
        lines.push_back(line(martName.trimmed(), RLine::centre, true));
    lines.push_back(line(order.pickup ? u"픽업 주문서"_s : u"배달 주문서"_s, RLine::centre, true));
    lines.push_back(line(doubleRule));
    lines.push_back(line(u"주문번호  "_s % order.no()));
    lines.push_back(line(u"주문시각  "_s % order.createdAt.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s)));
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
    lines.push_back(line(_headerRow()));
    lines.push_back(line(rule));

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
        lines.push_back(line(_itemRow(name, item.qty, amount)));
    }

    lines.push_back(line(rule));
    lines.push_back(line(_amountRow(u"상품 합계"_s, goods)));
    if (order.deliveryFee > 0)
        lines.push_back(line(_amountRow(u"배달비"_s, order.deliveryFee)));
    const QString extras = order.extrasLine();
    if (order.extraFee > 0)
        lines.push_back(line(_amountRow(extras.isEmpty() ? u"추가"_s : extras, order.extraFee)));
    else if (!extras.isEmpty())
        lines.push_back(line(u"추가  "_s % extras));
    lines.push_back(line(doubleRule));
    lines.push_back(line(_amountRow(u"합계"_s, order.total), RLine::left, true));
    lines.push_back(kBlank);
    lines.push_back(line(u"발행 "_s % now().toString(u"yyyy-MM-dd HH:mm:ss"_s), RLine::centre));
    lines.push_back(line(u"감사합니다"_s, RLine::centre));
    lines.push_back(kBlank);
    return lines;
}

std::vector<RLine> PrinterLink::testLines(const QString &martName) const
{
    const QString rule = repeated(u'-', m_cols);
    const QString name = martName.trimmed();
    return {kBlank,
            line(name.isEmpty() ? u"우리 마트"_s : name, RLine::centre, true),
            line(u"영수증 프린터 테스트"_s, RLine::centre),
            line(rule),
            line(u"연결  "_s % setting()),
            line(u"시각  "_s % now().toString(u"yyyy-MM-dd HH:mm:ss"_s)),
            line(rule),
            line(u"한글 출력이 보이면 정상입니다."_s),
            line(u"가나다라 ABCD 0123456789"_s),
            kBlank};
}

std::vector<RLine> PrinterLink::rulerLines()
{
    // The units line is the last digit of each column number; the tens line puts
    // 10, 20, … 60 so that their last digit stands in that column.
    QString units;
    QString tens = repeated(u' ', rulerCols);
    for (int col = 1; col <= rulerCols; ++col) {
        units += QChar(u'0' + col % 10);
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

// --- Jobs ---------------------------------------------------------------------

QCoro::Task<SewooResult> PrinterLink::printOrder(RazeVered order, QString martName)
{
    const QString conn = setting();
    auto job = SewooJobs::printReceipt(orderLines(order, martName), conn);
    const SewooResult result = co_await job;
    co_return result;
}

QCoro::Task<SewooResult> PrinterLink::testPrint(QString martName)
{
    setBusy(true);
    SewooResult result;
    try {
        const QString conn = setting();
        auto job = SewooJobs::printReceipt(testLines(martName), conn);
        result = co_await job;
    } catch (...) {
        result = SewooResult{-999, "crash"};
    }
    setBusy(false);
    co_return result;
}

QCoro::Task<SewooResult> PrinterLink::printRuler()
{
    setBusy(true);
    SewooResult result;
    std::exception_ptr error;
    try {
        const QString conn = setting();
        auto job = SewooJobs::printReceipt(rulerLines(), conn);
        result = co_await job;
    } catch (...) {
        error = std::current_exception();
    }
    setBusy(false);
    if (error)
        std::rethrow_exception(error);
    co_return result;
}

QCoro::Task<PrinterDetection> PrinterLink::detect()
{
    if (m_platform == Platform::none)
        co_return PrinterDetection{QString(), PrinterFound::unsupported, QString()};
    // A serial or network choice without its port or address yet probes USB.
    const QString conn = ready() ? setting() : u"USB,"_s;
    auto job = SewooJobs::probe(conn);
    const SewooResult probed = co_await job;
    QString device;
    if (m_platform == Platform::posix && conn == u"USB,") {
        try {
            device = devices().usbPrinterDevice();
        } catch (...) {
            qWarning("printer: the USB printer device could not be listed");
        }
    }
    if (probed.code == 0)
        co_return PrinterDetection{QString(), PrinterFound::connected, device};
    if (probed.stage == "load")
        co_return PrinterDetection{QString(), PrinterFound::sdkMissing, device};
    const QString name = co_await _usbDeviceName();
    // Linux: the device is there, but this user is not in its group.
    if (m_platform == Platform::posix && probed.stage == "open" && probed.code == kPermissionCode)
        co_return PrinterDetection{name, PrinterFound::noPermission, device};
    // Plugged in but not opened: on Windows the driver is missing.
    co_return PrinterDetection{name, name.isEmpty() ? PrinterFound::notFound : PrinterFound::needsDriver,
                               device};
}

QCoro::Task<QString> PrinterLink::_usbDeviceName()
{
    try {
        if (m_platform == Platform::windows) {
            const QStringList arguments = powerShellArguments(kFindPrinterScript);
            auto job = devices().run(kPowerShell, arguments);
            const std::optional<QByteArray> output = co_await job;
            const QStringList lines = output ? _outputLines(*output) : QStringList();
            co_return lines.isEmpty() ? QString() : lines.first();
        }
        const QStringList printers = devices().usbPrinters();
        co_return printers.isEmpty() ? QString() : printers.first().trimmed();
    } catch (...) {
        co_return QString();
    }
}

QCoro::Task<QStringList> PrinterLink::listComPorts()
{
    try {
        if (m_platform == Platform::windows) {
            const QStringList arguments = powerShellArguments(kListPortsScript);
            auto job = devices().run(kPowerShell, arguments);
            const std::optional<QByteArray> output = co_await job;
            co_return output ? _comPorts(*output) : QStringList();
        }
        co_return _sortPorts(devices().serialPorts());
    } catch (...) {
        co_return QStringList();
    }
}

QStringList PrinterLink::_outputLines(const QByteArray &output)
{
    static const QRegularExpression lineEnd(u"\r?\n"_s);
    QByteArray bytes = output;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // UTF-8 as the script asks; an older shell that ignored it wrote the system's code page.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QStringDecoder(QStringConverter::System).decode(bytes);
    QStringList lines;
    for (const QString &raw : text.split(lineEnd)) {
        const QString trimmed = raw.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

QStringList PrinterLink::_comPorts(const QByteArray &output)
{
    static const QRegularExpression comName(u"^COM\\d+$"_s);
    QStringList ports;
    for (const QString &name : _outputLines(output)) {
        if (comName.match(name).hasMatch() && !ports.contains(name))
            ports << name;
    }
    std::stable_sort(ports.begin(), ports.end(), [](const QString &a, const QString &b) {
        return a.mid(3).toInt() < b.mid(3).toInt();
    });
    return ports;
}

QStringList PrinterLink::_sortPorts(QStringList names)
{
    names.removeDuplicates();
    static const QRegularExpression trailingNumber(u"^(.*?)(\\d+)$"_s);
    const auto key = [](const QString &name) {
        const QRegularExpressionMatch m = trailingNumber.match(name);
        return m.hasMatch() ? std::pair(m.captured(1), m.captured(2).toLongLong())
                            : std::pair(name, qint64(-1));
    };
    std::stable_sort(names.begin(), names.end(),
                     [&key](const QString &a, const QString &b) { return key(a) < key(b); });
    return names;
}

QString PrinterLink::permissionText(const QString &conn)
{
    const QString group = conn == u"COM" ? u"dialout"_s : u"lp"_s;
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("LOGNAME");
    if (user.isEmpty())
        user = ui("사용자 이름");
    // clang-format off
    return ui("이 사용자는 프린터를 쓸 권한이 없어요. 관리자에게 {p0} 그룹에 넣어 달라고 한 뒤 (sudo usermod -aG {p0} {p1}) 로그아웃했다가 다시 로그인해 주세요.", {group, user});
    // clang-format on
}

QString PrinterLink::message(const SewooResult &result, Job job, const QString &conn)
{
    if (result.code == 0) {
        switch (job) {
        case Job::reprint: return ui("영수증을 출력했어요.");
        case Job::test: return ui("테스트 출력을 보냈어요.");
        case Job::ruler: return ui("눈금을 출력했어요.");
        }
    }
    if (result.stage == "notwindows")
        return ui("Windows 에서만 영수증을 뽑을 수 있어요.");
    if (result.stage == "load")
        return ui("프린터 SDK(printer.sdk.dll)를 못 불렀어요.");
    if (result.stage == "open" && result.code == kPermissionCode && buildPlatform() == Platform::posix)
        return permissionText(conn);
    if (result.stage == "open")
        return ui("프린터를 못 열었어요. 연결·전원·포트를 확인해 주세요.");
    return ui("보내지 못했어요: {p0}",
              {QString(QString::fromStdString(result.stage) % u':' % QString::number(result.code))});
}
