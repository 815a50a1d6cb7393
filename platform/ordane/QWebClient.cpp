// QWebClient: a blocking HTTP(S) client for one request (form posts and raw bodies).
#include "ordane/QWebClient.h"

#include "ordane/HttpReplyReader.h"
#include "ordane/RegularFile.h"
#include "ordane/SafeFileWriter.h"

#include <QEventLoop>
#include <QRandomGenerator>
#include <QSslError>
#include <QSslSocket>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// How much of a reply the connection may hold before this client has read it: the socket stops
// reading from the system beyond it, so the server waits instead of this process growing.
constexpr qint64 kReadBufferBytes = qint64{256} * 1024;
// The most taken from the connection at a time.
constexpr qint64 kReadPieceBytes = qint64{64} * 1024;

// A header name or value as it goes out: a line break in it could start a header of its own.
QByteArray headerText(const QByteArray &text)
{
    QByteArray out = text;
    for (char &c : out) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return out;
}

} // namespace

QWebClient::Limits &QWebClient::filingLimits()
{
    static Limits limits{FilingIdleMs, FilingTotalMs, DefaultMaxReplyBytes};
    return limits;
}

QWebClient::QWebClient(const QByteArray &url, bool flag)
    : m_url(QString::fromUtf8(url), QUrl::StrictMode), m_flag(flag),
      m_sslConfig(QSslConfiguration::defaultConfiguration())
{
}

QWebClient::QWebClient(const QByteArray &url, const QString &localFile, const QString &uploadName,
                       const QByteArray &fieldName)
    : QWebClient(url)
{
    m_uploadFile = localFile;
    m_uploadName = uploadName;
    m_uploadField = fieldName;
}

QWebClient::~QWebClient() = default;

void QWebClient::addQueryItem(const QByteArray &name, const QByteArray &value)
{
    m_fields.append(qMakePair(name, value));
}

bool QWebClient::post(QString &reply, const QByteArray &credential)
{
    return sendForm(reply, credential.isEmpty() ? QByteArray() : "Basic " + credential);
}

bool QWebClient::post(QString &reply, const QByteArray &token, const QByteArray &scheme)
{
    return sendForm(reply, token.isEmpty() ? QByteArray() : scheme + ' ' + token);
}

bool QWebClient::postData(const QByteArray &body, const QByteArray &contentType, QByteArray &reply)
{
    return send(body, contentType, QByteArray(), reply);
}

bool QWebClient::postSoapXML(const QByteArray &body, const QByteArray &contentType,
                             const char *soapAction, const char *extraHeader, QByteArray &reply)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    if (soapAction)
        headers.append(qMakePair(QByteArray("SOAPAction"), QByteArray(soapAction)));
    if (extraHeader) {
        const QByteArray line(extraHeader);
        const int colon = line.indexOf(':');
        if (colon > 0)
            headers.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
    }
    return send(body, contentType, QByteArray(), reply, headers);
}

bool QWebClient::isReservedHost(const QString &host)
{
    QString name = host.toLower();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name == QLatin1String("invalid") || name.endsWith(QLatin1String(".invalid"));
}

