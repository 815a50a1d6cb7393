// The download's two signed SOAP steps against a local HTTPS service: the requests on the
// wire, the progress sequences, the logs, and replies a server should never send.
#include <QtTest>

#include <QDesktopServices>
#include <QRegularExpression>
#include <memory>

#include "LocalServer.h"
#include "TddTestSupport.h"
#include "TestCertificates.h"
#include "TestMain.h"
#include "app/TabWndApp.h"
#include "download/TddSoapRequest.h"
#include "download/TddSoapResult.h"
#include "download/TddWebService.h"
#include "download/TddWorkers.h"
#include "ordane/Encoding.h"
#include "ordane/Hashing.h"

// Drives TddWebService's stage and get steps against the fixture's local service, which answers
// from a queue of prepared responses and records every request it receives. The checks cover the
// bodies posted, the (value, code) pairs collected by RecordingSink, the TDD log read back by
// readTddLog, and the URLs the fixture captures in links. initTestCase prepares the fixture once,
// init then starts the service and builds a fresh sink and TddWebService for each test, and
// cleanup tears them down in reverse. Tests call stageRequest and pollForData directly, or run
// them on worker threads when a stop, a busy flag or a cross-thread report is under test. Reports
// is registered as a metatype so data rows can carry expected report lists.
Q_DECLARE_METATYPE(Reports)

namespace {
// Mode 1 stage and every get request post to kServicePath; mode 2 stage posts to kNoaPath, as the
// stageOnTheWire rows expect.
const QByteArray kServicePath = "/ebci/awsc/tdd/ws/2025/TaxDataDeliveryService";
const QByteArray kNoaPath = "/ebci/awsc/tdd/ws/2025/NoticeOfAssessmentService";

// An accepted stage reply: return code 0 and the token stage-token-1, which stageReplies later
// expects in stageToken(); the response name can be swapped to send the other mode's element.
QByteArray stageOk(const QByteArray &response = "StageTDDNetfileResponse")
{
    return soapReply(response, "<ReturnCode>0</ReturnCode><TokenIdentifier>stage-token-1"
                               "</TokenIdentifier>");
}

// The code is raw text, so rows can send values such as "20.9" or twenty digits and test how the
// service reads them.
QByteArray getReply(const QByteArray &code, const QByteArray &token)
{
    return soapReply("GetTDDNetfileResponse", "<ReturnCode>" + code +
                                                  "</ReturnCode>"
                                                  "<TokenIdentifier>" +
                                                  token + "</TokenIdentifier>");
}

// The digest the service would compute from the request's own Created.
QByteArray expectedDigest(const QByteArray &request, const QByteArray &password)
{
    // The fixed prefix, then the Created text taken from the request, then the password are hashed
    // in that order. Reading Created from the body keeps the comparison independent of the clock.
    SHA1 hash;
    hash.add(QByteArray("quorvandelle2025"));
    hash.add(elementText(request, "wsu:Created"));
    hash.add(password);
    unsigned char raw[SHA1::HashSize];
    hash.getHash(raw);
    return QByteArray(reinterpret_cast<const char *>(raw), SHA1::HashSize).toBase64();
}

// One not-ready get attempt reports three values ending at its base, so each base v adds v-6, v-1
// and v with code 0. For example, {56, 66} gives 50, 55, 56, 60, 65, 66.
Reports getReports(const QList<int> &bases)
{
    Reports reports;
    for (int v : bases)
        reports << Report(v - 6, 0) << Report(v - 1, 0) << Report(v, 0);
    return reports;
}
} // namespace

// Each private slot is one Qt test; a slot with a _data companion runs once per row added there.
class TestTddProtocol : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stageOnTheWire_data();
    void stageOnTheWire();
    void getOnTheWire();
    void stageReplies_data();
    void stageReplies();
    void getSequences_data();
    void getSequences();
    void faultAsGetReplyPostsEmptyToken();
    void stageWorkerWhileBusy();
    void placeholderHostFailsAtOnce();
    void silentServerTimesOut();
    void fullLog_data();
    void fullLog();
    void malformedReplies_data();
    void malformedReplies();
    void credentials_data();
    void credentials();
    void stopEndsGetStep();
    void sinkAttachment();

