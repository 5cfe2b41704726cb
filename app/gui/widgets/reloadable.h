#pragma once

#include <QDateTime>

// A screen of the shell that loads from the server. The shell reloads the shown one on F5,
// and one shown again whose data is older than Shell::kStaleAfter.
class Reloadable
{
public:
    // Asks the server again; what is shown stays until the answer (or the failure) is in.
    virtual void reload() = 0;
    // When the shown data was received (or saved, for a saved copy); null: nothing shown yet.
    virtual QDateTime loadedAt() const = 0;
    // A load is under way (the first one, too): showing the screen again asks nothing more.
    virtual bool loading() const = 0;

protected:
    ~Reloadable() = default;
};
