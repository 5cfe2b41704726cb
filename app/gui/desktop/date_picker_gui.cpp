/*
 * Asks the owner for one date, through an installed picker or, when there is none, through a
 * calendar dialog built for each request. The request's dates and help text go into the dialog,
 * the coroutine waits for its answer, and an accepted day comes back. A cancel, or a dialog
 * destroyed during the wait, gives no date.
 */
#include "platform/date_picker.h"

#include "core/app_language.h"
#include "theme.h"
#include "widgets/dialog_answer.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A calendar in a window-modal dialog with the help text above and 취소/확인 below.
class CalendarDatePicker final : public DatePicker
{
public:
    QCoro::Task<std::optional<QDate>> pickDate(DatePick pick) override
    {
        // Guarded, because the parent window owns the dialog and can take it along while the
        // coroutine waits.
        QPointer<QDialog> dialog = new QDialog(QApplication::activeWindow());
        dialog->setObjectName(u"datePickerDialog"_s);
        dialog->setWindowTitle(pick.help);
        dialog->setWindowModality(Qt::WindowModal);
        auto *column = new QVBoxLayout(dialog);
        column->setContentsMargins(20, 20, 20, 16);
        column->setSpacing(12);
        auto *help = new QLabel(pick.help);
        help->setFont(Zede::font(18, Zede::Bold));
        column->addWidget(help);
        auto *calendar = new QCalendarWidget;
        calendar->setObjectName(u"datePickerCalendar"_s);
        calendar->setFont(Zede::font(16));
        calendar->setMinimumSize(420, 320);
        calendar->setGridVisible(false);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar->setLocale(QLocale(AppLanguage::instance().code()));
        calendar->setDateRange(pick.first, pick.last);
        // std::clamp needs a first day that is not after the last. An initial day outside the
        // range moves to the nearer end: 3 May in a range of 10 to 20 May selects 10 May.
        calendar->setSelectedDate(std::clamp(pick.initial, pick.first, pick.last));
        column->addWidget(calendar);
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        auto *cancel = new QPushButton(ui("취소"));
        Zede::setRole(cancel, Zede::Role::Text);
        auto *ok = new QPushButton(ui("확인"));
        Zede::setRole(ok, Zede::Role::Filled);
        ok->setDefault(true);
        row->addWidget(cancel);
        row->addWidget(ok);
        column->addLayout(row);
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
        // A double click or Enter on a day accepts without the button.
        QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);
        dialog->open();
        const int answer = co_await dialogAnswer(dialog.data());
        std::optional<QDate> picked;
        // The calendar is the dialog's child, so its selection can be read only while the dialog
        // lives.
        if (dialog) {
            if (answer == QDialog::Accepted)
                picked = calendar->selectedDate();
            dialog->deleteLater();
        }
        co_return picked;
    }
};

// Borrowed, not owned: an installed picker must outlive its use, and null brings the calendar
// back.
DatePicker *g_installed = nullptr;

} // namespace

DatePicker &DatePicker::i()
{
    static CalendarDatePicker calendar;
    return g_installed ? *g_installed : calendar;
}

void DatePicker::install(DatePicker *picker)
{
    g_installed = picker;
}
