/*
 * Encodes and decodes the messages between the converter and an isolated child. frame prefixes a
 * map's QDataStream bytes with a four-byte big-endian length. FrameReader buffers incoming bytes
 * and hands out one decoded map per complete frame. Each builder and reader pair (job, password,
 * pages, report) uses the same keys on both sides, so a field added to one must be added to the
 * other under the same name.
 */
#include "WorkerProtocol.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <cerrno>

#include <sys/socket.h>

namespace {

constexpr qsizetype kLengthBytes = 4;
const QString kKind = QStringLiteral("kind");

QVariantMap message(const QString &kind)
{
    return {{kKind, kind}};
}

} // namespace

bool sendAll(int socket, const QByteArray &bytes)
{
    // Loops on short sends, continuing from the first byte not yet sent.
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count =
            ::send(socket, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        // A send interrupted by a signal before any byte went is simply retried.
        if (count < 0 && errno == EINTR)
            continue;
        // A send of zero bytes, or any other error (EPIPE from a closed peer, thanks to
        // MSG_NOSIGNAL), ends the write as failed.
        if (count <= 0)
            return false;
        sent += count;
    }
    return true;
}

QByteArray frame(const QVariantMap &message)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream << message;
    // Four zero bytes are reserved, then overwritten with the body length: a 300-byte body gives
    // 00 00 01 2C.
    QByteArray framed(kLengthBytes, '\0');
    qToBigEndian(static_cast<quint32>(body.size()), framed.data());
    return framed + body;
}

std::optional<QVariantMap> FrameReader::next()
{
    // Not even the length has arrived yet; m_pending is left untouched until more bytes are
    // appended.
    if (m_pending.size() < kLengthBytes)
        return std::nullopt;
    const qsizetype length = qFromBigEndian<quint32>(m_pending.constData());
    // The frame is incomplete; nothing is consumed, so a later call after append retries the same
    // frame.
    if (m_pending.size() < kLengthBytes + length)
        return std::nullopt;
    QVariantMap message;
    // The stream reads a copy of just this body, so decoding stops at the frame's end.
    QDataStream stream(m_pending.mid(kLengthBytes, length));
    stream >> message;
    // The frame is consumed only after decoding; any following bytes stay for the next call.
    m_pending.remove(0, kLengthBytes + length);
    return message;
}

QString kindOf(const QVariantMap &message)
{
    // A missing kind gives an empty string, which matches none of the kind constants.
    return message.value(kKind).toString();
}

QVariantMap jobMessage(const ConversionJob &job, const ConversionSettings &settings)
{
    QVariantMap request = message(kJobMessage);
    request[QStringLiteral("source")] = job.source;
    request[QStringLiteral("output")] = job.output;
    request[QStringLiteral("replaceExisting")] = job.replaceExisting;
    // pageList is sent only when set, so the receiver can tell an absent list from an empty one.
    if (settings.pageList)
        request[QStringLiteral("pageList")] = *settings.pageList;
    request[QStringLiteral("utf16")] = settings.utf16;
    request[QStringLiteral("pageMarkers")] = settings.pageMarkers;
    request[QStringLiteral("limitOptions")] = settings.limitOptions;
    // The enum travels as its int value and is cast back in workerJobFrom.
    request[QStringLiteral("recognition")] = static_cast<int>(settings.recognition.mode);
    request[QStringLiteral("languages")] = settings.recognition.languages;
    return request;
}

WorkerJob workerJobFrom(const QVariantMap &message)
{
    WorkerJob work;
    work.job.source = message.value(QStringLiteral("source")).toString();
    work.job.output = message.value(QStringLiteral("output")).toString();
    work.job.replaceExisting = message.value(QStringLiteral("replaceExisting")).toBool();
    // Key presence mirrors the optional: without the key, pageList stays unset.
    if (message.contains(QStringLiteral("pageList")))
        work.settings.pageList = message.value(QStringLiteral("pageList")).toString();
    work.settings.utf16 = message.value(QStringLiteral("utf16")).toBool();
    work.settings.pageMarkers = message.value(QStringLiteral("pageMarkers")).toBool();
    work.settings.limitOptions = message.value(QStringLiteral("limitOptions")).toByteArray();
    work.settings.recognition = {static_cast<RecognitionMode>(message.value(QStringLiteral("recognition")).toInt()),
                                 message.value(QStringLiteral("languages")).toString()};
    return work;
}

QVariantMap passwordAnswer(const std::optional<QString> &password)
{
    QVariantMap answer = message(kPasswordMessage);
    // No password is sent as a missing field, not as an empty string, and passwordFrom turns that
    // back into nullopt.
    if (password)
        answer[QStringLiteral("password")] = *password;
    return answer;
}

std::optional<QString> passwordFrom(const QVariantMap &message)
{
    if (!message.contains(QStringLiteral("password")))
        return std::nullopt;
    return message.value(QStringLiteral("password")).toString();
}

QVariantMap pagesMessage(int pages)
{
    QVariantMap told = message(kPagesMessage);
    told[QStringLiteral("pages")] = pages;
    return told;
}

int pagesFrom(const QVariantMap &message)
{
    return message.value(QStringLiteral("pages")).toInt();
}

QVariantMap reportMessage(const FileReport &report)
{
    QVariantMap told = message(kReportMessage);
    told[QStringLiteral("source")] = report.source;
    told[QStringLiteral("output")] = report.output;
    told[QStringLiteral("outcome")] = static_cast<int>(report.outcome);
    told[QStringLiteral("pages")] = report.pages;
    told[QStringLiteral("seconds")] = report.seconds;
    told[QStringLiteral("failedPages")] = report.failedPages;
    told[QStringLiteral("reason")] = report.reason;
    told[QStringLiteral("recognisedPages")] = report.recognisedPages;
    told[QStringLiteral("textlessPages")] = report.textlessPages;
    QVariantList numbers;
    // A QVariantMap holds only QVariants, so the int list is carried as a QVariantList.
    for (const int number : report.recognisedPageNumbers)
        numbers.append(number);
    told[QStringLiteral("recognisedPageNumbers")] = numbers;
    return told;
}

FileReport reportFrom(const QVariantMap &message)
{
    // Any missing field reads as an empty string, 0 or false.
    FileReport report;
    report.source = message.value(QStringLiteral("source")).toString();
    report.output = message.value(QStringLiteral("output")).toString();
    const int outcome = message.value(QStringLiteral("outcome")).toInt();
    // Values from 0 up to Unexpected map to themselves; any other, such as -1 or one above
    // Unexpected, becomes Unexpected.
    const bool known = outcome >= 0 && outcome <= static_cast<int>(FileOutcome::Unexpected);
    report.outcome = known ? static_cast<FileOutcome>(outcome) : FileOutcome::Unexpected;
    report.pages = message.value(QStringLiteral("pages")).toInt();
    report.seconds = message.value(QStringLiteral("seconds")).toDouble();
    report.failedPages = message.value(QStringLiteral("failedPages")).toInt();
    report.reason = message.value(QStringLiteral("reason")).toString();
    report.recognisedPages = message.value(QStringLiteral("recognisedPages")).toInt();
    report.textlessPages = message.value(QStringLiteral("textlessPages")).toInt();
    for (const QVariant &number : message.value(QStringLiteral("recognisedPageNumbers")).toList())
        report.recognisedPageNumbers.push_back(number.toInt());
    return report;
}
