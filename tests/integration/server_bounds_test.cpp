// The stand-in server under input past every bound an owner's client keeps to: each is
// refused with its rule in "detail", the server stays up and small, and an order list asked
// for meanwhile is answered.
#include "stand_in_server.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The server's peak over the whole table: far above what bounded requests need (with a
// sanitizer's overhead), far below what the unbounded ones took (3.4 GB for 30 MB of line
// breaks, 1.1 GB for 10 MB).
constexpr qint64 PeakMemoryBound = 1000LL * 1024 * 1024;
// Generous for a loaded machine under sanitizers; the stalls seen were 5 to 11 s.
constexpr int MeanwhileBoundMs = 4000;

// The compact form adds no spaces or line breaks, so a body is about as long as the values put
// into it.
QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Plain ASCII, so n bytes here become n characters in a QString made from them, and JSON has
// nothing to escape.
QByteArray longText(qsizetype n)
{
    return QByteArray(n, 'x');
}

// The bitwise CRC-32 that both PNG chunks and ZIP entries carry, so chunk() and storedWorkbook()
// share it. It starts from all ones and is inverted at the end, which makes the CRC of empty data
// 0.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        // One step per bit, lowest first. The mask 0 - (crc & 1) is either zero or all ones, so
        // the polynomial is mixed in just when the bit shifted out is 1, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG chunk: length, type, data and CRC.
QByteArray chunk(const QByteArray &type, const QByteArray &data)
{
    char word[4];
    QByteArray out;
    // The length counts the data alone, not the type or the CRC: 13 for an IHDR, 0 for an IEND.
    qToBigEndian(quint32(data.size()), word);
    out.append(word, 4);
    out += type + data;
    // The CRC covers type and data but leaves out the length. It has to be right, or a reader
    // could refuse the picture as damaged before it looks at the declared size.
    qToBigEndian(crc32(type + data), word);
    out.append(word, 4);
    return out;
}

// A PNG that declares a size in its header and carries next to no pixels.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // IHDR holds 13 bytes: width and height as big-endian 32-bit numbers, then the five format
    // bytes.
    QByteArray header;
    char word[4];
    qToBigEndian(width, word);
    header.append(word, 4);
    qToBigEndian(height, word);
    header.append(word, 4);
    // Eight bits per channel, RGBA, with no interlacing. The explicit length is needed because a
    // plain C string would end at the first zero byte.
    header.append("\x08\x06\x00\x00\x00", 5);
    // The IDAT is a complete zlib stream of nothing, so the whole file is 65 bytes (8 + 25 + 20 +
    // 12) whatever size it declares. Its length is given explicitly because of the zero bytes
    // inside.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", {});
}

// A real, decodable picture, unlike pngHeader(). One flat colour compresses very well, so even
// many pixels make a small upload.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A workbook of one stored sheet; the sheet inflates as it is.
QByteArray storedWorkbook(const QByteArray &sheet)
{
    // A ZIP archive written by hand: local header, name and data, then the central directory, then
    // the end record. Nothing is compressed, so what the server unpacks is exactly as long as what
    // was sent.
    const QByteArray name = "xl/worksheets/sheet1.xml";
    // The directory is built separately because the end record needs both its length and the
    // offset at which it starts.
    QByteArray out, dir;
    const auto u16 = [](QByteArray &b, quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    };
    const auto u32 = [](QByteArray &b, quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    };
    const quint32 crc = crc32(sheet);
    // The local header. Method 0 means stored, which is why the compressed and the uncompressed
    // size below are the same number. Fields are little-endian and must stay in this order.
    u32(out, 0x04034b50);
    u16(out, 20);
    u16(out, 0);
    u16(out, 0);
    u32(out, 0);
    u32(out, crc);
    u32(out, quint32(sheet.size()));
    u32(out, quint32(sheet.size()));
    u16(out, quint16(name.size()));
    u16(out, 0);
    out += name + sheet;
    // The directory entry repeats the CRC, sizes and name length of the local header, and readers
    // usually go by this copy. Change one and the other must follow.
    u32(dir, 0x02014b50);
    u16(dir, 20);
    u16(dir, 20);
    u16(dir, 0);
    u16(dir, 0);
    u32(dir, 0);
    u32(dir, crc);
    u32(dir, quint32(sheet.size()));
    u32(dir, quint32(sheet.size()));
    u16(dir, quint16(name.size()));
    for (int i = 0; i < 4; ++i)
        u16(dir, 0);
    // External attributes, then the offset of the local header, which is 0 as the archive begins
    // with it.
    u32(dir, 0);
    u32(dir, 0);
    dir += name;
    // Taken before the directory is appended: 30 bytes of header, 24 of name and the sheet, so 54
    // + sheet.size().
    const quint32 at = quint32(out.size());
    out += dir;
    // The end record: one entry on this disk, one in total, then the directory's length and offset
    // and an empty comment.
    u32(out, 0x06054b50);
    u16(out, 0);
    u16(out, 0);
    u16(out, 1);
    u16(out, 1);
    u32(out, quint32(dir.size()));
    u32(out, at);
    u16(out, 0);
    return out;
}

