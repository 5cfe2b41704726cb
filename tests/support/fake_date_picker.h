#pragma once

#include "platform/date_picker.h"

#include <QList>

// Records each date picker asked for and answers from a queue; an empty queue answers
// like a cancelled picker. Nothing is shown.
class FakeDatePicker final : public DatePicker
{
public:
    QCoro::Task<std::optional<QDate>> pickDate(DatePick pick) override
    {
        asked.append(pick);
        if (m_answers.isEmpty())
            co_return std::nullopt;
        co_return m_answers.takeFirst();
    }

    // The next picker answers this day; std::nullopt: the owner cancels.
    void answer(std::optional<QDate> day) { m_answers.append(day); }

    QList<DatePick> asked;

private:
    QList<std::optional<QDate>> m_answers;
};
