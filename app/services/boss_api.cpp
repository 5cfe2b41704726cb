#include "services/boss_api.h"

#include "core/app_language.h"
#include "core/log.h"
#include "core/preferences.h"
#include "models/json_read.h"
#include "platform/secret_store.h"
#include "services/net_failure.h"
#include "services/reply_wait.h"
#include "services/send_once.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QtConcurrent>

#include <QCoroFuture>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QString kTokenKey = u"boss.token"_s;
const QString kMartNameKey = u"boss.mart_name"_s;
// Each cached answer is saved under this prefix, which is how logout() finds them.
const QString kCachePrefix = u"boss.cache."_s;
const QString kBaseUrlKey = u"api.base_url"_s;
// Set while a stored token that a logout could not remove may still be in the credential store.
const QString kSignedOutKey = u"boss.signed_out"_s;
// A credential store that refuses once often answers the next call.
constexpr int kRemoveAttempts = 3;
// An answer larger than this is not a real answer of this server.
constexpr qint64 kMaxBodyBytes = 64LL * 1024 * 1024;

// Not owned. Set by i() or install(), and cleared by the destructor of the client it points to.
DiveVoz *g_instance = nullptr;

// Both statuses are treated alike: _detail() ends the session on either one.
bool isSessionRefusal(int status)
{
    return status == 401 || status == 403;
}
} // namespace

DiveVoz &DiveVoz::i()
{
    if (!g_instance) {
        // Built before the client and so destroyed after it, because the client holds a reference
        // to it. Neither is created if a client was installed first.
        static KeychainSecretStore keychain(u"kelbo-boss"_s);
        static DiveVoz client(Preferences::i(), keychain, configuredBaseUrl(Preferences::i()));
        g_instance = &client;
    }
    return *g_instance;
}

void DiveVoz::install(DiveVoz *client)
{
    g_instance = client;
}

