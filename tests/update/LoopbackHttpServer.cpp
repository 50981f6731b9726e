/*
 * Serves the tests' HTTP answers over loopback. accept takes each ready connection, and
 * readRequest gathers its bytes until the blank line that ends the headers, records the request
 * line and calls answer once. answer looks up the route by the raw target and writes a status line
 * with Content-Length and Connection: close. A HEAD request ends there, while a GET goes on to
 * sendPieces, which writes the body on timers and closes after the last piece unless stallAfter
 * stops it first.
 */
#include "LoopbackHttpServer.h"

#include <QPointer>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

LoopbackHttpServer::LoopbackHttpServer(const QSslConfiguration *tls)
{
    if (tls) {
        auto *server = new QSslServer;
        server->setSslConfiguration(*tls);
        m_server.reset(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // A TLS connection becomes pending only once its handshake has succeeded.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::accept);
    // No port is given, so the system picks a free one, which url() and port() then report.
    m_server->listen(QHostAddress::LocalHost);
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    const bool tls = qobject_cast<QSslServer *>(m_server.get()) != nullptr;
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(tls ? "https" : "http").arg(port()).arg(path));
}

void LoopbackHttpServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Each socket deletes itself after disconnecting, which is why sendPieces holds it only
        // through a QPointer.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

void LoopbackHttpServer::readRequest(QTcpSocket *socket)
{
    // The bytes received so far are kept as a property on the socket, because one request may
    // arrive over several readyRead signals.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    // The answered flag stops a later readyRead, or extra bytes after the headers, from producing
    // a second answer.
    if (!received.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    const QByteArray method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    requests << QString::fromLatin1(method + ' ' + target);
    answer(socket, method, target);
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const QByteArray &method, const QByteArray &target)
{
    // A target with no route gets status 404 with the body "not here".
    const Route route = m_routes.value(QString::fromLatin1(target), Route{404, "not here"});
    if (route.silent)
        return;
    const qint64 length = route.announcedLength >= 0 ? route.announcedLength : route.body.size();
    socket->write("HTTP/1.1 " + QByteArray::number(route.status) + (route.status == 200 ? " OK" : " Error")
                  + "\r\nContent-Type: " + route.contentType + "\r\nContent-Length: " + QByteArray::number(length)
                  + "\r\nConnection: close\r\n\r\n");
    if (method == "HEAD")
        socket->disconnectFromHost();
    else
        sendPieces(socket, route, 0);
}

void LoopbackHttpServer::sendPieces(QTcpSocket *socket, const Route &route, qint64 offset)
{
    // A pieceBytes of 0 sends the whole body in one write.
    const qint64 size = route.pieceBytes > 0 ? route.pieceBytes : route.body.size();
    socket->write(route.body.mid(offset, size));
    const qint64 next = std::min<qint64>(offset + size, route.body.size());
    // Sending stops once the bytes sent reach stallAfter, and the connection stays open. For
    // example, 256 KiB in 16 KiB pieces stops after the sixteenth piece.
    if (route.stallAfter >= 0 && next >= route.stallAfter)
        return;
    if (next >= route.body.size()) {
        socket->disconnectFromHost();
        return;
    }
    QPointer<QTcpSocket> alive(socket);
    // The route is copied into the timer so it outlives this call, and the QPointer skips the send
    // if the socket has been deleted meanwhile.
    QTimer::singleShot(route.pauseMs, this, [this, alive, route, next] {
        if (alive)
            sendPieces(alive, route, next);
    });
}

QUrl refusedUrl(const QString &path)
{
    // Binds a free loopback port and then releases it, so the returned URL most likely finds
    // nothing listening.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}
