// The sign-in: HMAC-SHA256, the signed link, and the local listener driven by raw sockets.
#include <QtTest>

#include <QDesktopServices>
#include <QMessageAuthenticationCode>
#include <QTcpSocket>
#include <QUrlQuery>
#include <memory>
#include <unistd.h>

#include "LocalServer.h"
#include "LoopbackHolder.h"
#include "TddTestSupport.h"
#include "TestCertificates.h"
#include "TestMain.h"
#include "app/TabWndApp.h"
#include "download/TddHttpServer.h"
#include "download/TddSignIn.h"
#include "download/TddWebService.h"
#include "ordane/Clock.h"
#include "ordane/QServerSocket.h"

// Registers Reports as a metatype so listenerRefuses_data can declare it as a data column and
// listenerRefuses can fetch it with QFETCH.
Q_DECLARE_METATYPE(Reports)

namespace {
// The plain-text reply the listener gives to any request it does not take as a return call.
// Content-Length 28 matches the body's byte count. The lines end in bare \n and the tests compare
// bytes exactly, so any change to the listener's reply must be made here as well.
const QByteArray kHelloReply = "HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: 28\n\n"
                               "Hello from Quorvandelle 2025";

// Turns the hex text of keys and expected MACs into raw bytes; QByteArray::fromHex skips
// characters that are not hex digits.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Sends the request on a new connection to the loopback address and reads until the listener
// closes it; the listener runs on this thread, so events are processed while waiting.
QByteArray ask(quint16 port, const QByteArray &request, bool *connected = nullptr,
               const QHostAddress &address = QHostAddress(QHostAddress::LocalHost))
{
    // The socket lives on the stack, so the connection is closed when the function returns,
    // whatever path it takes.
    QTcpSocket socket;
    socket.connectToHost(address, port);
    // One timer spans both phases: connecting may take up to 5 s, and reading stops 10 s after the
    // start, so reading gets whatever time connecting left.
    QElapsedTimer timer;
    timer.start();
    // The loop ends once the socket is connected, once it falls back to unconnected (the
    // connection was refused), or after 5 s.
    while (socket.state() != QAbstractSocket::ConnectedState &&
           socket.state() != QAbstractSocket::UnconnectedState && timer.elapsed() < 5000) {
        // The listener runs on this thread, so events must be processed here for it to accept.
        // waitForConnected blocks for only 10 ms at a time so that the listener is never starved.
        QCoreApplication::processEvents();
        socket.waitForConnected(10);
    }
    if (connected)
        *connected = socket.state() == QAbstractSocket::ConnectedState;
    // An empty result means no connection was made; a later test relies on this to show that the
    // listener is gone.
    if (socket.state() != QAbstractSocket::ConnectedState)
        return QByteArray();
    socket.write(request);
    // Flushes so the request is sent before the read loop starts waiting.
    socket.flush();
    QByteArray received;
    // The listener ends each response by closing the connection, so reading continues until the
    // state leaves ConnectedState or 10 s have passed since the start.
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 10000) {
        QCoreApplication::processEvents();
        socket.waitForReadyRead(10);
        received += socket.readAll();
    }
    // A last readAll takes any bytes that were buffered when the peer closed.
    return received + socket.readAll();
}

// Builds an HTTP/1.1 GET with CRLF line ends. The Host header is left out when host is empty,
// which the "no host" row needs. For example, request("/", "localhost:5") gives "GET /
// HTTP/1.1\r\nHost: localhost:5\r\nUser-Agent: test\r\n\r\n".
QByteArray request(const QByteArray &target, const QByteArray &host)
{
    QByteArray text = "GET " + target + " HTTP/1.1\r\n";
    if (!host.isEmpty())
        text += "Host: " + host + "\r\n";
    return text + "User-Agent: test\r\n\r\n";
}

// A return call with this token, as the browser sends it to the listener's port.
QByteArray returnCall(quint16 port, const QByteArray &token)
{
    return request("/taxdata?t=" + token, "127.0.0.1:" + QByteArray::number(port));
}

// Another program (another user's, where the test may start one) tries to bind 127.0.0.1 at
// the port, as one lying in wait would: 'u' while the listener holds it, 'b' once it is free.
char otherProgramBinds(quint16 port)
{
    const LoopbackHolder other(false, port, ::geteuid() == 0, true);
    // said() returns the single character the holder reported, which is compared against 'u' or
    // 'b'. The third argument is true only when the test runs with effective uid 0.
    return other.said();
}

// The get replies the service gives a token it will not deliver for.
QList<LocalServer::Response> refusal(const QByteArray &kind, int delayMs)
{
    // A fault refusal gives three identical 500 answers, one for each request the service receives
    // for that token, including the two retries. Any other kind gives a single ReturnCode reply.
    // That reply is delayed when delayMs is positive, so a second call can arrive while the first
    // token is still being tried.
    if (kind == "fault") {
        const LocalServer::Response fault =
            LocalServer::Response::answer(500, soapFault("unknown token"));
        return {fault, fault, fault};
    }
    const QByteArray reply =
        soapReply("GetTDDNetfileResponse", "<ReturnCode>" + kind + "</ReturnCode>");
    return {delayMs > 0 ? LocalServer::Response::delayed(reply, delayMs)
                        : LocalServer::Response::answer(200, reply)};
}

