// Single-form filing against a real HTTPS server on 127.0.0.1: the TRIS and PAD readers, the
// three exchanges and their result file, the filing dialog's texts, and the T1135 command end
// to end from the main window with the terms, the result window, the form record, the filing
// log and the filing report.
#include "EditorFixture.h"
#include "EfileFixture.h"
#include "LocalServer.h"
#include "ScriptedPresenter.h"
#include "TestCertificates.h"
#include "TestMain.h"

#include "app/TabWndApp.h"
#include "brevant/BrevantForms.h"
#include "efile/CFormFilingDlg.h"
#include "efile/FilingServices.h"
#include "efile/FormFilingExchanges.h"
#include "efile/ReturnFilingWriter.h"
#include "marrow/TypeCodes.h"
#include "model/FamilyTaxData.h"
#include "model/IndividualTaxData.h"
#include "model/PersonForms.h"
#include "ordane/Clock.h"
#include "ordane/QWebClient.h"
#include "ordane/ResultNumber.h"
#include "print/PrintServices.h"
#include "ui/DlgValidationMsgs.h"
#include "ui/Form_Return.h"
#include "ui/MainWindow.h"
#include "ui/NeighbourServices.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <functional>
#include <memory>
#include <tinyxml.h>

// Runs the single-form filing code against a LocalServer that listens on a free port with the test
// certificates. The run uses a fixed clock, so every result file and log line carries kStamp. The
// reader tests parse canned SOAP replies with TinyXML, and the exchange tests call postTrisFiling
// and postT1135Filing directly, comparing the result struct, the result file and the requests the
// server recorded. The dialog and command tests open modal windows, which a Steps object answers
// one by one while ScriptedPresenter records and answers the message boxes. init builds a fresh
// fixture, presenter and server for each test, and cleanup restores the clock;
// LocalServer::Response is registered here so it can be a data column.
Q_DECLARE_METATYPE(LocalServer::Response)

namespace {

// Each path gets its own canned response, and countRequests tells which exchanges ran by counting
// hits on these paths.
const QByteArray kTermsPath = "/ebci/pfno/ws/services/FileReturnService";
const QByteArray kT1135Path = "/ebci/efes/frrms/ws/services/FileFormService";
const QByteArray kPadPath = "/ebci/rjpt/epads_ws/services/PadService";
const QByteArray kReportPath = "/api/filing";
// The same moment init passes to setNow, written the way the filing code stamps the result file,
// the log and the result headings.
const QString kStamp = "2026-03-15 14:30:12";

// Wraps a body in a SOAP 1.1 envelope. The "another envelope prefix" rows show that the readers
// find nothing once the prefix is not "soapenv", yet still report Read.
QByteArray soap(const QByteArray &body, const QByteArray &prefix = "soapenv")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + prefix + ":Envelope xmlns:" + prefix +
           "=\"http://schemas.xmlsoap.org/soap/envelope/\"><" + prefix + ":Body>" + body + "</" +
           prefix + ":Body></" + prefix + ":Envelope>";
}

// Nests the batch content inside trisr:Response and trisr:BatchResponse, which is where
// parseTrisResponse looks for it.
QByteArray tris(const QByteArray &batch, const QByteArray &prefix = "soapenv")
{
    return soap("<trisr:Response><trisr:BatchResponse>" + batch +
                    "</trisr:BatchResponse></trisr:Response>",
                prefix);
}

// Both values are taken as raw text, so a row can send a count that is not a number, such as
// "one".
QByteArray trisDetail(const QByteArray &count, const QByteArray &confirmation)
{
    return "<trisr:BatchResponseDetail><trisr:ReceivedFormsCount>" + count +
           "</trisr:ReceivedFormsCount><trisr:ConfirmationNumber>" + confirmation +
           "</trisr:ConfirmationNumber></trisr:BatchResponseDetail>";
}

// One PAD code with its English message. The reader adds the code to responseCodes and the text
// plus "\n" to messageText, so two descriptions give "Accepted\nQueued\n".
QByteArray padDescription(const QByteArray &code, const QByteArray &text)
{
    return "<ResponseCodeDescription><ResponseCode>" + code +
           "</ResponseCode><EnglishMessage><MessageText>" + text +
           "</MessageText></EnglishMessage></ResponseCodeDescription>";
}

QByteArray pad(const QByteArray &inner, const QByteArray &prefix = "soapenv")
{
    return soap("<PadCreateResponse>" + inner + "</PadCreateResponse>", prefix);
}

// The ResultCode text ends up in resultText, e.g. "0" or "1234", whether or not the reply holds a
// confirmation.
QByteArray t1135Reply(const QByteArray &code, const QByteArray &inner)
{
    return soap("<FrrmsNetfileReturnResponse><ResultCode>" + code +
                "</ResultCode><t1rsp:FileReturnResponse>" + inner +
                "</t1rsp:FileReturnResponse></FrrmsNetfileReturnResponse>");
}

// Result code 0 with a Confirmation element: the exchange reads accepted 1 with code T99, and the
// details come out as "Received\r\n".
const QByteArray kT1135Confirmed =
    t1135Reply("0", "<t1rsp:Confirmation><t1rsp:ConfirmationCode>T99</t1rsp:ConfirmationCode>"
                    "<t1rsp:EnglishMessage><t1rsp:MessageText>Received</t1rsp:MessageText>"
                    "</t1rsp:EnglishMessage></t1rsp:Confirmation>");
// Has no Confirmation element, so accepted stays 0. The rejection text comes out with "<br/>"
// appended, and the filing dialog records the status -1.
const QByteArray kT1135Rejected =
    t1135Reply("1234", "<t1rsp:Rejection><t1rsp:EnglishMessage><t1rsp:MessageText>Rejected"
                       "</t1rsp:MessageText></t1rsp:EnglishMessage></t1rsp:Rejection>");

// The terms reply that init serves on every test, so each dialog filing that fetches the terms
// gets an answer.
const QByteArray kTermsReply =
    soap("<t1rsp:TermsAndConditionsResponse><t1rsp:TermsAndConditions><t1rsp:EnglishMessage>"
         "<t1rsp:MessageText>Agree</t1rsp:MessageText></t1rsp:EnglishMessage>"
         "</t1rsp:TermsAndConditions></t1rsp:TermsAndConditionsResponse>");

// Kept with CRLF line ends so the tests can check that the statement is embedded byte for byte
// after "<t1rq:TaxReturnForm>\r\n".
const QByteArray kStatement = "<t1135:ForeignIncomeVerificationStatement>\r\n"
                              "<t1135:SoftwareID>Q25M</t1135:SoftwareID>\r\n"
                              "</t1135:ForeignIncomeVerificationStatement>";

// Returns "<missing>" when the file cannot be opened, so a test can compare "no log written" as an
// ordinary value.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Truncates the file. Tests seed it with "an earlier exchange" to show that the next exchange
// starts it afresh.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// What a window showed: its title and its labels' texts by object name.
struct SeenWindow
{
    // Taken from the meta-object, so tests can tell DlgFilingTerm and DlgValidationMsgs apart from
    // the result windows.
    QString className;
    QString title;
    // Besides the QLabels, this holds the plain text of the first QTextEdit found under its object
    // name, e.g. "pteDetails" on the result window.
    QMap<QString, QString> labels;
    // Filled only from the first QTabWidget found; the validation window's tabs show which forms
    // have errors.
    QStringList tabs;
};

