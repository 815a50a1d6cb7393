// The program's start to its first painted main window: the program itself (its entry
// function, as main calls it), timed from the process's start to the first paint of the main
// window, with the process's peak memory then. The process ends at that paint.
//
// Run it under an X server (xvfb-run) to see what the start pays for there; the program's
// settings go to the HOME and XDG folders it is given, so give it empty ones.
#include "entry/QuorvandelleMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Started during static initialisation, before main.
struct StartClock
{
    StartClock() { timer.start(); }
    QElapsedTimer timer;
};
StartClock s_start;

qint64 peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow *>(watched)) {
            std::printf("first paint of the main window: %.1f ms, peak memory %.1f MiB, "
                        "platform %s, GL integration %s\n",
                        double(s_start.timer.nsecsElapsed()) / 1e6, double(peakKib()) / 1024.0,
                        qPrintable(QGuiApplication::platformName()),
                        qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")
                            ? qgetenv("QT_XCB_GL_INTEGRATION").constData()
                            : "(the default)");
            std::fflush(stdout);
            // The measure is taken: the program's shutdown is no part of it.
            std::_Exit(0);
        }
        return false;
    }
};

// Watches every paint once the application object exists.
void watchPaints()
{
    qApp->installEventFilter(new FirstPaint);
}
Q_COREAPP_STARTUP_FUNCTION(watchPaints)

} // namespace

int main(int argc, char **argv)
{
    return quorvandelleMain(argc, argv);
}