// The reports of a get step for a token the service refuses (as refusal gives).
Reports refusalReports(const QByteArray &kind)
{
    // Kept in step with refusal: the three-fault case yields nine reports, and a refusal by return
    // code yields two.
    if (kind == "fault")
        return {{50, 0}, {55, 0}, {56, 0}, {60, 0}, {65, 0}, {66, 0}, {70, 0}, {75, 0}, {76, 0}};
    return {{50, 0}, {55, 0}};
}

// The reports the sink records when the listener takes a return call. Tests join sequences with +
// to build the full expected list.
const Reports kCallAccepted{{25, 0}, {30, 0}, {40, 0}};
// The reports of a get step that stores the data, ending with {99, 995}.
const Reports kDataStored{{50, 0}, {55, 0}, {80, 0}, {81, 0}, {99, 995}};
} // namespace

// Each test starts the service and creates a new sink in init. cleanup shuts down the singleton
// server, so no listener or sink carries over from one test to the next.
class TestTddSignIn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hmacRfc4231_data();
    void hmacRfc4231();
    void signInLink_data();
    void signInLink();
    void listenerRefuses_data();
    void listenerRefuses();
    void acceptedTokenStartsGetStep_data();
    void acceptedTokenStartsGetStep();
    void tokenWhileStepRuns();
    void listenerBindsLoopbackOnly();
    void listenerTimesOut();
    void busyPort();
    void anotherUserOnTheOtherLoopback();
    void returnCallOverEitherLoopback_data();
    void returnCallOverEitherLoopback();
    void restartReplacesListener();
    void shutdownAbortsRequestInFlight();
    void forgedCallThenRealOne_data();
    void forgedCallThenRealOne();
    void cancelWhileWaiting_data();
    void cancelWhileWaiting();
    void timeOutWhileWaiting_data();
    void timeOutWhileWaiting();
    void returnCallBringingTheStageTokenGoesFirst();

private:
    // Starts the singleton server on a free port with tax year 2025 and mode 1. Returns nullptr
    // when start reports anything other than 0.
    TddHttpServer *startServer();

    // Set up once for the whole run. It provides the local service the steps post to, with its
    // queued responses and recorded requests, and the list of links that were opened.
    TddServiceFixture m_fixture;
    // Recreated for each test, so reports() holds only the current test's reports.
    std::unique_ptr<RecordingSink> m_sink;
};

void TestTddSignIn::initTestCase()
{
    QString error;
    // If one-time setup fails, the whole run stops with the returned error text.
    QVERIFY2(m_fixture.initOnce(&error), qPrintable(error));
}

void TestTddSignIn::init()
{
    QVERIFY(m_fixture.startService());
    // The sink is built with a one-element list that the download steps use.
    m_sink = std::make_unique<RecordingSink>(QList<QByteArray>{"046454286"});
    // Cleared so that links[0] is the link this test opened.
    m_fixture.links.links.clear();
}

void TestTddSignIn::cleanup()
{
    // The server was handed the sink's raw pointer, so it is shut down before the sink is
    // destroyed.
    TddHttpServer::shutdown();
    m_sink.reset();
    m_fixture.stopService();
    // Calling setNow with no argument undoes the fixed time that signInLink sets.
    setNow();
}

TddHttpServer *TestTddSignIn::startServer()
{
    // instance is given the current test's sink.
    TddHttpServer *server = TddHttpServer::instance(m_sink.get());
    server->service()->setTaxYearAndMode("2025", 1);
    // A 10 ms retry wait keeps the fault case, which retries twice, fast.
    server->service()->setRetryWaitMs(10);
    // Port 0 lets the system choose a free port; listeningPort() returns the port actually bound.
    server->setPort(0);
    // start returns 0 on success; busyPort shows it returns 200 when the port cannot be taken.
    if (server->start(server->port()) != 0)
        return nullptr;
    return server;
}

// Each row gives a key, the data and the expected 32-byte MAC. The last two rows use a 131-byte
// key, and the last row also uses data longer than a block.
void TestTddSignIn::hmacRfc4231_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("mac");
    QTest::newRow("1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                       << hex("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    QTest::newRow("2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                       << hex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    QTest::newRow("3") << QByteArray(20, '\xaa') << QByteArray(50, '\xdd')
                       << hex("773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe");
    QTest::newRow("4") << hex("0102030405060708090a0b0c0d0e0f10111213141516171819")
                       << QByteArray(50, '\xcd')
                       << hex("82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b");
    QTest::newRow("6, key longer than a block")
        << QByteArray(131, '\xaa')
        << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
        << hex("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    QTest::newRow("7, key and data longer than a block")
        << QByteArray(131, '\xaa')
        << QByteArray("This is a test using a larger than block-size key and a larger than "
                      "block-size data. The key needs to be hashed before being used by the HMAC "
                      "algorithm.")
        << hex("9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2");
}

void TestTddSignIn::hmacRfc4231()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, mac);
    // hmacSha256 writes exactly 32 bytes here. It takes the data before the key.
    unsigned char result[32];
    hmacSha256(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()),
               reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()),
               result);
    // Both sides are compared as hex, so a mismatch prints in readable form.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(result), 32).toHex(), mac.toHex());
}

