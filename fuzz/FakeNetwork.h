#pragma once

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QList>
#include <QPointer>

#include <algorithm>
#include <cstring>

// A network without a network: every request the cloud library makes is answered by a reply that the fuzz target
// fills byte by byte, so the library's reply and stream readers see exactly the fuzzer's bytes.
namespace Fuzz {

// A reply whose body arrives in the pieces pushed into it, with the status and the error it is given.
class PushedReply final : public QNetworkReply
{
public:
    PushedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    void abort() override
    {
        finish(QNetworkReply::OperationCanceledError, 0);
    }
    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override { return m_unread + QIODevice::bytesAvailable(); }

    // New body bytes, announced as readyRead. The pieces are kept as they are, not joined: a piece may be a view
    // of a large static text, and copying it for every input took most of a run's time.
    void push(const QByteArray &bytes)
    {
        if (bytes.isEmpty()) {
            emit readyRead();
            return;
        }
        m_pieces.append(bytes);
        m_unread += bytes.size();
        emit readyRead();
    }
    // The end of the reply, announced as finished.
    void finish(QNetworkReply::NetworkError error, int status)
    {
        if (isFinished())
            return;
        if (status != 0)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        if (error != QNetworkReply::NoError) {
            setError(error, QStringLiteral("network error %1").arg(int(error)));
            emit errorOccurred(error);
        }
        setFinished(true);
        emit finished();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 count = 0;
        while (count < maxSize && !m_pieces.isEmpty()) {
            const QByteArray &piece = m_pieces.constFirst();
            const qint64 taken = std::min<qint64>(maxSize - count, piece.size() - m_readInPiece);
            // memcpy, not std::copy_n: the address sanitizer turns the latter into its own memmove, which copies
            // byte by byte, and a 1 MiB event took a tenth of the run.
            std::memcpy(data + count, piece.constData() + m_readInPiece, size_t(taken));
            count += taken;
            m_readInPiece += taken;
            if (m_readInPiece == piece.size()) {
                m_pieces.removeFirst();
                m_readInPiece = 0;
            }
        }
        m_unread -= count;
        return count;
    }

private:
    QList<QByteArray> m_pieces;
    qint64 m_readInPiece = 0;
    qint64 m_unread = 0;
};

// Hands out PushedReply objects and remembers the last one and how many were made.
class PushedNetwork final : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    [[nodiscard]] PushedReply *lastReply() const { return m_last; }
    [[nodiscard]] int requests() const { return m_requests; }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *) override
    {
        ++m_requests;
        m_last = new PushedReply(operation, request, this);
        return m_last;
    }

private:
    QPointer<PushedReply> m_last;
    int m_requests = 0;
};

} // namespace Fuzz
