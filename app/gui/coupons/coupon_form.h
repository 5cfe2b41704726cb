#pragma once

#include "models/coupon.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the coupon editor holds while the owner types: the texts of its fields, the
// kind and the last day, with the wording of the preview and the checks before saving.
// Kept apart from the widgets so the rules can be tested on their own.
struct CouponForm
{
    // A ready-made coupon to start from.
    struct Sample
    {
        QString title; // Korean: the coupon's title is what customers see
        QString shown; // the title in the owner's language, for the sample card
        QString kind;
        qint64 value = 0;
        qint64 maxDiscount = 0;
        qint64 minOrder = 0;
        qint64 total = 0;
        int days = 0; // days until the last day; 0: none
    };

    QString title;
    QString value;
    QString maxDc;
    QString minOrder;
    QString total;
    QString perMember = QStringLiteral("1");
    QString kind = QStringLiteral("amount");
    QString endsOn;

    // The fields of an existing coupon, or of a new one when there is none.
    static CouponForm from(const std::optional<MartCoupon> &coupon);
    // The four presets; their cards' titles looked up now.
    static QList<Sample> samples();
    // A field's digits 0 to 9 read as a number; nothing left is 0.
    static qint64 n(const QString &text);

    bool isPercent() const { return kind == u"percent"; }
    // Fills every field from a preset; the last day counted from `today`.
    void use(const Sample &sample, const QDate &today);

    // "3,000원 할인", "10% 할인 (최대 5,000원)", or the request to write a value.
    static QString discountText(const QString &kind, qint64 value, qint64 maxDc);
    QString discountText() const;
    QStringList conditions() const;
    // The sample card's second line.
    static QString sampleLine(const Sample &sample);

    // The first rule the values break, or "" when they can be saved.
    QString problem() const;
    // The coupon to save: `base` (blank for a new one) with the typed values.
    MartCoupon build(const MartCoupon &base) const;
};
