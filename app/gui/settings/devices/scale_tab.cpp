/*
 * Builds a settings page for a label scale, with cards for the model, the connection, a note and
 * the records received, and draws it from a ScaleLink. The link holds the settings, the connection
 * status and the records; the tab itself keeps only widgets. Choices and typing go into the link
 * and are then saved, while the link's revisionChanged signal leads back to render(), which also
 * rebuilds the record rows. Connecting and exporting run as coroutines that end in a short message
 * to the owner.
 */
#include "settings/devices/scale_tab.h"

#include "core/app_language.h"
#include "core/log.h"
#include "platform/file_dialogs.h"
#include "services/export.h"
#include "services/scale_link.h"
#include "settings/devices/device_tab_kit.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace devicetab;

namespace {

// Whatever is not the network value gets the dongle's label, so a third connection kind would need
// its own case here. The link's constants are byte strings and are converted before comparing.
QString connLabel(const QString &conn)
{
    if (conn == QString::fromUtf8(ScaleLink::connNetwork))
        return ui("네트워크(TCP/IP)");
    return ui("무선 동글(COM 포트)");
}

QString recordLine(const ScaleRecord &r)
{
    QStringList parts;
    if (r.time.isValid())
        parts << r.time.toString(u"HH:mm:ss"_s);
    for (const QString &text : {r.name, r.traceNo, r.barcode}) {
        if (!text.isEmpty())
            parts << text;
    }
    parts << ui("{p0}원", {r.price}) << ui("{p0}kg", {QString::number(r.weight, 'f', 3)});
    return parts.join(u" · "_s);
}

} // namespace

