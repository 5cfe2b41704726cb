/*
 * Shows and edits the settings for matching shop prices against a spreadsheet exported from a POS,
 * and shows the result of the last match. The PosLink holds the state; the widgets are only a
 * picture of it. A user action changes the link, calls render() and then saves, while a match
 * reports back through the link's busyChanged and revisionChanged signals, which also lead to
 * render(). The result card is filled from the link's last report, and download() turns one list
 * of that same report into a CSV file.
 */
#include "settings/devices/pos_tab.h"
#include "core/amount.h"

#include "core/app_language.h"
#include "core/log.h"
#include "platform/file_dialogs.h"
#include "services/export.h"
#include "services/pos_link.h"
#include "settings/devices/device_tab_kit.h"
#include "theme.h"
#include "widgets/controls.h"
#include "widgets/pane.h"
#include "widgets/snack_bar.h"
#include "widgets/tinted_label.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace devicetab;

namespace {

// The kind itself is the lookup key for its translation. The UTF-8 bytes need a named variable
// because ui() is given a bare pointer into them.
QString kindLabel(const QString &kind)
{
    const QByteArray source = kind.toUtf8();
    return ui(source.constData());
}

// The POS kinds' labels, marked for the translation tables.
[[maybe_unused]] constexpr const char *kKindTexts[] = {
    uiKey("POS ON"),   uiKey("투게더스"), uiKey("토마토"), uiKey("OKPOS"),
    uiKey("유니포스"), uiKey("이지포스"), uiKey("기타")};

// Turns the link's error codes into sentences for the user. Text that matches no code, including
// an empty string, comes back unchanged, so a message that is already readable can pass through.
QString errorText(const QString &error)
{
    if (error == QLatin1String(PosLink::unsupported))
        return ui("이 POS 는 아직 양식이 없어요. 상품 엑셀 파일을 보내 주시면 붙여 드립니다.");
    if (error == QLatin1String(PosLink::nofile))
        return ui("폴더에 엑셀(.xls·.xlsx·.csv)이 없어요.");
    // One literal: the language test reads each text whole.
    // clang-format off
    if (error == QLatin1String(PosLink::nofolder))
        return ui("POS 폴더를 찾을 수 없어요. 폴더가 옮겨졌거나 USB·네트워크 드라이브가 빠졌으면 「바꾸기」로 다시 골라 주세요.");
    // clang-format on
    if (error == QLatin1String(PosLink::toolarge))
        return ui("엑셀 파일이 너무 커요(30MB 넘음). POS에서 상품 목록만 다시 내보내 주세요.");
    if (error == QLatin1String(PosLink::unreadable))
        return ui("엑셀 파일을 열 수 없어요. 엑셀에서 열려 있으면 닫고 다시 맞춰 주세요.");
    return error;
}

} // namespace