// Drives the modal windows in the order they come, one step each. A step presses its button
// from a later event, so the window's own work (and the windows it opens) can run while the
// driver keeps polling.
class Steps : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    // Polls from construction onward every 10 ms. The timer also fires inside the nested event
    // loops of modal windows, so steps must be added before the code that opens those windows
    // runs.
    Steps()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &Steps::poll);
        m_timer.start();
    }
    // Steps are used in the order they are added, one step for each new modal window.
    void add(const Step &step) { m_steps.append(step); }
    // Tests wait for this to reach 0, which means every expected window appeared and was answered.
    int pending() const { return m_steps.size(); }
    // One entry per handled window, in the order they came, recorded before the step acts on the
    // window.
    QList<SeenWindow> seen;

    // Posts the click with a zero timeout so it runs in the modal window's own loop after poll
    // returns. When the window has no button box or no such button, nothing is pressed.
    static void press(QWidget *window, QDialogButtonBox::StandardButton which)
    {
        auto *box = window->findChild<QDialogButtonBox *>();
        QPushButton *button = box ? box->button(which) : nullptr;
        if (button)
            QTimer::singleShot(0, button, &QAbstractButton::click);
    }
    static Step ok()
    {
        return [](QWidget *w) { press(w, QDialogButtonBox::Ok); };
    }
    static Step cancel()
    {
        return [](QWidget *w) { press(w, QDialogButtonBox::Cancel); };
    }
    // Ticks the child named fld_bAgree when there is one, then presses Ok. The terms window is
    // answered this way.
    static Step agree()
    {
        return [](QWidget *w) {
            if (auto *box = w->findChild<QAbstractButton *>("fld_bAgree"))
                box->setChecked(true);
            press(w, QDialogButtonBox::Ok);
        };
    }
    // Accepts the dialog directly rather than pressing a button, for result and validation
    // windows; a window that is not a QDialog is left open.
    static Step close()
    {
        return [](QWidget *w) {
            if (auto *dialog = qobject_cast<QDialog *>(w))
                QTimer::singleShot(0, dialog, &QDialog::accept);
        };
    }

private:
    // Returns early when no modal window is up or no step is left, so windows beyond the script
    // stay open and unrecorded.
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_steps.isEmpty())
            return;
        // Skips a window that was already handled while its posted click is still pending, so it
        // is not given a second step. QPointer becomes null once a window is deleted, so a new
        // window at the same address is not mistaken for it.
        for (const QPointer<QWidget> &done : m_done)
            if (done == modal)
                return;
        m_done.append(modal);
        SeenWindow window{modal->metaObject()->className(), modal->windowTitle(), {}, {}};
        for (QLabel *label : modal->findChildren<QLabel *>())
            window.labels.insert(label->objectName(), label->text());
        if (auto *details = modal->findChild<QTextEdit *>())
            window.labels.insert(details->objectName(), details->toPlainText());
        if (auto *tabs = modal->findChild<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                window.tabs << tabs->tabText(i);
        seen.append(window);
        // Removes the step before running it, so pending() already counts it as done while its
        // posted action waits.
        m_steps.takeFirst()(modal);
    }

    QTimer m_timer;
    QList<Step> m_steps;
    // The windows handled so far, kept as guarded pointers for the check above.
    QList<QPointer<QWidget>> m_done;
};

int countRequests(const QList<LocalServer::Request> &requests, const QByteArray &path)
{
    int n = 0;
    for (const LocalServer::Request &r : requests)
        n += r.path == path ? 1 : 0;
    return n;
}

// Returns a default Request when nothing was posted to the path; its empty body then fails any
// contains() check.
LocalServer::Request firstRequest(const QList<LocalServer::Request> &requests,
                                  const QByteArray &path)
{
    for (const LocalServer::Request &r : requests)
        if (r.path == path)
            return r;
    return {};
}

// Reads the T1135 form from the current person of the family.
TaxData_T1135New *t1135Of(FamilyTaxData *family)
{
    return formOf<TaxData_T1135New>(*family->getCurrentPersonData(), FormType::T1135);
}

} // namespace

// Covers three groups: the readers and exchanges called directly with a FilingSetup,
// CFormFilingDlg built by hand, and the editor and main-window commands that drive the whole
// filing.
class TestFormFiling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void trisReader_data();
    void trisReader();
    void padReader_data();
    void padReader();
    void padExchange_data();
    void padExchange();
    void t1013RequestIsNeverGuessed();
    void testingModeDumpsTheRequestMasked();
    void t1135Exchange_data();
    void t1135Exchange();
    void t1135WithoutStatementPostsNothing();

    void dialogTexts_data();
    void dialogTexts();
    void enterCancelsAndSendsNothing();
    void t1135Outcomes_data();
    void t1135Outcomes();
    void declinedTermsPostNothing();
    void aSecondOkFilesNothing();
    void testingModeAsksForTheTestCase_data();
    void testingModeAsksForTheTestCase();
    void authFiling_data();
    void authFiling();

    void commandWithoutT1135();
    void commandWithErrorsShowsThemOnly();
    void validateT1135_data();
    void validateT1135();

private:
    // Builds the FilingSetup that the direct exchange tests pass in place of the application's
    // configuration.
    FilingSetup setup() const;
    QString resultPath() const { return m_dir.filePath("result.txt"); }
    // Opens a single-person return in the fixture's main window, with a T1135 statement added when
    // asked, and returns the editor that is shown.
    Form_Return *openEditor(bool withStatement);
    // An editor on a return with a complete T1135, its statement in xml, and a service that
    // confirms the filing; null when the statement could not be made.
    Form_Return *openForFiling(CString &xml);
    // Every request the current test's server has received, in order; it is empty at the start of
    // each test because init makes a new server.
    QList<LocalServer::Request> requests() const { return m_server->requests(); }

    // Holds the certificates and the direct exchanges' result file for the whole run.
    QTemporaryDir m_dir;
    TestCertificates m_certs;
    // Rebuilt in init and destroyed in cleanup, so requests and responses never carry over from
    // one test to the next.
    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<EditorFixture> m_fixture;
    std::unique_ptr<ScriptedPresenter> m_presenter;
};

// Runs once before all tests: it creates the certificate authority and the server and client
// configurations, then installs the filing and print services on the neighbour services.
void TestFormFiling::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_certs.create(m_dir.path()), qPrintable(m_certs.errorString()));
    // Sets the web client's filing limits for the whole run; the third value keeps the client's
    // default maximum reply size.
    QWebClient::filingLimits() = {2000, 4000, QWebClient::DefaultMaxReplyBytes};
    // The dialog's exchanges and the filing report build their own clients: they trust the
    // test authority through this process's default configuration.
    QSslConfiguration::setDefaultConfiguration(m_certs.clientConfiguration());
    // Installs the filing and print services that the editor and main window use when filing.
    installFilingServices(neighbourServices());
    installPrintServices(neighbourServices());
}

// Gives each test a new editor fixture, presenter and listening server, pins the clock to kStamp,
// and points the application's configuration at the server.
void TestFormFiling::init()
{
    m_fixture = std::make_unique<EditorFixture>();
    m_presenter = std::make_unique<ScriptedPresenter>();
    m_server = std::make_unique<LocalServer>();
    QVERIFY(m_server->listen(m_certs.serverConfiguration()));
    setNow(QDateTime(QDate(2026, 3, 15), QTime(14, 30, 12)));
    EfileFixture::setSoftwareSettings();
    CT1AppConfig &c = appInstance()->config;
    const QString host = "127.0.0.1:" + QString::number(m_server->port());
    // Both the netfile and T1013 exchanges go to the local server; the paths tell them apart.
    c.NETFILESERVER = host;
    c.T1013SERVER = host;
    // Testing mode stays off unless a test turns it on, as testingModeAsksForTheTestCase does.
    c.MODEDEBUG = false;
    c.SaveBackup = 0;
    // The filing report goes to the same server under kReportPath, so tests count its posts and
    // never reach a real service.
    c.VarnexaServer = QString::fromLatin1(m_server->url(""));
    c.VarnexaEmail = "preparer@example.com";
    c.VarnexaPswd = "s3cret";
    // With the report turned on, a filing that reads a reply posts one report; the tests expect 0
    // or 1 such requests.
    c.FilingReport = true;
    appInstance()->runPath = m_fixture->dir() + "/run";
    // The main window makes the run folder before its filing commands; the dialog's own
    // tests open it without that command.
    QVERIFY(QDir().mkpath(appInstance()->runPath));
    // The terms and report paths always answer, while each test chooses the replies for the PAD
    // and T1135 paths.
    m_server->setResponse(kTermsPath, LocalServer::Response::answer(200, kTermsReply));
    m_server->setResponse(kReportPath, LocalServer::Response::answer(200, "{}"));
    // Removes the direct exchanges' result file so a test never sees an earlier test's output.
    QFile::remove(resultPath());
}

