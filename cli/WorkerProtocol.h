#pragma once

#include "BatchConversion.h"
#include "ConversionJob.h"
#include "FileReport.h"

#include <QByteArray>
#include <QVariantMap>

#include <optional>

// The messages between the converter and a child that converts one file
// for it (--isolate). Each is a QVariantMap in a frame: its length as four
// bytes, big-endian, then the map as QDataStream writes it. QString travels
// as UTF-16 there, so file names with bytes that are no UTF-8 arrive as
// they left.

// The argument that starts nvpdf2txt as such a child.
inline constexpr char kWorkerArgument[] = "--internal-isolated-worker";

// A message as a frame.
QByteArray frame(const QVariantMap &message);

// Writes all of bytes to the socket between converter and child; false when
// the other end is gone (no SIGPIPE: that is an answer, not a reason to end).
bool sendAll(int socket, const QByteArray &bytes);

// Collects bytes as they arrive and hands out the complete messages.
class FrameReader {
public:
    void append(const QByteArray &bytes) { m_pending += bytes; }
    // The next complete message; none until one has arrived whole.
    std::optional<QVariantMap> next();

private:
    QByteArray m_pending;
};

// The kinds of message, in the field "kind".
inline const QString kJobMessage = QStringLiteral("job");           // converter -> child, first
inline const QString kPasswordMessage = QStringLiteral("password"); // both ways: the question, the answer
inline const QString kPagesMessage = QStringLiteral("pages");       // child: pages it is about to walk
inline const QString kReportMessage = QStringLiteral("report");     // child: the file's report, last

QString kindOf(const QVariantMap &message);

// What the child is asked to convert, and how.
struct WorkerJob {
    ConversionJob job; // source, output and whether it may replace a file; the child probes the rest
    ConversionSettings settings;
};

QVariantMap jobMessage(const ConversionJob &job, const ConversionSettings &settings);
WorkerJob workerJobFrom(const QVariantMap &message);

QVariantMap passwordAnswer(const std::optional<QString> &password);
std::optional<QString> passwordFrom(const QVariantMap &message);

QVariantMap pagesMessage(int pages);
int pagesFrom(const QVariantMap &message);

// Every field of the report.
QVariantMap reportMessage(const FileReport &report);
FileReport reportFrom(const QVariantMap &message);