// The highest resident memory the process has had so far, in bytes, or -1 if it cannot be read. It
// relies on Linux's /proc; elsewhere the -1 fails the caller's check for a peak above zero.
qint64 peakMemory(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Read in one go: files under /proc report a size of zero, so a loop on atEnd() would stop at
    // once. A line such as "VmHWM:   2048 kB" loses its label, is cut at the space and gives 2048
    // * 1024.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

// One server process serves all the tests, so changes to product 1 and the supply order last from
// one test to the next, and the memory peak read after a row includes the rows before it. Qt Test
// runs the slots in the order they are declared.
class ServerBoundsTest : public QObject
{
    Q_OBJECT

    StandInServer *m_server = nullptr;
    QNetworkAccessManager m_network;
    QByteArray m_token;
    qint64 m_supplyOrder = 0;

    // A request with the session's token. `path` may carry a query, since it is resolved as a URL.
    // The transfer time-out matches the wait in finish(), long enough for large uploads on a slow
    // machine.
    QNetworkRequest to(const QString &path) const
    {
        QNetworkRequest request(m_server->baseUrl().resolved(QUrl(path)));
        request.setRawHeader("Authorization", "Bearer " + m_token);
        request.setTransferTimeout(120'000);
        return request;
    }

    // Two kinds of request: with an empty `filePart` the body goes out as it is, otherwise it
    // becomes the file part of a multipart form. Forms go out by POST whatever `method` says, so
    // table rows with a file must name POST.
    QNetworkReply *send(const QByteArray &method, const QString &path, const QByteArray &body,
                        const QString &filePart, const QString &fileName)
    {
        QNetworkRequest request = to(path);
        if (filePart.isEmpty()) {
            if (!body.isEmpty())
                request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
            return m_network.sendCustomRequest(request, method, body);
        }
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        const auto field = [&](const QString &name, const QByteArray &value) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           u"form-data; name=\"%1\""_s.arg(name));
            part.setBody(value);
            form->append(part);
        };
        // The part name tells the two uploads apart: "file" is the POS import, which also gets its
        // kind and a dry run, while "image" goes alone.
        if (filePart == u"file") {
            field(u"pos"_s, "POS ON");
            field(u"apply"_s, "false");
        }
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       u"form-data; name=\"%1\"; filename=\"%2\""_s.arg(filePart, fileName));
        file.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        file.setBody(body);
        form->append(file);
        QNetworkReply *reply = m_network.post(request, form);
        // The form must live until the upload has been read from it, so the reply owns it and both
        // are freed together.
        form->setParent(reply);
        return reply;
    }

    // Order lists one after another, as the counter's screen keeps asking, until `busy` is
    // answered; the slowest one's time in ms (or far past any bound when one failed).
    qint64 slowestOrderListUntil(QNetworkReply *busy)
    {
        // A do-while, so at least one list is timed even when `busy` was answered before the first
        // check. Waiting for a list runs the event loop, which is also what moves `busy` forward.
        qint64 slowest = 0;
        do {
            QElapsedTimer timer;
            timer.start();
            std::unique_ptr<QNetworkReply> list(
                m_network.get(to(u"/marts/me/orders?limit=200&lang=ko"_s)));
            if (!finish(list.get()) ||
                list->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
                return std::numeric_limits<qint64>::max();
            slowest = std::max(slowest, timer.elapsed());
        } while (!busy->isFinished());
        return slowest;
    }

    // True once the reply has ended, even with an error, so callers check the status themselves.
    // The check before the spy matters: a signal already emitted would not be seen, and the wait
    // would last the full two minutes.
    static bool finish(QNetworkReply *reply)
    {
        if (!reply->isFinished()) {
            QSignalSpy done(reply, &QNetworkReply::finished);
            done.wait(120'000);
        }
        return reply->isFinished();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure in here makes Qt Test skip the tests, so none of them runs without a server, a
        // token and the supply order.
        m_server = new StandInServer;
        QVERIFY(m_server->isRunning());
        m_token = m_server->loginToken().toLatin1();
        // A purchase order the supplier has accepted, to receive.
        const auto placed = m_server->request(
            "POST", u"/supply/mart/orders"_s,
            json({{u"supplier_id"_s, 1},
                  {u"items"_s, QJsonArray{QJsonObject{{u"product_id"_s, 101}, {u"qty"_s, 2}}}}}),
            m_token);
        QCOMPARE(placed.status, 200);
        m_supplyOrder = placed.json()[u"item"][u"id"].toInteger();
        // The supplier's side is played through the control interface. receivedQuantityBelowZero()
        // later expects to find the order still accepted.
        m_server->control("PATCH", u"/_control/supply/orders/%1"_s.arg(m_supplyOrder),
                          {{u"status"_s, u"accepted"_s}});
    }
    void cleanupTestCase() { delete m_server; }

    // Each row breaks one rule and names a fragment of the text that states it, so a refusal for
    // some other reason fails the row as well.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("filePart"); // empty: a JSON body
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail"); // a part of the answer's "detail"

        const QString pos = u"/marts/me/pos/import"_s;
        // A heading and one product line, so the files below start as a price list and differ in
        // what is appended.
        const QByteArray header = "바코드,상품명,판매가\n8801234567890,두부,2500\n";
        QTest::newRow("pos: 30 MB of line breaks")
            << "POST"_ba << pos << header + QByteArray(30 * 1024 * 1024, '\n') << u"file"_s
            << u"x.csv"_s << 413 << u"POS 파일은 10MB까지"_s;
        // Just under the size limit, so the size rule lets it through and the count of lines has
        // to stop it: about 9.4 million against 100,000.
        QTest::newRow("pos: 9 MB of line breaks")
            << "POST"_ba << pos << header + QByteArray(9 * 1024 * 1024, '\n') << u"file"_s
            << u"x.csv"_s << 413 << u"100,000줄"_s;
        QByteArray rows;
        // Six bytes a row make 7.2 MB, again below the size limit, so the row count decides.
        for (int i = 0; i < 1'200'000; ++i)
            rows += "<row/>";
        QTest::newRow("pos: 1.2 million empty workbook rows")
            << "POST"_ba << pos
            << storedWorkbook("<worksheet><sheetData>" + rows + "</sheetData></worksheet>")
            << u"file"_s << u"x.xlsx"_s << 413 << u"100,000줄"_s;

        const QString product = u"/marts/me/products/1"_s;
        // Twice the highest price; clientLimitsAreKept() shows that exactly 10,000,000 is
        // accepted.
        QTest::newRow("product: price of 20,000,000")
            << "PATCH"_ba << product << json({{u"price"_s, 20'000'000}}) << QString() << QString()
            << 400 << u"1원부터 10,000,000원까지"_s;
        QTest::newRow("product: 10 MB size")
            << "PATCH"_ba << product
            << json({{u"size"_s, QString::fromLatin1(longText(10 * 1024 * 1024))}}) << QString()
            << QString() << 400 << u"32767자까지"_s;
        QTest::newRow("product: size sent as a number")
            << "PATCH"_ba << product << json({{u"size"_s, 500}}) << QString() << QString() << 400
            << u"중량·개수는"_s;
        // The largest signed 32-bit number: one more, as for a product placed after it, would
        // overflow.
        QTest::newRow("product: sort of 2147483647")
            << "PATCH"_ba << product << json({{u"sort"_s, 2147483647}}) << QString() << QString()
            << 400 << u"0부터 1000000000까지"_s;
        QTest::newRow("sale: end sent as a number")
            << "PUT"_ba << u"/marts/me/products/1/sale"_s
            << json({{u"price"_s, 100}, {u"start"_s, u""_s}, {u"end"_s, 12345}}) << QString()
            << QString() << 400 << u"세일 시간"_s;
        // Not a picture at all, yet the size is what the answer must name.
        QTest::newRow("photo: 40 MB")
            << "POST"_ba << u"/marts/me/products/1/photo"_s << QByteArray(40 * 1024 * 1024, 'x')
            << u"image"_s << u"a.png"_s << 413 << u"사진은 10MB까지"_s;
        // A proper header of a small picture with filler behind it, so the pixel count is fine and
        // the bytes alone are too many.
        QTest::newRow("photo: 11 MB") << "POST"_ba << u"/marts/me/products/1/photo"_s
                                      << pngHeader(100, 100) + QByteArray(11 * 1024 * 1024, 'x')
                                      << u"image"_s << u"a.png"_s << 413 << u"사진은 10MB까지"_s;
        // 900 million pixels from a 65-byte file. Decoded at four bytes each they would take 3.6
        // GB, well past PeakMemoryBound, so the refusal has to come from the header.
        QTest::newRow("photo: 30,000 × 30,000 declared")
            << "POST"_ba << u"/marts/me/products/1/photo"_s << pngHeader(30000, 30000) << u"image"_s
            << u"a.png"_s << 413 << u"2,500만 화소"_s;
        // 30 million pixels: neither side is extreme, but the product is over 25 million.
        QTest::newRow("flyer image: 6000 × 5000 declared")
            << "POST"_ba << u"/marts/me/flyers/1/images"_s << pngHeader(6000, 5000) << u"image"_s
            << u"a.png"_s << 413 << u"2,500만 화소"_s;
        QTest::newRow("flyer image: 11 MB")
            << "POST"_ba << u"/marts/me/flyers/1/images"_s
            << pngHeader(100, 100) + QByteArray(11 * 1024 * 1024, 'x') << u"image"_s << u"a.png"_s
            << 413 << u"사진은 10MB까지"_s;

        // Shared base of the two coupon rows; each copies it and adds the one field that breaks a
        // rule.
        const QJsonObject coupon{{u"kind"_s, u"amount"_s}, {u"value"_s, 1000}};
        QJsonObject longTitle = coupon;
        longTitle.insert(u"title"_s, QString::fromLatin1(longText(10 * 1024 * 1024)));
        QTest::newRow("coupon: 10 MB title")
            << "POST"_ba << u"/marts/me/coupons"_s << json(longTitle) << QString() << QString()
            << 400 << u"쿠폰 이름은 32767자까지"_s;
        QJsonObject numberEnd = coupon;
        numberEnd.insert(u"ends_on"_s, 20250101);
        QTest::newRow("coupon: last day sent as a number")
            << "POST"_ba << u"/marts/me/coupons"_s << json(numberEnd) << QString() << QString()
            << 400 << u"yyyy-MM-dd 형식의 글자"_s;

        const auto supply = [](const QJsonArray &items, const QJsonValue &memo = {}) {
            QJsonObject o{{u"supplier_id"_s, 1}, {u"items"_s, items}};
            if (!memo.isUndefined())
                o.insert(u"memo"_s, memo);
            return json(o);
        };
        // `qty` is a JSON value rather than a number so that a row can also send text.
        const auto line = [](int product, const QJsonValue &qty) {
            return QJsonObject{{u"product_id"_s, product}, {u"qty"_s, qty}};
        };
        // Products 101 to 108 in turn (i = 8 gives 101 again), so the list has repeats too; the
        // expected text shows that the number of lines is judged first.
        QJsonArray manyLines;
        for (int i = 0; i < 100'000; ++i)
            manyLines.append(line(101 + i % 8, 1));
        QTest::newRow("supply: 100,000 lines")
            << "POST"_ba << u"/supply/mart/orders"_s << supply(manyLines) << QString() << QString()
            << 400 << u"200가지 상품까지"_s;
        QTest::newRow("supply: a product twice")
            << "POST"_ba << u"/supply/mart/orders"_s << supply({line(101, 1), line(101, 2)})
            << QString() << QString() << 400 << u"두 번"_s;
        // Above zero, so a plain "is it positive" test would accept it; the range starts at 0.01.
        QTest::newRow("supply: quantity 1e-300")
            << "POST"_ba << u"/supply/mart/orders"_s << supply({line(101, 1e-300)}) << QString()
            << QString() << 400 << u"0.01부터 10,000까지"_s;
        QTest::newRow("supply: quantity as text")
            << "POST"_ba << u"/supply/mart/orders"_s << supply({line(101, u"3"_s)}) << QString()
            << QString() << 400 << u"0.01부터 10,000까지"_s;
        QTest::newRow("supply: 10 MB memo")
            << "POST"_ba << u"/supply/mart/orders"_s
            << supply({line(101, 1)}, QString::fromLatin1(longText(10 * 1024 * 1024))) << QString()
            << QString() << 400 << u"500자까지"_s;
        QTest::newRow("supply: memo as a number")
            << "POST"_ba << u"/supply/mart/orders"_s << supply({line(101, 1)}, 7) << QString()
            << QString() << 400 << u"500자까지"_s;

        QTest::newRow("order: 10 MB cancel reason")
            << "PATCH"_ba << u"/marts/me/orders/1"_s
            << json({{u"status"_s, u"canceled"_s},
                     {u"reason"_s, QString::fromLatin1(longText(10 * 1024 * 1024))}})
            << QString() << QString() << 400 << u"취소 이유는 32767자까지"_s;

        // This is 2^32 + 2025: cut to 32 bits it would turn into 2025, a year inside the range.
        QTest::newRow("stats: a year past 32 bits")
            << "GET"_ba << u"/marts/me/stats/days?year=4294969321&month=1"_s << QByteArray()
            << QString() << QString() << 400 << u"2000~2100"_s;
        QTest::newRow("stats: a year that is no number")
            << "GET"_ba << u"/marts/me/stats?year=abc"_s << QByteArray() << QString() << QString()
            << 400 << u"2000~2100"_s;
        // 2^32 + 30, which would pass as 30 days if cut to 32 bits.
        QTest::newRow("stats: days past 32 bits")
            << "GET"_ba << u"/marts/me/stats/overview?days=4294967326"_s << QByteArray()
            << QString() << QString() << 400 << u"3660일까지"_s;
        // NaN compares false with any bound, so a check that only looks for values outside a range
        // would miss it.
        QTest::newRow("map: NaN") << "GET"_ba << u"/marts/map?lat=nan&lng=nan"_s << QByteArray()
                                  << QString() << QString() << 400 << u"lat, lng"_s;
    }
    void refused()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, filePart);
        QFETCH(QString, fileName);
        QFETCH(int, status);
        QFETCH(QString, detail);

        // The heavy request is started but not waited for, so that the order lists on the next
        // line compete with it. The list time is judged last, after status and text, which tell
        // more when they fail.
        std::unique_ptr<QNetworkReply> heavy(send(method, path, body, filePart, fileName));
        const qint64 listMs = slowestOrderListUntil(heavy.get());
        QVERIFY(finish(heavy.get()));
        QCOMPARE(heavy->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        const QString said =
            QJsonDocument::fromJson(heavy->readAll()).object().value(u"detail").toString();
        QVERIFY2(said.contains(detail), qPrintable(said));

        QVERIFY(m_server->isRunning());
        QCOMPARE(m_server->request("GET", u"/marts/me/orders?limit=1"_s, {}, m_token).status, 200);
        // The peak does not fall again, so reading it after the answer still shows what the
        // request needed. Once a row goes past the bound, later rows fail here too.
        const qint64 peak = peakMemory(m_server->processId());
        QVERIFY2(peak > 0 && peak < PeakMemoryBound, qPrintable(QString::number(peak)));
        QVERIFY2(listMs < MeanwhileBoundMs, qPrintable(u"order list took %1 ms"_s.arg(listMs)));
    }

    // A received quantity below zero is refused; the order stays as it was.
    void receivedQuantityBelowZero()
    {
        const auto refused = m_server->request(
            "POST", u"/supply/mart/orders/%1/receive"_s.arg(m_supplyOrder),
            json({{u"items"_s, QJsonArray{QJsonObject{{u"id"_s, 101}, {u"recv_qty"_s, -5}}}},
                  {u"codes"_s, QJsonArray()}}),
            m_token);
        QCOMPARE(refused.status, 400);
        QVERIFY(refused.json()[u"detail"].toString().contains(u"0부터 10,000까지"_s));
        // Read back, because the refusal alone does not prove that nothing was stored.
        const auto order =
            m_server->request("GET", u"/supply/mart/orders/%1"_s.arg(m_supplyOrder), {}, m_token);
        QCOMPARE(order.json()[u"item"][u"status"].toString(), u"accepted"_s);
        // The quantity must be present and null: neither 0 nor -5, and a missing field would fail
        // as well.
        QVERIFY(order.json()[u"item"][u"lines"][0][u"recv_qty"].isNull());
    }

    // What the client sends at its own limits is kept.
    void clientLimitsAreKept()
    {
        // Each value sits on its bound or at the client's own limit. The Korean name takes three
        // bytes a character in UTF-8, so a limit counted in bytes would treat its 60 characters as
        // 180.
        const auto product = m_server->request("PATCH", u"/marts/me/products/1"_s,
                                               json({{u"name"_s, QString(60, u'가')},
                                                     {u"size"_s, QString(32767, u'g')},
                                                     {u"price"_s, 10'000'000}}),
                                               m_token);
        QCOMPARE(product.status, 200);
        // The length is compared to prove the text was not cut on the way in.
        QCOMPARE(product.json()[u"item"][u"size"].toString().size(), 32767);
        const auto order = m_server->request(
            "POST", u"/supply/mart/orders"_s,
            json({{u"supplier_id"_s, 1},
                  {u"items"_s, QJsonArray{QJsonObject{{u"product_id"_s, 102}, {u"qty"_s, 2.5}}}},
                  {u"memo"_s, QString(100, u'메')}}),
            m_token);
        QCOMPARE(order.status, 200);
        QCOMPARE(order.json()[u"item"][u"memo"].toString().size(), 100);
    }

    // A new product after the last place there is still goes last, without overflow.
    void newProductAfterTheLastPlace()
    {
        QCOMPARE(m_server
                     ->request("PATCH", u"/marts/me/products/1"_s,
                               json({{u"sort"_s, 1'000'000'000}}), m_token)
                     .status,
                 200);
        const auto added =
            m_server->request("POST", u"/marts/me/products"_s,
                              json({{u"name"_s, u"새 상품"_s}, {u"price"_s, 100}}), m_token);
        QCOMPARE(added.status, 200);
        // The new product shares the top place instead of getting 1,000,000,001, so the value
        // stays within the range the server accepts.
        QCOMPARE(added.json()[u"item"][u"sort"].toInteger(), 1'000'000'000);
        QVERIFY(m_server->isRunning());
    }

    // Thumbnails of one picture asked for at once, as a list of products does.
    void thumbnailsOfOnePicture()
    {
        // 16 million pixels, within the 25 million allowed, but 64 MB for each decoding at four
        // bytes a pixel, which makes the thumbnails real work.
        const QByteArray picture = png(4000, 4000);
        std::unique_ptr<QNetworkReply> upload(
            send("POST", u"/marts/me/products/2/photo"_s, picture, u"image"_s, u"p.png"_s));
        QVERIFY(finish(upload.get()));
        QCOMPARE(upload->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        const QString path = QJsonDocument::fromJson(upload->readAll())
                                 .object()[u"item"][u"photo_pending"]
                                 .toString();
        QVERIFY(path.startsWith(u"/uploads/"_s));
        std::vector<std::unique_ptr<QNetworkReply>> thumbs;
        // Even numbers ask for 160 pixels and odd ones for 96, so two sizes of the same picture
        // are wanted ten times each.
        for (int i = 0; i < 20; ++i)
            thumbs.emplace_back(m_network.get(
                to(u"/marts/photo-thumb?src=%1&w=%2"_s.arg(path).arg(i % 2 ? 96 : 160))));
        // The worst list time over the whole batch. Thumbnails already answered still cost one
        // list each, and a failed list gives the largest number there is, which fails the bound
        // below.
        qint64 listMs = 0;
        for (const auto &thumb : thumbs)
            listMs = std::max(listMs, slowestOrderListUntil(thumb.get()));
        for (const auto &thumb : thumbs) {
            QVERIFY(finish(thumb.get()));
            QCOMPARE(thumb->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            QVERIFY(QImage::fromData(thumb->readAll()).width() <= 160);
        }
        QVERIFY2(listMs < MeanwhileBoundMs, qPrintable(u"order list took %1 ms"_s.arg(listMs)));
    }
};

// Runs without a GUI application: QImage needs none, so the test works on a machine with no
// display.
QTEST_GUILESS_MAIN(ServerBoundsTest)
#include "server_bounds_test.moc"
