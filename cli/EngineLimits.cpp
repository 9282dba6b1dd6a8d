/*
 * Validates the --max-memory and --page-timeout texts and turns them into the engine's open-option
 * list. The checks let through only digits with an optional unit, or seconds with up to three
 * decimals within a year. This is why limitOpenOptions can copy the text verbatim. pageSeconds
 * turns the same timeout text into the number the run uses.
 */
#include "EngineLimits.h"

#include <QRegularExpression>

namespace {

// One to twenty digits, then an optional K, M or G in either case; "2G" captures "2" and "G".
const QRegularExpression kByteCount(QStringLiteral("^([0-9]{1,20})([KkMmGg]?)$"));
// Up to eight whole digits and three decimals, with no sign and no exponent.
const QRegularExpression kSeconds(QStringLiteral("^[0-9]{1,8}(\\.[0-9]{1,3})?$"));
// The engine takes at most a year per page and byte counts within 64 bits.
constexpr double kYear = 365.0 * 24 * 3600;

// Binary shifts: K is 2^10, M 2^20, G 2^30; no unit is a shift of 0.
int unitShift(const QString &unit)
{
    switch (unit.isEmpty() ? u'\0' : unit.at(0).toUpper().unicode()) {
    case u'K':
        return 10;
    case u'M':
        return 20;
    case u'G':
        return 30;
    default:
        return 0;
    }
}

bool isByteCount(const QString &text)
{
    const QRegularExpressionMatch match = kByteCount.match(text);
    if (!match.hasMatch())
        return false;
    bool fits = false;
    const qulonglong number = match.captured(1).toULongLong(&fits);
    // toULongLong fails above 2^64-1. The shift bounds the number so that its value in bytes still
    // fits in 64 bits: with G the largest accepted number is 17179869183 (2^34-1).
    return fits && number <= (~qulonglong(0) >> unitShift(match.captured(2)));
}

} // namespace

QString memoryLimitProblem(const QString &text)
{
    if (isByteCount(text))
        return {};
    return QStringLiteral("\"%1\" is not a size such as 512M or 2G (0: no limit)").arg(text);
}

QString pageTimeoutProblem(const QString &text)
{
    // The pattern alone admits "99999999", about 3.2 years; the comparison with kYear (31536000)
    // refuses it.
    if (kSeconds.match(text).hasMatch() && text.toDouble() <= kYear)
        return {};
    return QStringLiteral("\"%1\" is not a number of seconds such as 60 or 0.5 (0: no limit)").arg(text);
}

QByteArray limitOpenOptions(const EngineLimits &limits)
{
    // Each limit is added only when given, so an empty result leaves both to the engine's
    // defaults.
    QByteArrayList options;
    if (!limits.maxMemory.isEmpty())
        options.append("maxmemory=" + limits.maxMemory.toLatin1());
    if (!limits.pageTimeout.isEmpty())
        options.append("pagetimeout=" + limits.pageTimeout.toLatin1());
    return options.join(' ');
}

double pageSeconds(const EngineLimits &limits)
{
    // "0" gives 0, meaning no limit; with no option the value is kDefaultPageSeconds.
    return limits.pageTimeout.isEmpty() ? kDefaultPageSeconds : limits.pageTimeout.toDouble();
}

void appendOpenOptions(QByteArray &openOptions, const QByteArray &more)
{
    // A blank is added only between two non-empty parts, so appending to an empty list or
    // appending nothing adds no stray blank.
    if (!openOptions.isEmpty() && !more.isEmpty())
        openOptions += ' ';
    openOptions += more;
}
