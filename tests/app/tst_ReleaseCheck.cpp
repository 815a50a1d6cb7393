// Release-information query and new-release check against the local HTTPS server, the reply
// reading rules, and the main window asking on each showing.
#include <QtTest>

#include <memory>

#include "LocalServer.h"
#include "ScriptedPresenter.h"
#include "TestCertificates.h"
#include "TestMain.h"
#include "app/CWebInfoUtil.h"
#include "app/TabWndApp.h"
#include "ordane/MsgBox.h"
#include "ui/MainWindow.h"

namespace {

const QString newVersionText =
    "There is a new version of Quorvandelle 2025. You can go to https://www.quorvandelle.invalid "
    "to download/install it again.";

} // namespace

// Needed so LocalServer::Response can be a QTest data column, as boundedReply_data uses it.
Q_DECLARE_METATYPE(LocalServer::Response)

class TestReleaseCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readReply_data();
    void readReply();
    void query_data();
    void query();
    void longWordIsCut();
    void testingModeSendsNothing();
    void placeholderHostSendsNothing();
    void infoServerKey();
    void boundedReply_data();
    void boundedReply();
    void mainWindowAsksOnEachShowing();

private:
    // Holds the generated certificate files for the whole run; initTestCase writes them here and
    // fails the run if the directory could not be made.
    QTemporaryDir m_certDir;
    TestCertificates m_certs;
    // Made fresh in init and dropped in cleanup, so each data row starts with no recorded requests
    // and no scripted response, which is what lets query expect exactly two requests per row.
    std::unique_ptr<LocalServer> m_server;
};

void TestReleaseCheck::initTestCase()
{
    QVERIFY(m_certDir.isValid());
    QVERIFY2(m_certs.create(m_certDir.path()), qPrintable(m_certs.errorString()));
    // The query builds its own client: it trusts the test authority through the default
    // configuration of this test process.
    QSslConfiguration::setDefaultConfiguration(m_certs.clientConfiguration());
}

void TestReleaseCheck::init()
{
    m_server = std::make_unique<LocalServer>();
    QVERIFY(m_server->listen(m_certs.serverConfiguration()));
    TabWndApp *app = appInstance();
    // Points the query at the local server for every row, and resets MODEDEBUG because
    // testingModeSendsNothing sets it to true and the app object outlives each test.
    app->config.InfoServer = QString("127.0.0.1:%1").arg(m_server->port());
    app->config.MODEDEBUG = false;
}

void TestReleaseCheck::cleanup()
{
    m_server.reset();
}

void TestReleaseCheck::readReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("status and word") << QByteArray("200 20260401") << 200 << QByteArray("20260401");
    QTest::newRow("blanks around")
        << QByteArray(" \r\n 201\t\n20260401 more\n") << 201 << QByteArray("20260401");
    QTest::newRow("word glued to status") << QByteArray("200abc def") << 200 << QByteArray("abc");
    QTest::newRow("status only") << QByteArray("200") << 200 << QByteArray();
    QTest::newRow("signed") << QByteArray("-5 x") << -5 << QByteArray("x");
    QTest::newRow("plus sign") << QByteArray("+199 y") << 199 << QByteArray("y");
    // An empty reply has no status, so readReply gives -1 and clears the word.
    QTest::newRow("empty") << QByteArray() << -1 << QByteArray();
    // A reply that does not start with a number, after blanks, is rejected as a whole even when a
    // number follows later.
    QTest::newRow("HTML page") << QByteArray("<html>200 x</html>") << -1 << QByteArray();
    // The sign must touch its digits: "- 200" is no number at all.
    QTest::newRow("sign without digits") << QByteArray("- 200 x") << -1 << QByteArray();
    // An overflowing status is held at the int limit rather than failing, and the word after it is
    // still read.
    QTest::newRow("huge status held at the limit")
        << QByteArray("99999999999999999999 w") << 2147483647 << QByteArray("w");
    QTest::newRow("huge negative")
        << QByteArray("-99999999999999999999 w") << int(-2147483647 - 1) << QByteArray("w");
    // The explicit length keeps the zero byte inside the array; the word stops at that byte.
    QTest::newRow("zero byte ends the word")
        << QByteArray("200 ab\0cd", 9) << 200 << QByteArray("ab");
    // 255 bytes is the word limit: a 256-byte word keeps only its first 255 bytes.
    QTest::newRow("255 bytes kept") << "200 " + QByteArray(255, 'z') << 200 << QByteArray(255, 'z');
    QTest::newRow("256 bytes cut") << "200 " + QByteArray(256, 'z') << 200 << QByteArray(255, 'z');
}

void TestReleaseCheck::readReply()
{
    QFETCH(QByteArray, reply);
    // Starts non-empty so rows that expect an empty word prove readReply clears it instead of
    // leaving it as it was.
    QByteArray word = "stale";
    QTEST(CWebInfoUtil::readReply(reply, word), "status");
    QTEST(word, "word");
}

