// The sign-in's local listener under a flood: another process holds 300 connections to it that
// never send a word (or send one byte and no more) and come back at once when dropped, while the
// browser's return call (a request sent as soon as it has connected) comes again and again.
// How many calls are answered, and each one's time to its answer, min / median / max.
#include <QtTest>

#include "AnsweringServer.h"
#include "BenchSupport.h"
#include "QuietFlood.h"
#include "ordane/QServerSocket.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <algorithm>
#include <vector>

class BenchListener : public QObject
{
    Q_OBJECT
private slots:
    void returnCallsUnderFlood_data();
    void returnCallsUnderFlood();
};

void BenchListener::returnCallsUnderFlood_data()
{
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("quiet") << QByteArray();
    QTest::newRow("one byte") << QByteArray("G");
}

void BenchListener::returnCallsUnderFlood()
{
    QFETCH(QByteArray, said);
    const int flooding = isQuickRun() ? 20 : 300;
    const int calls = isQuickRun() ? 2 : 200;
    QServerSocket server(0);
    QVERIFY(server.isListening());
    answerEveryCall(server, "signed in");
    QuietFlood flood(server.serverPort(), flooding, said);
    QVERIFY(flood.waitStarted());
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::vector<double> seconds;
    int unanswered = 0;
    for (int call = 0; call < calls; ++call) {
        waited.restart();
        const QByteArray answer = callRunningEvents(
            server.serverPort(), "GET /taxdata?t=abcdef123456 HTTP/1.1\r\n\r\n", 60000);
        if (answer == "signed in")
            seconds.push_back(double(waited.elapsed()) / 1000.0);
        else
            ++unanswered;
    }
    std::sort(seconds.begin(), seconds.end());
    qInfo("%d connections sending %d bytes: %d calls of %d answered; seconds to the answer "
          "min / median / max %.3f / %.3f / %.3f",
          flooding, int(said.size()), int(seconds.size()), calls,
          seconds.empty() ? 0.0 : seconds.front(),
          seconds.empty() ? 0.0 : seconds[seconds.size() / 2],
          seconds.empty() ? 0.0 : seconds.back());
    QCOMPARE(unanswered, 0);
}

QTEST_GUILESS_MAIN(BenchListener)
#include "bench_Listener.moc"
