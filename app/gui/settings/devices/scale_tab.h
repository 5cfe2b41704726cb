#pragma once

#include "settings/devices/device_tab_kit.h"

#include <QCoroTask>

class FileDialogs;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class ScaleLink;

// The settings screen's "저울" tab: the label scale's model and connection, the connect
// button (the link is a frame for now), and the records received from the scale.
class ScaleTab final : public DeviceTab
{
    Q_OBJECT

public:
    // The settings screen passes ScaleLink::i() and FileDialogs::i().
    ScaleTab(ScaleLink &link, FileDialogs &dialogs, QWidget *parent = nullptr);
    ~ScaleTab() override;

    // Records listed at most.
    static constexpr int shownRecords = 50;

private:
    QCoro::Task<void> chooseModel(QString model);
    QCoro::Task<void> chooseConn(QString conn);
    QCoro::Task<void> connectScale();
    QCoro::Task<void> exportReceived();
    void render() override;
    void renderRecords();

    ScaleLink &m_link;
    FileDialogs &m_dialogs;

    QLabel *m_modelTitle;
    QLabel *m_modelLead;
    QList<QPushButton *> m_modelChips;
    QLabel *m_connTitle;
    QLabel *m_connLead;
    QList<QPushButton *> m_connChips;
    QWidget *m_fields;
    QLineEdit *m_target;
    QLineEdit *m_port;
    QPushButton *m_connect;
    QLabel *m_frameNote;
    QLabel *m_receivedTitle;
    QPushButton *m_clear;
    QPushButton *m_export;
    QLabel *m_empty;
    QWidget *m_records;
    QVBoxLayout *m_recordRows;
};