void TestTddSignIn::signInLink_data()
{
    // Mode 1 and mode 2 each select the user id that must appear in spID and the auth path that
    // goes into the link.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("auth");
    QTest::newRow("auto-fill") << 1 << QByteArray("095N") << QByteArray("/gol-ged/awsc/tdd/ws");
    QTest::newRow("notice") << 2 << QByteArray("095U") << QByteArray("/gol-ged/awsc/tdd/ws/noa");
}

void TestTddSignIn::signInLink()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, auth);
    // Points the sign-in endpoint at a made-up host, so the start of the link can be checked
    // exactly.
    configureService(m_fixture.service().port(), "095",
                     "TDDEndpoint12=signin.tax-authority.invalid\n");
    // A fixed time makes the timestamp parameter, and therefore the key, predictable.
    const QDateTime fixed = QDateTime::fromSecsSinceEpoch(1767225600);
    setNow(fixed);
    // A stage token holding the signs URL encoding must escape.
    const QByteArray stageToken = "st+ag/e=token";
    // The stage reply's element name depends on the mode. Its token becomes the link's t
    // parameter.
    m_fixture.service().enqueue(LocalServer::Response::answer(
        200, soapReply(mode == 1 ? "StageTDDNetfileResponse" : "StageNOAResponse",
                       "<ReturnCode>0</ReturnCode><TokenIdentifier>" + stageToken +
                           "</TokenIdentifier>")));
    TddHttpServer *server = TddHttpServer::instance(m_sink.get());
    server->service()->setTaxYearAndMode("2025", mode);
    // The stage step posts the request queued above and then opens the link, which appears in
    // m_fixture.links.
    server->startStage();
    QTRY_COMPARE(m_fixture.links.links.size(), 1);
    QCOMPARE(m_sink->reports(), (Reports{{5, 0}, {10, 0}, {15, 0}, {20, 0}}));

    const QByteArray link = m_fixture.links.links[0].toEncoded();
    // The link that was opened must be the same string that browserUrl returns.
    QCOMPARE(link, server->service()->browserUrl().toUtf8());
    const QByteArray start = "https://signin.tax-authority.invalid/gol-ged/awsc/tdd/auth/start?";
    QVERIFY2(link.startsWith(start), link.constData());
    // The query is split by hand instead of with QUrlQuery, so that both the order of the
    // parameters and their raw percent-encoding are checked.
    const QList<QByteArray> pairs = link.mid(start.size()).split('&');
    QStringList keys;
    QMap<QByteArray, QByteArray> values;
    for (const QByteArray &pair : pairs) {
        // Every pair here contains '='. Without one, indexOf gives -1, left(-1) returns the whole
        // pair and mid(0) repeats it.
        const int eq = pair.indexOf('=');
        keys << QString::fromUtf8(pair.left(eq));
        values.insert(pair.left(eq), pair.mid(eq + 1));
    }
    // The parameter order is part of what is checked, not only the set of parameters.
    QCOMPARE(keys, (QStringList{"spID", "timestamp", "auth", "key", "t", "lang", "swtaxyear"}));
    QCOMPARE(values["spID"], user);
    QCOMPARE(values["timestamp"], QByteArray("1767225600"));
    QCOMPARE(values["auth"], auth.toPercentEncoding());
    // The token "st+ag/e=token" must appear as "st%2Bag%2Fe%3Dtoken": '+' becomes %2B, '/' becomes
    // %2F and '=' becomes %3D.
    QCOMPARE(values["t"], QByteArray("st%2Bag%2Fe%3Dtoken"));
    QCOMPARE(values["lang"], QByteArray("en"));
    QCOMPARE(values["swtaxyear"], QByteArray("2025"));
    // The key, recomputed with Qt's own HMAC over the encoded host and path (no "https://").
    const QByteArray message =
        user +
        QByteArray("signin.tax-authority.invalid/gol-ged/awsc/tdd/auth/start").toPercentEncoding() +
        "1767225600" + auth.toPercentEncoding() + "en" + (stageToken + "2025").toPercentEncoding();
    const QByteArray mac =
        QMessageAuthenticationCode::hash(message, kPassword095, QCryptographicHash::Sha256);
    // The MAC is 32 bytes, so its Base64 form is 44 characters ending in one '='. Percent-encoding
    // turns that '=' into %3D, and any '+' or '/' as well.
    QCOMPARE(values["key"], mac.toBase64().toPercentEncoding());
    QCOMPARE(values["key"].size() > 44, true); // "=" fill and signs arrive encoded
}

