#include "app/update/UpdateServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

#include <charconv>

namespace {

QByteArray charsetOf(const QByteArray &contentType)
{
    for (const QByteArray &parameter : contentType.split(';')) {
        const QByteArray trimmed = parameter.trimmed();
        if (trimmed.toLower().startsWith("charset="))
            return trimmed.mid(8).replace('"', QByteArray()).trimmed();
    }
    return {};
}

// Calls done with the reply once it has finished, then lets the reply go.
QNetworkReply *whenFinished(QNetworkReply *reply, QObject &context, std::function<void(QNetworkReply &)> done)
{
    QObject::connect(reply, &QNetworkReply::finished, &context, [reply, done = std::move(done)] {
        reply->deleteLater();
        done(*reply);
    });
    return reply;
}

} // namespace

QNetworkRequest updateRequest(const QUrl &url, int timeoutMs)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    return request;
}

HeadAnswer headAnswer(const QNetworkReply &reply)
{
    HeadAnswer answer;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    answer.reached = status.isValid();
    answer.status = status.toInt();
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        answer.contentLength = length.toLongLong();
    return answer;
}

QNetworkReply *askHead(QNetworkAccessManager &client, const QNetworkRequest &request, QObject &context,
                       std::function<void(const HeadAnswer &)> done)
{
    return whenFinished(client.head(request), context,
                 [done = std::move(done)](QNetworkReply &reply) { done(headAnswer(reply)); });
}

void fetchBody(QNetworkAccessManager &client, const QNetworkRequest &request, QObject &context,
               std::function<void(const FetchedBody &)> done)
{
    askHead(client, request, context, [&client, request, &context, done](const HeadAnswer &head) {
        if (!head.reached || head.status != 200) {
            done(FetchedBody{});
            return;
        }
        whenFinished(client.get(request), context, [done](QNetworkReply &reply) {
            FetchedBody fetched;
            fetched.ok = reply.error() == QNetworkReply::NoError && headAnswer(reply).status == 200;
            if (fetched.ok) {
                fetched.body = reply.readAll();
                fetched.charset = charsetOf(reply.header(QNetworkRequest::ContentTypeHeader).toByteArray());
            }
            done(fetched);
        });
    });
}

QString decodeBody(const FetchedBody &fetched)
{
    if (!fetched.charset.isEmpty()) {
        QStringDecoder decoder(fetched.charset.constData());
        if (decoder.isValid())
            return decoder.decode(fetched.body);
    }
    return QString::fromLocal8Bit(fetched.body);
}

std::optional<int> parseVersionNumber(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    const char *begin = latin.constData();
    const char *end = begin + latin.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}
