#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QObject;
class QUrl;

// The update server's conversation: every resource is asked with HEAD first and fetched with GET only
// after status 200. Answers arrive on the user-interface thread; a handler is dropped when its context
// object is destroyed first.

// What a HEAD request learnt about a resource.
struct HeadAnswer {
    bool reached = false;       // an HTTP status came back (false: refused, broken or timed out)
    int status = 0;
    qint64 contentLength = -1;  // -1 when the server did not say
};

// A resource's body, fetched only after HEAD and GET both answered with status 200.
struct FetchedBody {
    bool ok = false;
    QByteArray body;
    QByteArray charset;  // from the response's content type; empty when the server named none
};

// A request to the update server: redirects only to places at least as safe, and a request that
// receives nothing for timeoutMs is given up.
QNetworkRequest updateRequest(const QUrl &url, int timeoutMs);

// The answer of a finished reply (status and announced length).
HeadAnswer headAnswer(const QNetworkReply &reply);

// Returns the request now running, so that it can be aborted; its finishing deletes it.
QNetworkReply *askHead(QNetworkAccessManager &client, const QNetworkRequest &request, QObject &context,
                       std::function<void(const HeadAnswer &)> done);
void fetchBody(QNetworkAccessManager &client, const QNetworkRequest &request, QObject &context,
               std::function<void(const FetchedBody &)> done);

// The body as text in the character set the server named, or in the system's encoding when it named
// none or one this machine does not know.
QString decodeBody(const FetchedBody &fetched);

// A version number: decimal digits alone, with an optional minus sign, within the integer range.
// Anything else (a space, a line break, a letter) is not a version number.
std::optional<int> parseVersionNumber(const QString &text);
