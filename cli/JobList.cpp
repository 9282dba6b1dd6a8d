#include "JobList.h"

#include "OutputNaming.h"
#include "PathUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// The naming step shows the taken name in a dialog; a batch run has none.
class NoSameNameQuestion : public ISameNameQuestion {
public:
    void setFileName(const QString &) override {}
};

// The file name without its extension; a name without one is kept whole, so
// that "notes" gives "notes.txt" rather than ".txt".
QString baseNameOf(const QString &source)
{
    const QString fileName = QFileInfo(source).fileName();
    const QString base = extractNameNoExt(fileName);
    return base.isEmpty() ? fileName : base;
}

// Two spellings of one path ("out/a.txt", "./out//a.txt") are one file.
QString samePathKey(const QString &path)
{
    return QDir::cleanPath(QDir().absoluteFilePath(path));
}

ConversionJob jobFor(const QString &source, const QString &firstChoice, CollisionMode mode,
                     const std::function<bool(const QString &)> &isTaken, bool takenInRun)
{
    if (!isTaken(firstChoice))
        return {source, firstChoice, false};
    if (mode == CollisionMode::Skip)
        return {source, firstChoice, true};
    if (mode == CollisionMode::Overwrite && !takenInRun)
        return {source, firstChoice, false};
    NoSameNameQuestion noQuestion;
    return {source, resolveTakenName(firstChoice, SameNameRename, noQuestion, isTaken), false};
}

} // namespace

QString firstChoiceOutput(const QString &source, const QString &outputFolder)
{
    const QString folder = outputFolder.isEmpty() ? QFileInfo(source).path() : outputFolder;
    return QDir::cleanPath(addTrailingSlash(folder) + baseNameOf(source) + QStringLiteral(".txt"));
}

std::vector<ConversionJob> buildJobs(const QStringList &sources, const QString &outputFolder, CollisionMode mode,
                                     const std::function<bool(const QString &)> &fileExists)
{
    std::vector<ConversionJob> jobs;
    // paths the run must not write: outputs chosen so far, and the sources,
    // so that a PDF named "x.txt" is never replaced by its own text.
    QSet<QString> claimedPaths;
    for (const QString &source : sources)
        claimedPaths.insert(samePathKey(source));
    const auto isTaken = [&](const QString &name) {
        return claimedPaths.contains(samePathKey(name)) || fileExists(name);
    };
    for (const QString &source : sources) {
        const QString firstChoice = firstChoiceOutput(source, outputFolder);
        const bool takenInRun = claimedPaths.contains(samePathKey(firstChoice));
        ConversionJob job = jobFor(source, firstChoice, mode, isTaken, takenInRun);
        if (!job.skipped)
            claimedPaths.insert(samePathKey(job.output));
        jobs.push_back(std::move(job));
    }
    return jobs;
}