bool QWebClient::isWebAddress(const QString &text)
{
    const QString scheme = QUrl(text).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool QWebClient::sendForm(QString &reply, const QByteArray &authorization)
{
    if (!m_uploadField.isEmpty())
        return sendUpload(reply, authorization);
    // Every byte outside the unreserved set is escaped, so "+", "&", "=" and spaces in a
    // value arrive as they were typed.
    QByteArray body;
    for (const auto &field : qAsConst(m_fields)) {
        if (!body.isEmpty())
            body += '&';
        body += field.first.toPercentEncoding() + '=' + field.second.toPercentEncoding();
    }
    QByteArray bytes;
    const bool replied = send(body, "application/x-www-form-urlencoded", authorization, bytes);
    if (replied)
        reply = QString::fromUtf8(bytes);
    return replied;
}

namespace {
// Whether the connection ended as its server ended it. A plain connection has nothing more to
// tell. Over TLS the server's close_notify says it ended the reply: Qt reports it as the remote
// host closing, in words of its own; a TCP close under the secure connection, which anyone on
// the way can forge to cut a reply short, comes in the plain socket's words.
bool endedByPeer(const QSslSocket *ssl)
{
    return !ssl || (ssl->error() == QAbstractSocket::RemoteHostClosedError &&
                    ssl->errorString() == QSslSocket::tr("The TLS/SSL connection has been closed"));
}

// A quoted header parameter: quotes, backslashes and line breaks cannot end it early.
QByteArray quotedParameter(const QByteArray &value)
{
    QByteArray quoted;
    for (char c : value) {
        if (c == '"' || c == '\\' || c == '\r' || c == '\n')
            quoted += '_';
        else
            quoted += c;
    }
    return '"' + quoted + '"';
}

} // namespace

QByteArray QWebClient::multipartBody(const QByteArray &boundary, const QByteArray &fieldName,
                                     const QString &uploadName, const QByteArray &fileContents,
                                     const QList<QPair<QByteArray, QByteArray>> &fields)
{
    const QByteArray dashes = "--" + boundary;
    QByteArray body = dashes +
                      "\r\nContent-Disposition: form-data; name=" + quotedParameter(fieldName) +
                      "; filename=" + quotedParameter(uploadName.toUtf8()) +
                      "\r\nContent-Type: application/octet-stream\r\n\r\n" + fileContents + "\r\n";
    for (const auto &field : fields)
        body += dashes +
                "\r\nContent-Disposition: form-data; name=" + quotedParameter(field.first) +
                "\r\n\r\n" + field.second + "\r\n";
    return body + dashes + "--\r\n";
}

bool QWebClient::sendUpload(QString &reply, const QByteArray &authorization)
{
    if (m_sent)
        return checkBeforeSending(); // fails as already sent
    QByteArray contents;
    if (readRegularFile(m_uploadFile, contents) != RegularFileRead::Read) {
        m_sent = true; // nothing went out, and nothing will
        m_httpStatus = 0;
        fail(FileUnreadable, QStringLiteral("The file \"%1\" cannot be read.").arg(m_uploadFile));
        return false;
    }
    // A boundary that the contents cannot hold: random bytes, made longer until absent.
    QByteArray boundary;
    do {
        boundary = "----QuorvandelleUpload" +
                   QByteArray::number(QRandomGenerator::global()->generate64(), 16) +
                   QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    } while (contents.contains(boundary));
    const QByteArray body =
        multipartBody(boundary, m_uploadField, m_uploadName, contents, m_fields);
    QByteArray bytes;
    const bool replied =
        send(body, "multipart/form-data; boundary=" + boundary, authorization, bytes);
    if (!replied)
        return false;
    reply = QString::fromUtf8(bytes);
    return m_httpStatus >= 200 && m_httpStatus <= 299;
}

bool QWebClient::getDownloadFile(const QString &path)
{
    m_get = true;
    QByteArray bytes;
    if (!send(QByteArray(), QByteArray(), QByteArray(), bytes))
        return false;
    if (m_httpStatus < 200 || m_httpStatus > 299)
        return false;
    if (!writeFileSafely(path, bytes)) {
        fail(NetworkFailed, QStringLiteral("The file \"%1\" cannot be written.").arg(path));
        return false;
    }
    return true;
}

bool QWebClient::checkBeforeSending()
{
    m_httpStatus = 0; // the results always describe the latest call
    m_requestSent = false;
    if (m_sent) {
        fail(AlreadySent, QStringLiteral("This web client has already sent its request."));
        return false;
    }
    m_sent = true;
    const QString scheme = m_url.scheme();
    if (!m_url.isValid() || m_url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(InvalidUrl, QStringLiteral("Not a web address: \"%1\".").arg(m_url.toString()));
        return false;
    }
    if (isReservedHost(m_url.host())) {
        fail(ReservedHost, QStringLiteral("The host %1 is a placeholder under the reserved "
                                          ".invalid domain; set the real address in the "
                                          "configuration.")
                               .arg(m_url.host()));
        return false;
    }
    return true;
}

QByteArray QWebClient::requestHead(qint64 bodySize, const QByteArray &contentType,
                                   const QByteArray &authorization,
                                   const QList<QPair<QByteArray, QByteArray>> &extraHeaders) const
{
    QByteArray target =
        m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    const bool secure = m_url.scheme() == QLatin1String("https");
    const int port = m_url.port(secure ? 443 : 80);
    if (port != (secure ? 443 : 80))
        host += ':' + QByteArray::number(port);
    QByteArray head = (m_get ? "GET " : "POST ") + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    if (!m_get) {
        head += "Content-Type: " + headerText(contentType) + "\r\n";
        head += "Content-Length: " + QByteArray::number(bodySize) + "\r\n";
    }
    if (!authorization.isEmpty())
        head += "Authorization: " + headerText(authorization) + "\r\n";
    for (const auto &header : extraHeaders)
        head += headerText(header.first) + ": " + headerText(header.second) + "\r\n";
    // One request per connection: the server closes it after its reply.
    return head + "User-Agent: Mozilla/5.0\r\nConnection: close\r\n\r\n";
}

bool QWebClient::send(const QByteArray &body, const QByteArray &contentType,
                      const QByteArray &authorization, QByteArray &reply,
                      const QList<QPair<QByteArray, QByteArray>> &extraHeaders)
{
    if (!checkBeforeSending())
        return false;
    const QString host = m_url.host();
    const bool secure = m_url.scheme() == QLatin1String("https");
    if (secure && !QSslSocket::supportsSsl()) {
        fail(SslFailed, QStringLiteral("The secure connection to %1 failed: this system has no "
                                       "TLS library.")
                            .arg(host));
        return false;
    }
    const QByteArray request =
        requestHead(body.size(), contentType, authorization, extraHeaders) + body;

    // The request goes out on a connection of its own and once only: a connection that closes
    // before any reply byte fails the request, nothing sends it again, so a filing never
    // reaches a server twice. The reply is read here as it arrives, so every byte of it counts
    // against the size limit whatever its framing, and the socket's bounded buffer holds the
    // rest back in the system: an endless reply costs this process no more than the limit.
    std::unique_ptr<QTcpSocket> socket;
    QSslSocket *ssl = nullptr;
    if (secure) {
        ssl = new QSslSocket;
        ssl->setSslConfiguration(m_sslConfig);
        socket.reset(ssl);
    } else {
        socket = std::make_unique<QTcpSocket>();
    }
    socket->setReadBufferSize(kReadBufferBytes);
    HttpReplyReader reader(m_limits.maxReplyBytes);

    enum class Stop
    {
        None,
        Idle,
        Total,
        CancelRaised,
        Ended,      // the reply is read or refused, or the connection closed
        SocketError // the connection failed before a reply ended it
    } stop = Stop::None;
    QStringList sslProblems;
    QString socketError;
    bool sslHandshakeFailed = false;
    {
        QEventLoop loop;
        const auto finish = [&stop, &loop, &socket](Stop why) {
            if (stop != Stop::None)
                return;
            stop = why;
            // Every connection below has the loop as its context: none of them runs again.
            QObject::disconnect(socket.get(), nullptr, &loop, nullptr);
            socket->abort();
            loop.quit();
        };
        QTimer idle;
        idle.setSingleShot(true);
        QObject::connect(&idle, &QTimer::timeout, &loop, [&finish] { finish(Stop::Idle); });
        QTimer total;
        total.setSingleShot(true);
        QObject::connect(&total, &QTimer::timeout, &loop, [&finish] { finish(Stop::Total); });
        // Any movement restarts the idle time-out, so a slow but live transfer completes
        // within the overall limit.
        const auto moved = [&idle] { idle.start(); };
        const auto sendRequest = [&socket, &request, &moved] {
            moved();
            socket->write(request);
        };
        // The system's own buffer for the connection is held to the same size: left to grow by
        // itself it takes megabytes from a fast server, which this client never asked for.
        QObject::connect(socket.get(), &QTcpSocket::connected, &loop, [&socket] {
            socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                    int(kReadBufferBytes));
        });
        if (ssl)
            QObject::connect(ssl, &QSslSocket::encrypted, &loop, sendRequest);
        else
            QObject::connect(socket.get(), &QTcpSocket::connected, &loop, sendRequest);
        qint64 written = 0;
        QObject::connect(socket.get(), &QIODevice::bytesWritten, &loop,
                         [this, &written, &request, &moved](qint64 bytes) {
                             moved();
                             written += bytes;
                             if (written >= request.size())
                                 m_requestSent = true;
                         });
        // Takes what the connection holds, a piece at a time, until the reply is read or
        // refused.
        const auto drain = [&socket, &reader, &finish] {
            char piece[kReadPieceBytes];
            while (reader.state() == HttpReplyReader::State::Head ||
                   reader.state() == HttpReplyReader::State::Body) {
                const qint64 got = socket->read(piece, kReadPieceBytes);
                if (got <= 0)
                    break;
                reader.feed(piece, got);
            }
            if (reader.state() == HttpReplyReader::State::Done ||
                reader.state() == HttpReplyReader::State::Failed)
                finish(Stop::Ended);
        };
        QObject::connect(socket.get(), &QIODevice::readyRead, &loop, [&moved, &drain] {
            moved();
            drain();
        });
        if (ssl) {
            QObject::connect(ssl, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors),
                             &loop, [&sslProblems](const QList<QSslError> &errors) {
                                 for (const QSslError &e : errors)
                                     sslProblems << e.errorString();
                             });
        }
        QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &loop,
                         [&](QAbstractSocket::SocketError error) {
                             drain();
                             if (stop != Stop::None)
                                 return;
                             if (error == QAbstractSocket::RemoteHostClosedError) {
                                 reader.connectionClosed(endedByPeer(ssl));
                                 finish(Stop::Ended);
                                 return;
                             }
                             sslHandshakeFailed = error == QAbstractSocket::SslHandshakeFailedError;
                             socketError = socket->errorString();
                             finish(Stop::SocketError);
                         });
        QObject::connect(socket.get(), &QAbstractSocket::disconnected, &loop, [&] {
            drain();
            reader.connectionClosed(endedByPeer(ssl));
            finish(Stop::Ended);
        });
        QTimer cancelCheck;
        if (m_cancel) {
            const std::atomic<bool> *cancel = m_cancel;
            QObject::connect(&cancelCheck, &QTimer::timeout, &loop, [cancel, &finish] {
                if (cancel->load())
                    finish(Stop::CancelRaised);
            });
            cancelCheck.start(20);
        }
        idle.start(m_limits.idleMs);
        total.start(m_limits.totalMs);
        if (m_cancel && m_cancel->load()) {
            stop = Stop::CancelRaised;
        } else {
            const quint16 port = quint16(m_url.port(secure ? 443 : 80));
            if (ssl)
                ssl->connectToHostEncrypted(host, port);
            else
                socket->connectToHost(host, port);
            if (stop == Stop::None)
                loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    socket->abort();

    // A server answers only a request it has read.
    const int status = reader.status();
    if (status != 0)
        m_requestSent = true;
    switch (stop) {
    case Stop::Idle:
        fail(TimedOut,
             QStringLiteral("No answer from %1 within %2 ms.").arg(host).arg(m_limits.idleMs));
        return false;
    case Stop::Total:
        fail(TimedOut, QStringLiteral("The reply from %1 did not end within %2 ms.")
                           .arg(host)
                           .arg(m_limits.totalMs));
        return false;
    case Stop::CancelRaised:
        fail(Cancelled, QStringLiteral("The request to %1 was cancelled.").arg(host));
        return false;
    case Stop::None:
    case Stop::Ended:
    case Stop::SocketError:
        break;
    }
    if (reader.failure() == HttpReplyReader::Failure::TooLarge) {
        fail(ReplyTooLarge, QStringLiteral("The reply from %1 is larger than %2 bytes.")
                                .arg(host)
                                .arg(m_limits.maxReplyBytes));
        return false;
    }
    if (reader.state() == HttpReplyReader::State::Done) {
        m_httpStatus = status;
        reply = reader.body();
        if (m_httpStatus < 200 || m_httpStatus > 299)
            fail(HttpStatusFailed,
                 QStringLiteral("%1 answered with HTTP status %2.").arg(host).arg(m_httpStatus));
        return true;
    }
    // A reply whose transfer broke off (closed early, bad chunking) is no reply: a cut body
    // could read as a different answer.
    if (status != 0) {
        QString why = QString::fromLatin1(reader.failureText());
        if (reader.failure() == HttpReplyReader::Failure::None)
            why = socketError.isEmpty() ? QStringLiteral("Connection closed") : socketError;
        fail(NetworkFailed, QStringLiteral("The reply from %1 broke off: %2").arg(host, why));
        return false;
    }
    if (!sslProblems.isEmpty() || sslHandshakeFailed) {
        fail(SslFailed,
             QStringLiteral("The secure connection to %1 failed: %2")
                 .arg(host,
                      sslProblems.isEmpty() ? socketError : sslProblems.join(QLatin1String("; "))));
        return false;
    }
    if (reader.failure() == HttpReplyReader::Failure::Cut && !reader.started()) {
        fail(NetworkFailed, QStringLiteral("The connection to %1 closed before any answer; the "
                                           "request was not sent again.")
                                .arg(host));
        return false;
    }
    const QString why =
        stop == Stop::SocketError ? socketError : QString::fromLatin1(reader.failureText());
    fail(NetworkFailed, QStringLiteral("The request to %1 failed: %2").arg(host, why));
    return false;
}

void QWebClient::fail(ErrorCode code, const QString &text)
{
    m_error = code;
    m_errorString = text;
}
