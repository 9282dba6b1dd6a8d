/*
 * Turns a page count into a deadline for a converting child, and a wait status into the message
 * its failed report shows.
 */
#include "ChildEnd.h"

#include <csignal>
#include <cstring>

#include <sys/wait.h>

namespace {

constexpr double kStartSeconds = 5;
constexpr int kOpenings = 2;

} // namespace

std::optional<double> childTimeLimit(double pageSeconds, int pages)
{
    if (pageSeconds <= 0)
        return std::nullopt;
    // With 2 s per page and 10 pages: (10 + 2) × 2 + 5 = 29 s; before the pages are known, 2 × 2 +
    // 5 = 9 s.
    return (pages + kOpenings) * pageSeconds + kStartSeconds;
}

QString childEndReason(int waitStatus)
{
    if (WIFSIGNALED(waitStatus)) {
        const int number = WTERMSIG(waitStatus);
        const QString name = QString::fromLocal8Bit(strsignal(number));
        if (number == SIGKILL)
            return QStringLiteral("the converter was killed (signal %1, %2), perhaps for want of memory")
                .arg(number)
                .arg(name);
        return QStringLiteral("the converter crashed (signal %1, %2)").arg(number).arg(name);
    }
    if (WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) != 0)
        return QStringLiteral("the converter ended with status %1").arg(WEXITSTATUS(waitStatus));
    // Also reached for exit status 0, which still means no report came.
    return QStringLiteral("the converter ended without a result");
}

QString killedAfterReason(double seconds)
{
    return QStringLiteral("killed after %1 s without a result").arg(seconds, 0, 'f', 0);
}
