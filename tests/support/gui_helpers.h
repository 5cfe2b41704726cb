#pragma once

#include "widgets/snack_bar.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QtEndian>

#include <type_traits>

// Small helpers GUI tests share.

// A PNG of width × height black RGB pixels, deflated by hand (fixed codes: one literal,
// then copies of 258): about 1 MB for 50 MP, made without holding the pixels. Qt reads a
// picture like this at a small size without its allocation limit stopping it.
inline QByteArray blackPng(int width, int height)
{
    const auto crc = [](const QByteArray &data) {
        quint32 c = 0xffffffffu;
        for (const char ch : data) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    const auto be32 = [](quint32 v) -> QByteArray {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    };
    // Typed results: QStringBuilder would keep references to the temporaries.
    const auto chunk = [&](const char *type, const QByteArray &data) -> QByteArray {
        const QByteArray body = QByteArray(type) + data;
        return be32(quint32(data.size())) + body + be32(crc(body));
    };
    QByteArray deflated;
    quint32 acc = 0;
    int held = 0;
    const auto put = [&](quint32 value, int count) { // least significant bit first
        acc |= value << held;
        held += count;
        for (; held >= 8; held -= 8, acc >>= 8)
            deflated.append(char(acc & 0xff));
    };
    const auto code = [&](quint32 value, int length) { // Huffman codes: most significant first
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((value >> i) & 1u) << (length - 1 - i);
        put(reversed, length);
    };
    const qint64 raw = qint64(height) * (1 + 3LL * width); // a filter byte, then RGB
    put(1, 1);                                             // the last block
    put(1, 2);                                             // fixed codes
    code(0x30, 8);                                         // literal 0
    qint64 left = raw - 1;
    for (; left >= 258; left -= 258) {
        code(0xC5, 8); // length 258
        code(0, 5);    // distance 1
    }
    for (; left > 0; --left)
        code(0x30, 8);
    code(0, 7); // end of block
    if (held > 0)
        deflated.append(char(acc & 0xff));
    // Adler-32 of zeros: a stays 1, b counts the bytes.
    const QByteArray zlib =
        QByteArray("\x78\x01", 2) + deflated + be32(quint32((raw % 65521) << 16 | 1));
    QByteArray header = be32(quint32(width));
    header += be32(quint32(height));
    header.append(QByteArray("\x08\x02\x00\x00\x00", 5)); // 8 bits, RGB, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += chunk("IHDR", header);
    png += chunk("IDAT", zlib);
    png += chunk("IEND", {});
    return png;
}

// The text a tool tip shows. Qt guesses a tip's format, so one that might be markup is
// read as markup, as the tip's own label would.
inline QString shownToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

// The named child. A missing one fails the running test with its name and hands back a
// stand-in (deleted with parent), so that test ends on its own checks and the others still run.
template <typename T = QWidget> T *child(QObject *parent, const QString &name)
{
    if (auto *w = parent->findChild<T *>(name))
        return w;
    QTest::qFail(qPrintable(QStringLiteral("no child %1").arg(name)), __FILE__, __LINE__);
    if constexpr (std::is_default_constructible_v<T>) {
        auto *stand_in = new T;
        stand_in->setObjectName(QStringLiteral("missing ") + name);
        QObject::connect(parent, &QObject::destroyed, [stand_in] { delete stand_in; });
        return stand_in;
    } else {
        qFatal("no child %s", qPrintable(name));
    }
}

// The shown top-level window of type T with this object name, once it shows (at most 5 s);
// null when none did.
template <typename T> T *openDialog(const QString &name)
{
    T *found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<T *>(w); d && d->isVisible() && d->objectName() == name)
                    found = d;
            return found != nullptr;
        },
        5000);
    return found;
}

// The text of the snack bar shown over anchor's window, or nothing.
inline QString snackText(QWidget *anchor)
{
    SnackBar *bar = SnackBar::current(anchor);
    return bar ? bar->text() : QString();
}

// Answers the next confirmation with "confirmYes" or "confirmNo" once it shows; its title
// (with withBody: "title | body") lands in *seen.
inline void answerConfirmLater(const QString &button, QString *seen, bool withBody = false)
{
    QTimer::singleShot(0, [button, seen, withBody] {
        QDialog *dialog = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *d = qobject_cast<QDialog *>(w);
                        d && d->isVisible() && d->objectName() == u"confirmDialog")
                        dialog = d;
                return dialog != nullptr;
            },
            5000);
        if (!dialog)
            return;
        *seen = dialog->findChild<QLabel *>(QStringLiteral("confirmTitle"))->text();
        if (withBody)
            *seen += QStringLiteral(" | ") +
                     dialog->findChild<QLabel *>(QStringLiteral("confirmBody"))->text();
        dialog->findChild<QPushButton *>(button)->click();
    });
}