void TestTddSignIn::listenerRefuses_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Reports>("reports");
    // %1 is replaced with the listening port at run time, because the port is only known once the
    // server has started.
    const QByteArray local = "127.0.0.1:%1";
    // A path that is not a return call gets the plain-text reply and only the {25, 0} report.
    QTest::newRow("favicon") << QByteArray("/favicon.ico") << local << kHelloReply
                             << Reports{{25, 0}};
    QTest::newRow("logout") << QByteArray("/logout") << local
                            << QByteArray("HTTP/1.0 200 OK\nContent-Type: text/plain\n"
                                          "Content-Length: 42\n\n"
                                          "You have logged out of CRA secure session!")
                            << Reports{{25, 0}};
    // Five bytes is too short; the shortest accepted token in acceptedTokenStartsGetStep_data is
    // six bytes.
    QTest::newRow("5-byte token") << QByteArray("/taxdata?t=abcde") << local << kHelloReply
                                  << Reports{{25, 0}, {30, 0}};
    // The length is checked after decoding: "ab%2Bcd" decodes to "ab+cd", which is five bytes.
    QTest::newRow("5 bytes once decoded")
        << QByteArray("/taxdata?t=ab%2Bcd") << local << kHelloReply << Reports{{25, 0}, {30, 0}};
    QTest::newRow("token with <") << QByteArray("/taxdata?t=abc<script>") << local << kHelloReply
                                  << Reports{{25, 0}, {30, 0}};
    QTest::newRow("encoded <") << QByteArray("/taxdata?t=abc%3Cdef") << local << kHelloReply
                               << Reports{{25, 0}, {30, 0}};
    // Six %00 escapes decode to six NUL bytes. The length is enough, but the content is refused.
    QTest::newRow("NUL bytes once decoded") << QByteArray("/taxdata?t=%00%00%00%00%00%00") << local
                                            << kHelloReply << Reports{{25, 0}, {30, 0}};
    QTest::newRow("600 bytes") << "/taxdata?t=" + QByteArray(600, 'a') << local << kHelloReply
                               << Reports{{25, 0}, {30, 0}};
    // "%s" would skip the blank and read "HTTP/1.1" as the token.
    QTest::newRow("empty token") << QByteArray("/taxdata?t=") << local << kHelloReply
                                 << Reports{{25, 0}, {30, 0}};
    // When the Host is wrong, the report list stops at {25, 0}. When the token is wrong, {30, 0}
    // follows it.
    QTest::newRow("other host") << QByteArray("/taxdata?t=abcdef123") << QByteArray("evil.example")
                                << kHelloReply << Reports{{25, 0}};
    QTest::newRow("other port") << QByteArray("/taxdata?t=abcdef123") << QByteArray("127.0.0.1:1")
                                << kHelloReply << Reports{{25, 0}};
    QTest::newRow("no host") << QByteArray("/taxdata?t=abcdef123") << QByteArray() << kHelloReply
                             << Reports{{25, 0}};
    // A token path that appears inside another parameter does not count; the path must begin with
    // the token route.
    QTest::newRow("token path not first") << QByteArray("/x?u=/taxdata?t=abcdef123") << local
                                          << kHelloReply << Reports{{25, 0}, {30, 0}};
}

void TestTddSignIn::listenerRefuses()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, reply);
    QFETCH(Reports, reports);
    TddHttpServer *server = startServer();
    QVERIFY(server);
    // Stores a returned token beforehand, so the test can show that a refused call leaves it
    // unchanged. The call itself returns false at this point.
    QVERIFY(!server->service()->setReturnedToken("earlier-token"));
    const QByteArray port = QByteArray::number(server->listeningPort());
    // replace changes the fetched copy in place, substituting the real port for %1.
    QCOMPARE(ask(server->listeningPort(), request(target, host.replace("%1", port))), reply);
    QCOMPARE(m_sink->reports(), reports);
    QCOMPARE(server->service()->returnedToken(), QByteArray("earlier-token"));
    QVERIFY(server->isRunning());
    QVERIFY(!server->service()->isBusy());
    // A refused call must not reach the service at all.
    QVERIFY(m_fixture.service().requests().isEmpty());
    // Still listening for the real return call.
    QCOMPARE(ask(server->listeningPort(), request("/", "localhost:" + port)), kHelloReply);
}

void TestTddSignIn::acceptedTokenStartsGetStep_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<int>("mode");
    // "ab%2Bcd%3D" decodes to "ab+cd=", which is six bytes once decoded.
    QTest::newRow("6 bytes, percent-encoded")
        << QByteArray("/taxdata?t=ab%2Bcd%3D") << QByteArray("ab+cd=") << 1;
    // The path matches regardless of case, and the unreserved characters "-._~" are kept in the
    // token as they are.
    QTest::newRow("upper case path")
        << QByteArray("/TAXDATA?t=Zz09-._~") << QByteArray("Zz09-._~") << 1;
    // Mode 2 is reached by the /expnoa route instead of /taxdata.
    QTest::newRow("notice") << QByteArray("/expnoa?t=notice/token") << QByteArray("notice/token")
                            << 2;
}

