#pragma once

#include <QCoroTask>
#include <QString>

#include <map>
#include <memory>
#include <optional>

// Secrets at rest (the session token). Never logged, never in the preferences file.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    // std::nullopt when there is no entry or the store cannot be reached.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // false when the store refused or is missing; the caller keeps the secret in memory only.
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    // true when no entry is left (removed, or there was none); false when the store refused
    // or could not be reached, so the entry may still be there.
    virtual QCoro::Task<bool> remove(QString key) = 0;
};

// The operating system's credential store through QtKeychain
// (Credential Manager on Windows, Secret Service on Linux).
class KeychainSecretStore final : public SecretStore
{
public:
    explicit KeychainSecretStore(QString service);
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

private:
    QString m_service;
};

// Holds secrets for the life of the process only.
class MemorySecretStore final : public SecretStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

    bool contains(const QString &key) const { return m_values.count(key) > 0; }
    // Stands in for a locked or missing credential store: the next n removals fail.
    int refuseRemovals = 0;

private:
    std::map<QString, QString> m_values;
};
