#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

// Small helpers GUI tests share.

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

// The named child; a missing one ends the test run at once with its name.
template <typename T = QWidget> T *child(QObject *parent, const QString &name)
{
    auto *w = parent->findChild<T *>(name);
    if (!w)
        qFatal("no child %s", qPrintable(name));
    return w;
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
