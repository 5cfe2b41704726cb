// boss-server: the stand-in for the marketplace server, for the demo and the tests.
//
// boss-server [--port N] [--db PATH|:memory:] [--login-id ID] [--login-pw PW]
//             [--mart-name NAME] [--cert PEM --key PEM] [--control] [--seed N]
//             [--demo-every SECONDS] [--latest-version V] [--latest-notes TEXT]
//
// The first line on stdout is "listening http(s)://127.0.0.1:PORT", the second
// "login id=ID pw=PW"; callers wait for them. A third line "invite code=CODE" gives an
// invitation code of a supplier the store is not linked to yet, for the demo.

#include "control.h"
#include "gateway.h"
#include "http_front.h"
#include "mart_api.h"
#include "options.h"
#include "seed.h"
#include "store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Ends the process with status 2. std::exit does not unwind the stack, so the destructors of
// objects local to main, such as the store, do not run.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "boss-server: %s\n", message.toUtf8().constData());
    std::exit(2);
}

// Turns the command line into ServerOptions, or ends the process through fail() on a value it
// cannot use. The defaults are written here as text and overwrite those of the struct, so a
// changed default has to be changed in both places; the release notes are the exception, as their
// default is read from ServerOptions.
ServerOptions parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in marketplace server"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port on 127.0.0.1; 0 picks a free one."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("SQLite file, or :memory:."),
                                QStringLiteral("PATH"), QStringLiteral(":memory:"));
    const QCommandLineOption loginId(QStringLiteral("login-id"),
                                     QStringLiteral("The store's login id."), QStringLiteral("ID"),
                                     QStringLiteral("demo"));
    const QCommandLineOption loginPw(QStringLiteral("login-pw"),
                                     QStringLiteral("The store's password."), QStringLiteral("PW"),
                                     QStringLiteral("demo1234"));
    const QCommandLineOption martName(QStringLiteral("mart-name"),
                                      QStringLiteral("The store's name."), QStringLiteral("NAME"),
                                      QStringLiteral("행복마트 연남점"));
    const QCommandLineOption cert(QStringLiteral("cert"),
                                  QStringLiteral("PEM certificate: serve HTTPS."),
                                  QStringLiteral("PEM"));
    const QCommandLineOption key(
        QStringLiteral("key"), QStringLiteral("PEM private key of --cert."), QStringLiteral("PEM"));
    const QCommandLineOption control(
        QStringLiteral("control"), QStringLiteral("Enable /_control/ for tests (loopback only)."));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the demo data."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption demo(
        QStringLiteral("demo-every"),
        QStringLiteral("A customer order arrives every SECONDS (0: never)."),
        QStringLiteral("SECONDS"), QStringLiteral("0"));
    const QCommandLineOption latest(QStringLiteral("latest-version"),
                                    QStringLiteral("Version the update check offers."),
                                    QStringLiteral("V"), QStringLiteral("0.1.0"));
    const QCommandLineOption notes(QStringLiteral("latest-notes"),
                                   QStringLiteral("Release notes of that version."),
                                   QStringLiteral("TEXT"), ServerOptions().latestNotes);
    parser.addOptions(
        {port, db, loginId, loginPw, martName, cert, key, control, seed, demo, latest, notes});
    // process() ends the program by itself after --help or an unknown option, so the code below
    // sees only a command line that parsed.
    parser.process(app);

    ServerOptions o;
    bool ok = false;
    const uint portValue = parser.value(port).toUInt(&ok);
    // The range is checked before the cast to quint16, which would turn 65536 into 0 and so ask
    // for a free port.
    if (!ok || portValue > 65535)
        fail(QStringLiteral("--port needs a number from 0 to 65535"));
    o.port = quint16(portValue);
    o.dbPath = parser.value(db);
    o.loginId = parser.value(loginId);
    o.loginPw = parser.value(loginPw);
    o.martName = parser.value(martName);
    o.certPath = parser.value(cert);
    o.keyPath = parser.value(key);
    // Both empty means plain HTTP and both given means TLS; the test is true when exactly one is
    // missing.
    if (o.certPath.isEmpty() != o.keyPath.isEmpty())
        fail(QStringLiteral("--cert and --key go together"));
    o.control = parser.isSet(control);
    // toUInt refuses a minus sign as well as text, so -1 ends here too.
    o.seed = parser.value(seed).toUInt(&ok);
    if (!ok)
        fail(QStringLiteral("--seed needs a whole number"));
    o.demoEverySeconds = parser.value(demo).toInt(&ok);
    if (!ok || o.demoEverySeconds < 0)
        fail(QStringLiteral("--demo-every needs a whole number of seconds"));
    o.latestVersion = parser.value(latest);
    o.latestNotes = parser.value(notes);
    return o;
}

} // namespace

// Builds the server from the inside out: store, API, gateway, listener. Later objects refer to
// earlier ones, so the order of declaration matters twice, as destruction runs in reverse and
// takes the listener down first.
int main(int argc, char *argv[])
{
    // A client that hangs up mid-answer must not take the server down.
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("boss-server"));
    const ServerOptions options = parseOptions(app);

    Store store(options.dbPath);
    QString error;
    if (!store.open(&error))
        fail(QStringLiteral("cannot open the database %1: %2").arg(options.dbPath, error));
    // A file database keeps what it has: only a new one gets the demo store.
    if (store.isEmpty())
        seedStore(store, options.seed, seoulNow());

    MartApi api(store, options);
    // Stays null without --control. The gateway gets the bare pointer, so the owner is declared
    // before it and outlives it.
    std::unique_ptr<Control> control;
    if (options.control)
        control = std::make_unique<Control>(api);
    Gateway gateway(api, control.get());
    HttpFront front(gateway, &app);
    if (!front.start(options.port, options.certPath, options.keyPath, &error))
        fail(error);

    const QString base = QStringLiteral("%1://127.0.0.1:%2")
                             .arg(front.tls() ? QStringLiteral("https") : QStringLiteral("http"))
                             .arg(front.port());
    // The address can be put together only after start(), because with port 0 the real port is
    // known once the listener is bound. Hence front.port() and not options.port.
    api.context().baseUrl = base;
    std::printf("listening %s\n", base.toUtf8().constData());
    std::printf("login id=%s pw=%s\n", options.loginId.toUtf8().constData(),
                options.loginPw.toUtf8().constData());
    // The line is left out when there is no open invitation, so a caller must not wait for it.
    if (const QString invite = api.purchasing().openInvitation(); !invite.isEmpty())
        std::printf("invite code=%s\n", invite.toUtf8().constData());
    // Output to a pipe is held in a buffer, and exec() below does not return while the server
    // runs. Without the flush a caller waiting for these lines would hang.
    std::fflush(stdout);

    // Declared outside the if so that it lives until exec() returns; a timer local to the block
    // would be gone before its first tick.
    QTimer demo;
    if (options.demoEverySeconds > 0) {
        QObject::connect(&demo, &QTimer::timeout, &app, [&api] {
            // A failed write (a full disk) skips this order; the server keeps serving.
            try {
                // Empty overrides leave the order entirely to the random draw. The exception is
                // caught here because Qt does not support one passing out of a slot into the event
                // loop.
                api.orders().placeOrder({});
            } catch (const std::exception &e) {
                std::fprintf(stderr, "boss-server: the demo order failed: %s\n", e.what());
            }
        });
        // The first order comes after one full interval, not at once: with 30 it arrives 30,000 ms
        // after the start.
        demo.start(options.demoEverySeconds * 1000);
    }
    return app.exec();
}