private:
    // Runs the stage worker to its end and lets the queued link opening happen.
    void runStageWorker();
    // Mode 1 by default; stageOnTheWire and credentials rows pass 2 to exercise the other request
    // form.
    std::unique_ptr<TddWebService> makeService(int mode = 1);

    // Kept for the whole run; links records each URL the code under test asks to open, so tests
    // can check browser openings without a browser.
    TddServiceFixture m_fixture;
    std::unique_ptr<RecordingSink> m_sink;
    // Declared after m_sink, so on destruction the service, which holds a raw pointer to the sink,
    // goes first.
    std::unique_ptr<TddWebService> m_service;
};

void TestTddProtocol::initTestCase()
{
    QString error;
    QVERIFY2(m_fixture.initOnce(&error), qPrintable(error));
}

void TestTddProtocol::init()
{
    QVERIFY(m_fixture.startService());
    // The sink supplies the S.I.N. list that the stage request carries; these two are the default
    // list, matching the "mode 1, two" row.
    m_sink = std::make_unique<RecordingSink>(QList<QByteArray>{"046454286", "123456782"});
    m_service = makeService();
    // Cleared so that link counts in a test reflect only its own openings.
    m_fixture.links.links.clear();
}

void TestTddProtocol::cleanup()
{
    // The service is released before the sink it reports to, then the local server is stopped.
    m_service.reset();
    m_sink.reset();
    m_fixture.stopService();
}

std::unique_ptr<TddWebService> TestTddProtocol::makeService(int mode)
{
    auto service = std::make_unique<TddWebService>();
    service->setTaxYearAndMode("2025", mode);
    service->setProgressSink(m_sink.get());
    // A 10 ms retry wait keeps the three-attempt get sequences fast; stopEndsGetStep raises it to
    // test stopping mid-wait.
    service->setRetryWaitMs(10);
    QWebClient::Limits limits;
    limits.idleMs = 3000;
    limits.totalMs = 6000;
    service->setRequestLimits(limits);
    return service;
}

void TestTddProtocol::runStageWorker()
{
    ThreadTDDGetWebAuth worker(m_service.get());
    worker.start();
    // A QVERIFY inside a helper only returns from the helper, but the failure is still recorded
    // for the calling test.
    QVERIFY(worker.wait(20000));
    QCoreApplication::processEvents();
}

void TestTddProtocol::stageOnTheWire_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QByteArray>>("sins");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("tail");
    // Every stage body ends with the tax year line, then any Sin elements, then the closing tags.
    const QByteArray year = "<TaxYear>2025</TaxYear>\r\n";
    QTest::newRow("mode 1, two") << 1 << QList<QByteArray>{"046454286", "123456782"} << kServicePath
                                 << QByteArray("095N")
                                 << year + "<Sin>046454286</Sin><Sin>123456782</Sin>"
                                           "</StageTDDNetfile></S:Body></S:Envelope>";
    // With an empty list no Sin element is written and the tail follows the year directly.
    QTest::newRow("mode 1, none") << 1 << QList<QByteArray>{} << kServicePath << QByteArray("095N")
                                  << year + "</StageTDDNetfile></S:Body></S:Envelope>";
    // Mode 2 switches the user suffix to U, the path to the NOA service and the root element to
    // StageNOA, and keeps the S.I.N.s in the order given.
    QTest::newRow("mode 2, order kept")
        << 2 << QList<QByteArray>{"9", "1", "5"} << kNoaPath << QByteArray("095U")
        << year + "<Sin>9</Sin><Sin>1</Sin><Sin>5</Sin></StageNOA></S:Body></S:Envelope>";
    // A S.I.N. is data, never markup.
    QTest::newRow("markup in a S.I.N.")
        << 1 << QList<QByteArray>{"1</Sin><x>"} << kServicePath << QByteArray("095N")
        << year + "<Sin>1&lt;/Sin&gt;&lt;x&gt;</Sin>"
                  "</StageTDDNetfile></S:Body></S:Envelope>";
}