DiveVoz::DiveVoz(Preferences &prefs, SecretStore &secrets, QUrl baseUrl, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_secrets(secrets), m_baseUrl(std::move(baseUrl)),
      m_network(new QNetworkAccessManager(this))
{
    // A redirect would carry the bearer token to another address; answer it as a refusal.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // The reply must outlive its finished signal: _send() reads the error, status and body after
    // the wait.
    m_network->setAutoDeleteReplies(false);
}

DiveVoz::~DiveVoz()
{
    // A client that is not the registered one must leave the pointer alone when it goes.
    if (g_instance == this)
        g_instance = nullptr;
}

QUrl DiveVoz::configuredBaseUrl(const Preferences &prefs)
{
    QString text = prefs.text(kBaseUrlKey).trimmed();
    if (text.isEmpty())
        text = QStringLiteral(BOSS_DEFAULT_API_BASE_URL);
    // Request paths start with a slash, so a base ending in "/api/" would otherwise give
    // "/api//marts".
    while (text.endsWith(u'/'))
        text.chop(1);
    return QUrl(text);
}

// Accepts https to any host but plain http only to this machine, because requests carry the bearer
// token or the password. _send() checks each request against it.
bool DiveVoz::isAllowedBaseUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    if (url.host() == u"localhost")
        return true;
    // Parses the host as a literal address without a name lookup. A host name gives a null
    // address, so http to any name but localhost is refused.
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

void DiveVoz::setTimeouts(std::chrono::milliseconds normal, std::chrono::milliseconds upload)
{
    m_timeout = normal;
    m_uploadTimeout = upload;
}

QList<std::pair<QByteArray, QByteArray>> DiveVoz::headers() const
{
    return {{"Authorization", "Bearer " + m_token.toUtf8()}};
}

QNetworkRequest DiveVoz::request(const QString &path,
                                 const QList<std::pair<QString, QString>> &query,
                                 bool withSession) const
{
    QUrl url = m_baseUrl;
    // Appended to the base's own path, so a base under "/api" keeps it: "/api" and
    // "/marts/me/refresh" give "/api/marts/me/refresh".
    url.setPath(m_baseUrl.path() + path);
    if (!query.isEmpty()) {
        QByteArray q;
        for (const auto &[key, value] : query) {
            if (!q.isEmpty())
                q += '&';
            // Encoding each part on its own keeps a value from breaking the query apart: "a&b"
            // goes out as "a%26b". Strict mode below takes the text as already encoded.
            q += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
        }
        url.setQuery(QString::fromLatin1(q), QUrl::StrictMode);
    }
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (withSession) {
        for (const auto &[name, value] : headers())
            req.setRawHeader(name, value);
    }
    return req;
}

QCoro::Task<DiveVoz::Response> DiveVoz::_send(const char *method, QNetworkRequest req,
                                              QByteArray body, bool upload)
{
    if (!isAllowedBaseUrl(req.url()))
        throw ApiError(ApiError::NoNetwork, NetFailure::tlsText());

    QNetworkReply *raw = nullptr;
    if (qstrcmp(method, "GET") == 0) {
        raw = m_network->sendCustomRequest(req, method);
    } else {
        // A write goes out once: after a dropped connection the stack may not send it again,
        // since the server may have carried it out. Even a bodiless DELETE gets a body for this.
        auto *once = new SendOnceBody(std::move(body));
        raw = m_network->sendCustomRequest(req, method, once);
        once->setParent(raw);
        once->watch(raw);
    }
    const ReplyOwner owner(raw);

    bool tooBig = false;
    ReplyDeadline deadline(raw);
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw,
                     [&tooBig, raw](qint64 received, qint64) {
                         if (received > kMaxBodyBytes && !tooBig) {
                             tooBig = true;
                             raw->abort();
                         }
                     });
    deadline.start(upload ? m_uploadTimeout : m_timeout);

    const bool finished = co_await replyFinished(raw);
    // Deleted with the client (the application or a test tearing it down): nothing to read.
    if (!finished)
        throw ApiError(ApiError::NoNetwork, NetFailure::cutText());
    deadline.stop();

    if (deadline.timedOut())
        throw ApiError(ApiError::NoNetwork, NetFailure::slowText());
    if (tooBig)
        throw ApiError(ApiError::NoNetwork, NetFailure::cutText());

    const QNetworkReply::NetworkError error = raw->error();
    const QVariant statusAttr = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = int(error);
    const int status = statusAttr.toInt();
    if (error == QNetworkReply::NoError)
        co_return Response{status, raw->readAll(), {}};
    // A refusal's status says what happened even when its body is damaged. A success status
    // with a transfer error (a body cut short, a corrupt compressed body) is a cut answer.
    if (code >= 201 && statusAttr.isValid() && (status < 200 || status > 299))
        co_return Response{status, raw->readAll(), {}};

    throw ApiError(ApiError::NoNetwork, NetFailure::text(error));
}

DiveVoz::Query DiveVoz::withLang(Query query) const
{
    const auto names = [](const auto &kv) { return kv.first == u"lang"; };
    if (std::none_of(query.begin(), query.end(), names))
        query += langQuery();
    return query;
}

QNetworkRequest DiveVoz::requestFor(const Call &call) const
{
    QNetworkRequest req = request(call.path, withLang(call.query));
    if (call.json)
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
    return req;
}

QCoro::Task<DiveVoz::Response> DiveVoz::send(Call call)
{
    const QNetworkRequest req = requestFor(call);
    const QByteArray body = call.json.value_or(QByteArray());
    Response r = co_await _send(call.method, req, body);
    // The header as it was sent, since m_token may change during the wait; refresh() uses it to
    // tell whether the answer still concerns the current session.
    r.token = req.rawHeader("Authorization");
    co_return r;
}

