#pragma once

#include "ConversionJob.h"
#include "ISameNameQuestion.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// An answer to "this output name is taken": one of the SameName* codes of
// OutputNaming.h, and whether it holds for every later taken name.
struct SameNameAnswer {
    int code = 0;
    bool applyToAll = false;
};

// Asks what to do with a taken output name (the window's same-name dialog;
// the command line answers from its --on-collision option).
using SameNameAsker = std::function<SameNameAnswer(const QString &takenName)>;

// The first choice of output name: the source's base name with ".txt", in
// outputFolder, or beside the source when outputFolder is empty.
QString firstChoiceOutput(const QString &source, const QString &outputFolder);

// Chooses the output names of one run, for both front ends. A name is taken
// when it exists on disk, an earlier job of the run writes it, or it is one
// of the run's sources. Overwrite replaces files from before the run only: a
// clash inside the run is renamed, so no job destroys another's output or a
// source, and parallel jobs never race on one file.
class OutputNamer {
public:
    OutputNamer(QString outputFolder, SameNameAsker ask, std::function<bool(const QString &)> fileExists,
                ISameNameQuestion *shownName = nullptr);

    // Paths the run must never write: the sources.
    void reserve(const QString &path);

    // The output for source: a free name, the resolved name, SkipName or
    // QuitName (the user cancelled the run); replaces tells whether the name
    // was taken and the answer was to overwrite it.
    QString claim(const QString &source, bool *replaces = nullptr);

    [[nodiscard]] const QString &outputFolder() const { return m_outputFolder; }

private:
    bool isTaken(const QString &name) const;
    SameNameAnswer answerFor(const QString &name);

    QString m_outputFolder;
    SameNameAsker m_ask;
    std::function<bool(const QString &)> m_fileExists;
    ISameNameQuestion *m_shownName;
    std::optional<SameNameAnswer> m_answerForAll;
    QSet<QString> m_claimed;
};

// Gives each job its output name in job order. A Skip answer marks the job
// skipped; nullopt when the user cancelled the run.
std::optional<std::vector<ConversionJob>> nameOutputs(std::vector<ConversionJob> jobs, OutputNamer &namer);