void TestTddProtocol::stageOnTheWire()
{
    QFETCH(int, mode);
    QFETCH(QList<QByteArray>, sins);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, tail);
    // Both are rebuilt so the request carries this row's S.I.N. list and mode.
    m_sink = std::make_unique<RecordingSink>(sins);
    m_service = makeService(mode);
    // Two 500 fault answers make each stageRequest end as HandshakeRefused, so exactly two
    // requests are recorded and inspected.
    m_fixture.service().enqueue(LocalServer::Response::answer(500, soapFault("no")));
    m_fixture.service().enqueue(LocalServer::Response::answer(500, soapFault("no")));
    QCOMPARE(m_service->stageRequest(), TddExchangeResult::HandshakeRefused);
    QCOMPARE(m_service->stageRequest(), TddExchangeResult::HandshakeRefused);

    const QList<LocalServer::Request> requests = m_fixture.service().requests();
    QCOMPARE(requests.size(), 2);
    for (const LocalServer::Request &request : requests) {
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, path);
        QCOMPARE(request.header("Content-Type"), QByteArray("text/xml; charset=UTF-8"));
        const QByteArray body = request.body;
        QVERIFY2(body.endsWith(tail), body.right(200).constData());
        // The XML declaration depends on mode: ISO-8859-1 for mode 1, UTF-8 for mode 2.
        QVERIFY(body.startsWith(
            mode == 1 ? "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<S:Envelope"
                      : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<S:Envelope"));
        QVERIFY(body.contains("\r\n\t<wsse:Username>" + user + "</wsse:Username>\r\n"));
        // The nonce is the same fixed value in every request, while the password digest changes
        // with Created.
        QCOMPARE(elementText(body, "wsse:Nonce"), QByteArray("cXVvcnZhbmRlbGxlMjAyNQ=="));
        QCOMPARE(elementText(body, "wsse:Password"), expectedDigest(body, kPassword095));
        // Created must be a UTC time to the second with a trailing Z and no fraction.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")
                    .match(QString::fromUtf8(elementText(body, "wsu:Created")))
                    .hasMatch());
        // Counting Sin tags confirms the empty row writes none and no S.I.N. is split or dropped.
        QCOMPARE(body.count("<Sin>"), sins.size());
        QVERIFY(body.contains(mode == 1 ? "<StageTDDNetfile xmlns=" : "<StageNOA xmlns="));
    }
}

void TestTddProtocol::getOnTheWire()
{
    // The returned token arrives percent-encoded; "ret%2Btok%3D" must be posted decoded as
    // "ret+tok=". A false return means the token was accepted.
    QVERIFY(!m_service->setReturnedToken("ret%2Btok%3D"));
    // Code 7 is neither ready nor retried: one request, then the value comes back as the result
    // and as the code of the 1000 report.
    m_fixture.service().enqueue(LocalServer::Response::answer(200, getReply("7", "x")));
    QCOMPARE(m_service->pollForData(), 7);
    const LocalServer::Request request = m_fixture.service().requests().value(0);
    QCOMPARE(request.path, kServicePath);
    QVERIFY(request.body.endsWith("<GetTDDNetfile xmlns=\"http://tax-authority.invalid/xmlns/tdd/"
                                  "2-10-1\" xmlns:ns2=\"http://tax-authority.invalid/xmlns/ccms/"
                                  "1-0-0\">\r\n<TokenIdentifier>ret+tok=</TokenIdentifier>\r\n"
                                  "<TaxYear>2025</TaxYear>\r\n</GetTDDNetfile>\r\n</S:Body>\r\n"
                                  "</S:Envelope>\r\n"));
    QCOMPARE(elementText(request.body, "wsse:Password"),
             expectedDigest(request.body, kPassword095));
    QCOMPARE(m_sink->reports(), (Reports{{50, 0}, {55, 0}, {1000, 7}}));
}

