/*
 * Builds output paths for the same-name dialog. folderOfPath and joinFitting cut and join paths,
 * and numberedName builds "_N.txt" names within the byte limit. resolveTakenName turns the
 * dialog's answer into the final name, counting upward until isTaken says no.
 */
#include "OutputNaming.h"

#include "PathUtils.h"

namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

} // namespace

QString folderOfPath(const QString &fileName)
{
    // Starting one before the end skips a trailing separator: "a/b/" gives "a", and a
    // one-character text gives empty.
    for (qsizetype i = fileName.size() - 2; i >= 0; --i) {
        if (isSeparator(fileName.at(i)))
            return fileName.left(i);
    }
    return {};
}

QString joinFitting(const QString &folder, const QString &stem, const QString &suffix)
{
    QString kept = stem;
    while (true) {
        const QString path = folder + kept + suffix;
        const QString lastComponent = path.mid(path.lastIndexOf(u'/') + 1);
        // Bytes are counted as the system sees them, after encodeFileName, and only in the last
        // component. An empty stem ends the loop even if the name is still too long. Example: a
        // 300-letter ASCII stem with suffix "_1.txt" shrinks to 249 letters.
        if (kept.isEmpty() || encodeFileName(lastComponent).size() <= kMaxFileNameBytes)
            return path;
        // A character outside the basic plane is two code units: cut both.
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() && kept.at(kept.size() - 2).isHighSurrogate() ? 2
                                                                                                              : 1);
    }
}

QString numberedName(const QString &fileName, int counter)
{
    qsizetype folderEnd = fileName.size();
    while (folderEnd > 0 && !isSeparator(fileName.at(folderEnd - 1)))
        --folderEnd;
    return joinFitting(fileName.left(folderEnd), extractNameNoExt(fileName),
                       u'_' + QString::number(counter) + QStringLiteral(".txt"));
}

QString nameForAnswer(const QString &fileName, int code, int counter, ISameNameQuestion &question)
{
    question.setFileName(fileName);
    switch (code) {
    case SameNameCancel:
        return QuitName;
    case SameNameRename:
        return numberedName(fileName, counter);
    case SameNameSkip:
        return SkipName;
    default:
        return fileName;
    }
}

QString resolveTakenName(const QString &firstChoice, int code, ISameNameQuestion &question,
                         const std::function<bool(const QString &)> &isTaken)
{
    // For Rename with "out/a.txt" and "out/a_1.txt" both taken, the second pass returns
    // "out/a_2.txt". Overwrite, Skip, Cancel and unknown codes return on the first pass.
    for (int counter = 1;; ++counter) {
        const QString name = nameForAnswer(firstChoice, code, counter, question);
        if (name == firstChoice || name == SkipName || name == QuitName || !isTaken(name))
            return name;
    }
}
