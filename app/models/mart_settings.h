#pragma once

#include "core/amount.h" // digitsNumber

#include "models/json_write.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// One weekday's order hours, as the server numbers its days (0 to 6).
struct OrderHour
{
    int day = 0;
    QString open = QStringLiteral("09:00");
    QString close = QStringLiteral("22:00");
    bool closed = false;

    static OrderHour fromJson(const QJsonObject &o);
    // "day", "open", "close", "closed", in that order.
    JsonFields toFields() const;
    bool operator==(const OrderHour &) const = default;
};

// The store's editable settings as the server keeps them. Treated as a value: an
// edit makes a changed copy, so the fields this screen does not edit travel back as
// they came.
struct MartSettings
{
    qint64 minOrder = 0;
    qint64 deliveryFee = 0;
    bool delivers = true;
    QList<OrderHour> orderHours;
    QStringList dongs;
    qint64 prepMin = 0;
    qint64 prepExtraMin = 0;
    bool autoAccept = false;
    bool bagOffer = false;
    qint64 bagPrice = 0;
    bool iceOffer = false;
    qint64 icePrice = 0;
    qint64 freeShipOver = 0;
    bool pricePublic = true;
    bool meetLocal = false;
    bool bankPay = false;
    QString bankName;
    QString bankHolder;
    QString bankAccountMasked;
    bool bankAccountSet = false;
    // A newly typed account number; never read from the server, sent once.
    std::optional<QString> bankAccount;

    // The fields an edit may change; unset ones stay as they are.
    struct Edit
    {
        std::optional<qint64> minOrder, deliveryFee, prepMin, prepExtraMin, freeShipOver;
        std::optional<bool> delivers, autoAccept, pricePublic, meetLocal, bankPay;
        std::optional<QString> bankName, bankHolder, bankAccount;
    };

    // Throws ModelParseError when a number, list or flag has the wrong JSON type.
    static MartSettings fromJson(const QJsonObject &o);
    MartSettings copyWith(const Edit &edit) const;

    // Exactly seven entries, days 0 to 6: the last entry given for each day, else 09:00–22:00.
    QList<OrderHour> sevenDays() const;
    // The body of a save, keys in wire order; "bank_account" only when a new number was typed.
    JsonFields toSaveBody() const;

    bool operator==(const MartSettings &) const = default;
};

// The store's identity.
struct MartInfo
{
    QString name;
    QString tel;
    QString contractStart;
    QString contractEnd;
    std::optional<qint64> contractDaysLeft;

    static MartInfo fromJson(const QJsonObject &o);
    bool hasContract() const { return !contractStart.isEmpty() && !contractEnd.isEmpty(); }
};