// The callbacks for the base class use the parameter because m_link is not yet set while the base
// is built. The link and the dialogs are held by reference and must outlive the tab.
ScaleTab::ScaleTab(ScaleLink &link, FileDialogs &dialogs, QWidget *parent)
    : DeviceTab(u"scaleTab"_s, u"scaleLoading"_s,
                {[&link] { return link.load(); }, [&link] { return link.save(); }, lcDevices},
                parent),
      m_link(link), m_dialogs(dialogs)
{
    ReadableList *list = this->list();

    // 1. The model
    auto *modelCard = new Card;
    modelCard->setObjectName(u"scaleModelCard"_s);
    m_modelTitle =
        plainLabel({}, Zede::font(20, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_modelLead =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    modelCard->body()->addWidget(heading(m_modelTitle, m_modelLead));
    auto *modelRow = new QHBoxLayout;
    modelRow->setSpacing(8);
    for (const QString &model : ScaleLink::models()) {
        QPushButton *c = chip(u"scaleModel"_s + model, model);
        c->setText(model);
        m_modelChips.append(c);
        modelRow->addWidget(c);
        // The model is captured by value, as the loop's reference is gone by the time of a click.
        // The task is not awaited; a QCoro task runs on by itself.
        connect(c, &QPushButton::clicked, this, [this, model] { chooseModel(model); });
    }
    modelRow->addStretch(1);
    modelCard->body()->addLayout(modelRow);
    list->addRow(modelCard);

    // 2. The connection
    auto *connCard = new Card;
    connCard->setObjectName(u"scaleConnCard"_s);
    m_connTitle =
        plainLabel({}, Zede::font(20, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_connLead =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    connCard->body()->addWidget(heading(m_connTitle, m_connLead));
    auto *connRow = new QHBoxLayout;
    connRow->setSpacing(8);
    // The order matters: the loop below gives the first entry the dongle's object name and the
    // second the network's.
    const QStringList conns{QString::fromUtf8(ScaleLink::connDongle),
                            QString::fromUtf8(ScaleLink::connNetwork)};
    for (qsizetype n = 0; n < conns.size(); ++n) {
        const QString conn = conns.at(n);
        QPushButton *c = chip(n == 0 ? u"scaleConnDongle"_s : u"scaleConnNetwork"_s, conn);
        m_connChips.append(c);
        connRow->addWidget(c);
        connect(c, &QPushButton::clicked, this, [this, conn] { chooseConn(conn); });
    }
    connRow->addStretch(1);
    connCard->body()->addLayout(connRow);

    m_fields = new QWidget;
    auto *fields = new QHBoxLayout(m_fields);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(12);
    m_target = new QLineEdit;
    m_target->setObjectName(u"scaleTargetField"_s);
    m_target->setMaximumWidth(360);
    fields->addWidget(m_target, 1);
    m_port = new QLineEdit;
    m_port->setObjectName(u"scalePortField"_s);
    // Only a hint for on-screen keyboards. Letters can still be typed, so the text goes through
    // parsePort() before it reaches the link.
    m_port->setInputMethodHints(Qt::ImhDigitsOnly);
    m_port->setFixedWidth(120);
    fields->addWidget(m_port);
    fields->addStretch(1);
    connCard->body()->addWidget(m_fields);
    // Reacts to typing only, since textEdited is not emitted by setText(); render() can refill the
    // field without causing another save.
    connect(m_target, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_link.setTarget(text);
        saveSettings();
    });
    connect(m_port, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_link.setPort(ScaleLink::parsePort(text));
        saveSettings();
    });

    m_connect = button(u"scaleConnectButton"_s, Zede::Role::Filled);
    m_connect->setIcon(Zede::icon(u"link"_s, Qt::white));
    connCard->body()->addWidget(m_connect, 0, Qt::AlignLeft);
    connect(m_connect, &QPushButton::clicked, this, [this] { connectScale(); });
    list->addRow(connCard);

    // 3. Only a frame for now
    auto *noteCard = new Card;
    noteCard->setObjectName(u"scaleNoteCard"_s);
    auto *noteIcon = new QLabel;
    noteIcon->setPixmap(
        Zede::pixmap(u"info"_s, Zede::color::orange, 26, false, devicePixelRatioF()));
    noteIcon->setFixedSize(26, 26);
    m_frameNote =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    m_frameNote->setObjectName(u"scaleFrameNote"_s);
    auto *noteRow = new QHBoxLayout;
    noteRow->setSpacing(12);
    noteRow->addWidget(noteIcon, 0, Qt::AlignTop);
    noteRow->addWidget(m_frameNote, 1);
    noteCard->body()->addLayout(noteRow);
    list->addRow(noteCard);

    // 4. Received records
    auto *receivedCard = new Card;
    receivedCard->setObjectName(u"scaleReceivedCard"_s);
    m_receivedTitle = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    m_receivedTitle->setObjectName(u"scaleReceivedTitle"_s);
    m_clear = button(u"scaleClearButton"_s);
    m_export = button(u"scaleExportButton"_s);
    m_export->setIcon(Zede::icon(u"download"_s, Zede::color::ink));
    auto *receivedRow = new QHBoxLayout;
    receivedRow->setSpacing(8);
    receivedRow->addWidget(m_receivedTitle, 1);
    receivedRow->addWidget(m_clear, 0, Qt::AlignVCenter);
    receivedRow->addWidget(m_export, 0, Qt::AlignVCenter);
    receivedCard->body()->addLayout(receivedRow);
    // Does not redraw by itself but relies on the link's revisionChanged signal.
    connect(m_clear, &QPushButton::clicked, this, [this] { m_link.clear(); });
    connect(m_export, &QPushButton::clicked, this, [this] { exportReceived(); });
    m_empty = plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::muted, LabelWrap::Wrap);
    m_empty->setObjectName(u"scaleEmpty"_s);
    receivedCard->body()->addWidget(m_empty);
    m_records = new QWidget;
    m_records->setObjectName(u"scaleRecords"_s);
    // The layout belongs to m_records and starts out empty; renderRecords() fills it and empties
    // it again.
    m_recordRows = new QVBoxLayout(m_records);
    m_recordRows->setContentsMargins(0, 0, 0, 0);
    m_recordRows->setSpacing(6);
    receivedCard->body()->addWidget(m_records);
    list->addRow(receivedCard);
    list->addStretch();

    // Connected before init(), so that changes made while the settings load are drawn too.
    // render() needs the widgets above to exist, so these calls stay last.
    connect(&m_link, &ScaleLink::revisionChanged, this, &ScaleTab::render);
    render();
    init();
}

ScaleTab::~ScaleTab() = default;

// Shows the choice at once and then saves it. Nothing of the tab is used after the wait, so there
// is no check that it still exists. The parameter is a copy because the coroutine outlives the
// caller.
QCoro::Task<void> ScaleTab::chooseModel(QString model)
{
    m_link.setModel(model);
    render();
    auto saving = saveSettings();
    co_await saving;
}

// Redraws before saving, because the choice also decides which fields are visible and whether the
// target is labelled as a COM port or an IP address.
QCoro::Task<void> ScaleTab::chooseConn(QString conn)
{
    m_link.setConn(conn);
    render();
    auto saving = saveSettings();
    co_await saving;
}

// The outcome is read from the link's status after the wait, not from a return value. An exception
// is only logged and ends the call before the status is looked at.
QCoro::Task<void> ScaleTab::connectScale()
{
    QPointer<ScaleTab> self(this);
    try {
        auto connecting = m_link.connect();
        co_await connecting;
    } catch (...) {
        qCWarning(lcDevices) << "scale connect failed:" << BossLog::currentError();
        co_return;
    }
    if (!self)
        co_return;
    // Only these two states get a message: settings still missing, and a connection that is not
    // available yet. Any other status passes without one.
    if (m_link.status() == QLatin1String(ScaleLink::notset))
        SnackBar::show(this, ui("기종·연결 방법·주소를 먼저 골라 주세요."));
    else if (m_link.status() == QLatin1String(ScaleLink::notready))
        SnackBar::show(this, ui("아직 틀이에요 — CAS 통신 규격을 받으면 실제로 연결됩니다."));
}

QCoro::Task<void> ScaleTab::exportReceived()
{
    // The message is handed over with {p0} still open, to be filled once the export has a result.
    auto telling = exportThenSay(this, m_link.exportReceived(m_dialogs), uiKey("저장했어요: {p0}"));
    co_await telling;
}

// Draws everything from the link and can be repeated at any time. Signals are blocked while chips
// are restyled, so that drawing the state is not mistaken for a click.
void ScaleTab::render()
{
    showLoadedPage();

    m_modelTitle->setText(ui("라벨 저울"));
    m_modelLead->setText(ui("정육·야채 라벨 저울에서 이력번호·상품명·가격·바코드를 받아 옵니다."));
    for (QPushButton *c : std::as_const(m_modelChips)) {
        const QSignalBlocker block(c);
        styleChip(c, c->property("value").toString() == m_link.model());
    }

    const QString conn = m_link.conn();
    const bool network = conn == QString::fromUtf8(ScaleLink::connNetwork);
    m_connTitle->setText(ui("연결 방법"));
    // One literal: the language test reads each text whole.
    // clang-format off
    m_connLead->setText(ui("동글로 무선 연결하면 보통 COM 포트로 잡힙니다. 네트워크로 붙으면 저울 IP 주소를 적습니다."));
    // clang-format on
    for (QPushButton *c : std::as_const(m_connChips)) {
        const QString value = c->property("value").toString();
        const QSignalBlocker block(c);
        c->setText(connLabel(value));
        styleChip(c, value == conn);
    }
    // Without a chosen connection it is unclear what the target field would mean, so the fields
    // stay hidden until there is one.
    m_fields->setVisible(!conn.isEmpty());
    // Sets a field's label only when the text differs, for example when the target changes from
    // COM port to IP address, and not on every redraw.
    const auto labelInside = [](QLineEdit *field, const QString &text) {
        if (Zede::fieldLabelOf(field) != text)
            Zede::fieldLabel(field, text);
    };
    labelInside(m_target, network ? ui("저울 IP 주소") : ui("COM 포트"));
    m_target->setPlaceholderText(network ? u"192.168.0.50"_s : u"COM5"_s);
    // Leaves the owner's typing alone while it matches the setting.
    if (m_target->text().trimmed() != m_link.target())
        m_target->setText(m_link.target());
    // A port number means something only for the network; a dongle is addressed by its COM port in
    // the target field alone.
    m_port->setVisible(network);
    labelInside(m_port, ui("포트"));
    // Compares parsed numbers, not texts, so typing that already stands for the stored port is
    // left as it is. An empty field is filled with the link's port.
    if (ScaleLink::parsePort(m_port->text()) != m_link.port() || m_port->text().isEmpty())
        m_port->setText(QString::number(m_link.port()));
    m_connect->setText(ui("연결하기"));
    // One literal: the language test reads each text whole.
    // clang-format off
    m_frameNote->setText(ui("아직 틀이에요. CAS 통신 규격(R13F·스트림)을 받으면 실제로 저울 데이터를 받아 아래에 쌓입니다."));
    // clang-format on
    renderRecords();
}

// Rebuilds all rows on each call instead of working out what changed; the limit on shown rows
// keeps that cheap.
void ScaleTab::renderRecords()
{
    const QList<ScaleRecord> received = m_link.received();
    // Counts all the records received, also those beyond the rows shown below.
    m_receivedTitle->setText(ui("받은 데이터 {p0}건", {qint64(received.size())}));
    m_clear->setText(ui("비우기"));
    m_export->setText(ui("엑셀로 빼기"));
    m_clear->setVisible(!received.isEmpty());
    m_export->setVisible(!received.isEmpty());
    m_empty->setText(ui("아직 받은 데이터가 없어요."));
    m_empty->setVisible(received.isEmpty());
    m_records->setVisible(!received.isEmpty());

    // takeAt() hands over the item and returns null once the layout is empty, which ends the loop.
    // An item does not own its widget, so both are deleted, the widget first because it is reached
    // through the item.
    while (QLayoutItem *item = m_recordRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Stops at the end of the list or at shownRecords, whichever comes first. Rows keep the link's
    // order and are named by position, so the first is scaleRecord0.
    for (qsizetype n = 0; n < received.size() && n < shownRecords; ++n) {
        auto *row =
            plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::ink, LabelWrap::Wrap);
        row->setObjectName(u"scaleRecord%1"_s.arg(n));
        row->setText(recordLine(received.at(n)));
        m_recordRows->addWidget(row);
    }
}
