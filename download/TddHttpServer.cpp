// TddHttpServer: the singleton, the listener's start and stop, and the answer to the browser.
#include "download/TddHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <cctype>

#include "app/LogFile.h"
#include "app/TabWndApp.h"
#include "download/TddEndpoints.h"
#include "download/TddLog.h"
#include "download/TddProgressSink.h"
#include "download/TddTemplate.h"
#include "download/TddWebService.h"
#include "download/TddWorkers.h"
#include "ordane/QServerSocket.h"

namespace {
TddHttpServer *s_instance = nullptr;

const QByteArray kHello = "Hello from Quorvandelle 2025";
const QByteArray kLoggedOut = "You have logged out of CRA secure session!";

// The run of non-blank bytes after "t=" when the request line starts with pattern.
QByteArray tokenAfter(const QByteArray &request, const QByteArray &pattern)
{
    if (!request.startsWith(pattern))
        return QByteArray();
    int end = pattern.size();
    while (end < request.size() && !std::isspace(static_cast<unsigned char>(request[end])))
        ++end;
    return request.mid(pattern.size(), end - pattern.size());
}
} // namespace

TddHttpServer::TddHttpServer() : m_service(new TddWebService)
{
    m_listenTimer.setSingleShot(true);
    connect(&m_listenTimer, &QTimer::timeout, this, &TddHttpServer::listenTimedOut);
    m_busyRetry.setSingleShot(true);
    connect(&m_busyRetry, &QTimer::timeout, this, &TddHttpServer::tryNextToken);
    m_service->setSignInGate([this] { return startForSignIn(); });
}

TddHttpServer::~TddHttpServer()
{
    stop();
    delete m_service;
}

TddHttpServer *TddHttpServer::instance(TddProgressSink *dialog)
{
    if (!s_instance) {
        s_instance = new TddHttpServer;
        qAddPostRoutine(&TddHttpServer::shutdown);
    }
    s_instance->setProgressDialog(dialog);
    return s_instance;
}

void TddHttpServer::shutdown()
{
    TddHttpServer *server = s_instance;
    if (!server)
        return;
    s_instance = nullptr;
    server->stop();
    server->setProgressDialog(nullptr);
    server->m_service->requestStop();
    if (!server->waitForWorkers(shutdownWaitMs))
        server->m_service = nullptr; // left to the workers still using it
    delete server;
}

void TddHttpServer::setProgressDialog(TddProgressSink *dialog)
{
    m_dialog = dialog;
    m_service->setProgressSink(dialog);
}

QByteArray TddHttpServer::logPath() const
{
    return tddLogFilePath(1);
}

int TddHttpServer::port() const
{
    if (m_port >= 0)
        return m_port;
    return AppEdition == Edition::NetFile ? 16248 : 16249;
}

quint16 TddHttpServer::listeningPort() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

int TddHttpServer::start(int port)
{
    stop();
    auto *listener = new QServerSocket(quint16(port), this);
    if (!listener->isListening()) {
        appendLogLine(logPath(), "http server exception in start\n");
        appendLogLine(logPath(), listener->errorString().toUtf8() + "\n");
        delete listener;
        return listenFailed;
    }
    m_listener = listener;
    connect(m_listener, &QServerSocket::dataReceived, this, &TddHttpServer::dataReceived);
    appendLogLine(logPath(), "http server up\n");
    m_listenTimer.start(m_listenTimeoutMs);
    return 0;
}

void TddHttpServer::stop()
{
    m_listenTimer.stop();
    m_busyRetry.stop();
    m_pendingTokens.clear();
    m_timedOut = false;
    if (!m_listener)
        return;
    appendLogLine(logPath(), "http server down\n");
    m_listener->disconnect(this);
    // A connection still being answered keeps the listener until its answer is out.
    m_listener->closeAndDeleteWhenIdle();
    m_listener = nullptr;
}

bool TddHttpServer::startForSignIn()
{
    // A download cancelled meanwhile signs in nowhere: no listener, no browser.
    if (!m_dialog || !m_dialog->acceptsProgress())
        return false;
    if (isRunning() || start(port()) == 0)
        return true;
    m_service->reportProgress(1000, listenFailed);
    return false;
}

void TddHttpServer::listenTimedOut()
{
    // A step running now may have the real token: the port stays held until it ends.
    if (m_stepRunning) {
        m_timedOut = true;
        return;
    }
    m_service->reportProgress(1000, -40);
    stop();
}

bool TddHttpServer::hostAllowed(const QByteArray &request) const
{
    // A page in the browser may send requests here too; only the return call names this
    // machine's address (either loopback, or its name) with the listener's port.
    const QByteArray port = QByteArray::number(listeningPort());
    const QList<QByteArray> lines = request.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            break;
        const int colon = line.indexOf(':');
        if (colon <= 0 || line.left(colon).trimmed().toLower() != "host")
            continue;
        const QByteArray host = line.mid(colon + 1).trimmed();
        return host == "127.0.0.1:" + port || host == "[::1]:" + port ||
               host == "localhost:" + port;
    }
    return false;
}

