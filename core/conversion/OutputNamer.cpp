#include "OutputNamer.h"

#include "OutputNaming.h"
#include "PathUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shows nothing: for callers without a dialog.
class NoShownName : public ISameNameQuestion {
public:
    void setFileName(const QString &) override {}
};

// The file name without its extension; a name without one is kept whole, so
// that "notes" gives "notes.txt" rather than ".txt". Only "/" separates
// folders: "back\slash.pdf" is one name.
QString baseNameOf(const QString &source)
{
    const QString fileName = source.mid(source.lastIndexOf(u'/') + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 ? fileName.left(dot) : fileName;
}

// Two spellings of one path ("out/a.txt", "./out//a.txt") are one file.
QString samePathKey(const QString &path)
{
    return QDir::cleanPath(QDir().absoluteFilePath(path));
}

} // namespace

QString firstChoiceOutput(const QString &source, const QString &outputFolder)
{
    const QString folder = outputFolder.isEmpty() ? QFileInfo(source).path() : outputFolder;
    return QDir::cleanPath(joinFitting(addTrailingSlash(folder), baseNameOf(source), QStringLiteral(".txt")));
}

OutputNamer::OutputNamer(QString outputFolder, SameNameAsker ask, std::function<bool(const QString &)> fileExists,
                         ISameNameQuestion *shownName)
    : m_outputFolder(std::move(outputFolder)), m_ask(std::move(ask)), m_fileExists(std::move(fileExists)),
      m_shownName(shownName)
{
}

void OutputNamer::reserve(const QString &path)
{
    m_claimed.insert(samePathKey(path));
}

bool OutputNamer::isTaken(const QString &name) const
{
    return m_claimed.contains(samePathKey(name)) || m_fileExists(name);
}

SameNameAnswer OutputNamer::answerFor(const QString &name)
{
    if (m_answerForAll)
        return *m_answerForAll;
    const SameNameAnswer answer = m_ask(name);
    if (answer.applyToAll)
        m_answerForAll = answer;
    return answer;
}

QString OutputNamer::claim(const QString &source, bool *replaces)
{
    const QString firstChoice = firstChoiceOutput(source, m_outputFolder);
    if (replaces)
        *replaces = false;
    if (!isTaken(firstChoice)) {
        reserve(firstChoice);
        return firstChoice;
    }
    NoShownName noDialog;
    ISameNameQuestion &shown = m_shownName ? *m_shownName : noDialog;
    const auto taken = [this](const QString &candidate) { return isTaken(candidate); };
    QString name = resolveTakenName(firstChoice, answerFor(firstChoice).code, shown, taken);
    // An output of this run is never overwritten: that would lose a file.
    if (name == firstChoice && m_claimed.contains(samePathKey(firstChoice)))
        name = resolveTakenName(firstChoice, SameNameRename, shown, taken);
    if (name != SkipName && name != QuitName)
        reserve(name);
    if (replaces)
        *replaces = name == firstChoice;
    return name;
}

std::optional<std::vector<ConversionJob>> nameOutputs(std::vector<ConversionJob> jobs, OutputNamer &namer)
{
    for (const ConversionJob &job : jobs)
        namer.reserve(job.source);
    for (ConversionJob &job : jobs) {
        bool replaces = false;
        const QString name = namer.claim(job.source, &replaces);
        if (name == QuitName)
            return std::nullopt;
        job.skipped = name == SkipName;
        job.output = job.skipped ? firstChoiceOutput(job.source, namer.outputFolder()) : name;
        // Only a name that was taken when asked may be replaced; a free name
        // must still be free when the text is complete.
        job.replaceExisting = replaces;
    }
    return jobs;
}