// Restores the real clock and tears the fixtures down in reverse of how init made them.
void TestFormFiling::cleanup()
{
    setNow();
    m_fixture.reset();
    m_presenter.reset();
    m_server.reset();
    // Checks that every busy cursor the filing code set was restored, even on failure paths.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Both server addresses use the local port, and the result file lives in m_dir rather than in the
// application's run folder.
FilingSetup TestFormFiling::setup() const
{
    FilingSetup s;
    s.netfileServer = s.t1013Server = "127.0.0.1:" + QString::number(m_server->port());
    s.ssl = m_certs.clientConfiguration();
    s.resultFilePath = resultPath();
    return s;
}

Form_Return *TestFormFiling::openEditor(bool withStatement)
{
    FamilyTaxData *family = EditorFixture::singleReturn();
    if (withStatement)
        EfileFixture::addT1135Statement(*family->getCurrentPersonData());
    MainWindow *w = m_fixture->window();
    w->show();
    w->addReturnPage(nullptr, family);
    return w->shownEditor();
}

// The T1135 service is set to confirm before the editor opens. The editor is returned only when
// the writer made the statement, and xml receives it.
Form_Return *TestFormFiling::openForFiling(CString &xml)
{
    m_server->setResponse(kT1135Path, LocalServer::Response::answer(200, kT1135Confirmed));
    Form_Return *editor = openEditor(true);
    return editor && ReturnFilingWriter(*editor->family()).generateT1135Xml(xml) ==
                         T1135XmlResult::Made
               ? editor
               : nullptr;
}

// Each row gives a reply and what parseTrisResponse should leave in the count, confirmation, codes
// and message.
void TestFormFiling::trisReader_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("message");

    const QByteArray batchCodes =
        "<trisr:ResponseCodes><trisr:BatchLevelResponse><trisr:BatchResponseCode>"
        "<trisr:ResponseCode>A1</trisr:ResponseCode><trisr:ResponseCode>B2</trisr:ResponseCode>"
        "</trisr:BatchResponseCode></trisr:BatchLevelResponse></trisr:ResponseCodes>";
    // The message is "response codes: " followed by each code and a space, in the order the codes
    // were read.
    QTest::newRow("two codes in document order")
        << tris(trisDetail("1", "C123") + batchCodes) << 1 << "C123" << QStringList{"A1", "B2"}
        << "response codes: A1 B2 ";
    // After the first ResponseCode, the reader takes later siblings whatever their element name,
    // so X9 is read while the Note before it, Z0, is not.
    QTest::newRow("another element after the first code")
        << tris("<trisr:ResponseCodes><trisr:BatchLevelResponse><trisr:BatchResponseCode>"
                "<trisr:Note>Z0</trisr:Note><trisr:ResponseCode>A1</trisr:ResponseCode>"
                "<trisr:Note>X9</trisr:Note></trisr:BatchResponseCode></trisr:BatchLevelResponse>"
                "</trisr:ResponseCodes>")
        << 0 << "" << QStringList{"A1", "X9"} << "response codes: A1 X9 ";
    // The groups come out as batch-level response codes, then form-level codes, then rejected
    // batch error codes, whatever their order in the document; the detail placed last is still
    // read.
    QTest::newRow("groups in their fixed order")
        << tris("<trisr:RejectedBatchForms><trisr:BatchLevelError><trisr:BatchErrorCode>"
                "<trisr:ErrorCode>E1</trisr:ErrorCode></trisr:BatchErrorCode>"
                "</trisr:BatchLevelError></trisr:RejectedBatchForms><trisr:ResponseCodes>"
                "<trisr:FormLevelResponse><trisr:FormResponseCode><trisr:ResponseCode>F1"
                "</trisr:ResponseCode></trisr:FormResponseCode></trisr:FormLevelResponse>"
                "<trisr:BatchLevelResponse><trisr:BatchResponseCode><trisr:ResponseCode>B1"
                "</trisr:ResponseCode></trisr:BatchResponseCode></trisr:BatchLevelResponse>"
                "</trisr:ResponseCodes>" +
                trisDetail("2", "C9"))
        << 2 << "C9" << QStringList{"B1", "F1", "E1"} << "response codes: B1 F1 E1 ";
    QTest::newRow("no batch detail")
        << tris(batchCodes) << 0 << "" << QStringList{"A1", "B2"} << "response codes: A1 B2 ";
    // A count that is not a number reads as 0, while the confirmation number is still taken.
    QTest::newRow("count not a number")
        << tris(trisDetail("one", "C1")) << 0 << "C1" << QStringList{} << "response codes: ";
    // For a fault, the fault code, faultstring and description text are appended to the message
    // after "response codes: ".
    QTest::newRow("soap fault")
        << soap("<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Boom"
                "</faultstring><Detail><SystemSoapFaultType><description><englishMessageText>"
                "Down</englishMessageText></description></SystemSoapFaultType></Detail>"
                "</soapenv:Fault>")
        << 0 << "" << QStringList{}
        << "response codes:  Fault code: soapenv:Server details:Boom description:Down";
    // Without a Detail element, the " description:" part is left out of the message.
    QTest::newRow("fault without description")
        << soap("<soapenv:Fault><faultcode>c</faultcode><faultstring>s</faultstring>"
                "</soapenv:Fault>")
        << 0 << "" << QStringList{} << "response codes:  Fault code: c details:s";
    QTest::newRow("another envelope prefix") << tris(trisDetail("1", "C123") + batchCodes, "env")
                                             << 0 << "" << QStringList{} << "response codes: ";
}

// Parses each reply and hands the root element to the reader.
void TestFormFiling::trisReader()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, count);
    QFETCH(QString, confirmation);
    QFETCH(QStringList, codes);
    QFETCH(QString, message);
    TiXmlDocument doc;
    doc.Parse(reply.constData());
    QVERIFY2(!doc.Error(), doc.ErrorDesc());
    TrisFilingResult result;
    // Preset so the comparison shows that the reader replaces messageText rather than appending to
    // it.
    result.messageText = "replaced";
    // Every row, faults and foreign prefixes included, is reported as Read; only the fields
    // differ.
    QCOMPARE(parseTrisResponse(doc.FirstChildElement(), result), FormFilingResult::Read);
    QCOMPARE(result.receivedFormsCount, count);
    QCOMPARE(QString(result.confirmationNumber), confirmation);
    QCOMPARE(result.responseCodes, codes);
    QCOMPARE(QString(result.messageText), message);
}

// Each row gives a PAD reply and the confirmation, codes and message that parsePadResponse should
// produce.
void TestFormFiling::padReader_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("message");

    const QByteArray confirmation = "<Confirmation><ConfirmationNumber>P77</ConfirmationNumber>" +
                                    padDescription("100", "Accepted") +
                                    padDescription("101", "Queued") + "</Confirmation>";
    QTest::newRow("confirmation") << pad(confirmation) << "P77" << QStringList{"100", "101"}
                                  << "Accepted\nQueued\n";
    // A later Rejection replaces the codes and the message, but the confirmation number P77 from
    // the earlier section stays.
    QTest::newRow("confirmation and rejection")
        << pad(confirmation + "<Rejection>" + padDescription("300", "Bad account") + "</Rejection>")
        << "P77" << QStringList{"300"} << "Bad account\n";
    QTest::newRow("confirmation without descriptions")
        << pad("<Confirmation><ConfirmationNumber>P77</ConfirmationNumber></Confirmation>") << "P77"
        << QStringList{} << "";
    // When several sections are present, only the last one's descriptions remain, here the
    // SystemError's 500 and "Down".
    QTest::newRow("the last section wins")
        << pad("<ProcessingError>" + padDescription("400", "Later") + "</ProcessingError>" +
               "<SystemError>" + padDescription("500", "Down") + "</SystemError>")
        << "" << QStringList{"500"} << "Down\n";
    // An empty later section still clears the codes and the message that the Confirmation had set.
    QTest::newRow("a later section without descriptions")
        << pad(confirmation + "<Rejection/>") << "P77" << QStringList{} << "";
    // In a fault, the faultstring alone becomes the message, with no trailing newline.
    QTest::newRow("soap fault")
        << soap("<soapenv:Fault><faultcode>c</faultcode><faultstring>Boom</faultstring>"
                "</soapenv:Fault>")
        << "" << QStringList{} << "Boom";
    QTest::newRow("another envelope prefix")
        << pad(confirmation, "env") << "" << QStringList{} << "";
}

