// TddHttpServer: the run's download service and the local listener of the sign-in's return.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "download/TddWebService.h"

class QServerSocket;
class QTcpSocket;
class QThread;
class TddProgressSink;

// A singleton on the GUI thread. The listener binds the loopbacks only (127.0.0.1 and ::1, both
// held so that no other program answers for either) and answers every return call. Any local
// program, or a page in the browser, can call it too, so a well-formed token is only a
// candidate: each is tried by a get step in turn (one bringing back the link's stage token
// first), and only the step that receives the records ends the sign-in. A token the service
// refuses leaves the listener up, holding the port, for the next one; the listener closes when
// a token works, when the download is cancelled (stop) or fails, or at the listen time-out,
// which reports (1000, -40) once no step is running.
class TddHttpServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultListenTimeoutMs = 10 * 60 * 1000;
    static constexpr int shutdownWaitMs = 15000;
    // Tokens waiting for their trial; past this the oldest waiting gives way.
    static constexpr int maxPendingTokens = 16;
    // When another step holds busy, the next token is tried again after this.
    static constexpr int busyRetryMs = 100;
    // The result of start, and the failure code reported, when the listener cannot listen.
    static constexpr int listenFailed = 200;

    // Creates the singleton on the first call; attaches the sink on every call.
    static TddHttpServer *instance(TddProgressSink *dialog);
    // At exit (also registered with the application): stops the listener, detaches the
    // sink, stops the steps and waits for the workers. A worker still running after the
    // wait keeps the service alive rather than have it freed under it.
    static void shutdown();

    void setProgressDialog(TddProgressSink *dialog);
    TddWebService *service() const { return m_service; }

    // (Re)starts the listener: 0, or listenFailed when it cannot listen.
    int start(int port);
    void stop();
    bool isRunning() const { return m_listener != nullptr; }
    // The port the listener is bound to; 0 when none.
    quint16 listeningPort() const;

    // The port the progress dialog starts the listener on: 16248 in the NETFILE edition,
    // else 16249, unless set (tests pick free ones so parallel runs do not collide).
    int port() const;
    void setPort(int port) { m_port = port; }
    void setListenTimeout(int ms) { m_listenTimeoutMs = ms; }

    // Starts the stage worker for the attached download.
    void startStage();

public slots:
    void dataReceived(QTcpSocket *socket, const QByteArray &data);

private:
    TddHttpServer();
    ~TddHttpServer() override;

    QByteArray logPath() const;
    bool hostAllowed(const QByteArray &request) const;
    // Reads the token of a token path into token; true when it is well-formed.
    bool takeToken(const QByteArray &request, const char *path, QByteArray &token);
    void queueToken(const QByteArray &token);
    // Starts the get step with the next waiting token, unless a step runs.
    void tryNextToken();
    void getStepEnded(TddGetEnd end);
    void listenTimedOut();
    // The gate before the browser opens the sign-in link: the listener for its return call
    // runs first; a port that cannot be bound ends the download with (1000, listenFailed).
    bool startForSignIn();
    void startWorker(QThread *worker);
    // Waits for the workers; true when none is left running.
    bool waitForWorkers(int ms);

    TddWebService *m_service;
    QServerSocket *m_listener = nullptr;
    TddProgressSink *m_dialog = nullptr;
    QTimer m_listenTimer;
    int m_listenTimeoutMs = defaultListenTimeoutMs;
    int m_port = -1;
    QList<QPointer<QThread>> m_workers;
    // The raw tokens of return calls waiting for their trial, oldest first.
    QList<QByteArray> m_pendingTokens;
    QByteArray m_tokenOnTrial; // decoded
    QTimer m_busyRetry;
    bool m_stepRunning = false;
    // The time-out came while a step ran: the sign-in ends with it unless that step works.
    bool m_timedOut = false;
};