void TestTddProtocol::stageReplies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<bool>("linkOpened");
    // An accepted stage reports 5, 10, 15 and 20 and opens the browser link once.
    QTest::newRow("accepted") << 200 << stageOk() << Reports{{5, 0}, {10, 0}, {15, 0}, {20, 0}}
                              << true;
    // Dropping the ns2: prefix must still be recognised as the stage response.
    QTest::newRow("accepted, unprefixed response")
        << 200 << stageOk().replace("ns2:", "") << Reports{{5, 0}, {10, 0}, {15, 0}, {20, 0}}
        << true;
    // Every refusal reports 5 and 10, then a final 1000 report with code 100, and opens nothing.
    const Reports refused{{5, 0}, {10, 0}, {1000, 100}};
    QTest::newRow("fault") << 500 << soapFault("Server error") << refused << false;
    QTest::newRow("unparsable") << 200 << QByteArray("<soapenv:Envelope><soapenv:Body>") << refused
                                << false;
    // "00" is refused even though it reads as zero numerically, so the stage step does not accept
    // a numeric zero in place of "0".
    QTest::newRow("return code 00")
        << 200
        << soapReply("StageTDDNetfileResponse",
                     "<ReturnCode>00</ReturnCode><TokenIdentifier>t</TokenIdentifier>")
        << refused << false;
    QTest::newRow("return code 1")
        << 200 << soapReply("StageTDDNetfileResponse", "<ReturnCode>1</ReturnCode>") << refused
        << false;
    QTest::newRow("empty body") << 200 << QByteArray() << refused << false;
    // A StageNOAResponse is refused while the service is in mode 1.
    QTest::newRow("response for the other mode")
        << 200 << stageOk("StageNOAResponse") << refused << false;
}

void TestTddProtocol::stageReplies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(Reports, reports);
    QFETCH(bool, linkOpened);
    m_fixture.service().enqueue(LocalServer::Response::answer(status, reply));
    runStageWorker();
    QCOMPARE(m_sink->reports(), reports);
    // QTRY is used because the link is opened through a queued call that may land after the worker
    // ends.
    QTRY_COMPARE(m_fixture.links.links.size(), linkOpened ? 1 : 0);
    QCOMPARE(m_service->isBusy(), false);
    // The stage token is kept only from an accepted reply; every refusal leaves it empty.
    QCOMPARE(m_service->stageToken(), linkOpened ? QByteArray("stage-token-1") : QByteArray());
    if (linkOpened)
        QCOMPARE(m_fixture.links.links.value(0).toEncoded(), m_service->browserUrl().toUtf8());
}

void TestTddProtocol::getSequences_data()
{
    QTest::addColumn<QList<QByteArray>>("codes");
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<int>("result");
    // Two not-ready attempts give the triples ending at 56 and 66; the third attempt reports 70
    // and 75, and code 20 then adds 80, 81 and 99 with 995.
    QTest::newRow("0, 0, 20") << QList<QByteArray>{"0", "0", "20"}
                              << getReports({56, 66}) +
                                     Reports{{70, 0}, {75, 0}, {80, 0}, {81, 0}, {99, 995}}
                              << 20;
    QTest::newRow("20 at once") << QList<QByteArray>{"20"}
                                << Reports{{50, 0}, {55, 0}, {80, 0}, {81, 0}, {99, 995}} << 20;
    // Only the integer part of the code is read, so 20.9 is handled exactly like 20.
    QTest::newRow("20.9 reads 20") << QList<QByteArray>{"20.9"}
                                   << Reports{{50, 0}, {55, 0}, {80, 0}, {81, 0}, {99, 995}} << 20;
    // These two ends close the progress dialog with a final report (1000) of their own.
    QTest::newRow("10 ends the download")
        << QList<QByteArray>{"0", "10"} << getReports({56}) + Reports{{60, 0}, {65, 0}, {1000, 10}}
        << 10;
    // After three not-ready replies the download gives up with 1000 and -30, and pollForData
    // returns 0.
    QTest::newRow("three times not ready")
        << QList<QByteArray>{"0", "0", "0"} << getReports({56, 66, 76}) + Reports{{1000, -30}} << 0;
    QTest::newRow("other code") << QList<QByteArray>{"0", "-3"}
                                << getReports({56}) + Reports{{60, 0}, {65, 0}, {1000, -3}} << -3;
    // A code beyond int range reads as 2147483647 and is reported as a failure, not wrapped to
    // some other value.
    QTest::newRow("huge code stays a failure")
        << QList<QByteArray>{"99999999999999999999"}
        << Reports{{50, 0}, {55, 0}, {1000, 2147483647}} << 2147483647;
}