// Parses each reply and hands the root element to the PAD reader.
void TestFormFiling::padReader()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, confirmation);
    QFETCH(QStringList, codes);
    QFETCH(QString, message);
    TiXmlDocument doc;
    doc.Parse(reply.constData());
    QVERIFY2(!doc.Error(), doc.ErrorDesc());
    TrisFilingResult result;
    QCOMPARE(parsePadResponse(doc.FirstChildElement(), result), FormFilingResult::Read);
    // PAD replies carry no received-forms count, so it stays 0 in every row.
    QCOMPARE(result.receivedFormsCount, 0);
    QCOMPARE(QString(result.confirmationNumber), confirmation);
    QCOMPARE(result.responseCodes, codes);
    QCOMPARE(QString(result.messageText), message);
}

// Each row gives the reply the server sends, the code resultNumber should give, and the
// confirmation, message and result file that should follow.
void TestFormFiling::padExchange_data()
{
    QTest::addColumn<LocalServer::Response>("response");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    // The result file after the stamp line; "$reply" stands for the reply the server sent.
    QTest::addColumn<QByteArray>("file");

    const QByteArray confirmed = pad("<Confirmation><ConfirmationNumber>P77</ConfirmationNumber>" +
                                     padDescription("100", "Accepted") + "</Confirmation>");
    // The file holds the raw reply, a blank line, "xml=>", the part that was parsed, and then the
    // message with extra blank lines.
    QTest::newRow("confirmation") << LocalServer::Response::answer(200, confirmed) << 0 << "P77"
                                  << "Accepted\n"
                                  << QByteArray(confirmed + "\n\nxml=>\n" + confirmed +
                                                "Accepted\n\n\n");
    // The same reply with the XML declaration cut off; parsing starts at the beginning of the
    // reply and still finds P77.
    const QByteArray bare = confirmed.mid(confirmed.indexOf("<soapenv:Envelope"));
    QTest::newRow("no xml declaration: read from the start")
        << LocalServer::Response::answer(200, bare) << 0 << "P77"
        << "Accepted\n"
        << QByteArray(bare + "\n\nxml=>\n" + bare + "Accepted\n\n\n");
    // The raw reply keeps the trailing "--end--", but the parsed part stops at the end of the
    // envelope.
    QTest::newRow("text after the envelope is cut off")
        << LocalServer::Response::answer(200, confirmed + "\r\n--end--") << 0 << "P77"
        << "Accepted\n"
        << QByteArray(confirmed + "\r\n--end--\n\nxml=>\n" + confirmed + "Accepted\n\n\n");
    // Cutting the reply before </soapenv:Body> leaves no envelope end, so the whole text is parsed
    // and fails, giving -100.
    const QByteArray cut = confirmed.left(confirmed.indexOf("</soapenv:Body>"));
    QTest::newRow("no envelope end: read to the end")
        << LocalServer::Response::answer(200, cut) << -100 << ""
        << "response parse failed."
        << QByteArray(cut + "\n\nxml=>\n" + cut + "cannot parse returned response.\n");
    QTest::newRow("not XML") << LocalServer::Response::answer(200, "Service Unavailable") << -100
                             << ""
                             << "response parse failed."
                             << QByteArray("Service Unavailable\n\nxml=>\nService Unavailable"
                                           "cannot parse returned response.\n");
    // With no reply, the code is -10, the file holds only the failure line and the message, and
    // transportError gets filled.
    QTest::newRow("post failed") << LocalServer::Response::closeWithoutAnswer() << -10 << ""
                                 << "web service failed."
                                 << QByteArray("T1013 web service failed.\n\n\nweb service "
                                               "failed.\n\n");
}

// Posts one PAD request through postTrisFiling, then checks the outcome, the result file and the
// single request the server recorded.
void TestFormFiling::padExchange()
{
    QFETCH(LocalServer::Response, response);
    QFETCH(int, code);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QByteArray, file);
    m_server->setResponse(kPadPath, response);
    // Each exchange starts the result file afresh.
    writeFile(resultPath(), "an earlier exchange\n");

    // The template values the PAD request is built from; the checks below find the password and
    // SIN in the posted body.
    TemplateValues values;
    values.insert("efilerid", CString("X1234"));
    values.insert("password", CString("s3cret"));
    values.insert("softwarecode", CString("E25P"));
    values.insert("revdate", CString("2026-03-03"));
    values.insert("sin", CString("046454286"));
    TrisFilingResult result;
    // resultNumber gives the numeric code: 0 when a reply was read, -100 when parsing failed, -10
    // when the post failed.
    QCOMPARE(
        resultNumber(postTrisFiling(false, values, "<padrq:PadCreateDetail/>", result, setup())),
        code);
    QCOMPARE(QString(result.confirmationNumber), confirmation);
    QCOMPARE(QString(result.messageText), message);
    // transportError is empty unless the post itself failed.
    QCOMPARE(result.transportError.isEmpty(), code != -10);
    // For PAD the file opens with two blank lines before the stamp line.
    QCOMPARE(readFile(resultPath()), "\n\n" + kStamp.toUtf8() + "\n" + file);

    QCOMPARE(requests().size(), 1);
    const LocalServer::Request request = requests().first();
    QCOMPARE(request.path, kPadPath);
    QCOMPARE(request.header("Content-Type"), QByteArray("text/xml; charset=UTF-8"));
    QVERIFY(request.body.contains("<padrq:PasswordIdentifier>s3cret</padrq:PasswordIdentifier>"));
    // The form body passed in is placed after the SIN line, joined by CRLF, at the end of
    // PadCreateRequest.
    QVERIFY(request.body.contains("<padrq:TaxpayerSocialInsuranceNumber>046454286</padrq:"
                                  "TaxpayerSocialInsuranceNumber>\r\n<padrq:PadCreateDetail/>"
                                  "</padrq:PadCreateRequest>"));
}

// With only the efiler id and tax year given, the T1013 request is not built: postTrisFiling
// returns NotBuilt, nothing is posted, and the result file holds only the failure line after the
// stamp.
void TestFormFiling::t1013RequestIsNeverGuessed()
{
    writeFile(resultPath(), "an earlier exchange\n");
    TemplateValues values;
    values.insert("efilerid", CString("X1234"));
    values.insert("taxyear", CString("2025"));
    TrisFilingResult result;
    QCOMPARE(postTrisFiling(true, values, "<form/>", result, setup()), FormFilingResult::NotBuilt);
    QCOMPARE(QString(result.messageText), QString("request creation failed."));
    QCOMPARE(readFile(resultPath()), "\n\n" + kStamp.toUtf8() + "\nrequest creation failed.\n");
    QCOMPARE(requests().size(), 0);
}

// With modeDebug on, the request is written to the result file with the password replaced by
// "****", while the posted request still carries the real password.
void TestFormFiling::testingModeDumpsTheRequestMasked()
{
    m_server->setResponse(kPadPath, LocalServer::Response::answer(200, pad("")));
    FilingSetup s = setup();
    s.modeDebug = true;
    TemplateValues values;
    values.insert("efilerid", CString("X1234"));
    values.insert("password", CString("s3cret"));
    TrisFilingResult result;
    QCOMPARE(postTrisFiling(false, values, "<padrq:PadCreateDetail/>", result, s),
             FormFilingResult::Read);
    const QByteArray file = readFile(resultPath());
    // In this mode the file opens with the request itself, whose envelope uses the "soap-env"
    // prefix.
    QVERIFY2(file.startsWith("<soap-env:Envelope"), file.constData());
    QVERIFY(file.contains("<padrq:PasswordIdentifier>****</padrq:PasswordIdentifier>"));
    QVERIFY(!file.contains("s3cret"));
    // The service itself gets the password.
    QVERIFY(requests().value(0).body.contains("<padrq:PasswordIdentifier>s3cret<"));
}

