#pragma once

#include "models/product.h"

#include <QCoroTask>
#include <QDateTime>
#include <QDialog>

#include <functional>
#include <optional>

class ChoiceChip;
class DiveVoz;
class QLabel;
class QLineEdit;
class QPushButton;
class RedTextButton;
class TintedLabel;

// Puts a product on a timed sale for a number of hours, or ends a running sale. Closes
// accepted when it changed the sale on the server.
class SaleDialog final : public QDialog
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    SaleDialog(QWidget *parent, DiveVoz &api, MartProduct product, Clock now);

    static QCoro::Task<bool> run(QWidget *parent, DiveVoz &api, MartProduct product, Clock now);

    // Starting (true) or ending the sale.
    QCoro::Task<void> send(bool start);
    // 1, 2, 3, 6 hours, or 0: until taken down.
    void choose(int hours);
    int hours() const { return m_hours; }
    bool sending() const { return m_sending; }
    QString error() const { return m_error; }

    // When a sale of `hours` started at `now` ends; none for 0.
    static std::optional<QDateTime> endFor(const QDateTime &now, int hours);

protected:
    // Esc or the close box while sending: the dialog goes, the request still ends, and the
    // list below hears of its outcome.
    void reject() override;

private:
    void sync();

    DiveVoz &m_api;
    MartProduct m_product;
    Clock m_now;
    int m_hours = 3;
    bool m_sending = false;
    bool m_closeWhenDone = false;
    bool m_refused = false; // the server refused a write: the list below reloads
    QString m_error;

    QLineEdit *m_price;
    QList<std::pair<int, ChoiceChip *>> m_chips;
    TintedLabel *m_errorLabel;
    RedTextButton *m_end = nullptr;
    QPushButton *m_close;
    QPushButton *m_start;
};
