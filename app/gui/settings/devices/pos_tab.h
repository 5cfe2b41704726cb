#pragma once

#include "settings/devices/device_tab_kit.h"

#include <QCoroTask>

class FileDialogs;
class PosLink;
class QLabel;
class TintedLabel;
class QPushButton;
class Switch;

// The settings screen's "POS" tab: which till the store uses, the folder it exports its
// product spreadsheet into, matching every 30 minutes, and the outcome of the last match
// with its lists to download. All settings live in the PosLink.
class PosTab final : public DeviceTab
{
    Q_OBJECT

public:
    // The settings screen passes PosLink::i() and FileDialogs::i().
    PosTab(PosLink &link, FileDialogs &dialogs, QWidget *parent = nullptr);
    ~PosTab() override;

    // The three lists of the result card.
    enum class List
    {
        changes,
        held,
        unmatched
    };

private:
    QCoro::Task<void> chooseKind(QString kind);
    QCoro::Task<void> chooseFolder();
    QCoro::Task<void> setAuto(bool on);
    QCoro::Task<void> match(bool apply, bool force);
    QCoro::Task<void> download(List list);
    void render() override;
    void renderResult();

    PosLink &m_link;
    FileDialogs &m_dialogs;

    // POS kind
    QLabel *m_kindTitle;
    QLabel *m_kindLead;
    QList<QPushButton *> m_kindChips;
    // Folder
    QLabel *m_folderTitle;
    QLabel *m_folderLead;
    TintedLabel *m_folderPath;
    QPushButton *m_folderButton;
    // Automatic matching
    QLabel *m_autoTitle;
    QLabel *m_autoLead;
    Switch *m_auto;
    // Result
    QLabel *m_resultTitle;
    QPushButton *m_compare;
    QPushButton *m_apply;
    QLabel *m_lastLine;
    QLabel *m_errorLine;
    QWidget *m_figures;
    QLabel *m_figureLabels[5];
    QLabel *m_figureValues[5];
    QLabel *m_figureNote;
    QPushButton *m_downloadChanges;
    QPushButton *m_downloadHeld;
    QPushButton *m_downloadUnmatched;
};
