/*
 * Builds a settings page of three cards, for printer status, connection with paper width, and test
 * page with automatic printing, and keeps it in step with a PrinterLink. The constructor creates
 * the widgets once; render() then fills in their texts, visibility and enabled state from the link
 * and the last scan. Handlers therefore change the link first, redraw, and save. scan() lists the
 * serial ports, repairs a stale port choice, then probes for the printer; it runs from
 * loadedNow(), the rescan button, a change of connection and a finished test page. Overlapping
 * scans are told apart by a serial number, and coroutines that use the tab after a wait first
 * check that it still exists.
 */
#include "settings/devices/printer_tab.h"

#include "settings/devices/device_tab_kit.h"

#include "core/app_language.h"
#include "core/log.h"
#include "platform/launcher.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/spinner.h"
#include "widgets/tinted_label.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// These strings are compared with PrinterLink::conn() and passed to setConn(), so they must stay
// spelled the way the link spells its connection kinds.
const QString kUsb = u"USB"_s;
const QString kCom = u"COM"_s;
const QString kNet = u"NET"_s;
// Each rate is stored in the combo box as an int and looked up again by value. A saved rate
// outside this list, say 4800, is not found and leaves the box with nothing selected.
const QList<int> kBauds = {9600, 19200, 38400, 57600, 115200};
// Shared by the spinner, the icon that replaces it and the indent of the info line, so that
// swapping spinner and icon does not shift the row.
constexpr int kStatusIconSize = 26;

using devicetab::button;
using devicetab::heading;

// The kind is kept on the button as a property, because both the click handler and
// renderConnection() read it back from there instead of keeping a separate map.
QPushButton *chip(const QString &name, const QString &kind)
{
    QPushButton *b = devicetab::chip(name, kind, 20);
    b->setProperty("kind", kind);
    return b;
}

using devicetab::styleChip;

struct StatusLook
{
    QString icon;
    QColor color;
};

// An empty optional means that no scan has delivered an outcome yet, which looks like searching.
// The switch has no default, so a compiler can warn when an enumerator is added without a look;
// the last return covers a value outside the enumerators.
StatusLook lookOf(std::optional<PrinterFound> found)
{
    if (!found)
        return {u"search"_s, Zede::color::secondary};
    switch (*found) {
    case PrinterFound::connected:
        return {u"check-circle"_s, Zede::color::brand};
    case PrinterFound::needsDriver:
        return {u"warning"_s, Zede::color::orange};
    case PrinterFound::notFound:
        return {u"usb-off"_s, Zede::color::secondary};
    case PrinterFound::sdkMissing:
        return {u"error"_s, Zede::color::red};
    case PrinterFound::unsupported:
        return {u"desktop"_s, Zede::color::secondary};
    case PrinterFound::noPermission:
        return {u"warning"_s, Zede::color::orange};
    }
    return {u"search"_s, Zede::color::secondary};
}

// The connection kind matters only for a missing permission, where the link words the advice for
// that kind. A value outside the enumerators gives an empty text.
QString statusText(std::optional<PrinterFound> found, const QString &conn)
{
    if (!found)
        return ui("프린터를 찾는 중…");
    switch (*found) {
    case PrinterFound::connected:
        return ui("프린터 연결됨 — 바로 쓸 수 있어요.");
    case PrinterFound::needsDriver:
        return ui("프린터가 꽂혀 있는데 드라이버가 없어요. 드라이버를 설치해 주세요.");
    case PrinterFound::notFound:
        return ui("프린터를 못 찾았어요. 케이블·전원을 확인하고 다시 찾아 주세요.");
    case PrinterFound::sdkMissing:
        return ui("프린터 SDK(printer.sdk.dll)를 못 불렀어요.");
    case PrinterFound::unsupported:
        return ui("Windows 에서만 영수증을 뽑을 수 있어요.");
    case PrinterFound::noPermission:
        return PrinterLink::permissionText(conn);
    }
    return {};
}

} // namespace