void TestTddProtocol::getSequences()
{
    QFETCH(QList<QByteArray>, codes);
    QFETCH(Reports, reports);
    QFETCH(int, result);
    // Each token holds a placeholder: it is data and must reach the next request as it came.
    int n = 0;
    for (const QByteArray &code : codes)
        m_fixture.service().enqueue(LocalServer::Response::answer(
            200, getReply(code, "$$(username)next-token-" + QByteArray::number(++n))));
    // The first request posts this token; later ones post whatever the previous reply returned.
    QVERIFY(!m_service->setReturnedToken("first-token"));
    QCOMPARE(m_service->pollForData(), result);
    QCOMPARE(m_sink->reports(), reports);
    // These replies carry no TaxDataDelivery: the store ends with -5.
    QCOMPARE(m_sink->recordCounts(), result == 20 ? QList<int>{-5} : QList<int>{});
    // Each attempt posts the token the last reply gave.
    const QList<LocalServer::Request> requests = m_fixture.service().requests();
    QCOMPARE(requests.size(), codes.size());
    // Request i carries the token from reply i, so request 1 posts next-token-1, and the
    // "$$(username)" text passes through unchanged.
    for (int i = 0; i < requests.size(); ++i)
        QCOMPARE(elementText(requests[i].body, "TokenIdentifier"),
                 i == 0 ? QByteArray("first-token")
                        : "$$(username)next-token-" + QByteArray::number(i));
    // Every token here is non-empty, so the short-token message must not appear in the log.
    QVERIFY(!readTddLog(1).contains("token is short"));
}

void TestTddProtocol::faultAsGetReplyPostsEmptyToken()
{
    // A fault counts as a not-ready reply with no token, so the second request posts an empty
    // TokenIdentifier, and that is what writes "token is short" to the log.
    m_fixture.service().enqueue(LocalServer::Response::answer(500, soapFault("busy")));
    m_fixture.service().enqueue(LocalServer::Response::answer(200, getReply("20", "")));
    QVERIFY(!m_service->setReturnedToken("first-token"));
    QCOMPARE(m_service->pollForData(), 20);
    QCOMPARE(m_sink->reports(),
             (getReports({56}) + Reports{{60, 0}, {65, 0}, {80, 0}, {81, 0}, {99, 995}}));
    const QList<LocalServer::Request> requests = m_fixture.service().requests();
    QCOMPARE(requests.size(), 2);
    QVERIFY(requests[1].body.contains("<TokenIdentifier></TokenIdentifier>"));
    // The exact log also shows the data parse that code 20 starts, even though no TaxDataDelivery
    // is present.
    QCOMPARE(readTddLog(1), QByteArray("token is short\nenter parse data\ndb alive\n"));
}

void TestTddProtocol::stageWorkerWhileBusy()
{
    // setBusy returns true when it takes the flag, standing in for a step already running.
    QVERIFY(m_service->setBusy());
    runStageWorker();
    // The worker reports only 1000 with -50 and posts nothing, and it leaves the busy flag to its
    // owner; clearBusy releases it here.
    QCOMPARE(m_sink->reports(), (Reports{{1000, -50}}));
    QVERIFY(m_fixture.service().requests().isEmpty());
    QVERIFY(m_service->isBusy()); // still the running step's
    m_service->clearBusy();
}

void TestTddProtocol::placeholderHostFailsAtOnce()
{
    // Port 0 with code 095 points the service at the host named in the log, so the step fails
    // after the first report and opens no link.
    configureService(0, "095");
    runStageWorker();
    QCOMPARE(m_sink->reports(), (Reports{{5, 0}, {1000, -20}}));
    const QByteArray log = readTddLog(0);
    QVERIFY2(log.contains("TDD web service step failed.\nThe host ws.tax-authority.invalid is a "
                          "placeholder under the reserved .invalid domain"),
             log.constData());
    QVERIFY(!m_service->isBusy());
    QCOMPARE(m_fixture.links.links.size(), 0);
}

void TestTddProtocol::silentServerTimesOut()
{
    // A fresh Limits replaces the one set in makeService, so only idleMs is set here; with a 300
    // ms idle limit the silent server makes the post fail.
    QWebClient::Limits limits;
    limits.idleMs = 300;
    m_service->setRequestLimits(limits);
    m_fixture.service().enqueue(LocalServer::Response::neverAnswer());
    QCOMPARE(m_service->stageRequest(), TddExchangeResult::PostFailed);
    QCOMPARE(m_sink->reports(), (Reports{{5, 0}, {1000, -20}}));
    // The log names the host and the idle limit in milliseconds.
    QVERIFY(readTddLog(0).contains("No answer from 127.0.0.1 within 300 ms."));
}

