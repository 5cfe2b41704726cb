#pragma once

#include "core/clock.h"
#include "core/loadable.h"
#include "models/mart_settings.h"

#include <QCoroTask>
#include <QMap>
#include <QObject>

#include <chrono>
#include <optional>

class DiveVoz;

// What the settings screen loads and saves, without widgets: the store's settings and its
// identity, and the saves. Changes go to the server one request at a time; a change made
// while one is with the server waits and then goes with every other change made meanwhile,
// on top of the server's latest answer. The screen draws shown() on changed().
class SettingsActions final : public QObject
{
    Q_OBJECT

public:
    // A save built on settings older than this reloads them first.
    static constexpr std::chrono::seconds kFreshFor{300};

    enum class Outcome
    {
        Saved,    // the server holds the change (text: said when its answer had been lost)
        Refused,  // the server said no (text: its words); its values are shown again
        NotSaved, // the answer was lost and the server does not hold the change
        Unknown,  // the answer was lost and the server could not be asked again
        Dropped,  // the actions went away first
    };
    struct Result
    {
        Outcome outcome = Outcome::Dropped;
        QString text;
    };

    explicit SettingsActions(DiveVoz &api, BossClock::Wall now = BossClock::wallNow,
                             QObject *parent = nullptr);

    // The server's last word and the state of asking for it.
    const Loadable<MartSettings> &state() const { return m_state; }
    // The store's identity; none until it was read once.
    const std::optional<MartInfo> &mart() const { return m_mart; }
    // The server's settings with the changes not yet answered; never the account number.
    std::optional<MartSettings> shown() const;
    // A change is with the server or waiting for its turn.
    bool saving() const { return m_pumping; }

    // Reads the settings, then the identity (whose failure leaves the earlier one). The
    // failure's text when the settings were not read.
    QCoro::Task<std::optional<LoadFailure>> load();
    // Saves one change on top of the others the owner made. A change that the waiting or
    // sent ones already carry sends nothing more (a second Enter, a second click).
    QCoro::Task<Result> save(MartSettings::Edit change);

Q_SIGNALS:
    void changed();
    void saveSettled();

private:
    QCoro::Task<void> pump();
    QCoro::Task<Result> send(MartSettings::Edit change);
    void accept(const MartSettings &answer);

    DiveVoz &m_api;
    Loadable<MartSettings> m_state;
    std::optional<MartInfo> m_mart;
    std::optional<MartSettings::Edit> m_sent;   // with the server
    std::optional<MartSettings::Edit> m_queued; // made meanwhile, goes next
    int m_serial = 0;                           // raised by every change
    int m_sentUpTo = 0;          // the last change the request with the server carries
    int m_settledUpTo = 0;       // the last change whose outcome is known
    QMap<int, Result> m_results; // by the last change each request carried
    bool m_pumping = false;
};