// Each row gives the reply and the code, accepted flag, confirmation code, result text and details
// that postT1135Filing should produce.
void TestFormFiling::t1135Exchange_data()
{
    QTest::addColumn<LocalServer::Response>("response");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QByteArray>("file"); // after the stamp line

    // The file, after the stamp line, is a blank line, the reply, the details and two blank lines.
    QTest::newRow("confirmation") << LocalServer::Response::answer(200, kT1135Confirmed) << 0 << 1
                                  << "T99"
                                  << "0"
                                  << "Received\r\n"
                                  << QByteArray("\n" + kT1135Confirmed + "\nReceived\r\n\n\n");
    // A reply without a confirmation still reads as code 0, but accepted stays 0 and resultText
    // carries the service's result code.
    QTest::newRow("no confirmation")
        << LocalServer::Response::answer(200, kT1135Rejected) << 0 << 0 << ""
        << "1234"
        << "Rejected<br/>" << QByteArray("\n" + kT1135Rejected + "\nRejected<br/>\n\n");
    // A reply that is not XML gives code 1, leaves every field empty, and writes "response error"
    // after it in the file.
    QTest::newRow("not XML") << LocalServer::Response::answer(200, "Service Unavailable") << 1 << 0
                             << ""
                             << ""
                             << "" << QByteArray("\nService Unavailable\nresponse error\n\n");
    // When nothing comes back, the file holds only the failure line and the code is -10.
    QTest::newRow("post failed") << LocalServer::Response::closeWithoutAnswer() << -10 << 0 << ""
                                 << ""
                                 << "" << QByteArray("T1135 web service failed.\n");
}

// Posts one T1135 request, then checks the result, the rewritten origip value, the result file and
// the body that was posted.
void TestFormFiling::t1135Exchange()
{
    QFETCH(LocalServer::Response, response);
    QFETCH(int, code);
    QFETCH(int, accepted);
    QFETCH(QString, confirmation);
    QFETCH(QString, resultText);
    QFETCH(QString, details);
    QFETCH(QByteArray, file);
    m_server->setResponse(kT1135Path, response);
    writeFile(resultPath(), "an earlier exchange\n");

    TemplateValues values;
    values.insert("sin", CString("046454286"));
    values.insert("origip", CString("10.1.2.3"));
    T1135FilingResult result;
    // The XML declaration and the trailing comment surround the statement; only the statement
    // element goes into the request.
    const QByteArray xml = "<?xml version=\"1.0\"?>\r\n" + kStatement + "\r\n<!-- after -->";
    QCOMPARE(resultNumber(postT1135Filing(values, xml, result, setup())), code);
    QCOMPARE(result.accepted, accepted);
    QCOMPARE(QString(result.confirmationCode), confirmation);
    QCOMPARE(QString(result.resultText), resultText);
    QCOMPARE(QString(result.details), details);
    QCOMPARE(result.transportError.isEmpty(), code != -10);
    QCOMPARE(values.value("origip"), CString("0.0.0.0"));
    // Unlike PAD, the T1135 file starts directly with the stamp line.
    QCOMPARE(readFile(resultPath()), kStamp.toUtf8() + "\n" + file);

    QCOMPARE(requests().size(), 1);
    const LocalServer::Request request = requests().first();
    QCOMPARE(request.path, kT1135Path);
    QVERIFY(request.body.contains("<t1rq:TaxReturnForm>\r\n" + kStatement + "</t1rq:"));
    QVERIFY(!request.body.contains("<!-- after -->"));
    QVERIFY(request.body.contains("<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>"));
}

// The XML has no statement element, so nothing is built or posted, and the result file holds only
// the failure line with no stamp.
void TestFormFiling::t1135WithoutStatementPostsNothing()
{
    writeFile(resultPath(), "an earlier exchange\n");
    TemplateValues values;
    T1135FilingResult result;
    QCOMPARE(postT1135Filing(values, "<t1:T1Return></t1:T1Return>", result, setup()),
             FormFilingResult::NotBuilt);
    QCOMPARE(readFile(resultPath()), QByteArray("T1135 request creation failed.\n"));
    QCOMPARE(requests().size(), 0);
    QCOMPARE(result.accepted, 0);
}

// Each row gives a form code and the button text, heading, window title and form name the dialog
// should show for it. 101, 117 and 181 map to T1135, T1013 and T185, and another code falls back
// to generic texts.
void TestFormFiling::dialogTexts_data()
{
    QTest::addColumn<int>("formCode");
    QTest::addColumn<QString>("submit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("formName");
    QTest::newRow("T1135") << 101 << "Submit T1135"
                           << "File T1135 Online" << QByteArray("T1135");
    QTest::newRow("T1013") << 117 << "Submit E-Auth"
                           << "File E-Auth (T1013) Online" << QByteArray("T1013");
    QTest::newRow("PAD") << 181 << "EFile Online"
                         << "Submit Form To CRA" << QByteArray("T185");
    QTest::newRow("another code") << 96 << "EFile Online"
                                  << "Submit Form To CRA" << QByteArray("T183");
}

// Builds the dialog with no family or editor to check only the texts and layout it sets up by
// itself.
void TestFormFiling::dialogTexts()
{
    QFETCH(int, formCode);
    QFETCH(QString, submit);
    QFETCH(QString, title);
    QFETCH(QByteArray, formName);
    CString body;
    CFormFilingDlg dialog(CString(), CString(), formCode, &body, nullptr, nullptr);
    QCOMPARE(dialog.objectName(), QString("CFormFilingDlg"));
    QCOMPARE(dialog.windowTitle(), submit);
    QCOMPARE(dialog.size(), QSize(612, 325));
    QCOMPARE(dialog.font().pointSize(), 11);
    QCOMPARE(dialog.formName(), formName);
    auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QVERIFY(box);
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), submit);
    // Cancel is the default button and Ok is not, so Return cancels; the next test relies on this.
    QVERIFY(box->button(QDialogButtonBox::Cancel)->isDefault());
    QVERIFY(!box->button(QDialogButtonBox::Ok)->isDefault());
    auto *lbl1 = dialog.findChild<QLabel *>("lbl1");
    QCOMPARE(lbl1->text(), QString("Submit Form To CRA"));
    QVERIFY(lbl1->font().bold());
    QCOMPARE(lbl1->font().pointSize(), 12);
    QCOMPARE(dialog.findChild<QFrame *>("line")->frameShape(), QFrame::HLine);
    QCOMPARE(dialog.findChild<QLabel *>("lbl4")->text(),
             QString("Make sure the program can access Internet to submit the filing. Usually "
                     "the failure is caused by anti-virus software blocking the program. Add "
                     "Quorvandelle as trusted program inside anti-virus software."));

    // showFormInfo switches lbl1 to the form's heading, names the taxpayer in bold in lbl2, and
    // clears lbl3.
    dialog.showFormInfo("Mary O'Neil", "046454286");
    QCOMPARE(lbl1->text(), title);
    QCOMPARE(dialog.findChild<QLabel *>("lbl2")->text(),
             QString("This filing is for <b>Mary O'Neil (046454286)</b>"));
    QCOMPARE(dialog.findChild<QLabel *>("lbl3")->text(), QString());
    QVERIFY(!dialog.isFiled());
}