namespace {
// Above what the server takes for any upload (photos, flyer images, POS sheets).
constexpr qint64 kMaxUploadBytes = 32LL * 1024 * 1024;

struct UploadFile
{
    bool read = false;
    bool tooBig = false;
    QByteArray bytes;
    QString mimeType;
};

// On a worker thread: a file on a dead network drive must not freeze the window.
UploadFile readUpload(const QString &path)
{
    UploadFile out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    out.bytes = file.read(kMaxUploadBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return out;
    out.read = true;
    if (out.bytes.size() > kMaxUploadBytes) {
        out.tooBig = true;
        out.bytes.clear();
        return out;
    }
    out.mimeType = QMimeDatabase().mimeTypeForFileNameAndData(path, out.bytes).name();
    return out;
}
} // namespace

QCoro::Task<DiveVoz::Response> DiveVoz::sendOk(Call call)
{
    std::optional<FormBody> form;
    if (call.upload) {
        QPointer<DiveVoz> self(this);
        auto reading = QtConcurrent::run(&readUpload, call.upload->filePath);
        const UploadFile file = co_await reading;
        if (!self) // deleted with the application meanwhile: nothing was sent
            throw ApiError(ApiError::NoNetwork, NetFailure::cutText());
        if (!file.read)
            throw ApiError(ApiError::Unreadable,
                           ui("파일을 열 수 없어요. 파일이 있는지 확인해 주세요."));
        if (file.tooBig)
            throw ApiError(ApiError::Unreadable,
                           ui("파일이 너무 커요(32MB 넘음). 더 작은 파일을 골라 주세요."));
        QList<FormField> fields;
        for (const auto &[name, value] : call.upload->textParts)
            fields.append({name, value.toUtf8()});
        fields.append({call.upload->partName, file.bytes,
                       QFileInfo(call.upload->filePath).fileName(), file.mimeType});
        form = formBody(fields);
    }
    QNetworkRequest req = requestFor(call);
    QByteArray body = call.json.value_or(QByteArray());
    if (form) {
        req.setHeader(QNetworkRequest::ContentTypeHeader, form->contentType);
        body = std::move(form->bytes);
    }
    const QByteArray sentWith = req.rawHeader("Authorization");
    Response r = co_await _send(call.method, req, std::move(body), call.upload.has_value());
    r.token = sentWith;
    if (r.status != 200) {
        // A refusal of a request sent with an earlier token says nothing about this session.
        const QJsonObject answer = _json(r.body);
        const QString message = isSessionRefusal(r.status) && !isCurrent(sentWith)
                                    ? _reason(answer, r.status)
                                    : _detail(answer, r.status);
        throw ApiError(ApiError::Refused, message, r.status);
    }
    co_return r;
}

// Damaged JSON and anything but an object give an empty object, so callers see missing fields
// instead of an error.
QJsonObject DiveVoz::_json(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    return doc.object();
}

QString DiveVoz::_reason(const QJsonObject &body, int status)
{
    // Only a text is the server's message to the owner; a number or an object is not words.
    const QJsonValue detail = body.value("detail"_L1);
    const QString text = detail.isString() ? detail.toString() : QString();
    if (!text.trimmed().isEmpty())
        return text;
    // Without words from the server the status picks the text: 404 gives the "request failed" one
    // and 503 the "server is resting" one, each with its number.
    if (status < 500)
        return ui("요청이 안 됐어요({p0}).", {status});
    return ui("서버가 잠깐 쉬고 있어요({p0}).", {status});
}

QString DiveVoz::_detail(const QJsonObject &body, int status)
{
    // Once only: the other requests refused with the same session find it gone already.
    if (isSessionRefusal(status) && hasSession()) {
        expire(); // the in-memory session is gone before this returns
        if (onExpired)
            onExpired();
    }
    return _reason(body, status);
}

// Compares the whole header value, "Bearer " included, with the one a request would carry now.
// Without a session nothing is current.
bool DiveVoz::isCurrent(const QByteArray &authorization) const
{
    return hasSession() && authorization == headers().first().second;
}

// A QCoro task starts at once and runs up to its first wait, so logout() has cleared the session
// in memory by the time this returns. The client is passed as a parameter because parameters are
// kept in the coroutine's frame, while a capture would die with the temporary lambda.
void DiveVoz::expire()
{
    // Nobody waits for this logout: its failure is logged here and the next start retries it.
    [](DiveVoz *self) -> QCoro::Task<void> {
        try {
            co_await self->logout();
        } catch (const std::exception &) {
            qWarning("session end: the saved login could not be removed");
        }
    }(this);
}

// Accepts a bare array or an object that holds the array under one of the keys; the first key with
// an array wins, even an empty one. Elements that are not objects are dropped: with the key
// "orders", {"orders": [{"id": 1}, 5]} gives one row. Damaged JSON gives no rows.
QList<QJsonObject> DiveVoz::_rowsFrom(const QByteArray &body, const QStringList &keys)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    QJsonArray rows;
    if (doc.isArray()) {
        rows = doc.array();
    } else if (doc.isObject()) {
        const QJsonObject o = doc.object();
        for (const QString &key : keys) {
            if (o.value(key).isArray()) {
                rows = o.value(key).toArray();
                break;
            }
        }
    }
    QList<QJsonObject> out;
    out.reserve(rows.size());
    for (const QJsonValue &v : rows) {
        if (v.isObject())
            out.append(v.toObject());
    }
    return out;
}

