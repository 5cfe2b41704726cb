#pragma once

#include <QCoroTask>
#include <QDate>
#include <QString>

#include <optional>

// What a date picker offers: a help text, the first and last selectable days and the
// day it opens on.
struct DatePick
{
    QString help;
    QDate first;
    QDate initial;
    QDate last;
};

// The system's date picker. Tests install a recording fake; until one is installed the
// calendar dialog of date_picker_gui.cpp is used.
class DatePicker
{
public:
    virtual ~DatePicker() = default;
    // The picked day, or none when cancelled.
    virtual QCoro::Task<std::optional<QDate>> pickDate(DatePick pick) = 0;

    static DatePicker &i();
    static void install(DatePicker *picker);
};