// Presses Return in a running T1135 dialog and checks that the dialog is rejected without any
// request or message.
void TestFormFiling::enterCancelsAndSendsNothing()
{
    CString body = "<t1135:ForeignIncomeVerificationStatement/>";
    CFormFilingDlg dialog(CString(), CString(), 101, &body, nullptr, nullptr);
    dialog.showFormInfo("Mary O'Neil", "046454286");
    // Fires once the dialog's loop is running, sending Return to the focused widget, or to the
    // dialog when none has focus.
    QTimer::singleShot(50, &dialog, [&dialog] {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &dialog, Qt::Key_Return);
    });
    // Ends the dialog with 99 after three seconds, so a dialog that ignores Return fails the
    // comparison instead of hanging.
    QTimer::singleShot(3000, &dialog, [&dialog] { dialog.done(99); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(requests().size(), 0);
    QCOMPARE(m_presenter->shown().size(), 0);
}

// Each row gives the T1135 reply and what the form record, the report count, the log and the
// result window or message should end up as.
void TestFormFiling::t1135Outcomes_data()
{
    QTest::addColumn<LocalServer::Response>("response");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<int>("reports");
    QTest::addColumn<bool>("logged");
    // The result window's heading and link file, or the information message shown instead.
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("linksLog");
    QTest::addColumn<QString>("information");

    // Status 1 records T99, posts one report, writes the log, and links the result window to the
    // log file.
    QTest::newRow("confirmation") << LocalServer::Response::answer(200, kT1135Confirmed) << 1
                                  << "T99" << 1 << true
                                  << "T1135 is submitted successfully. Time: " + kStamp << true
                                  << QString();
    // Status -1 still posts a report, but writes no log; %1 in the heading is filled with the
    // taxpayer's name, and the link goes to the result file.
    QTest::newRow("no confirmation")
        << LocalServer::Response::answer(200, kT1135Rejected) << -1 << "" << 1 << false
        << "%1 submission failed. \nThe error codes are [1234].\nTime: " + kStamp << false
        << QString();
    // With no reply, no result window opens and the status stays 0; an information message shows
    // the -10 code followed by the web client's reason.
    QTest::newRow("post failed") << LocalServer::Response::closeWithoutAnswer() << 0 << "" << 0
                                 << false << QString() << false
                                 << "Error filing T1135, return code = -10.\n";
    // A reply that is not XML is reported with code 1 and this exact text.
    QTest::newRow("reply not XML")
        << LocalServer::Response::answer(200, "Service Unavailable") << 0 << "" << 0 << false
        << QString() << false << "Error filing T1135, return code = 1.";
}

// Files T1135 from the main window's command and follows each window in turn: the filing dialog,
// the terms, and the result window when one is expected.
void TestFormFiling::t1135Outcomes()
{
    QFETCH(LocalServer::Response, response);
    QFETCH(int, status);
    QFETCH(QString, confirmation);
    QFETCH(int, reports);
    QFETCH(bool, logged);
    QFETCH(QString, heading);
    QFETCH(bool, linksLog);
    QFETCH(QString, information);
    m_server->setResponse(kT1135Path, response);
    Form_Return *editor = openEditor(true);
    QVERIFY(editor);
    FamilyTaxData *family = editor->family();
    CString name, sin;
    family->getTextByKey(17, name);
    family->getTextByKey(1, sin);
    Steps steps;
    steps.add(Steps::ok()); // the filing dialog
    // The terms come while the filing runs: the filing dialog's buttons no longer take a press.
    bool filingButtonsEnabled = true;
    // The terms window's parent is the filing dialog; its button box is looked up to see whether
    // it was disabled while the filing ran.
    steps.add([&filingButtonsEnabled](QWidget *terms) {
        if (auto *box = terms->parentWidget()->findChild<QDialogButtonBox *>("buttonBox"))
            filingButtonsEnabled = box->isEnabled();
        Steps::agree()(terms);
    });
    // Only rows with a heading open a result window, so only they get a step to close it.
    if (!heading.isEmpty())
        steps.add(Steps::close()); // the result window
    m_fixture->action("actionFile_T1135_Online")->trigger();
    // Waits while the modal windows come and go; each step runs from the timer inside their event
    // loops.
    QTRY_COMPARE(steps.pending(), 0);

    QVERIFY(!filingButtonsEnabled);
    QCOMPARE(steps.seen.value(1).className, QString("DlgFilingTerm"));
    QCOMPARE(steps.seen.value(0).title, QString("Submit T1135"));
    QCOMPARE(steps.seen.value(0).labels.value("lbl1"), QString("File T1135 Online"));
    QCOMPARE(steps.seen.value(0).labels.value("lbl2"),
             QString("This filing is for <b>%1 (%2)</b>").arg(name, sin));
    CString logPath, resultFile;
    // The false form gives the filing log, the true form gives the result file; which one the
    // result window links to depends on the outcome.
    appInstance()->netfileLogPath(logPath, false);
    appInstance()->netfileLogPath(resultFile, true);
    if (!heading.isEmpty()) {
        QCOMPARE(steps.seen.size(), 3);
        const SeenWindow &result = steps.seen.at(2);
        QCOMPARE(result.title, QString("T1135 Web Service Result"));
        QCOMPARE(result.labels.value("lblOverview"),
                 heading.contains("%1") ? heading.arg(name) : heading);
        QVERIFY2(result.labels.value("lblLink").contains(
                     QUrl::fromLocalFile(linksLog ? logPath : resultFile).toString()),
                 qPrintable(result.labels.value("lblLink")));
        QCOMPARE(m_presenter->shown().size(), 0);
    } else {
        QCOMPARE(steps.seen.size(), 2);
        QCOMPARE(m_presenter->shown().size(), 1);
        QCOMPARE(m_presenter->shown().first().kind, QString("information"));
        const QString text = m_presenter->shown().first().text;
        if (information.endsWith('\n')) {
            // The web client's reason follows the code.
            QVERIFY2(text.startsWith(information) && text.size() > information.size(),
                     qPrintable(text));
        } else {
            QCOMPARE(text, information);
        }
    }

    TaxData_T1135New *form = t1135Of(family);
    QCOMPARE(int(form->filingStatus), status);
    QCOMPARE(QString(form->confirmation), confirmation);
    // A filing time is recorded whenever the status is not 0, i.e. after both confirmation and
    // rejection.
    QCOMPARE(QString(form->filingTime).isEmpty(), status == 0);
    const QByteArray log = readFile(logPath);
    if (logged)
        QCOMPARE(log, "Time: " + kStamp.toUtf8() + " \nName: " + name.toUtf8() +
                          "\nResult: T1135 is submitted successfully. Time: " + kStamp.toUtf8() +
                          "\nConfirmation: T99\nMsg: Received\r\n\n\n\n");
    else
        QCOMPARE(log, QByteArray("<missing>"));

    const QList<LocalServer::Request> seen = requests();
    // Every row fetches the terms once and posts once, even when the post fails.
    QCOMPARE(countRequests(seen, kTermsPath), 1);
    QCOMPARE(countRequests(seen, kT1135Path), 1);
    QCOMPARE(countRequests(seen, kReportPath), reports);
    // The statement as the command made it, after the page was committed and recalculated.
    QString xml;
    QCOMPARE(ReturnFilingWriter(*family).generateT1135Xml(xml), T1135XmlResult::Made);
    const QByteArray body = firstRequest(seen, kT1135Path).body;
    // The posted body embeds the regenerated statement, trimmed, right after the TaxReturnForm
    // tag.
    QVERIFY(body.contains("<t1rq:TaxReturnForm>\r\n" + xml.trimmed().toUtf8() + "</t1rq:"));
    QVERIFY(body.contains("<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>"));
    // The agreement ticked in the terms window is sent as indicator 1.
    QVERIFY(body.contains("<t1rq:AgreementIndicator>1</t1rq:AgreementIndicator>"));
    // Only the T1135 exchange is in the result file.
    QVERIFY(readFile(resultFile).startsWith(kStamp.toUtf8() + "\n"));
}

// Calls fileT1135 directly and cancels the terms: it returns 10, the terms were fetched, but
// neither the form nor a report was posted and the status stays 0.
void TestFormFiling::declinedTermsPostNothing()
{
    CString xml;
    Form_Return *editor = openForFiling(xml);
    QVERIFY(editor);
    CFormFilingDlg dialog(CString(), CString(), 101, &xml, editor->family(), editor);
    Steps steps;
    steps.add(Steps::cancel());
    TemplateValues values;
    QCOMPARE(dialog.fileT1135(values), 10);
    QCOMPARE(steps.seen.value(0).className, QString("DlgFilingTerm"));
    QCOMPARE(countRequests(requests(), kTermsPath), 1);
    QCOMPARE(countRequests(requests(), kT1135Path), 0);
    QCOMPARE(countRequests(requests(), kReportPath), 0);
    QCOMPARE(int(t1135Of(editor->family())->filingStatus), 0);
    QVERIFY(!dialog.isFiled());
}

// Accepts the dialog twice. The first accept files, answering the terms and closing the result
// window. The second files nothing, so the second agree step stays pending and only one terms
// fetch and one post reach the server.
void TestFormFiling::aSecondOkFilesNothing()
{
    CString xml;
    Form_Return *editor = openForFiling(xml);
    QVERIFY(editor);
    CFormFilingDlg dialog(CString(), CString(), 101, &xml, editor->family(), editor);
    Steps steps;
    steps.add(Steps::agree());
    steps.add(Steps::close());
    steps.add(Steps::agree());
    dialog.accept();
    dialog.accept();
    QCOMPARE(steps.pending(), 1);
    QCOMPARE(countRequests(requests(), kTermsPath), 1);
    QCOMPARE(countRequests(requests(), kT1135Path), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Each row gives the text typed as the test case ID and the line the request should then contain;
// no line is expected when the text is not a number or no text is queued.
void TestFormFiling::testingModeAsksForTheTestCase_data()
{
    QTest::addColumn<QString>("answer"); // empty: the input is cancelled
    QTest::addColumn<QByteArray>("testCaseLine");
    QTest::newRow("a number") << "12" << QByteArray("<comm:TestCaseIdentifier>12<");
    QTest::newRow("not a number") << "x7" << QByteArray();
    QTest::newRow("cancelled") << "" << QByteArray();
}

// In testing mode, filing asks for a test case ID before posting, and the answer decides whether
// the request carries one.
void TestFormFiling::testingModeAsksForTheTestCase()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, testCaseLine);
    appInstance()->config.MODEDEBUG = true;
    CString xml;
    Form_Return *editor = openForFiling(xml);
    QVERIFY(editor);
    if (!answer.isEmpty())
        m_presenter->queueText(answer);
    CFormFilingDlg dialog(CString(), CString(), 101, &xml, editor->family(), editor);
    Steps steps;
    steps.add(Steps::agree());
    steps.add(Steps::close());
    TemplateValues values;
    // The filing goes ahead in every row, whatever was answered.
    QCOMPARE(dialog.fileT1135(values), 0);
    QVERIFY(dialog.isFiled());
    // The first message the presenter saw is the input prompt, before the terms window.
    QCOMPARE(m_presenter->shown().value(0).kind, QString("input"));
    QCOMPARE(m_presenter->shown().value(0).title, QString("test ID"));
    QCOMPARE(m_presenter->shown().value(0).text, QString("Enter testcase ID:"));

    const QByteArray body = firstRequest(requests(), kT1135Path).body;
    if (testCaseLine.isEmpty())
        QVERIFY(!body.contains("TestCaseIdentifier"));
    else
        QVERIFY(body.contains(testCaseLine));
    // Testing mode: the result file is the ".ws" one and starts with the request.
    CString resultFile;
    appInstance()->netfileLogPath(resultFile, true);
    QVERIFY(resultFile.endsWith("/netfileresult.ws"));
    // The .ws result file starts with the request envelope, declaration included.
    QVERIFY(readFile(resultFile)
                .startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                            "<soapenv:Envelope"));
}