void TestReleaseCheck::query_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("shown");
    QTest::newRow("later date") << 200 << QByteArray("200 20260401") << 200 << "20260401" << true;
    // With the 199 row, this places the threshold: 20260303 brings no notice while 20260304 does,
    // so only a word sorting after the build's date shows it.
    QTest::newRow("this build's date")
        << 200 << QByteArray("200 20260303") << 200 << "20260303" << false;
    QTest::newRow("earlier date") << 200 << QByteArray("200 20251231") << 200 << "20251231"
                                  << false;
    QTest::newRow("201 with extra words")
        << 200 << QByteArray("201 20270115 build 7 notes\n") << 201 << "20270115" << true;
    QTest::newRow("199") << 200 << QByteArray("199 20260304") << 199 << "20260304" << true;
    // A status outside 199 to 201 is still returned, but its word is not taken as the answer.
    QTest::newRow("202 is no answer") << 200 << QByteArray("202 20270101") << 202 << "" << false;
    QTest::newRow("404 and a date") << 200 << QByteArray("404 20270101") << 404 << "" << false;
    QTest::newRow("empty reply") << 200 << QByteArray() << -1 << "" << false;
    QTest::newRow("HTML page") << 200 << QByteArray("<html><body>oops</body></html>") << -1 << ""
                               << false;
    QTest::newRow("word x sorts later") << 200 << QByteArray("200 x") << 200 << "x" << true;
    QTest::newRow("status without word") << 200 << QByteArray("200\n") << 200 << "" << false;
    QTest::newRow("HTTP 404 page") << 404 << QByteArray("Not Found") << -1 << "" << false;
    // Only a 2xx body is the service's answer: an error page is never read as a version.
    QTest::newRow("HTTP 500 with a version")
        << 500 << QByteArray("200 20270101") << -1 << "" << false;
    QTest::newRow("HTTP 401 with a version")
        << 401 << QByteArray("201 20270101") << -1 << "" << false;
    QTest::newRow("HTTP 302 with a version")
        << 302 << QByteArray("200 20270101") << -1 << "" << false;
    // 203 is still a 2xx reply, so its body is read as the answer, unlike the 3xx, 4xx and 5xx
    // rows.
    QTest::newRow("HTTP 203 with a version")
        << 203 << QByteArray("200 20270101") << 200 << "20270101" << true;
    QTest::newRow("HTTP 204") << 204 << QByteArray() << -1 << "" << false;
}

void TestReleaseCheck::query()
{
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, body);
    QFETCH(QString, answer);
    QFETCH(bool, shown);
    m_server->setResponse(CWebInfoUtil::infoPath, LocalServer::Response::answer(httpStatus, body));

    CString got = "unchanged";
    const int result = CWebInfoUtil::queryInfo("QT1N-2025", "latest", got);
    QTEST(result, "result");
    // The word reaches got only for statuses 199 to 201; any other result must leave the caller's
    // string as it was.
    QCOMPARE(QString(got), (result >= 199 && result <= 201) ? answer : QString("unchanged"));

    ScriptedPresenter presenter;
    // checkNewVersion sends its own query, which is why the server sees two requests per row.
    appInstance()->checkNewVersion();
    QCOMPARE(presenter.shownTexts(), shown ? QStringList{newVersionText} : QStringList());
    if (shown) {
        QCOMPARE(presenter.shown()[0].title, QString(gMsgGetTitle(Edition::NetFile)));
        QCOMPARE(presenter.shown()[0].kind, QString("information"));
    }

    const QList<LocalServer::Request> requests = m_server->requests();
    QCOMPARE(requests.size(), 2);
    for (const LocalServer::Request &r : requests) {
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/phpproj/t2ovn/info/velquistorinfo.php"));
        QCOMPARE(r.body, QByteArray("kw1=QT1N-2025&kw2=latest"));
    }
}

void TestReleaseCheck::longWordIsCut()
{
    // 9999 nines and a final Z: only the first 255 nines survive, and they still sort after the
    // build's date, so the notice appears.
    const QByteArray word = QByteArray(9999, '9') + 'Z';
    m_server->setResponse(CWebInfoUtil::infoPath,
                          LocalServer::Response::answer(200, "200 " + word));
    CString got;
    QCOMPARE(CWebInfoUtil::queryInfo("QT1N-2025", "latest", got), 200);
    QCOMPARE(QString(got), QString(255, '9'));

    ScriptedPresenter presenter;
    appInstance()->checkNewVersion();
    QCOMPARE(presenter.shownTexts(), QStringList{newVersionText});
}

