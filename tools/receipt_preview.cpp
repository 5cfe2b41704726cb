// Prints a demo order's receipt as the printer would put it on paper: the order goes
// through PrinterLink, the bridge and the substitute library to a loopback printer
// that decodes the ESC/POS stream again.
//
//   receipt_preview [columns]     (24..64, default 42)
#include "core/preferences.h"
#include "fake_printer.h"
#include "services/printer_link.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Builds the order from fixed values and adds up its total from them. The goods come to 2 x 1500 +
// 2800 + 5900 + 3 x 2950 = 20550, and with the 3000 delivery and the extra 100 the total is 23650.
// Change a price or quantity and the total follows.
RazeVered demoOrder()
{
    RazeVered order;
    order.id = 1042;
    order.createdAt = QDateTime::currentDateTime().addSecs(-300);
    order.address = u"서울 마포구 연남로 12 3층"_s;
    order.recipient = u"김민지"_s;
    order.phone = u"010-1234-5678"_s;
    order.memo = u"문 앞에 놓아 주세요 🙏"_s;
    order.etaMin = 20;
    order.deliveryFee = 3000;
    order.wantBag = true;
    order.extraFee = 100;
    order.items = {
        OrderItem{u"국산 콩나물"_s, {}, u"300g"_s, 2, 1500, {}},
        OrderItem{u"유기농 두부"_s, {}, u"1모"_s, 1, 2800, {}},
        OrderItem{u"제주 삼다수 2L 6입 묶음 특가 상품"_s, {}, {}, 1, 5900, {}},
        OrderItem{u"서울우유"_s, u"Seoul Milk"_s, u"1L"_s, 3, 2950, {}},
    };
    qint64 goods = 0;
    for (const OrderItem &item : order.items)
        goods += item.qty * item.price;
    order.total = goods + order.deliveryFee + order.extraFee;
    return order;
}

// Turns an exception from the job into a result with code -1 and the message as its stage, so that
// main() has one failure path. The references must outlive the coroutine; main() waits for it to
// end, so its locals do.
QCoro::Task<void> print(PrinterLink &link, SewooResult &result)
{
    try {
        result = co_await link.printOrder(demoOrder(), u"켈보 동네마트"_s);
    } catch (const std::exception &e) {
        result = SewooResult{-1, e.what()};
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is no number reads as 0 and becomes 24; 100 becomes 64.
    const int cols = argc > 1 ? std::clamp(QByteArray(argv[1]).toInt(), 24, 64) : 42;

    QTemporaryDir profile;
    Preferences prefs(profile.filePath(u"prefs.ini"_s));
    FakePrinter printer({cols});
    PrinterLink link;
    link.setPreferences(&prefs);
    QCoro::waitFor(link.load());
    // The width and the loopback target are set after load(), so loaded settings cannot replace
    // them. The same cols went to the fake printer, which keeps both sides agreed on the line
    // length.
    QCoro::waitFor(link.setCols(cols));
    link.setConn(u"NET"_s);
    link.setTarget(u"127.0.0.1:%1"_s.arg(printer.port()));

    SewooResult result;
    QCoro::waitFor(print(link, result));
    if (!result.ok()) {
        std::fprintf(stderr, "printing failed: %s %d\n", result.stage.c_str(), result.code);
        return 1;
    }

    const QString edge = u"+"_s + QString(cols, u'-') + u"+"_s;
    std::printf("%s\n", qPrintable(edge));
    for (const PrintedReceipt &receipt : printer.receipts()) {
        for (const PrintedLine &line : receipt.lines) {
            // Padding follows the decoded width, not the character count. With 42 columns and a
            // width of 11, room is 31: centred text gets 15 spaces before and 16 after,
            // right-aligned text all 31 before. A line wider than the paper gets none.
            const int room = std::max(0, cols - line.width);
            const int before = line.align == 1 ? room / 2 : line.align == 2 ? room : 0;
            const QString body =
                QString(before, u' ') + line.text + QString(std::max(0, room - before), u' ');
            std::printf("|%s|%s\n", qPrintable(body), line.bold ? " bold" : "");
        }
        if (receipt.cut)
            std::printf("%s\n", qPrintable(u"+"_s + QString(cols, u'~') + u"+ cut"_s));
        for (const QString &warning : receipt.warnings)
            std::printf("warning: %s\n", qPrintable(warning));
    }
    return 0;
}
