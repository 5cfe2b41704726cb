// The real save dialog behind the CSV export, driven offscreen: the file it asks about
// replacing is the one that gets written.
#include "core/app_language.h"
#include "platform/file_dialogs.h"
#include "services/export.h"

#include "await_task.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Waits up to five seconds for a visible top-level window of type T, with this object name if one
// is given; null means none came. If several match, the last in Qt's list is returned. The wait
// runs the event loop, so a dialog can open meanwhile.
template <typename T> T *shownDialog(const QString &name = {})
{
    T *found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<T *>(w);
                if (d && d->isVisible() && (name.isEmpty() || d->objectName() == name))
                    found = d;
            }
            return found != nullptr;
        },
        5000);
    return found;
}

// A file that is missing or cannot be opened reads as empty bytes, so the comparison in the test
// fails instead of the read.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class SaveDialogTest : public QObject
{
    Q_OBJECT

    QtFileDialogs m_dialogs;

private Q_SLOTS:
    void initTestCase()
    {
        AppLanguage::instance().setInstallTranslators(false);
        // The question is compared with its Korean words, so the language is fixed rather than
        // taken from the computer.
        AppLanguage::instance().setLanguage(u"ko"_s);
    }

    // The owner types "x.txt"; "x.txt.csv" already exists and is what would be written.
    void replacingIsAskedAboutTheRealName()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"x.txt.csv"_s);
        {
            // The inner scope closes the file, so "old" is on disk before the dialog looks at the
            // folder.
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        QStringList asked;
        int fileDialogs = 0;
        // First "another name" (the dialog comes back, then is cancelled), then a second
        // save where the owner lets it be replaced.
        const auto drive = [&](bool replace) {
            // Must be queued before the save starts: it runs from the event loop while awaitTask
            // waits. The flag is copied because drive() has returned by then; the other captures
            // live in the test function.
            QTimer::singleShot(0, [&, replace] {
                auto *files = shownDialog<QFileDialog>();
                if (!files)
                    return;
                ++fileDialogs;
                files->selectFile(dir.filePath(u"x.txt"_s));
                // accept() is protected in QFileDialog but public in QDialog; the virtual call
                // still reaches the file dialog's own version.
                static_cast<QDialog *>(files)->accept(); // QFileDialog::accept, as the Save button
                auto *confirm = shownDialog<QDialog>(u"confirmDialog"_s);
                if (!confirm)
                    return;
                asked << confirm->findChild<QLabel *>(u"confirmTitle"_s)->text() + u" | "_s +
                             confirm->findChild<QLabel *>(u"confirmBody"_s)->text();
                QTest::mouseClick(
                    confirm->findChild<QPushButton *>(replace ? u"confirmYes"_s : u"confirmNo"_s),
                    Qt::LeftButton);
                if (replace)
                    return;
                // After "no" the owner is back at the file dialog. Cancelling there ends the save
                // with no path, and makes the count of file dialogs two.
                auto *again = shownDialog<QFileDialog>();
                if (!again)
                    return;
                ++fileDialogs;
                again->reject();
            });
        };

        drive(false);
        const std::optional<QString> cancelled =
            awaitTask(saveCsv(u"목록.csv"_s, {{1e5}}, m_dialogs));
        QVERIFY(!cancelled);
        QCOMPARE(fileDialogs, 2);
        // One question, naming the path with ".csv" although "x.txt" was typed.
        QCOMPARE(asked, QStringList{u"같은 이름의 파일이 벌써 있어요. 바꿀까요? | "_s +
                                    QDir::toNativeSeparators(target)});
        QCOMPARE(contents(target), "old"_ba);

        drive(true);
        const std::optional<QString> saved = awaitTask(saveCsv(u"목록.csv"_s, {{1e5}}, m_dialogs));
        QCOMPARE(saved, std::optional<QString>(target));
        // The file starts with the UTF-8 byte-order mark, and 1e5 is written out in full, not with
        // an exponent. The literal is split because the digits after \xBF would otherwise be read
        // as part of that escape.
        QCOMPARE(contents(target), "\xEF\xBB\xBF"
                                   "100000"_ba);
        // One question from each of the two saves.
        QCOMPARE(asked.size(), 2);
    }

    // A new name is written without a question, with the extension added.
    void newNameIsNotAsked()
    {
        QTemporaryDir dir;
        bool confirmShown = false;
        QTimer::singleShot(0, [&] {
            auto *files = shownDialog<QFileDialog>();
            if (!files)
                return;
            files->selectFile(dir.filePath(u"월별"_s));
            static_cast<QDialog *>(files)->accept();
        });
        const std::optional<QString> saved =
            awaitTask(saveCsv(u"목록.csv"_s, {{u"a"_s}}, m_dialogs));
        for (QWidget *w : QApplication::topLevelWidgets())
            confirmShown |= w->objectName() == u"confirmDialog" && w->isVisible();
        QVERIFY(!confirmShown);
        QCOMPARE(saved, std::optional<QString>(dir.filePath(u"월별.csv"_s)));
        // Split for the same reason as above: "a" is a hex digit too.
        QCOMPARE(contents(*saved), "\xEF\xBB\xBF"
                                   "a"_ba);
    }
};

QTEST_MAIN(SaveDialogTest)
#include "save_dialog_test.moc"