// Unwraps the first of these fields that holds an object, in this order, and otherwise returns the
// body itself: {"data": {"id": 1}} and {"id": 1} both give {"id": 1}.
QJsonObject DiveVoz::_oneFrom(const QByteArray &body)
{
    const QJsonObject o = _json(body);
    for (const auto key : {"item"_L1, "order"_L1, "data"_L1, "result"_L1}) {
        if (o.value(key).isObject())
            return o.value(key).toObject();
    }
    return o;
}

QJsonObject DiveVoz::_item(const QJsonObject &body)
{
    return body.value("item"_L1).isObject() ? body.value("item"_L1).toObject() : body;
}

// Changes memory only; saving or removing the stored copy is the caller's part. Slots connected
// directly to the signal run before the caller goes on to that.
void DiveVoz::setSession(const QString &token, const QString &martName)
{
    m_token = token;
    m_martName = martName;
    Q_EMIT sessionChanged();
}

QCoro::Task<void> DiveVoz::restore()
{
    // The client may be deleted during a wait, so members are touched afterwards only if this is
    // still set.
    QPointer<DiveVoz> self(this);
    if (m_prefs.flag(kSignedOutKey, false)) {
        // The owner logged out but the stored token stayed: remove it, never use it.
        SecretStore &secrets = m_secrets;
        const bool removed = co_await secrets.remove(kTokenKey);
        if (!self)
            co_return;
        // If the removal failed the flag stays, and the next start comes through this branch
        // again.
        if (removed)
            m_prefs.remove(kSignedOutKey);
        else
            qWarning("start: the saved login of a logged-out session could not be removed");
        setSession({}, {});
        co_return;
    }
    const QString name = m_prefs.text(kMartNameKey);
    const std::optional<QString> token = co_await m_secrets.read(kTokenKey);
    if (!self)
        co_return;
    // No stored token means an empty one, which leaves the owner signed out.
    setSession(token.value_or(QString()), name);
}

QCoro::Task<void> DiveVoz::login(QString id, QString password)
{
    QNetworkRequest req = request(u"/marts/auth/login"_s, withLang({}), false);
    req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
    const QByteArray payload = toJsonText({{u"login_id"_s, id}, {u"login_pw"_s, password}});
    const Response r = co_await _send("POST", req, payload);
    const QJsonObject body = _json(r.body);
    // A 401 here is always the same case; the owner's own words for it.
    if (r.status == 401)
        throw ApiError(ApiError::Refused, ui("아이디 또는 비밀번호가 맞지 않아요."), r.status);
    if (r.status != 200)
        throw ApiError(ApiError::Refused, _reason(body, r.status), r.status);
    const QJsonValue tokenValue = body.value("token"_L1);
    if (!tokenValue.isString() || tokenValue.toString().trimmed().isEmpty()) {
        qWarning("login: answered 200 without a token");
        throw ApiError(ApiError::Refused,
                       ui("로그인 확인을 받지 못했어요. 잠시 뒤 다시 해 주세요."), r.status);
    }
    const QString token = tokenValue.toString();
    const QString name = json::text(body, "name"_L1);
    setSession(token, name);
    m_prefs.set(kMartNameKey, name);
    QPointer<DiveVoz> self(this);
    // Without a credential store the session lasts for this run only.
    const bool stored = co_await m_secrets.write(kTokenKey, token);
    // A stale token of an unfinished logout stays barred until this one replaces it.
    if (stored && self)
        m_prefs.remove(kSignedOutKey);
}