// The load and save callbacks capture the parameter rather than m_link, since the base class is
// built before the members. They hold a reference, as does m_link, so the link has to outlive the
// tab.
PrinterTab::PrinterTab(PrinterLink &link, Launcher &launcher, QWidget *parent)
    : DeviceTab(u"printerTab"_s, u"printerLoading"_s,
                {[&link] { return link.load(); }, [&link] { return link.save(); }, lcPrinter},
                parent),
      m_link(link), m_launcher(launcher)
{
    ReadableList *list = this->list();

    // 1. Status
    auto *status = new Card;
    status->setObjectName(u"statusCard"_s);
    m_statusSpinner = new Spinner(kStatusIconSize);
    m_statusSpinner->setObjectName(u"statusSpinner"_s);
    m_statusIcon = new QLabel;
    m_statusIcon->setObjectName(u"statusIcon"_s);
    m_statusIcon->setFixedSize(kStatusIconSize, kStatusIconSize);
    m_statusText =
        plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::secondary, LabelWrap::Wrap);
    m_statusText->setObjectName(u"statusText"_s);
    m_rescan = button(u"rescanButton"_s, Zede::Role::Text);
    m_rescan->setIcon(Zede::icon(u"refresh"_s, Zede::color::brandText));
    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(12);
    statusRow->addWidget(m_statusSpinner, 0, Qt::AlignVCenter);
    statusRow->addWidget(m_statusIcon, 0, Qt::AlignVCenter);
    statusRow->addWidget(m_statusText, 1);
    statusRow->addWidget(m_rescan, 0, Qt::AlignVCenter);
    status->body()->addLayout(statusRow);
    m_statusInfo =
        plainLabel({}, Zede::font(15, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    m_statusInfo->setObjectName(u"statusInfo"_s);
    m_statusInfo->setTextFormat(Qt::PlainText); // the name the system gives the device
    // Indents by the icon's 26 pixels plus the row spacing of 12, so the info starts 38 pixels in,
    // directly under the status text. A change to the spacing above has to be repeated here.
    m_statusInfo->setContentsMargins(kStatusIconSize + 12, 0, 0, 0);
    status->body()->addWidget(m_statusInfo);
    m_driver = button(u"driverButton"_s);
    m_driver->setIcon(Zede::icon(u"download"_s, Zede::color::ink));
    status->body()->addWidget(m_driver, 0, Qt::AlignLeft);
    list->addRow(status);

    // 2. Connection
    auto *conn = new Card;
    conn->setObjectName(u"connectionCard"_s);
    m_connTitle =
        plainLabel({}, Zede::font(20, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_connLead =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    conn->body()->addWidget(heading(m_connTitle, m_connLead));
    m_chipUsb = chip(u"connUsb"_s, kUsb);
    m_chipCom = chip(u"connCom"_s, kCom);
    m_chipNet = chip(u"connNet"_s, kNet);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    for (QPushButton *c : {m_chipUsb, m_chipCom, m_chipNet}) {
        chips->addWidget(c);
        // The returned task is dropped on purpose: a QCoro task starts running at once and carries
        // on without being awaited.
        connect(c, &QPushButton::clicked, this,
                [this, c] { chooseConn(c->property("kind").toString()); });
    }
    chips->addStretch(1);
    conn->body()->addLayout(chips);

    m_usbNote =
        plainLabel({}, Zede::font(16.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);

    m_usbNote->setObjectName(u"usbNote"_s);
    conn->body()->addWidget(m_usbNote);
    m_usbDevice =
        plainLabel({}, Zede::font(16.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    m_usbDevice->setObjectName(u"usbDevice"_s);
    // The device path comes from the system, so it is shown literally and not read as rich text.
    m_usbDevice->setTextFormat(Qt::PlainText);
    m_usbDevice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    conn->body()->addWidget(m_usbDevice);

    m_netBox = new QWidget;
    auto *net = new QVBoxLayout(m_netBox);
    net->setContentsMargins(0, 0, 0, 0);
    m_ip = new QLineEdit;
    m_ip->setObjectName(u"ipField"_s);
    m_ip->setPlaceholderText(u"192.168.0.50"_s);
    m_ip->setMaximumWidth(360);
    net->addWidget(m_ip);
    conn->body()->addWidget(m_netBox);
    // textEdited is emitted for typing but not for setText(), so the field being refilled by
    // render() does not come back here and save again. The link gets the trimmed text while the
    // field keeps what was typed.
    connect(m_ip, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_link.setTarget(text.trimmed());
        render();
        saveSettings();
    });

    m_comBox = new QWidget;
    auto *com = new QHBoxLayout(m_comBox);
    com->setContentsMargins(0, 0, 0, 0);
    com->setSpacing(12);
    m_portLabel =
        plainLabel({}, Zede::font(16.5, Zede::SemiBold), Zede::color::secondary, LabelWrap::Wrap);
    m_port = new QComboBox;
    m_port->setObjectName(u"portCombo"_s);
    m_baudLabel =
        plainLabel({}, Zede::font(16.5, Zede::SemiBold), Zede::color::secondary, LabelWrap::Wrap);
    m_baud = new QComboBox;
    m_baud->setObjectName(u"baudCombo"_s);
    for (int baud : kBauds)
        m_baud->addItem(QString::number(baud), baud);
    for (QComboBox *box : {m_port, m_baud})
        box->setCursor(Qt::PointingHandCursor);
    auto *portCol = new QVBoxLayout;
    portCol->setSpacing(6);
    portCol->addWidget(m_portLabel);
    portCol->addWidget(m_port);
    auto *baudCol = new QVBoxLayout;
    baudCol->setSpacing(6);
    baudCol->addWidget(m_baudLabel);
    baudCol->addWidget(m_baud);
    auto *baudBox = new QWidget;
    baudBox->setFixedWidth(140);
    baudBox->setLayout(baudCol);
    baudCol->setContentsMargins(0, 0, 0, 0);
    com->addLayout(portCol, 1);
    com->addWidget(baudBox, 0, Qt::AlignBottom);
    conn->body()->addWidget(m_comBox);
    // activated is emitted only for a choice made by the user, so render() can move the current
    // index without changing the target or saving.
    connect(m_port, &QComboBox::activated, this, [this](int index) {
        m_link.setTarget(m_port->itemText(index));
        render();
        saveSettings();
    });
    connect(m_baud, &QComboBox::activated, this, [this](int index) {
        bool ok = false;
        // An item without a positive number, including an invalid index with no data, falls back
        // to 9600 rather than handing zero to the link.
        const int baud = m_baud->itemData(index).toInt(&ok);
        m_link.setBaud(ok && baud > 0 ? baud : 9600);
        render();
        saveSettings();
    });

    m_noPorts =
        plainLabel({}, Zede::font(16.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);

    m_noPorts->setObjectName(u"noPortsNote"_s);
    conn->body()->addWidget(m_noPorts);

    conn->body()->addWidget(divider());
    m_widthLabel = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    // Overrides the wrapping asked for on creation, so the label stays on one line when the width
    // row gets narrow.
    m_widthLabel->setWordWrap(false);
    m_minus = button(u"colsMinus"_s);
    m_minus->setText(u"−"_s);
    m_plus = button(u"colsPlus"_s);
    m_plus->setText(u"+"_s);
    for (QPushButton *b : {m_minus, m_plus})
        b->setFixedWidth(54);
    m_cols = plainLabel({}, Zede::font(20, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_cols->setObjectName(u"colsLabel"_s);
    m_cols->setWordWrap(false);
    m_cols->setAlignment(Qt::AlignCenter);
    m_cols->setMinimumWidth(72);
    m_ruler = button(u"rulerButton"_s);
    m_ruler->setIcon(Zede::icon(u"ruler"_s, Zede::color::ink));
    auto *width = new QHBoxLayout;
    width->setSpacing(10);
    width->addWidget(m_widthLabel);
    width->addSpacing(8);
    width->addWidget(m_minus);
    width->addWidget(m_cols);
    width->addWidget(m_plus);
    width->addStretch(1);
    width->addWidget(m_ruler);
    conn->body()->addLayout(width);
    m_widthHint = plainLabel({}, Zede::font(15, Zede::Medium), Zede::color::muted, LabelWrap::Wrap);
    m_widthHint->setObjectName(u"widthHint"_s);
    conn->body()->addWidget(m_widthHint);
    // The handlers do not check the range themselves; renderConnection() disables the button that
    // would step past a limit.
    connect(m_minus, &QPushButton::clicked, this, [this] { changeCols(-1); });
    connect(m_plus, &QPushButton::clicked, this, [this] { changeCols(+1); });
    connect(m_ruler, &QPushButton::clicked, this, [this] { printRuler(); });
    list->addRow(conn);

    // 3. Test and automatic printing
    auto *test = new Card;
    test->setObjectName(u"testCard"_s);
    m_testTitle =
        plainLabel({}, Zede::font(20, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_testLead =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    test->body()->addWidget(heading(m_testTitle, m_testLead));
    m_test = button(u"testButton"_s, Zede::Role::Filled);
    m_test->setIcon(Zede::icon(u"receipt"_s, Qt::white));
    test->body()->addWidget(m_test, 0, Qt::AlignLeft);
    connect(m_test, &QPushButton::clicked, this, [this] { testPrint(); });
    test->body()->addWidget(divider());
    m_autoTitle = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    m_autoLead =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    m_auto = new Switch;
    m_auto->setObjectName(u"autoPrintSwitch"_s);
    auto *autoRow = new QHBoxLayout;
    autoRow->setSpacing(16);
    autoRow->addWidget(heading(m_autoTitle, m_autoLead), 1);
    autoRow->addWidget(m_auto, 0, Qt::AlignVCenter);
    test->body()->addLayout(autoRow);
    connect(m_auto, &Switch::clicked, this, [this](bool on) {
        m_link.setAutoPrint(on);
        render();
        saveSettings();
    });
    list->addRow(test);
    list->addStretch();

    connect(m_rescan, &QPushButton::clicked, this, [this] { scan(); });
    connect(m_driver, &QPushButton::clicked, this, &PrinterTab::openDriverPage);

    // Width and busy change inside the link, also from jobs the tab does not await.
    connect(&m_link, &PrinterLink::revisionChanged, this, &PrinterTab::render);
    // Both calls stay at the end: render() dereferences the widget pointers set above, and init()
    // starts the base class's work, which may draw the page as well.
    render();
    init();
}

PrinterTab::~PrinterTab() = default;

QUrl PrinterTab::driverPageUrl()
{
    // The maker's site comes from the build (BOSS_PRINTER_DRIVER_SITE); the page is fixed.
    QUrl url(QStringLiteral(BOSS_PRINTER_DRIVER_SITE));
    // setPath() and setQuery() replace whatever path or query the configured address has, so a
    // path added to the build setting would have no effect.
    url.setPath(u"/eng/page/"_s);
    url.setQuery(u"pid=product_view&pr_id=8"_s);
    return url;
}

// Finishes when its scan has finished or has given way to a newer one.
QCoro::Task<void> PrinterTab::loadedNow()
{
    auto scanning = scan();
    co_await scanning;
}

// Works in two steps with a redraw after each, so the port list is up to date while the slower
// question of whether a printer answers is still open. The spinner is switched off only by the
// scan that is still the latest at the end.
QCoro::Task<void> PrinterTab::scan()
{
    QPointer<PrinterTab> self(this);
    PrinterLink &link = m_link;
    // Each call takes the next number and thereby retires the ones before it. If scan 3 is waiting
    // when a click starts scan 4, scan 3 wakes up, sees 3 != 4 and leaves; it must not clear
    // m_scanning, which now belongs to scan 4.
    const int serial = ++m_scanSerial;
    m_scanning = true;
    render();

    auto listing = link.listComPorts();
    QStringList ports = co_await listing;
    // The pointer has to be tested first, because reading m_scanSerial already needs a living tab.
    if (!self || serial != m_scanSerial)
        co_return;
    m_ports = ports;
    // Done before detect(), so that probing starts with the link already on a port from the new
    // list. Other connection kinds keep their target, which is not a serial port.
    if (link.conn() == kCom) {
        // A port that is gone gives way to the first one found (saved with the next save()).
        const QString chosen = link.target();
        // With target COM5 and ports COM3 and COM7, the target becomes COM3. If no ports were
        // found, the stale target is cleared; a target still in the list is kept.
        if (!chosen.isEmpty() && !ports.contains(chosen))
            link.setTarget(ports.isEmpty() ? QString() : ports.first());
        else if (chosen.isEmpty() && !ports.isEmpty())
            link.setTarget(ports.first());
    }
    render();

    PrinterDetection detection;
    try {
        auto probing = link.detect();
        detection = co_await probing;
    } catch (...) {
        qCWarning(lcPrinter) << "printer detection failed:" << BossLog::currentError();
        // A failed probe is shown as a printer that was not found. Going on instead of returning
        // matters, because the lines below end the scanning state; without them the spinner would
        // keep turning and the rescan button would stay disabled.
        detection = PrinterDetection{QString(), PrinterFound::notFound, QString()};
    }
    // Checked again because the tab may have closed, or another scan started, during the second
    // wait.
    if (!self || serial != m_scanSerial)
        co_return;
    // State, info and device are replaced together with no wait in between, so the page does not
    // mix the outcome of two scans.
    m_found = detection.state;
    m_info = detection.info;
    m_device = detection.device;
    m_scanning = false;
    render();
}

// The kind is taken by value because the coroutine outlives the caller's temporary string. The
// choice is drawn at once, then saved, and only then is the printer looked for over the new
// connection.
QCoro::Task<void> PrinterTab::chooseConn(QString kind)
{
    QPointer<PrinterTab> self(this);
    m_link.setConn(kind);
    render();
    auto saving = saveSettings();
    co_await saving;
    // scan() is a member call, so the tab must still exist after the wait for saving.
    if (!self)
        co_return;
    auto scanning = scan();
    co_await scanning;
}

// Asks the link for one column more or less, for example 39 from 40 with a delta of -1. Nothing is
// redrawn here: the new width reaches the page through revisionChanged. The tab is not used after
// the wait, so no QPointer is needed.
QCoro::Task<void> PrinterTab::changeCols(int delta)
{
    const int cols = m_link.cols() + delta;
    try {
        auto job = m_link.setCols(cols);
        co_await job;
    } catch (...) {
        qCWarning(lcPrinter) << "paper width not changed:" << BossLog::currentError();
    }
}

QCoro::Task<void> PrinterTab::testPrint()
{
    QPointer<PrinterTab> self(this);
    // Calling an empty std::function would throw, so without a provider the link gets an empty
    // name.
    const QString martName = m_martName ? m_martName() : QString();
    auto job = m_link.testPrint(martName);
    const SewooResult result = co_await job;
    if (!self)
        co_return;
    SnackBar::show(this, PrinterLink::message(result, PrinterLink::Job::test, m_link.conn()));
    // Looks for the printer again, so that the status card reflects its state after the print and
    // not the one from before.
    auto scanning = scan();
    co_await scanning;
}

// Unlike testPrint(), this only reports the outcome and does not scan again.
QCoro::Task<void> PrinterTab::printRuler()
{
    QPointer<PrinterTab> self(this);
    SewooResult result;
    try {
        auto job = m_link.printRuler();
        result = co_await job;
    } catch (...) {
        // Reported like a crashed test page rather than lost in a job nobody awaits.
        qCWarning(lcPrinter) << "ruler failed:" << BossLog::currentError();
        result = SewooResult{-999, "crash"};
    }
    if (!self)
        co_return;
    SnackBar::show(this, PrinterLink::message(result, PrinterLink::Job::ruler, m_link.conn()));
}

void PrinterTab::openDriverPage()
{
    // A refusal to open the page is the only outcome reported; on success the page itself is the
    // answer.
    if (!m_launcher.openUrl(driverPageUrl()))
        SnackBar::show(this, ui("받는 곳을 열 수 없어요."));
}

// Redraws the whole page from current state and can be repeated at will, which is why handlers,
// scan steps and the link's signal can all call it. Texts are looked up with ui() on every pass
// rather than once in the constructor.
void PrinterTab::render()
{
    showLoadedPage();
    renderStatus();
    renderConnection();

    const bool busy = m_link.busy();
    m_testTitle->setText(ui("테스트 출력"));
    m_testLead->setText(ui("프린터가 제대로 연결됐는지 한글로 한 장 뽑아 봅니다."));
    m_test->setText(busy ? ui("출력하는 중…") : ui("테스트 출력"));
    // Needs both a link that is ready and no running job, so a second click during a print cannot
    // queue another page.
    m_test->setEnabled(m_link.ready() && !busy);
    m_autoTitle->setText(ui("새 주문 자동 출력"));
    m_autoLead->setText(ui("새 주문이 들어오면 영수증을 자동으로 뽑습니다."));
    // Keeps setChecked() from emitting signals, so that drawing the saved value is not taken for
    // the owner flipping the switch.
    const QSignalBlocker blockSwitch(m_auto);
    m_auto->setChecked(m_link.autoPrint());
}

void PrinterTab::renderStatus()
{
    const StatusLook look = lookOf(m_found);
    m_statusSpinner->setVisible(m_scanning);
    m_statusIcon->setVisible(!m_scanning);
    // Drawn for the screen's current pixel ratio on each pass, so the icon stays sharp on scaled
    // displays.
    m_statusIcon->setPixmap(
        Zede::pixmap(look.icon, look.color, kStatusIconSize, false, devicePixelRatioF()));
    // A pixmap cannot tell which icon it came from, so the name is kept beside it as a property.
    m_statusIcon->setProperty("iconName", look.icon);
    m_statusText->setText(m_scanning ? ui("프린터를 찾는 중…")
                                     : statusText(m_found, m_link.conn()));
    m_statusText->setColor(look.color);
    m_rescan->setText(ui("다시 찾기"));
    m_rescan->setEnabled(!m_scanning);
    m_statusInfo->setText(m_info);
    m_statusInfo->setVisible(!m_info.isEmpty());
    m_driver->setText(ui("드라이버 받기"));
    // Offered also when nothing was found, not only when the driver is known to be missing. Before
    // the first outcome the optional is empty, equals neither value, and the button stays hidden.
    m_driver->setVisible(m_found == PrinterFound::needsDriver || m_found == PrinterFound::notFound);
}

void PrinterTab::renderConnection()
{
    const QString kind = m_link.conn();
    m_connTitle->setText(ui("연결 방법"));
    m_connLead->setText(
        ui("SEWOO SLK-TS100 같은 ESC/POS 감열 영수증 프린터를 공식 SDK 로 씁니다."));
    m_chipUsb->setText(ui("USB 케이블"));
    m_chipCom->setText(ui("시리얼 포트"));
    m_chipNet->setText(ui("네트워크(IP)"));
    for (QPushButton *c : {m_chipUsb, m_chipCom, m_chipNet}) {
        const QSignalBlocker block(c);
        styleChip(c, c->property("kind").toString() == kind);
    }

    // Everything that is neither COM nor NET counts as USB for the notes below, while a chip is
    // highlighted only on an exact match.
    const bool com = kind == kCom;
    const bool net = kind == kNet;
    m_usbNote->setText(ui("USB 로 꽂으면 바로 잡혀요. 드라이버만 깔려 있으면 됩니다."));
    m_usbNote->setVisible(!com && !net);
    m_usbDevice->setText(ui("USB 로 보낼 장치: {p0}", {m_device}));
    // Shown only once a scan has named a device.
    m_usbDevice->setVisible(!com && !net && !m_device.isEmpty());

    m_netBox->setVisible(net);
    // The label is set only when its text differs, so the frequent redraws do not apply it again.
    if (const QString ipLabel = ui("IP 주소"); Zede::fieldLabelOf(m_ip) != ipLabel)
        Zede::fieldLabel(m_ip, ipLabel);
    // Leaves the owner's typing (spaces included) alone while it matches the setting.
    if (m_ip->text().trimmed() != m_link.target())
        m_ip->setText(m_link.target());

    // For a serial connection exactly one of the combo boxes and the note is visible, depending on
    // whether ports were found; for the other kinds neither is.
    m_comBox->setVisible(com && !m_ports.isEmpty());
    m_noPorts->setVisible(com && m_ports.isEmpty());
    m_noPorts->setText(ui("연결된 시리얼 포트가 없어요. 케이블을 확인하고 다시 찾아 주세요."));
    m_portLabel->setText(ui("포트 고르기"));
    m_baudLabel->setText(ui("전송 속도"));
    {
        const QSignalBlocker block(m_port);
        QStringList shown;
        for (int i = 0; i < m_port->count(); ++i)
            shown << m_port->itemText(i);
        // The list is rebuilt only when the ports changed. Clearing it on every redraw would
        // disturb a list the owner has open just because a job started or ended.
        if (shown != m_ports) {
            m_port->clear();
            m_port->addItems(m_ports);
        }
        // A target missing from the list gives index -1, which shows no selection instead of a
        // wrong port.
        m_port->setCurrentIndex(int(m_ports.indexOf(m_link.target())));
    }
    {
        const QSignalBlocker block(m_baud);
        m_baud->setCurrentIndex(m_baud->findData(m_link.baud()));
    }

    const int cols = m_link.cols();
    const bool busy = m_link.busy();
    m_widthLabel->setText(ui("용지 폭"));
    m_cols->setText(ui("{p0}칸", {cols}));
    // The limits themselves can be reached: at minCols only minus is disabled, at maxCols only
    // plus.
    m_minus->setEnabled(cols > PrinterLink::minCols);
    m_plus->setEnabled(cols < PrinterLink::maxCols);
    m_ruler->setText(ui("눈금 출력"));
    // Waits only for a running job; unlike the test page it does not ask whether the link is
    // ready.
    m_ruler->setEnabled(!busy);
    m_widthHint->setText(
        ui("폭이 안 맞으면 「눈금 출력」을 찍어, 안 끊기고 보이는 마지막 숫자로 맞추세요."));
}