bool TddHttpServer::takeToken(const QByteArray &request, const char *path, QByteArray &token)
{
    m_service->reportProgress(30, 0);
    token = tokenAfter(request, "GET " + QByteArray(path) + "?t=");
    return !TddWebService::decodeReturnedToken(token).isEmpty();
}

void TddHttpServer::queueToken(const QByteArray &token)
{
    const QByteArray decoded = TddWebService::decodeReturnedToken(token);
    if (decoded == m_tokenOnTrial && m_stepRunning)
        return;
    for (const QByteArray &waiting : qAsConst(m_pendingTokens))
        if (TddWebService::decodeReturnedToken(waiting) == decoded)
            return;
    // The link carried the stage token; a call that brings it back is the likeliest real one.
    const QByteArray stage = m_service->stageToken();
    const bool bringsStage = !stage.isEmpty() && decoded == stage;
    if (bringsStage)
        m_pendingTokens.prepend(token);
    else
        m_pendingTokens.append(token);
    if (m_pendingTokens.size() > maxPendingTokens)
        m_pendingTokens.removeAt(bringsStage ? 1 : 0);
}

void TddHttpServer::tryNextToken()
{
    if (!m_listener || m_stepRunning || m_pendingTokens.isEmpty())
        return;
    // Written before busy is claimed, so the step sees it; a running step has its own copy.
    m_service->setReturnedToken(m_pendingTokens.first());
    if (!m_service->setBusy()) {
        m_busyRetry.start(busyRetryMs);
        return;
    }
    m_tokenOnTrial = TddWebService::decodeReturnedToken(m_pendingTokens.takeFirst());
    m_stepRunning = true;
    QPointer<ThreadTDDGetData> worker = new ThreadTDDGetData(m_service, nullptr, false);
    connect(worker, &QThread::finished, this, [this, worker] {
        if (worker)
            getStepEnded(worker->end());
    });
    startWorker(worker);
}

void TddHttpServer::getStepEnded(TddGetEnd end)
{
    m_stepRunning = false;
    switch (end) {
    case TddGetEnd::Data:
    case TddGetEnd::Failed:
        // The step made its final report: the sign-in is over.
        stop();
        return;
    case TddGetEnd::Stopped:
        return;
    case TddGetEnd::Refused:
        break;
    }
    if (!m_listener)
        return;
    appendLogLine(logPath(), "returned token refused, waiting for another\n");
    if (m_timedOut) {
        m_service->reportProgress(1000, -40);
        stop();
        return;
    }
    // Back to waiting for the browser.
    m_service->reportProgress(20, 0);
    tryNextToken();
}

void TddHttpServer::dataReceived(QTcpSocket *socket, const QByteArray &data)
{
    try {
        m_service->reportProgress(25, 0);
        bool valid = false;
        bool logout = false;
        QByteArray token;
        if (hostAllowed(data)) {
            // A path counts anywhere but at the very start of the request.
            if (data.indexOf("/taxdata") > 0)
                valid = takeToken(data, "/taxdata", token);
            const bool upper = data.indexOf("/TAXDATA") > 0;
            if (upper)
                valid = takeToken(data, "/TAXDATA", token);
            const bool noa = !upper && data.indexOf("/expnoa") > 0;
            if (noa)
                valid = takeToken(data, "/expnoa", token);
            if (!upper && !noa)
                logout = data.contains("/logout");
        }
        QByteArray body;
        socket->write("HTTP/1.0 200 OK\n");
        if (valid) {
            m_service->reportProgress(40, 0);
            socket->write("Content-Type: text/html\n");
            TddTemplateValues values;
            if (const TabWndApp *app = appInstance())
                values.insert("crajsurl",
                              app->config.downloadEndpoints[TddEndpoint::SignInScriptUrl]);
            fillTddTemplate(body, ":/tdd/tdd/tdd_logouthtml.xmt", values);
        } else {
            socket->write("Content-Type: text/plain\n");
            body = logout ? kLoggedOut : kHello;
        }
        socket->write("Content-Length: " + QByteArray::number(body.size()) + "\n\n");
        socket->write(body);
        socket->flush();
        if (valid) {
            queueToken(token);
            tryNextToken();
        }
    } catch (...) {
        appendLogLine(logPath(), "svr accept exception\n");
        m_service->reportProgress(1000, 0);
    }
}

void TddHttpServer::startStage()
{
    startWorker(new ThreadTDDGetWebAuth(m_service));
}

void TddHttpServer::startWorker(QThread *worker)
{
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    m_workers.removeAll(nullptr);
    m_workers.append(worker);
    worker->start(QThread::InheritPriority);
}

bool TddHttpServer::waitForWorkers(int ms)
{
    QDeadlineTimer deadline(ms);
    bool allDone = true;
    for (const QPointer<QThread> &worker : qAsConst(m_workers)) {
        if (!worker)
            continue;
        if (worker->wait(deadline))
            delete worker.data();
        else
            allDone = false;
    }
    m_workers.clear();
    return allDone;
}
