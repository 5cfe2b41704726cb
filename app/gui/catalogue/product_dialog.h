#pragma once

#include "models/product.h"

#include <QAbstractButton>
#include <QCoroTask>
#include <QDialog>
#include <QSet>

#include <functional>
#include <optional>

class DiveVoz;
class NetImage;
class QLabel;
class QLineEdit;
class QPushButton;
class TintedLabel;

// A text button in red for a destructive step ("지우기", "세일 걷기").
class RedTextButton final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit RedTextButton(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The 88 × 88 photo of the product dialog: the picked file, else the product's photo
// from the network, else a plain image icon.
class PhotoBox final : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoBox(QWidget *parent = nullptr);
    void setRemote(const QString &path);
    // A local file and its picture as decoded to cover decodeBox(); a null picture (a
    // format without a decoder here) shows the icon.
    void setLocal(const QString &file, const QImage &picture);
    static QSize decodeBox();
    bool showsLocal() const { return !m_localFile.isEmpty(); }
    QString remoteUrl() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NetImage *m_net;
    QString m_localFile;
    QImage m_local;
};

// Adds a product, or edits or deletes one, and attaches a photo. Closes accepted when it
// changed something on the server.
class ProductDialog final : public QDialog
{
    Q_OBJECT

public:
    // Whether the product given is from a list loaded too long ago to send as it is.
    using Stale = std::function<bool()>;
    // known: the ids of the products listed, told apart from one an add with a lost answer made.
    // stale: when it says so, an edit takes the product's other fields from the server's copy.
    ProductDialog(QWidget *parent, DiveVoz &api, std::optional<MartProduct> product,
                  QSet<qint64> known = {}, Stale stale = {});

    // Shows the dialog and waits; true when something was saved.
    static QCoro::Task<bool> run(QWidget *parent, DiveVoz &api, std::optional<MartProduct> product,
                                 QSet<qint64> known = {}, Stale stale = {});
    // An add whose answer was lost, and the list could not say whether it landed.
    static QString unsureText();

    QCoro::Task<void> pick();
    QCoro::Task<void> save();
    QCoro::Task<void> remove();

    bool busy() const { return m_busy; }
    // Closed while saving, the dialog only hides: the save ends, and its outcome is told on the
    // screen below.
    void reject() override;
    QString error() const { return m_error; }
    std::optional<QString> pickedFile() const { return m_picked; }

private:
    void sync();

    DiveVoz &m_api;
    std::optional<MartProduct> m_product;
    std::optional<QString> m_picked;
    bool m_busy = false;
    bool m_reading = false; // a picked photo is being read
    QSet<qint64> m_known;
    Stale m_stale;
    bool m_unsure = false; // an add may have landed unseen
    bool m_closeWhenDone = false;
    bool m_refused = false; // the server refused a write: the list below reloads
    QString m_error;

    PhotoBox *m_photo;
    QPushButton *m_pick;
    QLineEdit *m_name;
    QLineEdit *m_size;
    QLineEdit *m_price;
    TintedLabel *m_errorLabel;
    RedTextButton *m_delete = nullptr;
    QPushButton *m_close;
    QPushButton *m_save;
};