void TestTddProtocol::fullLog_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<bool>("requestLogged");
    QTest::addColumn<bool>("replyLogged");
    // FullLog alone logs the reply; the request is logged only when MODEDEBUG is also set.
    QTest::newRow("neither") << QByteArray() << false << false;
    QTest::newRow("FullLog") << QByteArray("FullLog=1\n") << false << true;
    QTest::newRow("MODEDEBUG") << QByteArray("MODEDEBUG=1\n") << false << false;
    QTest::newRow("both") << QByteArray("FullLog=1\nMODEDEBUG=1\n") << true << true;
}

void TestTddProtocol::fullLog()
{
    QFETCH(QByteArray, keys);
    QFETCH(bool, requestLogged);
    QFETCH(bool, replyLogged);
    // Under MODEDEBUG the test endpoints are read; the test keys point at the same server.
    const QByteArray port = QByteArray::number(m_fixture.service().port());
    // The TDDEndpointTest keys give host:port, password and path for the test endpoint, all routed
    // to the local server.
    configureService(m_fixture.service().port(), "095",
                     keys + "TDDEndpointTest8=127.0.0.1:" + port + "\nTDDEndpointTest0=" +
                         kPassword095 + "\nTDDEndpointTest10=/TaxDataDeliveryService\n");
    m_fixture.service().enqueue(LocalServer::Response::answer(200, stageOk()));
    QCOMPARE(m_service->stageRequest(), TddExchangeResult::Done);
    const QByteArray log = readTddLog(0);
    // The log opens with two newlines in every row.
    QVERIFY(log.startsWith("\n\n"));
    QCOMPARE(log.contains("<wsse:Username>095N</wsse:Username>"), requestLogged);
    QCOMPARE(log.contains("<TokenIdentifier>stage-token-1</TokenIdentifier>"), replyLogged);
    QVERIFY(!log.contains("failed"));
}

void TestTddProtocol::malformedReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("parsed");
    QTest::addColumn<QString>("fault");
    const QByteArray good = stageOk();
    // Half of a good reply gives parse result 1 with "response parse error".
    QTest::newRow("truncated") << good.left(good.size() / 2) << 1 << "response parse error";
    // Well-formed XML without a SOAP response or fault gives 10 and "Error: no response and
    // Fault"; a fault with no faultstring is treated the same way.
    QTest::newRow("wrong root") << QByteArray("<html><body>Service unavailable</body></html>") << 10
                                << "Error: no response and Fault";
    QTest::newRow("fault without text")
        << soapFault("x").replace("<faultstring>x</faultstring>", "") << 10
        << "Error: no response and Fault";
    // 65,536 bytes, each (i * 7919 + 13) mod 256, a repeatable non-text stream.
    QByteArray binary;
    for (int i = 0; i < 65536; ++i)
        binary += char((i * 7919 + 13) & 0xff);
    QTest::newRow("binary") << binary << 1 << "response parse error";
    QTest::newRow("binary after a good start")
        << good.left(120) + binary << 1 << "response parse error";
    // 1 MiB of a single character, and 100,000 nested elements, must both end in a parse error
    // rather than exhaust memory or the stack.
    QTest::newRow("1 MB of text") << QByteArray(1 << 20, 'A') << 1 << "response parse error";
    QTest::newRow("100,000 nested")
        << QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) << 1
        << "response parse error";
}

