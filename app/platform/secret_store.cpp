/*
 * Stores secrets by key, either in the system keychain or in a map that lives in memory. Each
 * keychain call builds its own QtKeychain job, awaits it through finish() and turns the job's
 * error code into a nullopt or a bool, so calls share only the service name. The in-memory variant
 * answers at once and can be told to refuse removals.
 */
#include "platform/secret_store.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace {
template <typename Job> QCoro::Task<void> finish(Job *job)
{
    // QtKeychain jobs delete themselves after finishing by default. Here the caller's unique_ptr
    // owns the job and still reads its error and text after the await.
    job->setAutoDelete(false);
    // Started from the event loop so a job that fails at once cannot finish before we listen.
    QMetaObject::invokeMethod(job, &QKeychain::Job::start, Qt::QueuedConnection);
    co_await qCoro(job, &QKeychain::Job::finished);
}
} // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key)
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
    job->setKey(key);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError)
        co_return std::nullopt;
    co_return job->textData();
}

QCoro::Task<bool> KeychainSecretStore::write(QString key, QString value)
{
    auto job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
    job->setKey(key);
    job->setTextData(value);
    co_await finish(job.get());
    co_return job->error() == QKeychain::NoError;
}

QCoro::Task<bool> KeychainSecretStore::remove(QString key)
{
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
    job->setKey(key);
    co_await finish(job.get());
    co_return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}

QCoro::Task<std::optional<QString>> MemorySecretStore::read(QString key)
{
    const auto it = m_values.find(key);
    if (it == m_values.end())
        co_return std::nullopt;
    // A value of the exact result type: QCoro moves from any other lvalue handed to co_return.
    co_return std::optional<QString>(it->second);
}

QCoro::Task<bool> MemorySecretStore::write(QString key, QString value)
{
    m_values[key] = value;
    co_return true;
}

QCoro::Task<bool> MemorySecretStore::remove(QString key)
{
    // With refuseRemovals at 2, two calls fail and leave the map untouched; the third erases.
    if (refuseRemovals > 0) {
        --refuseRemovals;
        co_return false;
    }
    m_values.erase(key);
    co_return true;
}