void TestTddSignIn::acceptedTokenStartsGetStep()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, token);
    QFETCH(int, mode);
    // ReturnCode 20 is the reply under which the get step stores the data and ends the download,
    // giving the kDataStored reports.
    m_fixture.service().enqueue(LocalServer::Response::answer(
        200, soapReply(mode == 1 ? "GetTDDNetfileResponse" : "GetNOAResponse",
                       "<ReturnCode>20</ReturnCode>")));
    TddHttpServer *server = startServer();
    QVERIFY(server);
    server->service()->setTaxYearAndMode("2025", mode);
    const quint16 port = server->listeningPort();
    const QByteArray reply = ask(port, request(target, "127.0.0.1:" + QByteArray::number(port)));

    // The expected page is built from the same resource. Its placeholder is replaced with the
    // script URL on the fixture service's port, exactly as the listener is expected to fill it in.
    QFile page(":/tdd/tdd/tdd_logouthtml.xmt");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray body = page.readAll().replace(
        "$$(crajsurl)", "https://127.0.0.1:" + QByteArray::number(m_fixture.service().port()) +
                            "/gol-ged/awsc/tdd/auth/pub/js/cra.js");
    QVERIFY(body.contains("<p>Now back to Quorvandelle Auto-fill My Return!</p>\r\n"));
    // The whole reply is compared, including a Content-Length equal to the filled-in body's size.
    QCOMPARE(reply, "HTTP/1.0 200 OK\nContent-Type: text/html\nContent-Length: " +
                        QByteArray::number(body.size()) + "\n\n" + body);

    // The get step runs with the token; once it has the records, the listener is gone.
    QTRY_VERIFY(m_sink->ended());
    QTRY_VERIFY(!server->isRunning());
    QCOMPARE(m_sink->reports(),
             (Reports{{25, 0}, {30, 0}, {40, 0}, {50, 0}, {55, 0}, {80, 0}, {81, 0}, {99, 995}}));
    const QList<LocalServer::Request> requests = m_fixture.service().requests();
    // Exactly one get request is posted, carrying the decoded token.
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests[0].body.contains("<TokenIdentifier>" + token + "</TokenIdentifier>"));
    QVERIFY(requests[0].path.endsWith(mode == 1 ? "/TaxDataDeliveryService"
                                                : "/NoticeOfAssessmentService"));
    QTRY_VERIFY(!server->service()->isBusy());
    bool connected = true;
    // Once the listener has stopped, no connection can be made, so ask returns an empty result.
    QCOMPARE(ask(port, request("/taxdata?t=second-token", "127.0.0.1")), QByteArray());
    Q_UNUSED(connected);
    ask(port, request("/", ""), &connected);
    QVERIFY(!connected);
    // Both the start and the stop of the listener are written to the log.
    const QByteArray log = readTddLog(1);
    QVERIFY(log.contains("http server up\n"));
    QVERIFY(log.contains("http server down\n"));
}

