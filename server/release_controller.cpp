// The Windows application's latest release and its installer. Public, like the real
// update check and download are.

#include "release_controller.h"

#include "api_util.h"

#include <QCryptographicHash>

using namespace api;

namespace {

// A harmless script padded to a realistic size, so that a download takes many chunks.
QByteArray installerBytes(const QString &version)
{
    // The content depends on the version alone, which lets latestRelease() compute a checksum that
    // matches what installer() sends for the same version.
    QByteArray out =
        "#!/bin/sh\n# kelbo-mart-boss test installer " + version.toUtf8() + "\nexit 0\n";
    // Each padding line is a shell comment of 80 bytes: 2 + 77 + the newline.
    const QByteArray pad = "# " + QByteArray(77, '=') + '\n';
    // Stops at the first size of at least 196608 bytes, so the result overshoots by less than one
    // padding line.
    while (out.size() < 192 * 1024)
        out += pad;
    return out;
}

} // namespace

ReleaseController::ReleaseController(ApiContext &ctx) : m_ctx(ctx)
{
    m_release.version = ctx.options.latestVersion;
    m_release.notes = ctx.options.latestNotes;
}

void ReleaseController::route(Router &router)
{
    router.add("GET", QStringLiteral("/marts/app/latest"),
               [this](const ApiRequest &, auto) { return latestRelease(); });
    // The captured part is the version. Any version gets an installer, not just the current
    // release.
    router.add("GET", QStringLiteral("/downloads/kelbo-mart-boss-setup-([^/]+)\\.exe"),
               [this](const ApiRequest &, const QStringList &a) { return installer(a[0]); });
}

void ReleaseController::setRelease(const QJsonObject &fields)
{
    // Missing keys and values that are not strings give nullopt, while "" is kept, because an
    // empty url or sha256 means leaving that key out of the answer.
    const auto text = [&fields](const char *key) -> std::optional<QString> {
        const QJsonValue v = fields.value(QLatin1StringView(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    // Starts from a fresh Release, so nothing set by an earlier call carries over.
    Release r;
    r.version = text("version").value_or(m_ctx.options.latestVersion);
    r.notes = text("notes").value_or(m_ctx.options.latestNotes);
    r.url = text("url");
    r.sha256 = text("sha256");
    r.downloadStatus = fields.value(u"download_status").toInt(200);
    r.chunked = fields.value(u"chunked").toBool();
    m_release = r;
}

Reply ReleaseController::latestRelease() const
{
    // Built per request from the current version, so the link follows setRelease().
    const QString url = m_release.url.value_or(
        m_ctx.baseUrl +
        QStringLiteral("/downloads/kelbo-mart-boss-setup-%1.exe").arg(m_release.version));
    const QString sha256 = m_release.sha256.value_or(QString::fromLatin1(
        QCryptographicHash::hash(installerBytes(m_release.version), QCryptographicHash::Sha256)
            .toHex()));
    QJsonObject answer{{QStringLiteral("version"), m_release.version},
                       {QStringLiteral("notes"), m_release.notes}};
    if (!url.isEmpty())
        answer.insert(QStringLiteral("url"), url);
    if (!sha256.isEmpty())
        answer.insert(QStringLiteral("sha256"), sha256);
    return Reply::json(answer);
}

Reply ReleaseController::installer(const QString &version) const
{
    // A status other than 200 makes the download fail for every version, while the update check
    // goes on answering.
    if (m_release.downloadStatus != 200)
        return Reply::detail(m_release.downloadStatus,
                             QStringLiteral("설치 파일을 찾을 수 없어요."));
    Reply r = Reply::bytes("application/octet-stream", installerBytes(version));
    r.chunked = m_release.chunked;
    return r;
}