void TestTddProtocol::malformedReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, parsed);
    QFETCH(QString, fault);
    TddSoapResult result;
    // resultNumber turns the parse outcome into the int that the rows give.
    QCOMPARE(resultNumber(
                 parseSoapResponse(reply, "StageTDDNetfileResponse", "TokenIdentifier", result)),
             parsed);
    QCOMPARE(QString(result.faultText), fault);
    // On every failure both the code and the token stay empty, so no partial value leaks into the
    // next step.
    QVERIFY(result.ReturnCode.isEmpty());
    QVERIFY(result.TokenIdentifier.isEmpty());
    // Through the wire too: a failure pair, never a crash.
    for (int i = 0; i < 4; ++i)
        m_fixture.service().enqueue(LocalServer::Response::answer(200, reply));
    QCOMPARE(m_service->stageRequest(), TddExchangeResult::HandshakeRefused);
    QCOMPARE(m_sink->reports(), (Reports{{5, 0}, {10, 0}, {1000, 100}}));
    // As a get reply it is "not ready" each time, and the download ends after three.
    m_sink = std::make_unique<RecordingSink>();
    m_service->setProgressSink(m_sink.get());
    QVERIFY(!m_service->setReturnedToken("first-token"));
    QCOMPARE(m_service->pollForData(), 0);
    QCOMPARE(m_sink->reports(), (getReports({56, 66, 76}) + Reports{{1000, -30}}));
}

void TestTddProtocol::credentials_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("095, mode 1") << QByteArray("095") << 1 << "095N" << kPassword095;
    QTest::newRow("095, mode 2") << QByteArray("095") << 2 << "095U" << kPassword095;
    QTest::newRow("097, mode 1") << QByteArray("097") << 1 << "097N" << kPasswordOther;
    QTest::newRow("097, mode 2") << QByteArray("097") << 2 << "097U" << kPasswordOther;
}

void TestTddProtocol::credentials()
{
    QFETCH(QByteArray, code);
    QFETCH(int, mode);
    QFETCH(QString, user);
    QFETCH(QString, password);
    configureService(m_fixture.service().port(), code);
    CString u, p;
    // The user is the code plus N for mode 1 or U for mode 2; the password depends only on the
    // code.
    getServiceCredentials(mode, u, p);
    QCOMPARE(QString(u), user);
    QCOMPARE(QString(p), password);
}

void TestTddProtocol::stopEndsGetStep()
{
    // Not ready, then a long wait: a stop ends the step without waiting it out or posting.
    m_service->setRetryWaitMs(600000);
    m_fixture.service().enqueue(LocalServer::Response::answer(200, getReply("0", "next-token")));
    QVERIFY(!m_service->setReturnedToken("first-token"));
    // The timer fires on the test thread while QTRY processes events, calling requestStop while
    // the worker is inside the wait.
    QTimer::singleShot(200, [this] { m_service->requestStop(); });
    std::unique_ptr<QThread> worker(QThread::create([this] { m_service->pollForData(); }));
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 10000);
    // Only the first attempt's 50 and 55 are reported, and no second request is posted.
    QCOMPARE(m_sink->reports(), (Reports{{50, 0}, {55, 0}}));
    QCOMPARE(m_fixture.service().requests().size(), 1);
}

void TestTddProtocol::sinkAttachment()
{
    // A disabled sink drops reports; a sink that detaches itself inside a report (as a
    // dialog closing on a failure may) gets nothing more, and nothing locks up.
    m_sink->setEnabled(false);
    // A disabled sink records nothing, yet reportProgress still returns 1.
    QCOMPARE(m_service->reportProgress(25, 0), 1);
    m_sink->setEnabled(true);
    // Detaching on the 1000 report means the later 40 must be dropped.
    m_sink->onReport = [this](int value, int) {
        if (value >= 1000)
            m_service->setProgressSink(nullptr);
    };
    // Reports come from another thread, so the detach runs inside a report made off the test
    // thread.
    std::unique_ptr<QThread> reporter(QThread::create([this] {
        m_service->reportProgress(30, 0);
        m_service->reportProgress(1000, 0);
        m_service->reportProgress(40, 0);
    }));
    reporter->start();
    QVERIFY(reporter->wait(10000));
    QCOMPARE(m_sink->reports(), (Reports{{30, 0}, {1000, 0}}));
    // With no sink attached, reportProgress still returns 1.
    QCOMPARE(m_service->reportProgress(50, 0), 1);
    // No sink: the stage step does not start.
    QCOMPARE(m_service->stageRequest(), TddExchangeResult::NoSink);
    QVERIFY(m_fixture.service().requests().isEmpty());
}

QV_TEST_MAIN(TestTddProtocol)
#include "tst_TddProtocol.moc"
