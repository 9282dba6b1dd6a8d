/*
 * Formats the progress texts: durations, the updating line with speed and time left, page counts,
 * and the line logged per finished file.
 */
#include "ProgressText.h"

#include <cmath>

QString durationText(double seconds)
{
    // Zero or negative seconds count as 0 and the fraction is dropped: 3725.9 gives 3725, that is
    // 1 hour and "2:05", padded to "02:05", so "1:02:05".
    const qint64 whole = seconds > 0 ? static_cast<qint64>(std::floor(seconds)) : 0;
    const qint64 hours = whole / 3600;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg(whole / 60 % 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(hours).arg(minutesAndSeconds.rightJustified(5, QLatin1Char('0')));
}

QString progressLine(const ProgressSnapshot &snapshot)
{
    // The speed stays 0 until time has passed, which avoids a division by zero.
    const double pagesPerSecond = snapshot.elapsedSeconds > 0 ? snapshot.pagesDone / snapshot.elapsedSeconds : 0;
    const bool bySize = snapshot.bytesTotal > 0;
    const double done = bySize ? snapshot.bytesDone : snapshot.filesDone;
    const double total = bySize ? snapshot.bytesTotal : snapshot.filesTotal;
    QString eta = QStringLiteral("--:--");
    // Time left is elapsed * (total - done) / done: 3 of 10 bytes-units after 30 seconds gives 70
    // seconds, shown as "1:10".
    if (snapshot.filesDone > 0 && done > 0)
        eta = durationText(snapshot.elapsedSeconds * (total - done) / done);
    return QStringLiteral("%1/%2 files, %3 pages/s, ETA %4")
        .arg(snapshot.filesDone)
        .arg(snapshot.filesTotal)
        .arg(pagesPerSecond, 0, 'f', 1)
        .arg(eta);
}

QString pagesText(int count)
{
    return count == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(count);
}

QString fileLine(int filesDone, int filesTotal, const FileReport &report)
{
    const QString counter = QStringLiteral("[%1/%2] ").arg(filesDone).arg(filesTotal);
    // A file that was not converted shows only its outcome words, with no output path.
    if (report.outcome != FileOutcome::Converted)
        return counter + report.source + QStringLiteral(": ") + outcomeWords(report.outcome);
    QString pages = pagesText(report.pages);
    if (report.recognisedPages > 0)
        pages += QStringLiteral(", %1 recognised").arg(report.recognisedPages);
    if (report.failedPages > 0)
        pages += QStringLiteral(", %1 could not be read").arg(report.failedPages);
    return counter + QStringLiteral("%1 -> %2 (%3)").arg(report.source, report.output, pages);
}