void TestTddSignIn::tokenWhileStepRuns()
{
    // No second get step while one runs; the token waits and is tried once it has ended.
    m_fixture.service().enqueue(LocalServer::Response::answer(
        200, soapReply("GetTDDNetfileResponse", "<ReturnCode>20</ReturnCode>")));
    TddHttpServer *server = startServer();
    QVERIFY(server);
    // setBusy marks a step as running and returns true when it takes the flag. While the flag is
    // set, an accepted token is held instead of being tried.
    QVERIFY(server->service()->setBusy()); // a step is running
    const quint16 port = server->listeningPort();
    const QByteArray reply =
        ask(port, request("/taxdata?t=abcdef", "127.0.0.1:" + QByteArray::number(port)));
    QVERIFY(reply.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\n"));
    // The call is accepted and answered with HTML straight away, but no get step starts.
    QCOMPARE(m_sink->reports(), (Reports{{25, 0}, {30, 0}, {40, 0}}));
    // Waits 300 ms to show that nothing is posted while the flag is held.
    QTest::qWait(300);
    QVERIFY(m_fixture.service().requests().isEmpty());
    // Clearing the flag lets the held token be tried; exactly one request follows, carrying
    // "abcdef".
    server->service()->clearBusy();
    QTRY_VERIFY(m_sink->ended());
    QCOMPARE(m_sink->reports(), kCallAccepted + kDataStored);
    QCOMPARE(m_fixture.service().requests().size(), 1);
    QCOMPARE(elementText(m_fixture.service().requests()[0].body, "TokenIdentifier"),
             QByteArray("abcdef"));
}

void TestTddSignIn::listenerBindsLoopbackOnly()
{
    TddHttpServer *server = startServer();
    QVERIFY(server);
    // Looks up the server's listening socket among its children to check the address it is bound
    // to.
    const QServerSocket *listener = server->findChild<QServerSocket *>();
    QVERIFY(listener);
    QCOMPARE(listener->serverAddress(), QString("127.0.0.1"));
    QCOMPARE(listener->serverPort(), server->listeningPort());
}

void TestTddSignIn::listenerTimesOut()
{
    TddHttpServer *server = TddHttpServer::instance(m_sink.get());
    // With no call arriving, the 200 ms listen time-out ends the download with the single report
    // {1000, -40} and closes the port.
    server->setListenTimeout(200);
    server->setPort(0);
    QCOMPARE(server->start(server->port()), 0);
    const quint16 port = server->listeningPort();
    QTRY_VERIFY(m_sink->ended());
    QCOMPARE(m_sink->reports(), (Reports{{1000, -40}}));
    QVERIFY(!server->isRunning());
    bool connected = true;
    ask(port, request("/", ""), &connected);
    QVERIFY(!connected);
}

void TestTddSignIn::busyPort()
{
    // This socket takes a free port first, so the server's start on that port fails.
    QServerSocket other(0);
    QVERIFY(other.isListening());
    TddHttpServer *server = TddHttpServer::instance(m_sink.get());
    // A failed start returns 200, leaves the server stopped and writes an exception line to the
    // log.
    QCOMPARE(server->start(other.serverPort()), 200);
    QVERIFY(!server->isRunning());
    QVERIFY(readTddLog(1).contains("http server exception in start\n"));
    // The default port follows the edition.
    server->setPort(-1);
    QCOMPARE(server->port(), AppEdition == Edition::NetFile ? 16248 : 16249);
}

void TestTddSignIn::anotherUserOnTheOtherLoopback()
{
    // Another user's program holds [::1] at the sign-in's port, where a browser that tries
    // "localhost" at ::1 first would send the token: the sign-in does not start, and says so.
    if (!LoopbackHolder::hasIpv6Loopback())
        QSKIP("this system has no IPv6 loopback");
    if (::geteuid() != 0)
        QSKIP("only root may start a process as another user here");
    // A free port is found first, so that only the other program's hold on ::1 can make start
    // fail.
    const quint16 port = LoopbackHolder::freePort();
    QVERIFY(port != 0);
    const LoopbackHolder other(true, port, true);
    // 'b' confirms that the other process bound ::1 before the server tries to start.
    QCOMPARE(other.said(), 'b');
    TddHttpServer *server = TddHttpServer::instance(m_sink.get());
    server->setPort(port);
    QCOMPARE(server->start(server->port()), 200);
    QVERIFY(!server->isRunning());
    const QByteArray log = readTddLog(1);
    QVERIFY(log.contains("http server exception in start\n"));
    QVERIFY(log.contains(" The port " + QByteArray::number(port) +
                         " of ::1 is held by another program: The bound address is already in "
                         "use\n"));
    bool connected = true;
    ask(port, request("/", "127.0.0.1:" + QByteArray::number(port)), &connected);
    QVERIFY(!connected);
}

void TestTddSignIn::returnCallOverEitherLoopback_data()
{
    // Each row chooses the loopback family to connect over and the Host header the browser would
    // send.
    QTest::addColumn<bool>("ipv6");
    QTest::addColumn<QByteArray>("host");
    QTest::newRow("127.0.0.1") << false << QByteArray("127.0.0.1:%1");
    QTest::newRow("localhost at 127.0.0.1") << false << QByteArray("localhost:%1");
    QTest::newRow("::1") << true << QByteArray("[::1]:%1");
    QTest::newRow("localhost at ::1") << true << QByteArray("localhost:%1");
}

void TestTddSignIn::returnCallOverEitherLoopback()
{
    QFETCH(bool, ipv6);
    QFETCH(QByteArray, host);
    if (ipv6 && !LoopbackHolder::hasIpv6Loopback())
        QSKIP("this system has no IPv6 loopback");
    m_fixture.service().enqueue(LocalServer::Response::answer(
        200, soapReply("GetTDDNetfileResponse", "<ReturnCode>20</ReturnCode>")));
    TddHttpServer *server = startServer();
    QVERIFY(server);
    const QByteArray port = QByteArray::number(server->listeningPort());
    bool connected = false;
    const QByteArray received =
        ask(server->listeningPort(), request("/taxdata?t=abcdef123456", host.replace("%1", port)),
            &connected, QHostAddress(ipv6 ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost));
    QVERIFY(connected);
    QVERIFY2(received.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\n"),
             received.constData());
    // The token is stored exactly as it was sent, whichever loopback carried it.
    QCOMPARE(server->service()->returnedToken(), QByteArray("abcdef123456"));
    QTRY_VERIFY(m_sink->ended());
    QTRY_VERIFY(!server->isRunning());
    QTRY_VERIFY(!server->service()->isBusy());
}

void TestTddSignIn::restartReplacesListener()
{
    TddHttpServer *server = startServer();
    QVERIFY(server);
    const quint16 first = server->listeningPort();
    // Starting again while running replaces the listener with one on a newly chosen port.
    QCOMPARE(server->start(0), 0);
    QVERIFY(server->isRunning());
    QVERIFY(server->listeningPort() != 0);
    // The first listener no longer takes calls.
    bool connected = true;
    ask(first, request("/", ""), &connected);
    // The system may hand the same port back to the new listener, in which case the connection
    // succeeds; the check allows for that.
    QVERIFY(!connected || server->listeningPort() == first);
    server->stop();
    QVERIFY(!server->isRunning());
    // After stop, listeningPort reads 0.
    QCOMPARE(server->listeningPort(), quint16(0));
    // Each of the two listeners logs one "up" line and one "down" line; the first "down" comes
    // from the restart.
    QCOMPARE(readTddLog(1).count("http server up\n"), 2);
    QCOMPARE(readTddLog(1).count("http server down\n"), 2);
}

void TestTddSignIn::shutdownAbortsRequestInFlight()
{
    // The get step's request hangs on a silent service with long time-outs; at exit the
    // request is aborted and the worker ends within the wait, so nothing outlives the run.
    m_fixture.service().enqueue(LocalServer::Response::neverAnswer());
    TddHttpServer *server = startServer();
    QVERIFY(server);
    // Idle and total limits of 120 s ensure that only the abort can end the hanging request.
    QWebClient::Limits limits;
    limits.idleMs = 120000;
    limits.totalMs = 120000;
    server->service()->setRequestLimits(limits);
    const quint16 port = server->listeningPort();
    ask(port, request("/taxdata?t=abcdef", "127.0.0.1:" + QByteArray::number(port)));
    // Waits until the request has reached the service, so shutdown happens while the request is in
    // flight.
    QTRY_COMPARE(m_fixture.service().requests().size(), 1);
    TddHttpServer::shutdown();
    QVERIFY(readTddLog(0).contains(
        "TDD web service step failed.\nThe request to 127.0.0.1 was cancelled.\n"));
    // Detached before the abort: the sink heard nothing after the request went out.
    QCOMPARE(m_sink->reports(), (Reports{{25, 0}, {30, 0}, {40, 0}, {50, 0}}));
}

void TestTddSignIn::forgedCallThenRealOne_data()
{
    // Another program sends a forged token before the browser's real return call (or while
    // the forged one is being tried); the service refuses it in one of its ways.
    QTest::addColumn<QByteArray>("refusedBy");
    QTest::addColumn<bool>("realDuringTrial");
    QTest::newRow("a return code of its own") << QByteArray("4") << false;
    QTest::newRow("code 10") << QByteArray("10") << false;
    QTest::newRow("a fault, three times") << QByteArray("fault") << false;
    QTest::newRow("real call while the forged one is tried") << QByteArray("4") << true;
}

void TestTddSignIn::forgedCallThenRealOne()
{
    QFETCH(QByteArray, refusedBy);
    QFETCH(bool, realDuringTrial);
    // The service answers requests in the order they were queued: first the refusal, then a
    // success for the real token.
    for (const LocalServer::Response &response : refusal(refusedBy, realDuringTrial ? 800 : 0))
        m_fixture.service().enqueue(response);
    m_fixture.service().enqueue(LocalServer::Response::answer(
        200, soapReply("GetTDDNetfileResponse", "<ReturnCode>20</ReturnCode>")));
    TddHttpServer *server = startServer();
    QVERIFY(server);
    const quint16 port = server->listeningPort();
    // Even the forged token is answered with HTML, like any accepted call.
    QVERIFY(ask(port, returnCall(port, "FORGED")).contains("Content-Type: text/html\n"));
    if (realDuringTrial) {
        // Waits until the forged token's request has been posted; its reply is held back for 800
        // ms, so the real call arrives during the trial.
        QTRY_COMPARE(m_fixture.service().requests().size(), 1);
        QVERIFY(ask(port, returnCall(port, "real-token-123")).contains("text/html"));
    } else {
        // Refused: the listener stays, holding the port, and the download goes on waiting.
        QTRY_VERIFY(server->service()->isBusy() == false &&
                    m_sink->reports().endsWith(Report(20, 0)));
        QVERIFY(server->isRunning());
        // After the refusal the listener still holds the port, so the other program gets 'u'.
        QCOMPARE(otherProgramBinds(port), 'u');
        QCOMPARE(m_sink->reports(), (kCallAccepted + refusalReports(refusedBy) + Reports{{20, 0}}));
        QVERIFY(ask(port, returnCall(port, "real-token-123")).contains("text/html"));
    }
    QTRY_VERIFY(m_sink->ended());
    // In the during-trial case, the real call's kCallAccepted falls between the forged step's {50,
    // 0} and {55, 0}, and the real token's step then runs to kDataStored.
    const Reports expected = realDuringTrial ? kCallAccepted + Reports{{50, 0}} + kCallAccepted +
                                                   Reports{{55, 0}, {20, 0}} + kDataStored
                                             : kCallAccepted + refusalReports(refusedBy) +
                                                   Reports{{20, 0}} + kCallAccepted + kDataStored;
    QCOMPARE(m_sink->reports(), expected);
    QStringList tokens;
    for (const LocalServer::Request &posted : m_fixture.service().requests())
        tokens << QString::fromUtf8(elementText(posted.body, "TokenIdentifier"));
    // The fault case posts three requests. elementText gives empty text for the two retries.
    const QStringList forged =
        refusedBy == "fault" ? QStringList{"FORGED", "", ""} : QStringList{"FORGED"};
    QCOMPARE(tokens, forged + QStringList{"real-token-123"});
    // The real token worked: the sign-in is over and the port is given back.
    QTRY_VERIFY(!server->isRunning());
    // QTRY is used because the port is released once the download has ended, which may come
    // slightly after the check above.
    QTRY_COMPARE(otherProgramBinds(port), 'b');
    QVERIFY(readTddLog(1).contains("returned token refused, waiting for another\n"));
}

void TestTddSignIn::cancelWhileWaiting_data()
{
    QTest::addColumn<bool>("duringTrial");
    QTest::newRow("after the refusal") << false;
    QTest::newRow("while the forged token is tried") << true;
}

void TestTddSignIn::cancelWhileWaiting()
{
    // The person cancels: the progress dialog stops the listener. Nothing starts after it,
    // and the forged token's refusal ends nothing the person sees.
    QFETCH(bool, duringTrial);
    // A single refusal by code 4, delayed by 500 ms in the during-trial row.
    m_fixture.service().enqueue(refusal("4", duringTrial ? 500 : 0).first());
    TddHttpServer *server = startServer();
    QVERIFY(server);
    const quint16 port = server->listeningPort();
    ask(port, returnCall(port, "FORGED"));
    // Either waits for the forged request to be posted or waits for its refusal to finish,
    // depending on the row.
    if (duringTrial)
        QTRY_COMPARE(m_fixture.service().requests().size(), 1);
    else
        QTRY_VERIFY(m_sink->reports().endsWith(Report(20, 0)));
    QVERIFY(server->isRunning());
    QCOMPARE(otherProgramBinds(port), 'u');
    // stop releases the port at once, so the other program can bind it with no waiting.
    server->stop();
    QCOMPARE(otherProgramBinds(port), 'b');
    QTRY_VERIFY(!server->service()->isBusy());
    // Waits 200 ms to show that a refusal arriving after the stop adds no further reports.
    QTest::qWait(200);
    QCOMPARE(m_sink->reports(), (kCallAccepted + Reports{{50, 0}, {55, 0}} +
                                 (duringTrial ? Reports{} : Reports{{20, 0}})));
    QVERIFY(!server->isRunning());
    // Only the forged token was ever posted.
    QCOMPARE(m_fixture.service().requests().size(), 1);
}

void TestTddSignIn::timeOutWhileWaiting_data()
{
    // The listen time-out comes while the download waits for a token that works: the port is
    // held until the time-out ends the download, and a step running then finishes first.
    QTest::addColumn<int>("replyDelayMs");
    QTest::addColumn<bool>("works");
    QTest::newRow("after a refusal") << 0 << false;
    QTest::newRow("during a step that is refused") << 1500 << false;
    QTest::newRow("during a step that works") << 1500 << true;
}

void TestTddSignIn::timeOutWhileWaiting()
{
    QFETCH(int, replyDelayMs);
    QFETCH(bool, works);
    // The reply is either ReturnCode 20, which stores the data, or ReturnCode 4, which refuses the
    // token.
    const QByteArray reply =
        soapReply("GetTDDNetfileResponse",
                  works ? "<ReturnCode>20</ReturnCode>" : "<ReturnCode>4</ReturnCode>");
    m_fixture.service().enqueue(replyDelayMs > 0
                                    ? LocalServer::Response::delayed(reply, replyDelayMs)
                                    : LocalServer::Response::answer(200, reply));
    TddHttpServer *server = startServer();
    QVERIFY(server);
    // The restart applies the 1 s listen time-out to a new listener. startServer set port 0, so a
    // free port is chosen again.
    server->setListenTimeout(1000);
    QCOMPARE(server->start(server->port()), 0);
    const quint16 port = server->listeningPort();
    QElapsedTimer sinceStart;
    sinceStart.start();
    ask(port, returnCall(port, works ? "real-token-123" : "FORGED"));
    QTRY_COMPARE(m_fixture.service().requests().size(), 1);
    // Held while the download waits, past the time-out when a step still runs. (The listener
    // runs on this thread, so nothing changes while the other program tries.)
    while (!m_sink->ended() && sinceStart.elapsed() < 10000) {
        QCOMPARE(otherProgramBinds(port), 'u');
        QTest::qWait(50);
    }
    QVERIFY(m_sink->ended());
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(sinceStart.elapsed() >= qMax(950, replyDelayMs),
             qPrintable(QString::number(sinceStart.elapsed())));
    // When the token works, the data is stored and no time-out report follows. When a refused step
    // was still running as the time-out came, its {20, 0} is missing and {1000, -40} ends the
    // list.
    const Reports step =
        works ? kDataStored
              : Reports{{50, 0}, {55, 0}} + (replyDelayMs > 0 ? Reports{} : Reports{{20, 0}});
    QCOMPARE(m_sink->reports(),
             (kCallAccepted + step + (works ? Reports{} : Reports{{1000, -40}})));
    QTRY_VERIFY(!server->isRunning());
    QCOMPARE(otherProgramBinds(port), 'b');
}

void TestTddSignIn::returnCallBringingTheStageTokenGoesFirst()
{
    // Calls wait while a step runs; one that brings back the stage token the link carried is
    // tried before those that came earlier.
    configureService(m_fixture.service().port(), "095");
    m_fixture.service().enqueue(LocalServer::Response::answer(
        200, soapReply("StageTDDNetfileResponse",
                       "<ReturnCode>0</ReturnCode><TokenIdentifier>stage-token-1</"
                       "TokenIdentifier>")));
    TddHttpServer *server = TddHttpServer::instance(m_sink.get());
    server->service()->setTaxYearAndMode("2025", 1);
    server->setPort(0);
    server->startStage();
    QTRY_COMPARE(m_fixture.links.links.size(), 1);
    // Waits for the listener to be up and the stage step to have finished before a running step is
    // marked.
    QTRY_VERIFY(server->isRunning());
    QTRY_VERIFY(!server->service()->isBusy());
    QVERIFY(server->service()->setBusy()); // a step is running
    const quint16 port = server->listeningPort();
    // Only one success reply is queued, so only the first token tried can store the data.
    m_fixture.service().enqueue(LocalServer::Response::answer(
        200, soapReply("GetTDDNetfileResponse", "<ReturnCode>20</ReturnCode>")));
    ask(port, returnCall(port, "FORGED"));
    // The stage token arrives after the forged one, while the flag is still held.
    ask(port, returnCall(port, "stage-token-1"));
    QTest::qWait(300);
    QCOMPARE(m_fixture.service().requests().size(), 1); // the stage request only
    server->service()->clearBusy();
    QTRY_VERIFY(m_sink->ended());
    const QList<LocalServer::Request> requests = m_fixture.service().requests();
    QCOMPARE(requests.size(), 2);
    // The second request, the first get request, carries the stage token even though the forged
    // call came first. With only two requests in total, the forged token is never tried once the
    // stage token has worked.
    QCOMPARE(elementText(requests[1].body, "TokenIdentifier"), QByteArray("stage-token-1"));
    QTRY_VERIFY(!server->isRunning());
}

QV_TEST_MAIN(TestTddSignIn)
#include "tst_TddSignIn.moc"