// Each row gives a form code, the PAD reply, and the expected posts, reports, recorded
// confirmation, log and window or link message.
void TestFormFiling::authFiling_data()
{
    QTest::addColumn<int>("formCode");
    QTest::addColumn<LocalServer::Response>("response");
    QTest::addColumn<int>("posts");
    QTest::addColumn<int>("reports");
    QTest::addColumn<QString>("confirmation"); // recorded on the T185
    QTest::addColumn<bool>("logged");
    // The result window (title, heading, details, line) or the link message (title, text).
    QTest::addColumn<QStringList>("window");
    QTest::addColumn<QStringList>("linkMessage");

    const QByteArray confirmed =
        pad("<Confirmation><ConfirmationNumber>P77</ConfirmationNumber>" +
            padDescription("A1", "Accepted") + padDescription("B2", "Queued") + "</Confirmation>");
    const QString success = "T185 is submitted successfully. Time: " + kStamp;
    // The details add the confirmation number and the codes joined by commas, and the bottom line
    // is empty.
    QTest::newRow("PAD confirmed")
        << 181 << LocalServer::Response::answer(200, confirmed) << 1 << 1 << "P77" << true
        << QStringList{"T185 Filing Result", success,
                       success + "\nThe confirmation number is P77\nFiling services return "
                                 "these codes: A1,B2",
                       ""}
        << QStringList{};
    const QByteArray noCodes =
        pad("<Confirmation><ConfirmationNumber>P78</ConfirmationNumber></Confirmation>");
    // Without codes, the line listing them is left out.
    QTest::newRow("PAD confirmed without codes")
        << 181 << LocalServer::Response::answer(200, noCodes) << 1 << 1 << "P78" << true
        << QStringList{"T185 Filing Result", success, success + "\nThe confirmation number is P78",
                       ""}
        << QStringList{};
    const QByteArray rejected = pad("<Rejection>" + padDescription("R1", "Bad account") +
                                    padDescription("R2", "Closed") + "</Rejection>");
    // A rejection shows an error heading, the message lines, then the codes, and points to the
    // result file at the bottom.
    QTest::newRow("PAD rejected")
        << 181 << LocalServer::Response::answer(200, rejected) << 1 << 1 << "" << false
        << QStringList{"T185 Filing Result", "Online Filing Error Occured",
                       "T185 submission failed. The error message is:\nBad account\nClosed\n\n"
                       "The error codes are [R1,R2].",
                       "Check filing result file"}
        << QStringList{};
    // When no reply comes, no result window opens; a link message gives code -10 followed by the
    // reason, and no report is posted.
    QTest::newRow("PAD post failed")
        << 181 << LocalServer::Response::closeWithoutAnswer() << 1 << 0 << "" << false
        << QStringList{}
        << QStringList{"Online Filing Failed",
                       "T185 form submission failed. The error code is -10.\nweb service "
                       "failed.\n"};
    // For code 117 the request is not built, so nothing is posted and the link message gives code
    // -1.
    QTest::newRow("T1013 request never built")
        << 117 << LocalServer::Response::answer(200, confirmed) << 0 << 0 << "" << false
        << QStringList{}
        << QStringList{"Online Filing Failed",
                       "T1013 form submission failed. The error code is -1.\nrequest creation "
                       "failed."};
}