// The base class is constructed before m_link and m_dialogs, so the two lambdas capture the `link`
// parameter rather than the member. Link and dialogs are held by reference and must outlive the
// tab. The constructor builds widgets without their translated texts; render() fills those in, so
// a language change needs no rebuilding.
PosTab::PosTab(PosLink &link, FileDialogs &dialogs, QWidget *parent)
    : DeviceTab(u"posTab"_s, u"posLoading"_s,
                {[&link] { return link.load(); }, [&link] { return link.save(); }, lcDevices},
                parent),
      m_link(link), m_dialogs(dialogs)
{
    ReadableList *list = this->list();

    // 1. The POS kind
    auto *kindCard = new Card;
    kindCard->setObjectName(u"posKindCard"_s);
    m_kindTitle =
        plainLabel({}, Zede::font(20, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_kindLead =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    kindCard->body()->addWidget(heading(m_kindTitle, m_kindLead));
    auto *chips = new QGridLayout;
    chips->setSpacing(8);
    const QStringList &kinds = PosLink::kinds();
    for (qsizetype n = 0; n < kinds.size(); ++n) {
        // The chip carries the raw kind as its value, and clicks read it from there. The visible
        // label is translated and would not do as a stored setting.
        QPushButton *c = chip(u"posKind%1"_s.arg(n), kinds.at(n));
        m_kindChips.append(c);
        // Four chips to a row: index 5 lands in row 1, column 1.
        chips->addWidget(c, int(n / 4), int(n % 4));
        connect(c, &QPushButton::clicked, this,
                [this, c] { chooseKind(c->property("value").toString()); });
    }
    // Column 4 holds no chip. It takes up the spare width, which keeps the chips together on the
    // left.
    chips->setColumnStretch(4, 1);
    kindCard->body()->addLayout(chips);
    list->addRow(kindCard);

    // 2. The folder
    auto *folderCard = new Card;
    folderCard->setObjectName(u"posFolderCard"_s);
    m_folderTitle =
        plainLabel({}, Zede::font(20, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_folderLead =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    folderCard->body()->addWidget(heading(m_folderTitle, m_folderLead));
    m_folderPath =
        plainLabel({}, Zede::font(16.5, Zede::SemiBold), Zede::color::ink, LabelWrap::Wrap);
    m_folderPath->setObjectName(u"posFolderPath"_s);
    // Lets the user select the path with the mouse and copy it.
    m_folderPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folderButton = button(u"posFolderButton"_s);
    m_folderButton->setIcon(Zede::icon(u"folder"_s, Zede::color::ink));
    auto *folderRow = new QHBoxLayout;
    folderRow->setSpacing(12);
    folderRow->addWidget(m_folderPath, 1);
    folderRow->addWidget(m_folderButton, 0, Qt::AlignVCenter);
    folderCard->body()->addLayout(folderRow);
    connect(m_folderButton, &QPushButton::clicked, this, [this] { chooseFolder(); });
    list->addRow(folderCard);

    // 3. Every 30 minutes
    auto *autoCard = new Card;
    autoCard->setObjectName(u"posAutoCard"_s);
    m_autoTitle = plainLabel({}, Zede::font(18, Zede::Bold), Zede::color::ink, LabelWrap::Wrap);
    m_autoLead =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    m_auto = new Switch;
    m_auto->setObjectName(u"posAutoSwitch"_s);
    auto *autoRow = new QHBoxLayout;
    autoRow->setSpacing(16);
    autoRow->addWidget(heading(m_autoTitle, m_autoLead), 1);
    autoRow->addWidget(m_auto, 0, Qt::AlignVCenter);
    autoCard->body()->addLayout(autoRow);
    connect(m_auto, &Switch::clicked, this, [this](bool on) { setAuto(on); });
    list->addRow(autoCard);

    // 4. The last match
    auto *result = new Card;
    result->setObjectName(u"posResultCard"_s);
    m_resultTitle =
        plainLabel({}, Zede::font(20, Zede::ExtraBold), Zede::color::ink, LabelWrap::Wrap);
    m_compare = button(u"posCompareButton"_s);
    m_apply = button(u"posApplyButton"_s, Zede::Role::Filled);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(m_resultTitle, 1);
    titleRow->addWidget(m_compare, 0, Qt::AlignVCenter);
    titleRow->addWidget(m_apply, 0, Qt::AlignVCenter);
    result->body()->addLayout(titleRow);
    // The arguments are apply and force: this button compares without changing prices, while the
    // next one applies and forces the run.
    connect(m_compare, &QPushButton::clicked, this, [this] { match(false, false); });
    connect(m_apply, &QPushButton::clicked, this, [this] { match(true, true); });
    m_lastLine =
        plainLabel({}, Zede::font(15.5, Zede::Medium), Zede::color::muted, LabelWrap::Wrap);
    m_lastLine->setObjectName(u"posLastLine"_s);
    result->body()->addWidget(m_lastLine);
    m_errorLine =
        plainLabel({}, Zede::font(15.5, Zede::SemiBold), Zede::color::red, LabelWrap::Wrap);
    m_errorLine->setObjectName(u"posErrorLine"_s);
    result->body()->addWidget(m_errorLine);

    // The figures, note and download buttons share one container, so renderResult() can hide them
    // in a single call while there is no report.
    m_figures = new QWidget;
    m_figures->setObjectName(u"posFigures"_s);
    auto *figures = new QVBoxLayout(m_figures);
    figures->setContentsMargins(0, 8, 0, 0);
    figures->setSpacing(12);
    auto *figureRow = new QHBoxLayout;
    figureRow->setSpacing(12);
    const QColor valueColors[5] = {Zede::color::ink, Zede::color::brandText, Zede::color::brandText,
                                   Zede::color::orange, Zede::color::ink};
    // The position n ties a label, a value and a colour together. renderResult() fills its labels
    // and values arrays in the same order, so a figure moved here has to move there as well.
    for (int n = 0; n < 5; ++n) {
        m_figureLabels[n] =
            plainLabel({}, Zede::font(14.5, Zede::SemiBold), Zede::color::muted, LabelWrap::Wrap);
        m_figureValues[n] =
            plainLabel({}, Zede::font(26, Zede::ExtraBold), valueColors[n], LabelWrap::Wrap);
        m_figureValues[n]->setObjectName(u"posFigure%1"_s.arg(n));
        // Overrides the wrapping asked for above, so a large number stays on one line.
        m_figureValues[n]->setWordWrap(false);
        auto *col = new QVBoxLayout;
        col->setSpacing(2);
        col->addWidget(m_figureLabels[n]);
        col->addWidget(m_figureValues[n]);
        figureRow->addLayout(col, 1);
    }
    figures->addLayout(figureRow);
    m_figureNote =
        plainLabel({}, Zede::font(15, Zede::Medium), Zede::color::secondary, LabelWrap::Wrap);
    m_figureNote->setObjectName(u"posFigureNote"_s);
    figures->addWidget(m_figureNote);
    m_downloadChanges = button(u"posDownloadChanges"_s);
    m_downloadHeld = button(u"posDownloadHeld"_s);
    m_downloadUnmatched = button(u"posDownloadUnmatched"_s);
    auto *downloads = new QHBoxLayout;
    downloads->setSpacing(8);
    for (QPushButton *b : {m_downloadChanges, m_downloadHeld, m_downloadUnmatched}) {
        b->setIcon(Zede::icon(u"download"_s, Zede::color::ink));
        downloads->addWidget(b);
    }
    downloads->addStretch(1);
    figures->addLayout(downloads);
    connect(m_downloadChanges, &QPushButton::clicked, this, [this] { download(List::changes); });
    connect(m_downloadHeld, &QPushButton::clicked, this, [this] { download(List::held); });
    connect(m_downloadUnmatched, &QPushButton::clicked, this,
            [this] { download(List::unmatched); });
    result->body()->addWidget(m_figures);
    list->addRow(result);
    list->addStretch();

    // Runs started by the timer change the link too; tied to this tab, so they end with it.
    connect(&m_link, &PosLink::busyChanged, this, &PosTab::render);
    connect(&m_link, &PosLink::revisionChanged, this, &PosTab::render);
    // Runs while m_loaded is still false, so it fills in the texts but leaves the spinner showing.
    // All widgets must exist by now, because render() touches them without null checks.
    render();
    // The returned task is dropped, yet the coroutine keeps running, as QCoro tasks do. It calls
    // render() again once the preferences are read, which brings up the cards.
    init();
}

PosTab::~PosTab() = default;

// The kind is taken by value so that it lives in the coroutine and not in the caller's temporary.
// render() runs even when the same kind is chosen again: the click has already unchecked the
// checkable chip, and styleChip() checks it once more. The screen is updated before the save, so
// it does not wait for the write.
QCoro::Task<void> PosTab::chooseKind(QString kind)
{
    m_link.setName(kind);
    render();
    auto saving = saveSettings();
    co_await saving;
}

QCoro::Task<void> PosTab::chooseFolder()
{
    // The tab can be destroyed while the folder dialog is open, so both the error path and the
    // normal path test this pointer before using any member.
    QPointer<PosTab> self(this);
    std::optional<QString> chosen;
    try {
        auto asking = m_dialogs.chooseFolder(m_link.folder(), ui("이 폴더로"));
        chosen = co_await asking;
    } catch (const ExportError &e) {
        if (self)
            SnackBar::show(this, e.message());
        co_return;
    }
    // A cancelled dialog or an empty path keeps the folder chosen earlier, and nothing is saved.
    if (!self || !chosen || chosen->isEmpty())
        co_return;
    // Stored in the platform's own form, which is also how render() shows it: on Windows,
    // C:/pos/out becomes C:\pos\out.
    m_link.setFolder(QDir::toNativeSeparators(*chosen));
    render();
    auto saving = saveSettings();
    co_await saving;
}

// The link is changed first, because render() sets the switch from the link and would otherwise
// flip it back to the old value.
QCoro::Task<void> PosTab::setAuto(bool on)
{
    m_link.setAutoMatch(on);
    render();
    auto saving = saveSettings();
    co_await saving;
}

QCoro::Task<void> PosTab::match(bool apply, bool force)
{
    // The outcome arrives through the link's revision; nothing here needs the tab afterwards.
    auto running = m_link.run(apply, force);
    co_await running;
}

QCoro::Task<void> PosTab::download(List which)
{
    // A local copy of the report, so the file name and the rows come from the same run. Without a
    // report there is nothing to write.
    const std::optional<QJsonObject> last = m_link.last();
    if (!last)
        co_return;
    const bool applied = last->value(u"applied"_s).toBool();
    QString fileName;
    CsvTable rows;
    QStringList keys;
    // Each case sets the file name, the heading row and the keys together. Headings and keys must
    // agree in number and order, since the rows below are filled purely by the order of the keys.
    // Only the list of changes depends on `applied`: its name says whether the values were changed
    // or would be.
    switch (which) {
    case List::changes:
        fileName = u"POS_"_s + (applied ? ui("값 바뀜") : ui("바뀔 값")) + u".csv"_s;
        rows.append({ui("바코드"), ui("상품명"), ui("이전 값"), ui("새 값")});
        keys = {u"barcode"_s, u"name"_s, u"old"_s, u"new"_s};
        break;
    case List::held:
        fileName = u"POS_"_s + ui("확인 필요") + u".csv"_s;
        rows.append({ui("바코드"), ui("상품명"), ui("지금 값"), ui("엑셀 값")});
        keys = {u"barcode"_s, u"name"_s, u"old"_s, u"new"_s};
        break;
    case List::unmatched:
        fileName = u"POS_"_s + ui("못 찾은 바코드") + u".csv"_s;
        rows.append({ui("바코드"), ui("상품명"), ui("판매가")});
        keys = {u"barcode"_s, u"name"_s, u"price"_s};
        break;
    }
    // These names must match the ones renderResult() counts, as that count decides whether the
    // download button is visible.
    const QString listKey = which == List::changes ? u"changes"_s
                            : which == List::held  ? u"held"_s
                                                   : u"unmatched"_s;
    for (const QJsonObject &entry : PosLink::entries(*last, listKey)) {
        CsvRow row;
        // A key absent from an entry gives an invalid QVariant rather than being skipped, so the
        // later cells stay under their headings.
        for (const QString &key : std::as_const(keys))
            row.append(entry.value(key).toVariant());
        rows.append(row);
    }

    // The save task is handed over whole; exportThenSay() waits for it, copes with the tab closing
    // meanwhile and shows the outcome.
    auto telling =
        exportThenSay(this, saveCsv(fileName, rows, m_dialogs), uiKey("저장했어요: {p0}"));
    co_await telling;
}

// Redraws everything from the link and keeps no state of its own, so it can be called at any time
// after construction, and repeatedly. It serves user actions, link signals, the end of loading and
// language changes.
void PosTab::render()
{
    showLoadedPage();

    m_kindTitle->setText(ui("우리 매장 POS"));
    m_kindLead->setText(ui("POS에서 내보낸 상품 엑셀을 읽어 켈보로드 가격을 맞춥니다."));
    for (QPushButton *c : std::as_const(m_kindChips)) {
        const QString kind = c->property("value").toString();
        // Checking a chip from code emits toggled(). Blocking signals keeps a redraw from looking
        // like a change made by the user.
        const QSignalBlocker block(c);
        c->setText(kindLabel(kind));
        styleChip(c, kind == m_link.name());
    }

    const QString folder = m_link.folder();
    m_folderTitle->setText(ui("상품 엑셀 폴더"));
    m_folderLead->setText(ui("POS에서 상품 정보를 엑셀로 내보내는 폴더를 골라 주세요."));
    m_folderPath->setText(folder.isEmpty() ? ui("아직 안 골랐어요") : folder);
    m_folderPath->setColor(folder.isEmpty() ? Zede::color::muted : Zede::color::ink);
    m_folderButton->setText(folder.isEmpty() ? ui("폴더 고르기") : ui("바꾸기"));

    // Matching needs both a kind and a folder. Until both are set, the switch and the two match
    // buttons are disabled, though the switch still shows the stored choice.
    const bool ready = !m_link.name().isEmpty() && !folder.isEmpty();
    m_autoTitle->setText(ui("30분마다 가격 맞추기"));
    m_autoLead->setText(
        ui("폴더에서 가장 최근 엑셀 한 장을 골라, 바코드가 같은 상품의 값을 바꿉니다.") + u'\n' +
        ui("파일이 그대로면 다시 올리지 않습니다."));
    {
        const QSignalBlocker block(m_auto);
        m_auto->setChecked(m_link.autoMatch());
        m_auto->setEnabled(ready);
    }

    const bool busy = m_link.busy();
    m_resultTitle->setText(ui("마지막 맞추기"));
    m_compare->setText(ui("맞춰 보기만"));
    m_apply->setText(busy ? ui("맞추는 중…") : ui("지금 가격 맞추기"));
    // Both buttons are off during a run, whether it was started here or by the timer, so a second
    // one cannot be started from this tab.
    m_compare->setEnabled(ready && !busy);
    m_apply->setEnabled(ready && !busy);
    renderResult();
}

void PosTab::renderResult()
{
    const std::optional<QJsonObject> last = m_link.last();
    const std::optional<QDateTime> at = m_link.lastAt();
    // The time and the report are separate: a time without a report gives a line with the time
    // alone. With a report it grows to three parts, such as "time · 값을 바꿨어요 · goods.xlsx", and the
    // file part is dropped when its name is empty.
    if (!at) {
        m_lastLine->setText(ui(
            "아직 한 번도 안 맞췄어요. 처음에는 「맞춰 보기만」으로 몇 개가 맞는지 먼저 보세요."));
    } else {
        QString line = shortDateTime(*at);
        if (last) {
            line += u" · "_s + (last->value(u"applied"_s).toBool() ? ui("값을 바꿨어요")
                                                                   : ui("맞춰 보기만 했어요"));
            const QString file = last->value(u"file"_s).toString();
            if (!file.isEmpty())
                line += u" · "_s + file;
        }
        m_lastLine->setText(line);
    }
    const QString error = m_link.lastError();
    // Shown independently of the report, so an error can stand above the figures of an earlier
    // run.
    m_errorLine->setVisible(!error.isEmpty());
    m_errorLine->setText(errorText(error));

    m_figures->setVisible(last.has_value());
    // The texts below keep their old content in this case, which goes unseen because their
    // container was just hidden.
    if (!last)
        return;
    const bool applied = last->value(u"applied"_s).toBool();
    const qsizetype changes = PosLink::entries(*last, u"changes"_s).size();
    const qsizetype held = PosLink::entries(*last, u"held"_s).size();
    const qsizetype unmatched = PosLink::entries(*last, u"unmatched"_s).size();
    const QString labels[5] = {ui("엑셀 상품"), ui("바코드 맞음"),
                               applied ? ui("값 바뀜") : ui("바뀔 값"), ui("확인 필요"),
                               ui("못 찾은 바코드")};
    // The changes and held figures are list lengths, but the last figure is read from the report's
    // own unmatched_count and need not equal the length of the unmatched list.
    const qint64 values[5] = {PosLink::figure(*last, u"total"_s),
                              PosLink::figure(*last, u"matched"_s), changes, held,
                              PosLink::figure(*last, u"unmatched_count"_s)};
    for (int n = 0; n < 5; ++n) {
        m_figureLabels[n]->setText(labels[n]);
        m_figureValues[n]->setText(groupedNumber(values[n]));
    }
    // One literal: the language test reads each ui() text as a single string.
    // One literal: the language test reads each text whole.
    // clang-format off
    m_figureNote->setText(ui("켈보로드 상품 {p0}개 중 바코드가 있는 것 {p1}개와 맞췄어요. 값이 절반 넘게 바뀌는 것은 「확인 필요」로 두고 안 바꿉니다.",
                             {groupedNumber(PosLink::figure(*last, u"products"_s)),
                              groupedNumber(PosLink::figure(*last, u"with_barcode"_s))}));
    // clang-format on
    m_downloadChanges->setText(ui("바뀐 목록"));
    m_downloadHeld->setText(ui("확인 필요 목록"));
    m_downloadUnmatched->setText(ui("못 찾은 바코드 목록"));
    // Visibility follows the list lengths, because download() writes those entries. With an
    // unmatched_count of 12 and an empty unmatched list, the figure shows 12 and the button stays
    // hidden.
    m_downloadChanges->setVisible(changes > 0);
    m_downloadHeld->setVisible(held > 0);
    m_downloadUnmatched->setVisible(unmatched > 0);
}
