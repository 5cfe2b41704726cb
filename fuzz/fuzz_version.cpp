// The update's version comparison and the installer's file name, from two texts.
#include "fuzz_support.h"

#include "services/updater.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApp();
    const QList<QByteArray> parts = bytes(data, size).split('\n');
    const QString a = QString::fromUtf8(parts.value(0));
    const QString b = QString::fromUtf8(parts.value(1));
    const int ab = compareVersion(a, b);
    const int ba = compareVersion(b, a);
    FUZZ_CHECK(compareVersion(a, a) == 0);
    FUZZ_CHECK((ab > 0) == (ba < 0) && (ab == 0) == (ba == 0));
    // The name comes from the server's version text: it must stay a plain file name.
    static const QRegularExpression plain(QStringLiteral("^kelbo-mart-boss-setup-[0-9.]*\\.exe$"));
    FUZZ_CHECK(plain.match(Updater::installerFileName(a)).hasMatch());
    return 0;
}