// Runs CFormFilingDlg modally for a PAD or T1013 filing from the editor and checks the window or
// message shown, the T185 record, the log and the posted request.
void TestFormFiling::authFiling()
{
    QFETCH(int, formCode);
    QFETCH(LocalServer::Response, response);
    QFETCH(int, posts);
    QFETCH(int, reports);
    QFETCH(QString, confirmation);
    QFETCH(bool, logged);
    QFETCH(QStringList, window);
    QFETCH(QStringList, linkMessage);
    m_server->setResponse(kPadPath, response);
    Form_Return *editor = openEditor(false);
    FamilyTaxData *family = editor->family();
    // The T185 on which the dialog records the confirmation and message; it is checked even for
    // the T1013 row, where it stays empty.
    auto *t185 = formOf<TaxData_T185>(*family->getCurrentPersonData(), FormType::T185, true);
    QVERIFY(t185);

    CString body = "<padrq:PadCreateDetail/>";
    // The password contains "&" so the check below can see it escaped in the posted XML.
    CFormFilingDlg dialog("X1234", "p&ss", formCode, &body, family, editor);
    dialog.showFormInfo("Mary O'Neil", "046454286");
    Steps steps;
    steps.add(Steps::ok());
    if (!window.isEmpty())
        steps.add(Steps::close());
    // The dialog ends as Accepted in every row, failures included.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(steps.pending(), 0);

    if (!window.isEmpty()) {
        QCOMPARE(steps.seen.size(), 2);
        const SeenWindow &shown = steps.seen.at(1);
        QCOMPARE(shown.title, window.at(0));
        QCOMPARE(shown.labels.value("lblOverview"), window.at(1));
        QCOMPARE(shown.labels.value("pteDetails"), window.at(2));
        QCOMPARE(shown.labels.value("lblBottom"), window.at(3));
        QCOMPARE(m_presenter->shown().size(), 0);
    } else {
        QCOMPARE(steps.seen.size(), 1);
        QCOMPARE(m_presenter->shown().size(), 1);
        const ShownMessage &shown = m_presenter->shown().first();
        QCOMPARE(shown.kind, QString("link"));
        QCOMPARE(shown.title, linkMessage.at(0));
        if (linkMessage.at(1).endsWith('\n'))
            QVERIFY2(shown.text.startsWith(linkMessage.at(1)) &&
                         shown.text.size() > linkMessage.at(1).size(),
                     qPrintable(shown.text));
        else
            QCOMPARE(shown.text, linkMessage.at(1));
    }

    QCOMPARE(dialog.isFiled(), !confirmation.isEmpty());
    QCOMPARE(QString(t185->confirmationNumber), confirmation);
    // A message is recorded on the T185 exactly when a confirmation number is.
    QCOMPARE(QString(t185->message).isEmpty(), confirmation.isEmpty());
    CString logPath;
    appInstance()->netfileLogPath(logPath, false);
    QCOMPARE(readFile(logPath) != QByteArray("<missing>"), logged);
    const QList<LocalServer::Request> seen = requests();
    QCOMPARE(countRequests(seen, kPadPath), posts);
    QCOMPARE(countRequests(seen, kReportPath), reports);
    // These forms never fetch the T1135 terms.
    QCOMPARE(countRequests(seen, kTermsPath), 0);
    if (posts > 0) {
        const QByteArray sent = firstRequest(seen, kPadPath).body;
        QVERIFY(sent.contains("<padrq:TransmitterEfilerNumber>X1234<"));
        QVERIFY(sent.contains("<padrq:PasswordIdentifier>p&amp;ss</padrq:PasswordIdentifier>"));
        QVERIFY(sent.contains("<padrq:SoftwareIdentifier>E25P</padrq:SoftwareIdentifier>"));
        QVERIFY(sent.contains("<padrq:SoftwareRevisionDate>2026-03-03<"));
        QVERIFY(sent.contains("<padrq:TaxpayerSocialInsuranceNumber>046454286<"));
    } else {
        CString resultFile;
        appInstance()->netfileLogPath(resultFile, true);
        // With nothing posted, the result file ends with the failure line.
        QVERIFY(readFile(resultFile).endsWith("request creation failed.\n"));
    }
}

// Starting T1135 filing on a return without the form shows only the reminder, both from the editor
// and from the main window's action, and sends nothing.
void TestFormFiling::commandWithoutT1135()
{
    Form_Return *editor = openEditor(false);
    Steps steps;
    // NoT1135 is the number of XmlNotMade too: the message is what says which it was.
    QCOMPARE(editor->fileT1135Online(), T1135FilingStart::NoT1135);
    QCOMPARE(m_presenter->shownTexts(),
             QStringList{"Please add form T1135 into tax return first!"});
    // Reached from the main window: the same message, and no window opens.
    m_presenter->clear();
    m_fixture->action("actionFile_T1135_Online")->trigger();
    QCOMPARE(m_presenter->shownTexts(),
             QStringList{"Please add form T1135 into tax return first!"});
    QCOMPARE(steps.seen.size(), 0);
    // No exchange, not even the terms fetch, reached the server.
    QCOMPARE(requests().size(), 0);
}

// Clearing the certifier's first name and the certification date makes fileT1135Online stop at
// validation: only the validation window opens, with a single T1135 tab, and no message or request
// follows.
void TestFormFiling::commandWithErrorsShowsThemOnly()
{
    Form_Return *editor = openEditor(true);
    TaxData_T1135New *form = t1135Of(editor->family());
    form->certifierFirstName = QString();
    form->certificationDate.reset();
    Steps steps;
    steps.add(Steps::close());
    QCOMPARE(editor->fileT1135Online(), T1135FilingStart::FormHasErrors);
    QCOMPARE(steps.seen.size(), 1);
    QCOMPARE(steps.seen.first().className, QString("DlgValidationMsgs"));
    QCOMPARE(steps.seen.first().tabs, QStringList{"T1135"});
    QCOMPARE(m_presenter->shown().size(), 0);
    QCOMPARE(requests().size(), 0);
}

// Each row gives the form state and validateT1135 arguments, the presenter answer if any, and the
// expected error count, messages and validation window.
void TestFormFiling::validateT1135_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("formType");
    QTest::addColumn<bool>("showSuccess");
    QTest::addColumn<bool>("askFirst");
    QTest::addColumn<int>("answer"); // to the question, when one is asked
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("shown"); // presenter texts
    QTest::addColumn<bool>("dialog");       // the validation window opened

    const QString question =
        "Form contains validation errors. Do you want to view the validation errors?";
    const QString passes = "Form passes validation check, there are no errors found.";
    // With errors, the question is asked first; Yes opens the validation window and the count is
    // 2.
    QTest::newRow("errors, asked, yes") << false << 101 << false << true << int(QMessageBox::Yes)
                                        << 2 << QStringList{question} << true;
    // Answering No keeps the window closed; showSuccess has no effect because errors were found.
    QTest::newRow("errors, asked, no") << false << 101 << true << true << int(QMessageBox::No) << 2
                                       << QStringList{question} << false;
    // A complete form with showSuccess on shows the pass message and counts 0.
    QTest::newRow("no errors, success shown")
        << true << 101 << true << false << 0 << 0 << QStringList{passes} << false;
    QTest::newRow("no errors, quiet")
        << true << 101 << false << true << 0 << 0 << QStringList{} << false;
    // For form type 1 the incomplete form still counts 0 errors and shows the pass message.
    QTest::newRow("another form type")
        << false << 1 << true << true << 0 << 0 << QStringList{passes} << false;
}

// Opens a return with a full T1135, breaks it when the row asks for it, and calls validateT1135
// with the row's arguments.
void TestFormFiling::validateT1135()
{
    QFETCH(bool, complete);
    QFETCH(int, formType);
    QFETCH(bool, showSuccess);
    QFETCH(bool, askFirst);
    QFETCH(int, answer);
    QFETCH(int, count);
    QFETCH(QStringList, shown);
    QFETCH(bool, dialog);
    Form_Return *editor = openEditor(true);
    // An empty city and an all-zero phone give the two errors the failing rows count.
    if (!complete) {
        TaxData_T1135New *form = t1135Of(editor->family());
        form->city = QString();
        form->certifierPhone = QString("(000) 000-0000");
    }
    // An answer is queued only for rows that expect the question.
    if (answer != 0)
        m_presenter->queueAnswer(QMessageBox::StandardButton(answer));
    Steps steps;
    // Closes the validation window if one opens; otherwise the step is never used.
    steps.add(Steps::close());
    QCOMPARE(editor->validateT1135(Edition::NetFile, formType, showSuccess, askFirst), count);
    QCOMPARE(m_presenter->shownTexts(), shown);
    QCOMPARE(steps.seen.size(), dialog ? 1 : 0);
}

QV_TEST_MAIN(TestFormFiling)
#include "tst_FormFiling.moc"