void TestReleaseCheck::testingModeSendsNothing()
{
    m_server->setResponse(CWebInfoUtil::infoPath,
                          LocalServer::Response::answer(200, "200 29991231"));
    // In testing mode the check must neither ask the server nor show anything, even for a far
    // later date.
    appInstance()->config.MODEDEBUG = true;
    ScriptedPresenter presenter;
    appInstance()->checkNewVersion();
    QCOMPARE(presenter.shown().size(), 0);
    QCOMPARE(m_server->requests().size(), 0);
}

void TestReleaseCheck::placeholderHostSendsNothing()
{
    // With the placeholder host, queryInfo gives -1 without touching got, and the check shows
    // nothing.
    appInstance()->config.InfoServer = CT1AppConfig::makerWebHost;
    CString got = "unchanged";
    QCOMPARE(CWebInfoUtil::queryInfo("QT1N-2025", "latest", got), -1);
    QCOMPARE(QString(got), QString("unchanged"));
    ScriptedPresenter presenter;
    appInstance()->checkNewVersion();
    QCOMPARE(presenter.shown().size(), 0);
}

void TestReleaseCheck::infoServerKey()
{
    QTemporaryDir dir;
    QFile ini(dir.filePath("gr_path.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The blanks around the second '=' check that keys and values are trimmed when read.
    ini.write("QuorvandelleWebServer=site.invalid\nInfoServer = 127.0.0.1:8443\n");
    ini.close();
    CT1AppConfig config;
    // The default InfoServer holds before any file is read.
    QCOMPARE(QString(config.InfoServer), QString("www.quorvandelle.invalid"));
    QCOMPARE(config.readConfigFile(ini.fileName().toUtf8()), 0);
    QCOMPARE(QString(config.InfoServer), QString("127.0.0.1:8443"));
    QCOMPARE(QString(config.QuorvandelleWebServer), QString("site.invalid"));
}

void TestReleaseCheck::boundedReply_data()
{
    QTest::addColumn<LocalServer::Response>("response");
    // A small valid answer sent slowly, so it fails only by the time limit.
    QTest::newRow("dripping") << LocalServer::Response::drip("200 20270101" + QByteArray(200, ' '),
                                                             50);
    // A chunked body that never ends, so only a limit can stop the read.
    QTest::newRow("endless") << LocalServer::Response::endlessChunked("200 20270101 ");
    // The body is larger than the 4096-byte limit set below, though its first words are a valid
    // newer version.
    QTest::newRow("too large") << LocalServer::Response::answer(200, "200 20270101 " +
                                                                         QByteArray(5000, 'x'));
}

void TestReleaseCheck::boundedReply()
{
    QFETCH(LocalServer::Response, response);
    TabWndApp *app = appInstance();
    // Checks the defaults first and keeps them to restore afterwards.
    const QWebClient::Limits defaults = app->webCheckLimits;
    QCOMPARE(defaults.totalMs, 30000);
    QCOMPARE(defaults.maxReplyBytes, qint64(2 * 1024 * 1024));
    // Tight limits make each bounded case fail in well under a second instead of waiting out 30
    // seconds.
    app->webCheckLimits.totalMs = 500;
    app->webCheckLimits.maxReplyBytes = 4096;
    m_server->setResponse(CWebInfoUtil::infoPath, response);

    CString got = "unchanged";
    QElapsedTimer clock;
    clock.start();
    const int result = CWebInfoUtil::queryInfo("QT1N-2025", "latest", got);
    ScriptedPresenter presenter;
    appInstance()->checkNewVersion();
    const qint64 elapsed = clock.elapsed();
    // Restored before the checks, since a failing QCOMPARE returns at once and would leave the
    // tight limits for every later test.
    app->webCheckLimits = defaults;
    QCOMPARE(result, -1);
    QCOMPARE(QString(got), QString("unchanged"));
    QCOMPARE(presenter.shown().size(), 0);
    // Both queries run under the 500 ms limit, so 10 seconds only fails if a limit was ignored.
    QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
}

void TestReleaseCheck::mainWindowAsksOnEachShowing()
{
    m_server->setResponse(CWebInfoUtil::infoPath,
                          LocalServer::Response::answer(200, "200 20270101"));
    TabWndApp *app = appInstance();
    ScriptedPresenter presenter;
    MainWindow *window = MainWindow::instance(nullptr);
    // With mainWindow set, the notice is given the window as parent, as the check below confirms.
    app->mainWindow = window;
    window->show();
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(presenter.shownTexts(), QStringList{newVersionText});
    QCOMPARE(presenter.shown()[0].parent, static_cast<QWidget *>(window));
    // Hiding and showing again must ask once more and show a second notice, not reuse the first
    // answer.
    window->hide();
    window->show();
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(presenter.shown().size(), 2);
    // Cleared before deleting so the app keeps no pointer to a destroyed window.
    app->mainWindow = nullptr;
    delete window;
}

QV_TEST_MAIN(TestReleaseCheck)
#include "tst_ReleaseCheck.moc"
