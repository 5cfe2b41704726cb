// A bare Qt Widgets window, linked to nothing else: the yardstick for the real executable's
// first frame (bench/startup.py). Logs "first frame" in the turn after its first paint, as
// the application logs its own; the driver reads the time stamp off QT_MESSAGE_PATTERN.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
class Window final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, this, [] { qInfo("the first frame is on screen"); });
    }

private:
    bool m_painted = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.resize(1280, 820);
    window.show();
    return QApplication::exec();
}
