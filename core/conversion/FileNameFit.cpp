#include "FileNameFit.h"

#include <algorithm>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString Ellipsis = QStringLiteral("...");

// How many leading characters of text fit: the smallest k whose first k
// characters are wider than width, less one; the whole text when it fits.
qsizetype fittingPrefix(const QString &text, int width, const TextWidth &textWidth)
{
    for (qsizetype k = 1; k <= text.size(); ++k) {
        if (textWidth(text.left(k)) > width)
            return k - 1;
    }
    return text.size();
}

} // namespace

QString fitFileNameToLabel(const QString &name, int width, const TextWidth &textWidth)
{
    if (textWidth(name) <= width)
        return name;

    const qsizetype firstLine = fittingPrefix(name, width, textWidth);
    const QString remainder = name.mid(firstLine);
    QString shown = name.left(firstLine) + LineBreak + remainder;
    if (textWidth(remainder) <= width)
        return shown;

    const qsizetype secondLineFits = fittingPrefix(remainder, width, textWidth);
    // Four characters before the overflow point are given up to "...", but
    // never so many that "..." would land before the line break.
    const qsizetype kept = std::max<qsizetype>(secondLineFits - 4, 0);
    shown.insert(firstLine + LineBreak.size() + kept, Ellipsis);
    return shown;
}
