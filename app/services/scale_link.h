#pragma once

#include "models/scale_record.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class FileDialogs;
class Preferences;

// The frame of a link to the counter's label scale: it keeps the scale's settings and
// answers "connect" with "not ready yet". No connection is opened in this version, so
// nothing fills the received records until the scale's protocol is known.
class ScaleLink final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    static constexpr int defaultPort = 20304;
    // conn values: the Korean texts themselves are stored.
    static constexpr const char *connDongle = "무선 동글(COM 포트)";
    static constexpr const char *connNetwork = "네트워크(TCP/IP)";
    // status after connect().
    static constexpr const char *notset = "notset";
    static constexpr const char *notready = "notready";

    // The application's instance (see ServiceSlot); the composition root installs its own.
    static ScaleLink &i();
    static void install(ScaleLink *instance);

    explicit ScaleLink(QObject *parent = nullptr);
    ~ScaleLink() override;
    Q_DISABLE_COPY_MOVE(ScaleLink)

    void setPreferences(Preferences *prefs) { m_prefs = prefs; }

    // The scale models offered: "CL5200", "CL5500", "CL7200".
    static const QStringList &models();

    // Settings: the tab changes them here and then awaits save().
    QString model() const { return m_model; }
    void setModel(const QString &model) { m_model = model; }
    QString conn() const { return m_conn; }
    void setConn(const QString &conn) { m_conn = conn; }
    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target.trimmed(); }
    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }
    // The port field's text read as an integer, or 20304 when it is not one.
    static int parsePort(const QString &text);

    QList<ScaleRecord> received() const { return m_received; }
    bool connected() const { return m_connected; }
    QString status() const { return m_status; }
    int revision() const { return m_revision; }
    bool loaded() const { return m_loaded; }

    // Reads the four preferences once; later calls do nothing.
    QCoro::Task<void> load();
    // Writes "scale.model", "scale.conn", "scale.target" and "scale.port".
    QCoro::Task<void> save();
    // Sets status: "notset" until model, connection and address are chosen, else "notready".
    QCoro::Task<void> connect();
    // Empties the received records.
    void clear();
    // For the receiver the scale's protocol will bring: adds a record and redraws.
    void addReceived(const ScaleRecord &record);
    // Saves the received records as CSV; the path, or none when cancelled. Fails with ExportError.
    QCoro::Task<std::optional<QString>> exportReceived();
    QCoro::Task<std::optional<QString>> exportReceived(FileDialogs &dialogs);

Q_SIGNALS:
    void revisionChanged(int revision);

private:
    Preferences &prefs() const;
    void bump();

    Preferences *m_prefs = nullptr;
    QString m_model;
    QString m_conn;
    QString m_target;
    int m_port = defaultPort;
    QList<ScaleRecord> m_received;
    bool m_connected = false;
    QString m_status;
    int m_revision = 0;
    bool m_loaded = false;
};
