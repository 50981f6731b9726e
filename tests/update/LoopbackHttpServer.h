#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <memory>

class QSslConfiguration;
class QTcpSocket;

// A small HTTP server of the tests' own on 127.0.0.1, or HTTPS with the given certificate: each path
// answers as its route says, every request is recorded as "METHOD target", and every answer closes its
// connection. It lives on the test's thread, so a test waits for the client by running the event loop
// (bounded).
class LoopbackHttpServer : public QObject {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        qint64 announcedLength = -1;  // -1: the body's length; more than the body ends the answer short
        int pieceBytes = 0;           // 0: the body at once; otherwise in pieces of this size...
        int pauseMs = 0;              // ...with this pause between them
        qint64 stallAfter = -1;       // after this many bytes sends nothing more, keeping the connection open
        bool silent = false;                // reads the request and never answers
    };

    explicit LoopbackHttpServer(const QSslConfiguration *tls = nullptr);

    void route(const QString &path, const Route &route) { m_routes.insert(path, route); }
    QUrl url(const QString &path) const;
    quint16 port() const { return m_server->serverPort(); }

    QStringList requests;

private:
    void accept();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &method, const QByteArray &target);
    void sendPieces(QTcpSocket *socket, const Route &route, qint64 offset);

    std::unique_ptr<QTcpServer> m_server;
    QHash<QString, Route> m_routes;
};

// A loopback address on which nothing listens: connecting to it is refused.
QUrl refusedUrl(const QString &path);