QCoro::Task<void> DiveVoz::refresh()
{
    if (m_token.isEmpty())
        co_return;
    try {
        QPointer<DiveVoz> self(this);
        Call call{"POST", u"/marts/me/refresh"_s};
        const Response r = co_await send(std::move(call));
        // The session may have ended or changed while the refresh was on its way.
        if (!self || !isCurrent(r.token))
            co_return;
        const QJsonObject body = _json(r.body);
        if (r.status == 200) {
            const QString token = json::text(body, "token"_L1);
            // A 200 without a token keeps the session as it is.
            if (token.isEmpty())
                co_return;
            setSession(token, json::text(body, "name"_L1));
            co_await m_secrets.write(kTokenKey, token);
            m_prefs.set(kMartNameKey, m_martName);
        } else if (r.status == 401 || r.status == 403) {
            // Called for its effect, ending the session; the text is not needed. Other statuses,
            // such as 500, leave the session in place.
            _detail(body, r.status);
        }
    } catch (...) {
        // A refresh never fails; the next request tells the owner what is wrong.
        qCWarning(lcApi) << "session refresh failed:" << BossLog::currentError();
    }
}

QCoro::Task<void> DiveVoz::logout()
{
    // Comes before the first wait, as expire() relies on the session being gone once it returns.
    setSession({}, {});
    m_prefs.remove(kMartNameKey);
    // Cached records do not say which mart they belong to, so they must go before another one logs
    // in. Looping over this separate list allows removing keys on the way.
    const QStringList keys = m_prefs.keys();
    for (const QString &key : keys) {
        if (key.startsWith(kCachePrefix))
            m_prefs.remove(key);
    }
    // Written first: if the token cannot be removed, the next start must not log back in.
    m_prefs.set(kSignedOutKey, true);
    m_prefs.sync();

    QPointer<DiveVoz> self(this);
    // The attempts continue through this reference even if the client is deleted during a wait, so
    // the store has to outlive the client.
    SecretStore &secrets = m_secrets;
    bool removed = false;
    for (int attempt = 0; attempt < kRemoveAttempts && !removed; ++attempt) {
        const bool done = co_await secrets.remove(kTokenKey);
        removed = done;
    }
    if (removed) {
        if (self)
            m_prefs.remove(kSignedOutKey);
        co_return;
    }
    // The flag set above is still there, so restore() will not use the leftover token and tries to
    // remove it again. The session in memory is already over when this throws.
    qWarning("logout: the credential store did not remove the saved login");
    throw ApiError(ApiError::Local,
                   ui("저장된 로그인 정보를 지우지 못했어요. 다음에 켤 때 다시 지웁니다."));
}

QList<std::pair<QString, QString>> DiveVoz::langQuery() const
{
    return {{u"lang"_s, AppLanguage::instance().code()}};
}

// Stores the answer under "v" beside the time of saving under "at", so a reader of the cache can
// tell how old it is.
void DiveVoz::_cache(const QString &name, const QByteArray &body)
{
    const QJsonObject value = _json(body);
    const QJsonObject record{{u"at"_s, QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
                             {u"v"_s, value}};
    m_prefs.set(kCachePrefix + name,
                QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

// Gives nothing when the record is missing, its time cannot be read or it has no value, so callers
// need only one check.
std::optional<CachedRecord> DiveVoz::cached(const QString &name) const
{
    const QString text = m_prefs.text(kCachePrefix + name);
    if (text.isEmpty())
        return std::nullopt;
    const QJsonObject record = _json(text.toUtf8());
    const auto at = json::parseIsoTime(json::textOf(record.value("at"_L1)));
    const QJsonValue value = record.value("v"_L1);
    if (!at || value.isUndefined() || value.isNull())
        return std::nullopt;
    return CachedRecord{*at, value};
}

std::optional<std::pair<QDateTime, OrderPage>> DiveVoz::cachedOrders() const
{
    const auto record = cached(u"orders"_s);
    if (!record)
        return std::nullopt;
    return std::pair{record->at, OrderPage::fromJson(record->value.toObject())};
}

std::optional<std::pair<QDateTime, QList<MartProduct>>> DiveVoz::cachedProducts() const
{
    const auto record = cached(u"products"_s);
    if (!record)
        return std::nullopt;
    QList<QJsonObject> objects;
    // Entries that are not objects are skipped, as _rowsFrom() does for live answers.
    for (const QJsonValue &v : record->value.toObject().value("items"_L1).toArray()) {
        if (v.isObject())
            objects.append(v.toObject());
    }
    // Products that cannot be parsed count as no cache at all, so the caller gets the full list or
    // nothing.
    try {
        return std::pair{record->at, MartProduct::listFromJson(objects)};
    } catch (const ModelParseError &) {
        return std::nullopt;
    }
}
